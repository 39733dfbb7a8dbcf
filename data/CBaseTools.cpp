#include "CBaseTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "CAstroDataBase.h"
#include "CDao.h"
#include "CDaoRecordset.h"
#include "CDaoTableDef.h"
#include "CDaoTransaction.h"
#include "CRegistryDB.h"
#include "ChartDocState.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "GroupRowIndex.h"
#include "MessageBox.h"
#include "OldDateText.h"
#include "PersonsIndexes.h"
#include "ProgramState.h"
#include "ReadOnlyNotice.h"
#include "SharedFolder.h"
#include "StringTable.h"
#include "TextEncoding.h"

namespace fs = std::filesystem;

namespace {

const char* const kOldPlaceTables[] = {"Länder_GER", "Länder_ENG", "Länder_ESP", "Länder_FRA",
                                       "Länder_ITA"};
const char* const kNewPlaceTables[] = {"Laender_GER", "Laender_ENG", "Laender_ESP",
                                       "Laender_FRA", "Laender_ITA"};

void ShowMessage(unsigned id, const std::string& a, const std::string& b = "")
{
    KzMessageBox(FormatText(LoadKzString(id), a, b), "Kairoscope", MB_OK | MB_ICONWARNING);
}

// The database of a step, or null (with a message) when the file is no database this
// program can read, such as a file of the old database engine.
std::unique_ptr<CDaoDatabase> OpenForUpgrade(const std::string& path, BOOL readOnly = FALSE)
{
    auto db = std::make_unique<CDaoDatabase>();
    try {
        db->Open(path, FALSE, readOnly, CRegistryDB::GetConnectString());
        return db;
    } catch (const CDaoException& e) {
        ShowMessage(IDS_DB_NOT_READABLE, path, GermanDaoReason(e));
        return nullptr;
    }
}

// Runs one step; a failure rolls the step back (its transaction ends unfinished) and is
// reported, and the start-up goes on.
template <class Step>
BOOL RunStep(const std::string& path, Step step)
{
    try {
        step();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowMessage(IDS_UPGRADE_STEP_FAILED, path, GermanDaoReason(e));
        return FALSE;
    }
}

bool HasTable(CDaoDatabase& db, const std::string& name)
{
    const std::vector<std::string> names = db.ListTableNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasField(CDaoTableDef& table, const std::string& name)
{
    for (const CDaoFieldInfo& info : table.GetAllFieldInfo())
        if (info.m_strName == name)
            return true;
    return false;
}

// A birth date or time column that still holds texts.
bool IsTextDateField(CDaoTableDef& table, const std::string& name)
{
    if (!HasField(table, name))
        return false;
    CDaoFieldInfo info;
    table.GetFieldInfo(name, info);
    return info.m_nType != dbDate;
}

bool IsOldPlaceTable(const std::string& name, size_t& index)
{
    for (index = 0; index < std::size(kOldPlaceTables); ++index)
        if (name == kOldPlaceTables[index])
            return true;
    return false;
}

void CreateTextTable(CDaoDatabase& db, const std::string& name)
{
    CDaoTableDef table(&db);
    table.Create(name);
    table.CreateField("TextID", dbText, 255, dbVariableField | dbUpdatableField);
    table.CreateField("Titel", dbMemo, 0, dbVariableField | dbUpdatableField);
    table.CreateField("Text", dbMemo, 0, dbVariableField | dbUpdatableField);
    table.Append();
}

std::set<std::string> TextIds(CDaoDatabase& db, const std::string& table)
{
    std::set<std::string> ids;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT [" + table + "].TextID FROM [" + table + "];");
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.insert(rs.GetFieldValue(0).AsText());
    return ids;
}

void CopyTextTable(CDaoDatabase& source, CDaoDatabase& target, const std::string& table)
{
    if (!HasTable(target, table))
        CreateTextTable(target, table);
    const std::set<std::string> present = TextIds(target, table);
    CDaoRecordset rs(&source);
    rs.Open(dbOpenSnapshot, FormatText("SELECT [%s].TextID, [%s].Titel, [%s].Text FROM [%s];",
                                       table, table, table, table));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const COleVariant id = rs.GetFieldValue(0);
        if (present.count(id.AsText()))
            continue;  // copied by an earlier run that could not finish
        target.Execute("INSERT INTO [" + table + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
                       {id, rs.GetFieldValue(1), rs.GetFieldValue(2)});
    }
}

std::string PersonLabel(CDaoRecordset& rs)
{
    const std::string first = rs.GetFieldValue("Vorname").AsText();
    const std::string name = rs.GetFieldValue("Name").AsText();
    return first.empty() ? name : first + " " + name;
}

std::string CurrentTextDatabasePath()
{
    const ChartDocState* doc = GetActiveChartDocument();
    const std::string path = doc ? doc->m_strTxtDb : g_strTxtDbName;
    return path.empty() ? GetDefaultTextDatabasePath() : path;
}

// Text number, title and text of "update.txt"; the separator is the section sign, a
// single byte in the file's Windows code page.
bool ReadUpdateText(const std::string& path, std::string& id, std::string& title,
                    std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string raw(6000, '\0');
    file.read(raw.data(), static_cast<std::streamsize>(raw.size()));
    raw.resize(static_cast<size_t>(file.gcount()));
    const std::string content = ToUtf8(raw);
    const std::string separator = "\xC2\xA7";
    const size_t first = content.find(separator);
    const size_t second = first == std::string::npos ? first : content.find(separator, first + 2);
    id = content.substr(0, first);
    if (first == std::string::npos)
        return !id.empty();
    title = content.substr(first + 2, second == std::string::npos ? second : second - first - 2);
    if (second != std::string::npos) {
        const size_t last = content.rfind(separator);
        text = content.substr(second + 2, last > second ? last - second - 2 : std::string::npos);
    }
    return !id.empty();
}

}  // namespace

