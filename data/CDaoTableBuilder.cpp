/*
 * Creates database tables from a field description that is reused from field to field.
 * AddNamedField fills m_fieldInfo and AddField carries it out, with m_bAppended telling whether
 * the table is already in the database. While it is FALSE a field starts a new definition and
 * appends it; afterwards fields go straight into the appended one. ResetTable has to stand between
 * two tables, or the next fields would land in the previous table.
 */
#include "CDaoTableBuilder.h"

CDaoTableBuilder::CDaoTableBuilder()
{
    ResetTable();
}

CDaoTableBuilder::~CDaoTableBuilder()
{
    // The definition belongs to the database, so it is deleted while the database is still open.
    DropTableDef();
    DaoCloseDatabase(&m_pDatabase);
}

void CDaoTableBuilder::ResetFieldInfo(BOOL resetPosition)
{
    DaoResetFieldInfo(m_fieldInfo, resetPosition);
}

void CDaoTableBuilder::SetFieldTypeDefaults(int type)
{
    long size = -1;
    switch (type) {
    case dbBoolean:
    case dbByte: size = 1; break;
    case dbInteger: size = 2; break;
    case dbLong:
    case dbSingle: size = 4; break;
    case dbCurrency:
    case dbDouble:
    case dbDate: size = 8; break;
    case dbText:
    case dbLongBinary:
    case dbMemo:
        // Fixed and variable exclude each other: setting one clears the other, and the remaining
        // attribute bits stay.
        m_fieldInfo.m_lAttributes = (m_fieldInfo.m_lAttributes | dbVariableField) & ~dbFixedField;
        return;
    default: return;  // binary and anything else keep size and attributes
    }
    m_fieldInfo.m_lSize = size;
    m_fieldInfo.m_lAttributes = (m_fieldInfo.m_lAttributes | dbFixedField) & ~dbVariableField;
}

void CDaoTableBuilder::AddNamedField(const std::string& name, short type)
{
    m_fieldInfo.m_nType = type;
    m_fieldInfo.m_strName = name;
    AddField();
    ++m_fieldInfo.m_nOrdinalPosition;
    ++m_nFieldCount;
}

void CDaoTableBuilder::AddField()
{
    SetFieldTypeDefaults(m_fieldInfo.m_nType);
    if (DaoFieldExists(m_pTableDef, m_fieldInfo.m_strName))
        return;
    // A failed first field leaves m_bAppended FALSE, so the field after it comes through here
    // again and starts the table itself.
    if (!m_bAppended) {
        DropTableDef();  // a definition left from a failed first field is not reused
        if (!DaoCreateTableDef(m_pDatabase, &m_pTableDef, m_strTableName))
            return;
    }
    if (!DaoCreateField(m_pTableDef, m_fieldInfo)) {
        if (!m_bAppended) {
            DaoDeleteTable(m_pDatabase, m_strTableName);
            DropTableDef();
        }
        return;
    }
    if (m_bAppended)
        return;
    if (DaoAppendTableDef(m_pDatabase, m_pTableDef)) {
        m_bAppended = TRUE;
        return;
    }
    // When the append fails, field, table and definition are all taken back, so the next attempt
    // starts from nothing.
    DaoDeleteField(m_pTableDef, m_fieldInfo.m_strName);
    DaoDeleteTable(m_pDatabase, m_strTableName);
    DropTableDef();
}

void CDaoTableBuilder::ResetTable()
{
    ResetFieldInfo(TRUE);
    m_bAppended = FALSE;
    DropTableDef();
    m_nFieldCount = 0;
}

void CDaoTableBuilder::BuildTable(const std::string& tableName,
                                  const std::initializer_list<std::pair<const char*, short>>& fields)
{
    m_strTableName = tableName;
    if (!DaoTableExists(m_pDatabase, m_strTableName)) {
        ResetFieldInfo(TRUE);
        for (const auto& [name, type] : fields)
            AddNamedField(name, type);
        ResetFieldInfo(FALSE);
    }
    // Runs for an existing table too, so that name lists can be built one after another;
    // m_nFieldCount is 0 again afterwards.
    ResetTable();
}

void CDaoTableBuilder::DropTableDef()
{
    // Deleting null does nothing, so this may be called at any time; the null set next prevents a
    // second delete.
    delete m_pTableDef;
    m_pTableDef = nullptr;
}
