#pragma once
// The column widths of the open-chart list for a list of width w: name w*8/20-55, date
// w/6, time w/10+30, place and country w/6 each (600 pixels give 185, 100, 90, 100, 100).
#include <array>

inline std::array<int, 5> OpenChartColumnWidths(int w)
{
    const auto mulDiv = [](int a, int b, int c) { return (a * b + c / 2) / c; };
    return {mulDiv(w, 8, 20) - 55, mulDiv(w, 1, 6), mulDiv(w, 1, 10) + 30, mulDiv(w, 1, 6),
            mulDiv(w, 1, 6)};
}
