#include "CUpdateSteps.h"

#include "CBaseTools.h"
#include "CRegistryDB.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "SharedFolder.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_UPDATE_NO_PLACES = 9330;
constexpr unsigned IDS_UPDATE_NO_PERSONS = 9331;

void ReportMissing(unsigned id)
{
    KzMessageBox(FormatText(LoadKzString(id), GetSharedDataFolder()), "KzUpdate", MB_OK | MB_ICONERROR, MessageOwner::None);
}
}  // namespace

bool CUpdateSteps::FindDatabases()
{
    g_strPlacesDb = CRegistryDB::FindDatabase('w');
    if (g_strPlacesDb.empty()) {
        ReportMissing(IDS_UPDATE_NO_PLACES);
        return false;
    }
    g_strPersonsDb = CRegistryDB::FindDatabase('p');
    if (g_strPersonsDb.empty()) {
        ReportMissing(IDS_UPDATE_NO_PERSONS);
        return false;
    }
    return true;
}

bool CUpdateSteps::RunStep(int step)
{
    CBaseTools tools;
    switch (step) {
    case 1: return tools.RenamePlaceTables() != FALSE;
    case 2: return tools.ConvertDateFields() != FALSE;
    case 3: return tools.AddSexField() != FALSE;
    }
    return false;
}

int CUpdateSteps::DelayBefore(int step)
{
    static const int kDelays[] = {10, 10, 50, 50};
    return step >= 1 && step <= 4 ? kDelays[step - 1] : 0;
}