void CBaseTools::UpgradeDatabases()
{
    const std::string shared = GetSharedDataFolder();
    const std::string oldTexts = shared + LoadKzString(IDS_OLD_TEXT_DB);
    // A persons database that cannot be written is left as it is: no step tries it.
    const BOOL persons = PersonsDatabaseUsable() && PersonsDatabaseWritable();
    std::string movedAside;
    if (CRegistryDB().FileExists(oldTexts))
        movedAside = UpgradeOldTextDatabase(oldTexts, persons);
    if (persons) {
        AddGroupRowIndex();
        RunStep(g_strPersonsDb, [] { CAstroDataBase().EnsureGroup(LoadKzString(IDS_GROUP_KINDER)); });
    }
    RenamePlaceTables();
    if (persons) {
        ConvertDateFields();
        AddSexField();
    }
    if (!movedAside.empty()) {
        std::error_code ec;
        fs::remove(movedAside, ec);
    }
}

// The old texts go into their own text database; the old file is moved aside only once
// they are all there. Returns the moved file's name, or empty when nothing was moved.
std::string CBaseTools::UpgradeOldTextDatabase(const std::string& oldPath, BOOL persons)
{
    if (!OpenForUpgrade(oldPath, TRUE))
        return {};
    const std::string target = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_UPGRADED_TEXT_DB));
    if (!fs::exists(target)) {
        CAstroDataBase creator;
        creator.m_strFilePath = target;
        if (!creator.CreateTextTables())
            return {};
    }
    if (!CopyTexts(oldPath, target))
        return {};
    if (persons)
        RunStep(g_strPersonsDb, [&target] { CAstroDataBase().EnsureGroup(target); });
    const std::string aside = fs::path(oldPath).replace_extension(".odb").string();
    std::error_code ec;
    fs::rename(oldPath, aside, ec);
    return ec ? std::string() : aside;
}

// The group lookup below, at every start, then reads the group rows alone.
void CBaseTools::AddGroupRowIndex()
{
    if (auto db = OpenForUpgrade(g_strPersonsDb))
        GroupRowIndex::Ensure(*db);
}

BOOL CBaseTools::PersonsDatabaseUsable()
{
    // A file the start-up refused was told about then, with what to do.
    if (g_strPersonsDb.empty() && !g_strPersonsDbProblem.empty())
        return FALSE;
    if (g_strPersonsDb.empty() || !CRegistryDB().FileExists(g_strPersonsDb)) {
        ShowMessage(IDS_PERSONS_DB_MISSING, GetSharedDataFolder());
        return FALSE;
    }
    return OpenForUpgrade(g_strPersonsDb) != nullptr;
}

