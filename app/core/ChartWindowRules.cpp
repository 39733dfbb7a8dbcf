/*
 * Computes each answer from its arguments alone, keeping nothing between calls. The lunar search
 * treats the table as filled up to the first row whose day is 0 and expects those rows in
 * ascending time.
 */
#include "ChartWindowRules.h"

#include <algorithm>

#include "ChartKind.h"
#include "DataPageIds.h"

UINT ToggleTargetKind(UINT currentKind, int standardKind)
{
    if (currentKind != kChartRadix)
        return kChartRadix;
    // A negative setting becomes a huge unsigned value here, fails the upper bound and ends at
    // Transit.
    const UINT standard = static_cast<UINT>(standardKind);
    if (standard > kChartRadix && standard <= kChartSekDirektion)
        return standard;
    return kChartTransit;
}

namespace {

bool IsFilled(const MomentRecord& row) { return row.nDay != 0; }

COleDateTime RowMoment(const MomentRecord& row)
{
    return COleDateTime(row.nYear, row.nMonth, row.nDay, row.nHour, row.nMinute, 0);
}

}  // namespace

int FindLunarIndex(const MomentRecord* rows, int rowCount, int start, const COleDateTime& now)
{
    int filled = 0;
    while (filled < rowCount && IsFilled(rows[filled]))
        ++filled;
    if (filled == 0)
        return -1;
    int index = std::clamp(start, 0, filled - 1);
    // Moves on while the following row is still before now; a return exactly at now does not count
    // as past, and an invalid date ends the walk.
    while (index + 1 < filled) {
        const COleDateTime next = RowMoment(rows[index + 1]);
        if (next.GetStatus() != COleDateTime::valid || !(next < now))
            break;
        ++index;
    }
    // Rows before the start that are still after now: step back to the last one before.
    while (index > 0 && !(RowMoment(rows[index]) < now))
        --index;
    return index;
}

// In whole pixels: 1000 gives 500 + 125 = 625.
int InitialChartPaneWidth(int width) { return width / 2 + width / 8; }

int ClampChartPaneWidth(int chartWidth, int width, int sashWidth, int minPane)
{
    return std::max(0, std::min(chartWidth, width - sashWidth - minPane));
}

int DraggedChartPaneWidth(int position, int width, int sashWidth, int minPane)
{
    const int widest = std::max(0, width - sashWidth - minPane);
    // The lower bound is capped at widest because std::clamp needs its bounds in order: width 150,
    // sash 5 and minimum 100 leave 45, and the divider then stands at 45.
    return std::clamp(position, std::min(kMinChartPaneWidth, widest), widest);
}

char HouseSystemLetterOfCommand(int command)
{
    static const char kLetters[kHouseSystemCommandCount] = {'P', 'K', 'R', 'C', 'V', 'E'};
    const int i = command - kFirstHouseSystemCommand;
    return i >= 0 && i < kHouseSystemCommandCount ? kLetters[i] : '\0';
}

bool TextGraphicModeEnabled(int dataPageId, bool designerShown, bool tutorialOpen)
{
    return dataPageId != kDataPageIdWeightings && dataPageId != kDataPageIdDesigner && !designerShown &&
           !tutorialOpen;
}
