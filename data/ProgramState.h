#pragma once
// Program-wide values that the persons, texts and chart code share.
#include <functional>
#include <string>

struct ChartDocState;

// The ID of the person whose chart is opened or shown; 0 when none.
extern long g_nCurrentPersonID;

// The default interpretation-text database (setting "TxtDbName"); empty means the one
// that comes with the program (GetDefaultTextDatabasePath).
extern std::string g_strTxtDbName;

// The number of open chart windows; the text lookup takes the active chart's text
// database only while it is above 0.
extern int g_nOpenCharts;

// The chart document of the active window, or null when the active window is no chart
// window (orb editor, text window, tutorial) or there is none. The main frame installs
// the provider; without one there is no active chart.
using ActiveChartProvider = std::function<ChartDocState*()>;
void SetActiveChartProvider(ActiveChartProvider provider);
ChartDocState* GetActiveChartDocument();

// The text database that comes with the program, in the shared data folder.
std::string GetDefaultTextDatabasePath();
