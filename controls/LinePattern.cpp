/*
 * Turns a line style into drawn and skipped lengths and repeats them over a span, cutting the last
 * piece at its end.
 */
#include "LinePattern.h"

std::vector<std::pair<int, int>> LinePattern(int style, int width)
{
    const int dash = width + 4, dot = width, gap = width + 4;
    switch (style) {
    case 0: return {{1, 0}};
    case 1: return {{dash, gap}};
    case 2: return {{dot, gap}};
    case 3: return {{dash, gap}, {dot, gap}};
    case 4: return {{dash, gap}, {dot, gap}, {dot, gap}};
    default: return {};
    }
}

std::vector<std::pair<int, int>> LinePieces(int style, int width, int from, int to)
{
    const auto pattern = LinePattern(style, width);
    if (pattern.empty() || from >= to)
        return {};
    if (pattern.front().second == 0)
        return {{from, to}};
    std::vector<std::pair<int, int>> pieces;
    for (int x = from, i = 0; x < to; i = (i + 1) % static_cast<int>(pattern.size())) {
        const auto [drawn, gap] = pattern[i];
        // Style 1 with width 1 from 0 to 12 gives (0, 5) and (10, 12), the second dash cut from
        // 15.
        pieces.emplace_back(x, std::min(x + drawn, to));
        x += drawn + gap;
    }
    return pieces;
}