// A file that cannot be written misses what the start adds to it: its user hears that once,
// in one message; a file that lacks nothing the start adds is read as it is, unmentioned.
BOOL CBaseTools::PersonsDatabaseWritable()
{
    auto db = OpenForUpgrade(g_strPersonsDb);
    if (!db)
        return FALSE;
    if (db->CanUpdate())
        return TRUE;
    BOOL lacking = TRUE;
    try {
        lacking = PersonsLackWhatTheStartAdds(*db);
    } catch (const CDaoException&) {
        // Read as far as it can be: whatever reads it next says what is wrong.
    }
    if (lacking) {
        ShowMessage(IDS_PERSONS_READ_ONLY_AT_START, g_strPersonsDb);
        ReadOnlyNotice::ToldNothingIsStored(g_strPersonsDb);
    }
    return FALSE;
}

BOOL CBaseTools::PersonsLackWhatTheStartAdds(CDaoDatabase& db)
{
    if (!HasTable(db, "Data"))
        return FALSE;  // no persons database of this program: its readers say so
    if (PersonsNeedUpgrade(db) || !PersonsIndexes::Present(db))
        return TRUE;
    CDaoRecordset group(&db);
    group.SetParameters({COleVariant(LoadKzString(IDS_GROUP_KINDER))});
    group.Open(dbOpenSnapshot, GroupRowIndex::kGroupByNameSql);
    return group.IsEOF() ? TRUE : FALSE;
}

BOOL CBaseTools::CopyTexts(const std::string& source, const std::string& target)
{
    try {
        CDaoDatabase from;
        from.Open(source, FALSE, TRUE, CRegistryDB::GetConnectString());
        CDaoDatabase to;
        to.Open(target);
        CDaoTransaction transaction(to);
        std::set<std::string> done;
        for (int kind = 0; kind <= 7; ++kind) {
            const std::string table = CDao::GetTableName(kind);
            if (done.insert(table).second && HasTable(from, table))
                CopyTextTable(from, to, table);
        }
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowMessage(IDS_TEXT_COPY_FAILED, source, GermanDaoReason(e));
        return FALSE;
    }
}

BOOL CBaseTools::RenamePlaceTables()
{
    if (g_strPlacesDb.empty() || !CRegistryDB().FileExists(g_strPlacesDb))
        return FALSE;  // the place dialogs report a missing places database
    auto db = OpenForUpgrade(g_strPlacesDb);
    if (!db)
        return FALSE;
    return RunStep(g_strPlacesDb, [this, &db] { RenamePlaceTables(*db); });
}

void CBaseTools::RenamePlaceTables(CDaoDatabase& db)
{
    CDaoTransaction transaction(db);
    size_t index = 0;
    for (const std::string& name : db.ListTableNames()) {
        if (!IsOldPlaceTable(name, index))
            continue;
        CDaoTableDef table(&db);
        table.Open(name);
        table.SetName(kNewPlaceTables[index]);
    }
    if (HasTable(db, "Orte")) {
        CDaoTableDef places(&db);
        places.Open("Orte");
        if (HasField(places, "Längengrad"))
            places.SetFieldName("Längengrad", "Laengengrad");
    }
    transaction.Commit();
}

BOOL CBaseTools::PlacesNeedUpgrade(CDaoDatabase& db)
{
    size_t index = 0;
    for (const std::string& name : db.ListTableNames())
        if (IsOldPlaceTable(name, index))
            return TRUE;
    if (!HasTable(db, "Orte"))
        return FALSE;
    CDaoTableDef places(&db);
    places.Open("Orte");
    return HasField(places, "Längengrad") ? TRUE : FALSE;
}

BOOL CBaseTools::ConvertDateFields()
{
    m_unreadableDates.clear();
    auto db = OpenForUpgrade(g_strPersonsDb);
    if (!db)
        return FALSE;
    const BOOL done = RunStep(g_strPersonsDb, [this, &db] { ConvertDateFields(*db); });
    if (!done)
        m_unreadableDates.clear();  // rolled back: nothing was converted
    ReportUnreadableDates();
    return done;
}

void CBaseTools::ConvertDateFields(CDaoDatabase& db)
{
    m_unreadableDates.clear();
    if (!HasTable(db, "Data"))
        return;
    CDaoTransaction transaction(db);
    CDaoTableDef table(&db);
    table.Open("Data");
    for (const char* field : {"Geburtsdatum", "Zeit"})
        ConvertDateField(db, table, field);
    transaction.Commit();
}

