#pragma once
// The description of one field: what a table definition is told when a field is made and
// what it answers about its fields.
#include <string>

struct CDaoFieldInfo {
    std::string m_strName;
    short m_nType = 0;              // dbBoolean ... dbMemo (DaoConstants.h)
    long m_lSize = 0;               // text: characters (0: the default, 255); others: bytes
    long m_lAttributes = 0;         // dbFixedField, dbVariableField, dbAutoIncrField, ...
    short m_nOrdinalPosition = 0;   // position among the table's fields, from 0
    bool m_bRequired = false;       // NOT NULL
    bool m_bAllowZeroLength = false;
    long m_lCollatingOrder = 0;
    std::string m_strForeignName;
    std::string m_strSourceField;
    std::string m_strSourceTable;
    std::string m_strValidationRule;   // accepted, not enforced
    std::string m_strValidationText;
    std::string m_strDefaultValue;     // a number, True/False, or text (quoted or not)
};
