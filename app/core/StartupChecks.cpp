/*
 * Settles at start-up which files can be used and what opens first. CheckFoundDatabases passes
 * each path to CheckOne, which gets the reason for a refusal from RefusalOf, shows it and, where
 * asked, empties the path. An empty persons path is in turn what makes GetPersonName answer
 * without a query. The settings file is handled apart from this: one function words the problem
 * found on opening, another registers the message for later failed writes.
 */
#include "StartupChecks.h"

#include <filesystem>

#include "AppStringIds.h"
#include "CDaoGebDataInfo.h"
#include "CRegistryDB.h"
#include "CSettingsStore.h"
#include "DataStringIds.h"
#include "DatabaseCheck.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "ProgramState.h"
#include "StringTable.h"

std::string SettingsFileProblem(const CSettingsStore& store)
{
    unsigned reason = 0;
    switch (store.OpenedState()) {
    case CSettingsStore::FileState::NotAFile:
        reason = IDS_SETTINGS_IS_FOLDER;
        break;
    case CSettingsStore::FileState::Unreadable:
        reason = IDS_SETTINGS_UNREADABLE;
        break;
    case CSettingsStore::FileState::Damaged:
        reason = IDS_SETTINGS_DAMAGED;
        break;
    default:
        // Leaving here for the other states means that reason is always a real string ID in the
        // message below.
        return {};
    }
    return FormatText(LoadKzString(IDS_SETTINGS_FILE_REFUSED), store.FilePath(),
                      LoadKzString(reason));
}

void TellUnwrittenSettings()
{
    // The handler captures nothing and gets the path as its argument, so it can run long after
    // this function has returned.
    CSettingsStore::SetNotWrittenHandler([](const std::string& path) {
        KzMessageBox(FormatText(LoadKzString(IDS_SETTINGS_NOT_WRITTEN), path,
                                std::filesystem::path(path).parent_path().string()),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
    });
}

namespace {

// Why the file cannot be used, as the user reads it; empty when it can. A file whose
// interrupted write could not be finished is intact: nothing may advise replacing it.
// told: the user has read it already (a file found damaged beside its journal).
std::string RefusalOf(const std::string& path, unsigned kindName, const char* table, bool& told)
{
    // Comes before the content check, which would otherwise judge a half-written file.
    switch (FinishInterruptedWrite(path)) {
    case InterruptedWrite::NeedsWriteAccess:
        return FormatText(LoadKzString(IDS_DATABASE_WRITE_UNFINISHED), LoadKzString(kindName), path,
                          std::filesystem::path(JournalOf(path)).filename().string());
    case InterruptedWrite::Damaged:
        // The text is still returned, so CheckOne counts the refusal and clears the path; told
        // only suppresses a second message box.
        told = true;
        return InterruptedWriteNotice(path);
    default:
        break;
    }
    const std::string problem = CheckDatabaseFile(path, table);
    if (problem.empty())
        return {};
    return FormatText(LoadKzString(IDS_DATABASE_REFUSED), LoadKzString(kindName), path, problem);
}

bool CheckOne(std::string& path, unsigned kindName, const char* table, bool clear,
              std::string* kept = nullptr)
{
    // No path means no database was found, which is not a refusal.
    if (path.empty())
        return true;
    bool told = false;
    const std::string message = RefusalOf(path, kindName, table, told);
    if (message.empty())
        return true;
    if (!told)
        KzMessageBox(message, "Kairoscope", MB_OK | MB_ICONWARNING);
    if (kept)
        *kept = message;
    // path refers to the caller's variable, so for the places and persons databases this empties
    // the global path itself.
    if (clear)
        path.clear();
    return false;
}

}  // namespace

int CheckFoundDatabases()
{
    int refused = 0;
    // Each failed check adds 1: places and texts refused, persons accepted, gives 2.
    refused += !CheckOne(g_strPlacesDb, IDS_PLACES_DB_NAME, "Orte", true);
    refused += !CheckOne(g_strPersonsDb, IDS_PERSONS_DB_NAME, "Data", true, &g_strPersonsDbProblem);
    std::string textDb = GetDefaultTextDatabasePath();
    std::error_code ec;
    // With the error code this overload does not throw; a failed query counts as no file. textDb
    // is a local copy, so there is no global path to clear.
    if (std::filesystem::exists(textDb, ec))
        refused += !CheckOne(textDb, IDS_TEXT_DB_NAME, "", false);
    return refused;
}

StartupOpen DecideStartupOpen(int loadUser, bool placementSaved)
{
    // Overrides the stored mode: mode 2 without a saved placement still gives OpenDialog.
    if (!placementSaved)
        loadUser = 1;
    switch (loadUser) {
    case 1:
        return StartupOpen::OpenDialog;
    case 2:
        return StartupOpen::LastChart;
    default:
        return StartupOpen::Nothing;
    }
}

std::string GetPersonName()
{
    if (g_strPersonsDb.empty() || g_nCurrentPersonID == 0)
        return {};
    try {
        CDaoGebDataInfo rs;
        rs.m_strFilter = "[ID] = " + std::to_string(g_nCurrentPersonID);
        rs.Open();
        if (rs.IsEOF())
            return {};
        if (!rs.m_Vorname.empty() && !rs.m_Name.empty())
            return rs.m_Vorname + " " + rs.m_Name;
        // At most one part is set here, so it is returned without a space; with both empty the
        // result is "".
        return rs.m_Vorname.empty() ? rs.m_Name : rs.m_Vorname;
    } catch (const CDaoException&) {
        return {};
    }
}
