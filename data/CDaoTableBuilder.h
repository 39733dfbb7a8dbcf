#pragma once
// Builds tables one field at a time: the first field of a table creates and appends the
// table, later fields are added to it. Failures are shown by the helpers of DaoHelpers.h;
// a table whose first field cannot be added is removed again, so no empty table stays.
// The database creator and the new-group dialog derive from it.
//
//   m_strTableName = "AstroTexte";
//   if (!DaoTableExists(m_pDatabase, m_strTableName)) {
//       ResetFieldInfo(TRUE);
//       AddNamedField("TextID", dbText);
//       AddNamedField("Titel", dbMemo);
//       ResetFieldInfo(FALSE);
//   }
//   ResetTable();
#include <initializer_list>
#include <string>
#include <utility>

#include "DaoHelpers.h"

class CDaoTableBuilder {
public:
    CDaoTableBuilder();
    virtual ~CDaoTableBuilder();  // deletes the table definition and the database
    CDaoTableBuilder(const CDaoTableBuilder&) = delete;
    CDaoTableBuilder& operator=(const CDaoTableBuilder&) = delete;

    // Clears the field description; its ordinal position only when resetPosition.
    void ResetFieldInfo(BOOL resetPosition);
    // Size and fixed/variable attribute for a field type.
    void SetFieldTypeDefaults(int type);
    // Adds the field to the table named m_strTableName; the position and the field count
    // advance also when the add failed.
    void AddNamedField(const std::string& name, short type);
    // Adds the field that m_fieldInfo describes; a name the table has is skipped silently.
    void AddField();
    // Forgets the table definition so that the next table can begin.
    void ResetTable();
    // The field-by-field build above for a list of (name, type), when the table is missing.
    void BuildTable(const std::string& tableName,
                    const std::initializer_list<std::pair<const char*, short>>& fields);

    CDaoDatabase* m_pDatabase = nullptr;   // owned; null when creation failed
    std::string m_strFilePath;
    CDaoFieldInfo m_fieldInfo;
    CDaoTableDef* m_pTableDef = nullptr;   // owned while set
    BOOL m_bAppended = FALSE;
    std::string m_strTableName;
    int m_nFieldCount = 0;

private:
    void DropTableDef();
};
