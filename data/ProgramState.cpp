/*
 * Holds the program-wide values and the callback that finds the active chart.
 */
#include "ProgramState.h"

#include "DataStringIds.h"
#include "SharedFolder.h"
#include "StringTable.h"

long g_nCurrentPersonID = 0;
std::string g_strTxtDbName;
int g_nOpenCharts = 0;

namespace {

ActiveChartProvider& Provider()
{
    // Built on first use, so a provider can be installed even while other globals are still being
    // initialised.
    static ActiveChartProvider provider;
    return provider;
}

}  // namespace

void SetActiveChartProvider(ActiveChartProvider provider) { Provider() = std::move(provider); }

ChartDocState* GetActiveChartDocument()
{
    return Provider() ? Provider()() : nullptr;
}

std::string GetDefaultTextDatabasePath()
{
    return GetSharedDataFolder() + LoadKzString(IDS_TXTDB_DEFAULT_MALE);
}
