#include "CAstroDataBase.h"

#include <filesystem>

#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "CRegistryDB.h"
#include "ChartDocState.h"
#include "FormatText.h"
#include "GroupRowIndex.h"
#include "ProgramState.h"
#include "SharedFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTextTables[] = {"AstroTexte", "Komposit_&_KombinTexte", "LunarTexte",
                                       "SekDirectionTexte", "SolarTexte", "SynastrieTexte",
                                       "TransitTexte"};

std::unique_ptr<CDaoDatabase> OpenPersons(const std::string& path)
{
    auto db = std::make_unique<CDaoDatabase>();
    db->Open(path, FALSE, FALSE, CRegistryDB::GetConnectString());
    return db;
}

// A chart that shows texts of a group names that group by its text database.
std::string ActiveChartGroupName()
{
    const ChartDocState* doc = GetActiveChartDocument();
    return doc ? CAstroDataBase::FileTitle(doc->m_strTxtDb) : std::string();
}

}  // namespace

BOOL CAstroDataBase::CreateTextDatabase(const std::string& path, BOOL unnamedGroup)
{
    m_strFilePath = ResolveTextDatabasePath(path);
    // A file of that name is the group's text database already: it is left as it is
    // (the create says so), and the group is still made for it.
    std::error_code ec;
    const bool existed = fs::is_regular_file(m_strFilePath, ec);
    if (!CreateTextTables() && !existed)
        return FALSE;
    EnsureGroup(unnamedGroup ? std::string() : m_strFilePath);
    return TRUE;
}

BOOL CAstroDataBase::CreateTextTables()
{
    if (!DaoCreateDatabase(&m_pDatabase, m_strFilePath, dbVersion30 | dbEncrypt))
        return FALSE;  // the file exists or cannot be made: it is left as it is
    const std::string made = m_pDatabase->GetName();
    m_pDatabase->BeginTrans();
    BuildTable("AstroObjekte", {{"ObjectID", dbText}, {"Bezeichnung", dbText}, {"Typus", dbText}});
    for (const char* table : kTextTables)
        BuildTable(table, {{"TextID", dbText}, {"Titel", dbMemo}, {"Text", dbMemo}});
    if (AllTextTablesExist()) {
        m_pDatabase->CommitTrans();
        return TRUE;
    }
    // A text database without all its tables would fail later at every lookup.
    m_pDatabase->Rollback();
    DaoCloseDatabase(&m_pDatabase);
    std::error_code ec;
    fs::remove(made, ec);
    return FALSE;
}

BOOL CAstroDataBase::AllTextTablesExist()
{
    BOOL all = DaoTableExists(m_pDatabase, "AstroObjekte");
    for (const char* table : kTextTables)
        all = all && DaoTableExists(m_pDatabase, table);
    return all;
}

void CAstroDataBase::EnsureGroup(const std::string& nameOrPath)
{
    const std::string name = nameOrPath.empty() ? ActiveChartGroupName() : FileTitle(nameOrPath);
    if (name.empty())
        return;  // a group without a name could never be found again
    auto db = OpenPersons(CRegistryDB::FindDatabase('p'));
    CDaoTransaction transaction(*db);
    CDaoRecordset existing(db.get());
    // Only a group row counts: a person of that surname is no group.
    existing.SetParameters({COleVariant(name)});
    existing.Open(dbOpenSnapshot, GroupRowIndex::kGroupByNameSql);
    if (!existing.IsEOF())
        return;
    existing.Close();
    const int number = GetNextGroupNumber(*db);
    CDaoRecordset group(db.get());
    group.Open(dbOpenDynaset, "SELECT Data.Name, Data.Parent, Data.Child, Data.Folder FROM Data "
                              "WHERE (((Data.ID) = 0));");
    group.AddNew();
    group.SetFieldValue("Name", COleVariant(name));
    group.SetFieldValue("Parent", COleVariant(-1L));
    group.SetFieldValue("Child", COleVariant(static_cast<long>(-number)));
    group.SetFieldValue("Folder", COleVariant(true));
    group.Update();
    group.Close();
    transaction.Commit();
}

int CAstroDataBase::GetNextGroupNumber(const std::string& personsPath)
{
    auto db = OpenPersons(personsPath);
    return GetNextGroupNumber(*db);
}

int CAstroDataBase::GetNextGroupNumber(CDaoDatabase& persons)
{
    CDaoRecordset rs(&persons);
    rs.Open(dbOpenSnapshot, "SELECT Data.Child, Data.Folder FROM Data");
    long largest = 1;  // the top group -1 is taken even where its row is missing
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetFieldValue("Folder").AsBool())
            largest = std::max(largest, std::labs(rs.GetFieldValue("Child").AsLong()));
    }
    return static_cast<int>(largest + 1);
}

std::string CAstroDataBase::MakeAdbName(const std::string& base) { return base + ".adb"; }

std::string CAstroDataBase::ResolveTextDatabasePath(const std::string& nameOrPath)
{
    if (nameOrPath.empty() || fs::path(nameOrPath).is_absolute())
        return nameOrPath;
    return GetSharedDataFolder() + nameOrPath;
}

std::string CAstroDataBase::FileTitle(const std::string& path)
{
    return fs::path(path).stem().string();
}
