#pragma once
// The time grid of the forecast list: how many cells a range shows, how many hours one
// cell covers, the transit engine's step and step count over the range, and the
// calendar arithmetic the list and its settings share.
#include <string>

#include "COleDateTime.h"
#include "COleDateTimeSpan.h"

// The forecast range last computed: 0 eight days, 1 one month, 2 one year. The forecast
// writes it; the chart toolbar's range combo shows it. Not stored between runs.
extern int g_nForecastRange;

// -1 one day (the range combo has no selection), 0 "8 Tage", 1 "1 Monat", 2 "1 Jahr".
constexpr int kForecastDay = -1;
constexpr int kForecastEightDays = 0;
constexpr int kForecastMonth = 1;
constexpr int kForecastYear = 2;

struct ForecastGrid {
    int nGridLines = 0;     // cells + 1
    int nHoursPerCell = 0;
    int Cells() const { return nGridLines - 1; }
    int PeriodHours() const { return Cells() * nHoursPerCell; }
    double PeriodDays() const { return PeriodHours() / 24.0; }
};

// The grid of a range starting at `start`; false and zeros for an unknown range.
bool GetGridSize(int range, const COleDateTime& start, ForecastGrid& grid);
// The combo's selection as a range: none (-1) is the day range, above 2 becomes 0.
int ForecastRangeOfSelection(int selection);
// The engine's step of a range and how many steps cover a period of `days` whole days.
COleDateTimeSpan ForecastTimeStep(int range);
int ForecastStepCount(int range, int days);
// The column-label format of a range, as the printout labels its columns.
std::string GetColumnFormat(int range);

// The same time of day `months` calendar months later, the day kept within the month.
COleDateTime AddCalendarMonths(const COleDateTime& value, int months);
// The date of a value at 00:00.
COleDateTime DateOnly(const COleDateTime& value);
