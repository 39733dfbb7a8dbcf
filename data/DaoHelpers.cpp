/*
 * Wraps single steps of the DAO database classes so that an engine exception becomes a FALSE
 * answer and, where wanted, a German message box. The working steps pass as lambdas through
 * Guarded, which puts together the step's name, the reason and the file; the existence lookups go
 * through Exists, which stays silent. To build a table, a caller creates the definition, adds its
 * fields and then appends it to the database. New databases and definitions are handed out through
 * a pointer to a pointer and belong to the caller.
 */
#include "DaoHelpers.h"

#include <new>

#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

// What each helper does, as its failure message begins; %s is the table's or the
// field's name where the helper has one.
constexpr const char* kCreateDatabase = "Das Anlegen der Datenbank";
constexpr const char* kCreateTableDef = "Das Anlegen der Tabelle „%s“";
constexpr const char* kOpenTableDef = "Das Öffnen der Tabelle „%s“";
constexpr const char* kAppendTableDef = "Das Aufnehmen der Tabelle „%s“ in die Datenbank";
constexpr const char* kTableInfo = "Das Lesen einer Tabellenbeschreibung";
constexpr const char* kDeleteTable = "Das Entfernen der Tabelle „%s“";
constexpr const char* kCreateField = "Das Anlegen des Feldes „%s“";
constexpr const char* kFieldInfo = "Das Lesen einer Feldbeschreibung";
constexpr const char* kDeleteField = "Das Entfernen des Feldes „%s“";

void Show(const std::string& text)
{
    KzMessageBox(text, "Kairoscope", MB_OK);
}

// Empty without a definition or an attached database; Guarded then falls back to the file named by
// the exception.
std::string FileOf(const CDaoTableDef* tableDef)
{
    return tableDef && tableDef->m_pDatabase ? tableDef->m_pDatabase->GetName() : std::string();
}

// Runs one engine call; a failure is shown (when report), in German with why and the
// database's file, and answers FALSE.
template <class Call>
BOOL Guarded(const char* action, const std::string& name, const std::string& file, BOOL report, Call call)
{
    std::string reason;
    std::string named = file;
    // Memory failures are caught beside engine errors because some of the lambdas allocate with
    // new. An exception of another type passes on to the caller.
    try {
        call();
        return TRUE;
    } catch (const CDaoException& e) {
        reason = GermanDaoReason(e);
        if (named.empty())
            named = e.GetFile();
    } catch (const std::bad_alloc&) {
        reason = LoadKzString(IDS_DB_REASON_NO_MEMORY);
    }
    // The action is formatted first and goes in as an argument, so a percent sign in a table's
    // name is not read as a placeholder. An action without %s leaves the name unused, as printf
    // ignores surplus arguments.
    if (report)
        Show(FormatText(LoadKzString(IDS_DB_STEP_FAILED), FormatText(action, name), reason, named));
    return FALSE;
}

// TRUE unless the engine says the item is not there.
template <class Call>
BOOL Exists(Call call)
{
    // Only whether the call throws counts; what it reads is discarded.
    try {
        call();
        return TRUE;
    } catch (const CDaoException& e) {
        return e.GetErrorCode() == DaoError::kItemNotFound ? FALSE : TRUE;
    } catch (...) {
        // A failure that is no engine error, such as lack of memory, does not prove the item
        // absent either.
        return TRUE;
    }
}

}  // namespace

BOOL DaoCreateDatabase(CDaoDatabase** database, const std::string& path, int options)
{
    if (!database)
        return FALSE;
    // The old database goes first: its file is released before the new one is created, and
    // *database is null when the step begins.
    DaoCloseDatabase(database);
    // The object is stored in *database before Create runs, so that a throwing Create leaves a
    // pointer the cleanup below can delete.
    const BOOL ok = Guarded(kCreateDatabase, "", path, TRUE, [&] {
        *database = new CDaoDatabase;
        (*database)->Create(path, dbLangGeneral, options);
    });
    if (!ok) {
        // Still null when new itself failed, which delete accepts.
        delete *database;
        *database = nullptr;
    }
    return ok;
}

void DaoCloseDatabase(CDaoDatabase** database)
{
    if (!database || !*database)
        return;
    // A failing Close must not keep the object from being deleted or the caller's pointer from
    // being cleared.
    try {
        (*database)->Close();
    } catch (...) {
    }
    delete *database;
    *database = nullptr;
}

BOOL DaoTableExists(CDaoDatabase* database, const std::string& name)
{
    if (!database)
        return FALSE;
    return Exists([&] {
        CDaoTableDefInfo info;
        database->GetTableDefInfo(name, info, AFX_DAO_PRIMARY_INFO);
    });
}

