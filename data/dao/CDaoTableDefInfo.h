#pragma once
// The description of one table as the database lists it.
#include <string>

struct CDaoTableDefInfo {
    std::string m_strName;
    bool m_bUpdatable = true;
    long m_lAttributes = 0;
    std::string m_strSrcTableName;
    std::string m_strConnect;
    std::string m_strValidationRule;
    std::string m_strValidationText;
    long m_lRecordCount = -1;  // filled with AFX_DAO_SECONDARY_INFO and more
};
