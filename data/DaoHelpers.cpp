#include "DaoHelpers.h"

#include <new>

#include "MessageBox.h"

namespace {

struct HelperTexts {
    const char* failure;  // followed by the engine's description
    const char* memory;
};

constexpr HelperTexts kCreateDatabase{"Couldn't create database--Exception: ",
                                      "Failed to create database--Memory exception thrown."};
constexpr HelperTexts kCreateTableDef{"Couldn't create tabledef--Exception: ",
                                      "Failed to create tabledef--Memory exception thrown."};
constexpr HelperTexts kOpenTableDef{"Couldn't open tabledef--Exception: ",
                                    "Failed to open tabledef--Memory exception thrown."};
constexpr HelperTexts kAppendTableDef{"Couldn't append TableDef--Exception: ",
                                      "Failed to append tabledef--Memory exception thrown."};
constexpr HelperTexts kTableInfo{"Couldn't get information on table--Exception: ",
                                 "Failed to get info on table--Memory exception thrown."};
constexpr HelperTexts kDeleteTable{"Couldn't delete the table--Exception: ",
                                   "Failed to delete the table--Memory exception thrown."};
constexpr HelperTexts kCreateField{"Couldn't create field--Exception: ",
                                   "Failed to create field--Memory exception thrown."};
constexpr HelperTexts kFieldInfo{"Couldn't get information on field--Exception: ",
                                 "Failed to get info on field--Memory exception thrown."};
constexpr HelperTexts kDeleteField{"Couldn't delete the field--Exception: ",
                                   "Failed to delete the field--Memory exception thrown."};

void Show(const std::string& text)
{
    KzMessageBox(text, "Kairoscope", MB_OK);
}

// Runs one engine call; a failure is shown (when report) and answers FALSE.
template <class Call>
BOOL Guarded(const HelperTexts& texts, BOOL report, Call call)
{
    try {
        call();
        return TRUE;
    } catch (const CDaoException& e) {
        if (report)
            Show(texts.failure + e.GetDescription());
    } catch (const std::bad_alloc&) {
        if (report)
            Show(texts.memory);
    }
    return FALSE;
}

// TRUE unless the engine says the item is not there.
template <class Call>
BOOL Exists(Call call)
{
    try {
        call();
        return TRUE;
    } catch (const CDaoException& e) {
        return e.GetErrorCode() == DaoError::kItemNotFound ? FALSE : TRUE;
    } catch (...) {
        return TRUE;
    }
}

}  // namespace

BOOL DaoCreateDatabase(CDaoDatabase** database, const std::string& path, int options)
{
    if (!database)
        return FALSE;
    DaoCloseDatabase(database);
    const BOOL ok = Guarded(kCreateDatabase, TRUE, [&] {
        *database = new CDaoDatabase;
        (*database)->Create(path, dbLangGeneral, options);
    });
    if (!ok) {
        delete *database;
        *database = nullptr;
    }
    return ok;
}

void DaoCloseDatabase(CDaoDatabase** database)
{
    if (!database || !*database)
        return;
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
        Show("A table by that name already exists.");
        return FALSE;
    }
    *tableDef = nullptr;
    const BOOL ok = Guarded(kCreateTableDef, TRUE, [&] {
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
    const BOOL ok = Guarded(kOpenTableDef, TRUE, [&] {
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
    return Guarded(kAppendTableDef, TRUE, [&] { tableDef->Append(); });
}

BOOL DaoGetTableInfo(CDaoDatabase* database, CDaoTableDefInfo& info, int index, BOOL report)
{
    if (!database)
        return FALSE;
    return Guarded(kTableInfo, report, [&] { database->GetTableDefInfo(index, info, AFX_DAO_ALL_INFO); });
}

void DaoDeleteTable(CDaoDatabase* database, const std::string& name)
{
    if (!database || !DaoTableExists(database, name))
        return;
    Guarded(kDeleteTable, TRUE, [&] { database->DeleteTableDef(name); });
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
    if (DaoFieldExists(tableDef, info.m_strName)) {
        Show("A field by that name already exists.");
        return FALSE;
    }
    return Guarded(kCreateField, TRUE, [&] { tableDef->CreateField(info); });
}

void DaoResetFieldInfo(CDaoFieldInfo& info, BOOL resetOrdinal)
{
    if (resetOrdinal)
        info.m_nOrdinalPosition = 0;
    info.m_strName.clear();
    info.m_nType = -1;
    info.m_lSize = 0;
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
    return Guarded(kFieldInfo, report, [&] { tableDef->GetFieldInfo(index, info, AFX_DAO_ALL_INFO); });
}

BOOL DaoDeleteField(CDaoTableDef* tableDef, const std::string& name)
{
    if (!tableDef)
        return FALSE;
    return Guarded(kDeleteField, TRUE, [&] { tableDef->DeleteField(name); });
}
