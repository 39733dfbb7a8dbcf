#include "StartupPerson.h"

#include "CDaoException.h"
#include "CRegistryDB.h"
#include "ChartPartner.h"
#include "ProgramState.h"
#include "SettingValues.h"

namespace {

// A database that cannot be read holds nobody; the open dialog reports it when it opens.
bool PersonStillThere(long id)
{
    if (id <= 0 || g_strPersonsDb.empty())
        return false;
    try {
        return IsPersonId(id);
    } catch (const CDaoException&) {
        return false;
    }
}

}  // namespace

StartupOpen ResolveLastChart(StartupOpen decided)
{
    if (decided != StartupOpen::LastChart)
        return decided;
    if (PersonStillThere(g_nLastPersonID)) {
        g_nCurrentPersonID = g_nLastPersonID;
        return StartupOpen::LastChart;
    }
    g_nLastPersonID = 0;
    g_nCurrentPersonID = 0;
    return StartupOpen::OpenDialog;
}