BOOL DaoCreateTableDef(CDaoDatabase* database, CDaoTableDef** tableDef, const std::string& name)
{
    if (!database || !tableDef)
        return FALSE;
    if (DaoTableExists(database, name)) {
        Show(FormatText(LoadKzString(IDS_DB_TABLE_EXISTS), name, database->GetName()));
        // Leaves before *tableDef is touched: the caller's pointer keeps the value it had.
        return FALSE;
    }
    *tableDef = nullptr;
    // Stored before Create for the same cleanup as in DaoCreateDatabase. After success the caller
    // adds fields with DaoCreateField, then calls DaoAppendTableDef.
    const BOOL ok = Guarded(kCreateTableDef, name, database->GetName(), TRUE, [&] {
        *tableDef = new CDaoTableDef(database);
        (*tableDef)->Create(name);
    });
    if (!ok) {
        delete *tableDef;
        *tableDef = nullptr;
    }
    return ok;
}

BOOL DaoOpenTableDef(CDaoDatabase* database, CDaoTableDef** tableDef, const std::string& name)
{
    if (!database || !tableDef)
        return FALSE;
    *tableDef = nullptr;
    // There is no existence check first, so a missing table is reported with whatever reason the
    // engine gives.
    const BOOL ok = Guarded(kOpenTableDef, name, database->GetName(), TRUE, [&] {
        *tableDef = new CDaoTableDef(database);
        (*tableDef)->Open(name);
    });
    if (!ok) {
        delete *tableDef;
        *tableDef = nullptr;
    }
    return ok;
}

BOOL DaoAppendTableDef(CDaoDatabase* database, CDaoTableDef* tableDef)
{
    if (!database || !tableDef)
        return FALSE;
    // Nothing is deleted here, so the definition stays with the caller whether or not the step
    // worked.
    return Guarded(kAppendTableDef, tableDef->GetName(), database->GetName(), TRUE, [&] { tableDef->Append(); });
}

BOOL DaoGetTableInfo(CDaoDatabase* database, CDaoTableDefInfo& info, int index, BOOL report)
{
    if (!database)
        return FALSE;
    // The table is asked for by index, so there is no name for the message.
    return Guarded(kTableInfo, "", database->GetName(), report,
                   [&] { database->GetTableDefInfo(index, info, AFX_DAO_ALL_INFO); });
}

void DaoDeleteTable(CDaoDatabase* database, const std::string& name)
{
    // The lookup keeps a missing table silent. A lookup that fails for another reason counts as
    // present, so the deletion is still tried and its failure is shown.
    if (!database || !DaoTableExists(database, name))
        return;
    Guarded(kDeleteTable, name, database->GetName(), TRUE, [&] { database->DeleteTableDef(name); });
}

BOOL DaoFieldExists(CDaoTableDef* tableDef, const std::string& name)
{
    if (!tableDef)
        return FALSE;
    return Exists([&] {
        CDaoFieldInfo info;
        tableDef->GetFieldInfo(name, info, AFX_DAO_PRIMARY_INFO);
    });
}

BOOL DaoCreateField(CDaoTableDef* tableDef, CDaoFieldInfo& info)
{
    if (!tableDef)
        return FALSE;
    // Asked beforehand so that a duplicate name gets its own message instead of the general one
    // for a failed step.
    if (DaoFieldExists(tableDef, info.m_strName)) {
        Show(FormatText(LoadKzString(IDS_DB_FIELD_EXISTS), info.m_strName, tableDef->GetName(), FileOf(tableDef)));
        return FALSE;
    }
    return Guarded(kCreateField, info.m_strName, FileOf(tableDef), TRUE, [&] { tableDef->CreateField(info); });
}

void DaoResetFieldInfo(CDaoFieldInfo& info, BOOL resetOrdinal)
{
    // Otherwise the position carries over from the previous field.
    if (resetOrdinal)
        info.m_nOrdinalPosition = 0;
    info.m_strName.clear();
    info.m_nType = -1;
    info.m_lSize = 0;
    // Assigned, not combined: flags of the previous field, such as auto-increment, do not leak
    // into the next one.
    info.m_lAttributes = dbUpdatableField;
    info.m_bRequired = false;
    info.m_bAllowZeroLength = false;
    info.m_strValidationRule.clear();
    info.m_strValidationText.clear();
    info.m_strDefaultValue.clear();
}

BOOL DaoGetFieldInfo(CDaoTableDef* tableDef, CDaoFieldInfo& info, int index, BOOL report)
{
    if (!tableDef)
        return FALSE;
    return Guarded(kFieldInfo, "", FileOf(tableDef), report,
                   [&] { tableDef->GetFieldInfo(index, info, AFX_DAO_ALL_INFO); });
}

BOOL DaoDeleteField(CDaoTableDef* tableDef, const std::string& name)
{
    if (!tableDef)
        return FALSE;
    // Unlike DaoDeleteTable this asks for no existence first, so an engine error for a missing
    // field reaches the user.
    return Guarded(kDeleteField, name, FileOf(tableDef), TRUE, [&] { tableDef->DeleteField(name); });
}
