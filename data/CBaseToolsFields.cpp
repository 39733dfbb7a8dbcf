// The field description of the upgrade steps and the adding of the field it describes.
#include "CBaseTools.h"

#include "CDaoTableDef.h"
#include "DaoConstants.h"
#include "DaoHelpers.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "StringTable.h"

CBaseTools::CBaseTools()
{
    ResetFieldInfo(TRUE);
}

void CBaseTools::ResetFieldInfo(BOOL resetOrdinal)
{
    DaoResetFieldInfo(m_fieldInfo, resetOrdinal);
}

BOOL CBaseTools::AddField()
{
    if (!m_pTableDef)
        return FALSE;
    // A name that is taken ends the call before anything changes: the description keeps its values
    // and no counter moves, unlike after a success.
    if (DaoFieldExists(m_pTableDef, m_fieldInfo.m_strName)) {
        const CDaoDatabase* db = m_pDatabase ? m_pDatabase : m_pTableDef->m_pDatabase;
        KzMessageBox(FormatText(LoadKzString(IDS_DB_FIELD_EXISTS), m_fieldInfo.m_strName, m_pTableDef->GetName(),
                                db ? db->GetName() : std::string()),
                     "Kairoscope", MB_OK);
        return FALSE;
    }
    if (!DaoCreateField(m_pTableDef, m_fieldInfo)) {
        if (!m_bAppended)
            DaoDeleteTable(m_pDatabase, m_strTableName);
        return FALSE;
    }
    if (!m_bAppended) {
        if (!DaoAppendTableDef(m_pDatabase, m_pTableDef)) {
            // The field leaves the definition again, otherwise a second attempt with the same
            // definition would stop at the name check above.
            DaoDeleteField(m_pTableDef, m_fieldInfo.m_strName);
            DaoDeleteTable(m_pDatabase, m_strTableName);
            return FALSE;
        }
        m_bAppended = TRUE;
    }
    const short ordinal = m_fieldInfo.m_nOrdinalPosition;
    ResetFieldInfo(FALSE);
    // The next field follows directly: after one added at position 3 the cleared description
    // stands at 4.
    m_fieldInfo.m_nOrdinalPosition = static_cast<short>(ordinal + 1);
    ++m_nFieldsAdded;
    return TRUE;
}

void CBaseTools::AddFixedField(CDaoDatabase& db, CDaoTableDef& table, const std::string& name,
                               short type, long size, const std::string& defaultValue)
{
    m_pDatabase = &db;
    m_pTableDef = &table;
    // The table is already in the database, so a field that fails must not lead to DaoDeleteTable,
    // which FALSE would allow here.
    m_bAppended = TRUE;
    // AddField clears the description only after a success, so leftovers of a failed field, such
    // as its default value, are dropped first.
    ResetFieldInfo(TRUE);
    m_fieldInfo.m_strName = name;
    m_fieldInfo.m_nType = type;
    m_fieldInfo.m_lSize = size;
    // A field is either fixed or variable in size, so one bit replaces the other while the
    // remaining attributes stay.
    m_fieldInfo.m_lAttributes = (m_fieldInfo.m_lAttributes & ~dbVariableField) | dbFixedField;
    m_fieldInfo.m_strDefaultValue = defaultValue;
    AddField();
    m_pDatabase = nullptr;  // both belong to the step
    m_pTableDef = nullptr;
}
