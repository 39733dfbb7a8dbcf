/*
 * Scales the bars to the largest value and spreads them over equal slots, returning plain
 * coordinates for drawing.
 */
#include "BarGraphGeometry.h"

#include <algorithm>

int GetMaxValue(const std::vector<CChartElement>& elements)
{
    int most = 0;
    for (const CChartElement& e : elements)
        most = std::max(most, e.m_nValue);
    return most;
}

BarGraphGeometry LayoutBarGraph(const std::vector<CChartElement>& elements, const KzRect& r, int d)
{
    BarGraphGeometry g;
    // One more than the largest value, so the tallest bar ends on the topmost level mark, one step
    // below the top of the wall. It also keeps the divisor at 1 or more when there are no
    // elements.
    const int n = GetMaxValue(elements) + 1;
    const int height = r.Height() - d;
    const int width = r.Width() - d;
    g.frame = {{r.left, r.top + d},          {r.left, r.bottom},         {r.right - d, r.bottom},
               {r.right, r.bottom - d},      {r.left + d, r.bottom - d}, {r.left + d, r.top},
               {r.left, r.top + d}};
    for (int i = 0; i < n; ++i)
        g.levels.push_back({{r.left, r.bottom - i * height / n}, {r.left + d, r.bottom - d - i * height / n}});
    const int count = static_cast<int>(elements.size());
    if (count == 0)
        return g;
    const int slot = width / count;
    const int half = slot / 3;
    for (int j = 1; j <= count; ++j) {
        const CChartElement& e = elements[j - 1];
        // The bar's centre, half a slot left of the slot's right end. With width 300 and 4
        // elements, slot is 75 and half is 25, so the first centre lies 38 px past the wall's left
        // edge. Multiplying before dividing keeps rounding losses from adding up across the bars.
        const int c = r.left + d + j * width / count - slot / 2;
        BarGeometry bar;
        bar.back = {c - half, r.bottom - d - e.m_nValue * height / n, c + half, r.bottom - d};
        bar.front = {bar.back.left - d, bar.back.top + d, bar.back.right - d, bar.back.bottom + d};
        bar.caption = {(bar.front.left + bar.back.left) / 2, 0};
        bar.captionText = e.m_strLabel + std::to_string(e.m_nValue);
        g.bars.push_back(bar);
    }
    return g;
}
