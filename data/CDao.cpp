/*
 * Reads interpretation texts as a recordset over one of the text tables, on the caller's database
 * or on a connection it opens itself. The kind picks the table through GetDefaultSQL and the three
 * numbers of a text form the TextID it is filtered by, so both are set before the recordset is
 * opened. Each id made is also left in g_strLastTextId, which all instances share.
 */
#include "CDao.h"

#include <filesystem>

#include "CDaoFieldExchange.h"
#include "CRegistryDB.h"
#include "ChartDocState.h"
#include "FormatText.h"
#include "ProgramState.h"
#include "StoredText.h"

std::string g_strLastTextId;

namespace {

// The index is the kind. Kinds 3 and 6 share TransitTexte, so code that walks all kinds meets that
// table twice.
constexpr const char* kTextTables[] = {"AstroTexte", "SolarTexte", "LunarTexte",
                                       "TransitTexte", "SynastrieTexte",
                                       "Komposit_&_KombinTexte", "TransitTexte",
                                       "SekDirectionTexte"};

// A group's own text database (made by the program, ".mdb") carries no password.
std::string ConnectStringFor(const std::string& path)
{
    const bool groupDatabase = std::filesystem::path(path).extension() == ".mdb";
    return CRegistryDB::GetConnectString(groupDatabase ? 0 : kDatabasePassword);
}

}  // namespace

CDao::CDao(CDaoDatabase* pDatabase) : CDaoRecordset(pDatabase)
{
    // Must equal the number of columns exchanged in DoFieldExchange.
    m_nFields = 3;
    m_nDefaultType = dbOpenDynaset;
    // A database passed in stays the caller's; otherwise m_pOwnDb keeps the connection alive as
    // long as this object and m_pDatabase only points to it.
    if (!pDatabase) {
        const std::string path = CDao::GetDefaultDBName();
        m_pOwnDb = std::make_unique<CDaoDatabase>();
        m_pOwnDb->Open(path, FALSE, FALSE, ConnectStringFor(path));
        m_pDatabase = m_pOwnDb.get();
    }
}

CDao::~CDao()
{
    Close();  // the rows go before the connection they came from
}

std::string CDao::GetDefaultDBName() { return ActiveTextDatabasePath(); }

std::string CDao::ActiveTextDatabasePath()
{
    // An active chart's path replaces the global one even when it is empty, which then leads to
    // the default database.
    std::string path = g_strTxtDbName;
    if (g_nOpenCharts > 0) {
        if (const ChartDocState* doc = GetActiveChartDocument())
            path = doc->m_strTxtDb;
    }
    // No database chosen yet: the one that comes with the program.
    return path.empty() ? GetDefaultTextDatabasePath() : path;
}

std::string CDao::GetTableName(int kind)
{
    // A kind outside 0 to 7, such as -1 or 8, falls back to AstroTexte instead of reading past the
    // array.
    return kTextTables[kind >= 1 && kind <= 7 ? kind : 0];
}

std::string CDao::GetTableName() const { return GetTableName(m_nKind); }

// The brackets are needed for names such as Komposit_&_KombinTexte.
std::string CDao::GetDefaultSQL() { return "[" + GetTableName() + "]"; }

void CDao::DoFieldExchange(CDaoFieldExchange* pFX)
{
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Text(pFX, "[TextID]", m_TextID, 255);
    DFX_Text(pFX, "[Titel]", m_Titel, 255);
    DFX_Text(pFX, "[Text]", m_Text, 255);
}

std::string CDao::MakeTextId(int a, int b, int c)
{
    // Numbers are padded to three digits: 1, 12 and 5 give "001012005". Building a filter goes
    // through here too and so also changes the last id.
    g_strLastTextId = FormatText("%03d%03d%03d", a, b, c);
    return g_strLastTextId;
}

std::string CDao::MakeTextIdFilter(int a, int b, int c)
{
    return "TextID = '" + MakeTextId(a, b, c) + "'";
}

void CDao::SetTextIdFilter(int a, int b, int c)
{
    SetFilter("TextID = ?", {COleVariant(MakeTextId(a, b, c))});
}

void CDao::SelectText(int kind, int a, int b, int c)
{
    SetKind(kind);
    SetTextIdFilter(a, b, c);
}

std::string CDao::GetTitlePlain() const { return StoredText::Shown(m_Titel); }

std::string CDao::GetTextPlain() const { return StoredText::Shown(m_Text); }
