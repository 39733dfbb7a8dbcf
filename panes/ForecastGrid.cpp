/*
 * Supplies the numbers of a forecast range: grid, engine step, step count and label format, with
 * the date arithmetic beside them. ForecastTimeStep and ForecastStepCount are separate switches
 * over the same ranges and must change together. Both treat an unknown range as a month, while
 * GetGridSize refuses it.
 */
#include "ForecastGrid.h"

#include <algorithm>

#include "ForecastStringIds.h"
#include "GregorianCalendar.h"
#include "StringTable.h"

int g_nForecastRange = 1;

bool GetGridSize(int range, const COleDateTime& start, ForecastGrid& grid)
{
    switch (range) {
    case kForecastDay: grid = {25, 1}; return true;
    case kForecastEightDays: grid = {9, 24}; return true;
    case kForecastMonth: grid = {DaysInMonth(start.GetMonth(), start.GetYear()) + 1, 24}; return true;
    // Twelve equal cells fill the year, not calendar months: 12 * 730 = 8760 hours are 365 days,
    // 12 * 732 = 8784 are 366.
    case kForecastYear: grid = {13, IsGregorianLeapYear(start.GetYear()) ? 732 : 730}; return true;
    default: grid = {}; return false;
    }
}

int ForecastRangeOfSelection(int selection)
{
    if (selection < 0)
        return kForecastDay;
    return selection > kForecastYear ? kForecastEightDays : selection;
}

COleDateTimeSpan ForecastTimeStep(int range)
{
    switch (range) {
    case kForecastDay: return COleDateTimeSpan(0, 0, 1, 0);
    case kForecastEightDays: return COleDateTimeSpan(0, 3, 0, 0);
    case kForecastYear: return COleDateTimeSpan(2, 0, 0, 0);
    default: return COleDateTimeSpan(1, 0, 0, 0);
    }
}

int ForecastStepCount(int range, int days)
{
    switch (range) {
    case kForecastDay: return days * 1440;
    case kForecastEightDays: return days * 8;
    case kForecastYear: return days / 2;
    default: return days;
    }
}

std::string GetColumnFormat(int range)
{
    if (range < kForecastDay || range > kForecastYear)
        return {};
    return LoadKzString(IDS_FORECAST_COLUMN_HOUR + static_cast<unsigned>(range + 1));
}

COleDateTime AddCalendarMonths(const COleDateTime& value, int months)
{
    // Counting in months carries the year: 31 January 2023 plus one gives 24277, which splits into
    // 2023 and month 2, and the day drops to 28.
    const int index = value.GetYear() * 12 + (value.GetMonth() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int day = std::min(value.GetDay(), DaysInMonth(month, year));
    return COleDateTime(year, month, day, value.GetHour(), value.GetMinute(), value.GetSecond());
}

COleDateTime DateOnly(const COleDateTime& value)
{
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), 0, 0, 0);
}
