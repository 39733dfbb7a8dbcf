/*
 * Picks a row from a year's table of lunar returns and derives from it the moment where the
 * chart's own search begins, or a refusal text when no return is found. A second function settles
 * which kind the chart falls back to.
 */
#include "LunarReturnChoice.h"

#include <algorithm>

#include "ChartKind.h"
#include "ChartWindowRules.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_NO_LUNAR_RETURN = 9450;

bool IsChartKind(UINT kind) { return kind >= kChartRadix && kind <= kChartSekDirektion; }

}  // namespace

LunarReturnChoice ChooseLunarReturn(const MomentRecord* rows, int rowCount, int wanted, int year)
{
    LunarReturnChoice choice;
    // Searched from the end of time, the last filled row.
    const int last = FindLunarIndex(rows, rowCount, rowCount - 1, COleDateTime(9999, 12, 31, 0, 0, 0));
    if (last < 0) {
        choice.refusal = FormatText(LoadKzString(IDS_NO_LUNAR_RETURN), year);
        return choice;
    }
    // Past the end means the last row: wanted 13 with last 12 gives 12, and a negative wish gives
    // row 0.
    choice.index = std::clamp(wanted, 0, last);
    const MomentRecord& row = rows[choice.index];
    // Date arithmetic carries over month and year ends: 1 January goes back to 31 December of the
    // year before.
    const COleDateTime dayBefore =
        COleDateTime(row.nYear, row.nMonth, row.nDay, row.nHour, row.nMinute, 0) - COleDateTimeSpan(1, 0, 0, 0);
    // The whole row is copied first, so fields not overwritten below keep the return's values.
    choice.searchStart = row;
    choice.searchStart.nDay = dayBefore.GetDay();
    choice.searchStart.nMonth = dayBefore.GetMonth();
    choice.searchStart.nYear = dayBefore.GetYear();
    choice.searchStart.nHour = dayBefore.GetHour();
    choice.searchStart.nMinute = dayBefore.GetMinute();
    return choice;
}

UINT KindToKeep(UINT currentKind, UINT shownKind)
{
    if (IsChartKind(currentKind))
        return currentKind;
    return IsChartKind(shownKind) ? shownKind : kChartRadix;
}