BOOL CBaseTools::PersonsNeedUpgrade(CDaoDatabase& db)
{
    if (!HasTable(db, "Data"))
        return FALSE;
    CDaoTableDef table(&db);
    table.Open("Data");
    return IsTextDateField(table, "Geburtsdatum") || IsTextDateField(table, "Zeit") ||
           !HasField(table, "MW");
}

// The text column becomes a date column in its place. The old texts are read in the one
// order they were written in, whatever the user's locale is now; a text that cannot be
// read so stays as it is, for the user to correct, rather than turning into a date nobody
// entered.
BOOL CBaseTools::ConvertDateField(CDaoDatabase& db, CDaoTableDef& table, const std::string& field)
{
    if (!IsTextDateField(table, field))
        return FALSE;
    CDaoFieldInfo info;
    table.GetFieldInfo(field, info);
    // A "Temp" left by an interrupted run is reported and then filled and renamed.
    m_strLastConverted = field;
    AddFixedField(db, table, "Temp", dbDate, 8);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT Data.ID, Data.Name, Data.Vorname, Data.[" + field + "] FROM Data");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string text = rs.GetFieldValue(3).AsText();
        if (text.empty())
            continue;
        COleDateTime date;
        const bool readable = ReadOldDateText(text, date);
        // The date column would turn a text such as "1998" into the number 1998, which
        // reads as a day of 1905; its bytes are kept as they are and read as no date.
        const COleVariant kept(COleVariant::Bytes(text.begin(), text.end()));
        db.Execute("UPDATE Data SET Temp = ? WHERE ID = ?",
                   {readable ? COleVariant(date) : kept, rs.GetFieldValue(0)});
        if (!readable)
            m_unreadableDates.push_back(PersonLabel(rs) + ": " + text);
    }
    rs.Close();
    table.DeleteField(field);
    table.SetFieldName("Temp", field);
    table.SetFieldOrdinalPosition(field, info.m_nOrdinalPosition);
    return TRUE;
}

void CBaseTools::ReportUnreadableDates() const
{
    if (m_unreadableDates.empty())
        return;
    std::string list;
    for (const auto& entry : m_unreadableDates)
        list += "\n" + entry;
    KzMessageBox(FormatText(LoadKzString(IDS_DATES_UNREADABLE),
                            static_cast<int>(m_unreadableDates.size()), list),
                 "Kairoscope", MB_OK | MB_ICONWARNING);
}

BOOL CBaseTools::AddSexField()
{
    auto db = OpenForUpgrade(g_strPersonsDb);
    if (!db)
        return FALSE;
    return RunStep(g_strPersonsDb, [this, &db] { AddSexField(*db); });
}

void CBaseTools::AddSexField(CDaoDatabase& db)
{
    if (!HasTable(db, "Data"))
        return;
    CDaoTransaction transaction(db);
    CDaoTableDef table(&db);
    table.Open("Data");
    if (HasField(table, "MW"))
        return;
    AddFixedField(db, table, "MW", dbBoolean, 1, "0");
    // Nothing tells the old rows' sex: groups read True and persons False.
    db.Execute("UPDATE Data SET MW = Folder");
    transaction.Commit();
}

BOOL CBaseTools::ImportUpdateText()
{
    const std::string file = GetSharedDataFolder() + "update.txt";
    std::string id, title, text;
    if (!ReadUpdateText(file, id, title, text))
        return FALSE;
    const std::string path = CurrentTextDatabasePath();
    auto db = OpenForUpgrade(path);
    if (!db)
        return FALSE;
    const BOOL stored = RunStep(path, [&] {
        CDaoTransaction transaction(*db);
        if (!HasTable(*db, "SekDirectionTexte"))
            CreateTextTable(*db, "SekDirectionTexte");
        db->Execute("DELETE FROM SekDirectionTexte WHERE TextID = ?", {COleVariant(id)});
        db->Execute("INSERT INTO SekDirectionTexte (TextID, Titel, Text) VALUES (?, ?, ?)",
                    {COleVariant(id), COleVariant(title), COleVariant(text)});
        transaction.Commit();
    });
    if (stored) {
        std::error_code ec;
        fs::remove(file, ec);
    }
    return stored;
}
