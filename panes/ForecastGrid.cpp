#include "ForecastGrid.h"

#include <algorithm>

#include "ForecastStringIds.h"
#include "StringTable.h"

int g_nForecastRange = 1;

bool GetGridSize(int range, const COleDateTime& start, ForecastGrid& grid)
{
    switch (range) {
    case kForecastDay: grid = {25, 1}; return true;
    case kForecastEightDays: grid = {9, 24}; return true;
    case kForecastMonth: grid = {DaysInMonth(start.GetYear(), start.GetMonth()) + 1, 24}; return true;
    case kForecastYear: grid = {13, DaysInMonth(start.GetYear(), 2) == 29 ? 732 : 730}; return true;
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

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return month >= 1 && month <= 12 ? kDays[month - 1] : 30;
}

COleDateTime AddCalendarMonths(const COleDateTime& value, int months)
{
    const int index = value.GetYear() * 12 + (value.GetMonth() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int day = std::min(value.GetDay(), DaysInMonth(year, month));
    return COleDateTime(year, month, day, value.GetHour(), value.GetMinute(), value.GetSecond());
}

COleDateTime DateOnly(const COleDateTime& value)
{
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), 0, 0, 0);
}
