#pragma once
// Which lunar return a Lunar chart shows from the year's table of returns, and what the
// chart does when the table holds none.
#include <string>

#include "KzTypes.h"
#include "MomentRecord.h"

struct LunarReturnChoice {
    // The row shown; -1 when the table holds no return: the chart keeps its kind.
    int index = -1;
    // Where the chart's own lunar search starts: a day before the return, so that the
    // search finds that return again.
    MomentRecord searchStart;
    // German, when index is -1: why no Lunar chart is shown.
    std::string refusal;
};

// The wanted row of the year's table, or the last one it holds when it holds fewer.
LunarReturnChoice ChooseLunarReturn(const MomentRecord* rows, int rowCount, int wanted, int year);

// The kind a chart keeps when a Lunar chart cannot be shown: its own kind, or, while a
// command has cleared it to compute the chart anew, the kind it showed last; Radix when
// neither is one of the nine.
UINT KindToKeep(UINT currentKind, UINT shownKind);
