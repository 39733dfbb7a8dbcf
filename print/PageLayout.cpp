#include "PageLayout.h"

#include "PrintOptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Paper codes 1..41 of the printer drivers, portrait, in tenths of a millimetre; inch
// sizes at 250 units per inch.
constexpr KzSize kPapers[] = {
    {2125, 2750}, {2125, 2750}, {2750, 4250}, {4250, 2750}, {2125, 3500}, {1375, 2125},
    {1800, 2625}, {2970, 4200}, {2100, 2970}, {2100, 2970}, {1480, 2100}, {2500, 3540},
    {1820, 2570}, {2125, 3250}, {2150, 2750}, {2500, 3500}, {2750, 4250}, {2125, 2750},
    {925, 2175},  {1025, 2375}, {1125, 2575}, {1175, 2750}, {1250, 2875}, {4250, 5500},
    {5500, 8500}, {8500, 11000}, {1100, 2200}, {1620, 2290}, {3240, 4580}, {2290, 3240},
    {1140, 1620}, {1140, 2290}, {2500, 3530}, {1760, 2500}, {1760, 1250}, {1100, 2300},
    {950, 1875},
    // 38: the 3 5/8 x 6 1/2 inch envelope; 39: US fanfold, 14 7/8 x 11 inches.
    {906, 1625},  {3719, 2750},
    {2125, 3000}, {2125, 3250}};
constexpr int kPaperCount = sizeof kPapers / sizeof kPapers[0];

}  // namespace

int KzMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

KzSize PaperSizeOf(const PrinterPaper& paper)
{
    if (paper.paperSize >= 1 && paper.paperSize <= kPaperCount)
        return kPapers[paper.paperSize - 1];
    return KzSize{paper.paperWidth, paper.paperLength};
}

namespace {

// Two opposite margins in tenths of a millimetre. Margins that together leave less than
// half the paper shrink in their proportion to half of it, so that every paper keeps
// room for a page.
std::pair<int, int> FittedMargins(int first, int second, int paper)
{
    first = std::max(0, first);
    second = std::max(0, second);
    const std::int64_t sum = std::int64_t{first} + second;
    const int most = std::max(0, paper / 2);
    if (sum <= most)
        return {first, second};
    return {static_cast<int>(first * std::int64_t{most} / sum), static_cast<int>(second * std::int64_t{most} / sum)};
}

}  // namespace

PageRect PrintableArea(const PrinterPaper& paper, const PageRect& margins)
{
    const KzSize size = PaperSizeOf(paper);
    const auto [left, right] = FittedMargins(margins.left / 10, margins.right / 10, size.cx);
    const auto [top, bottom] = FittedMargins(margins.top / 10, margins.bottom / 10, size.cy);
    return PageRect{left, -top, size.cx - right, -size.cy + bottom};
}

PageLayout CalcPageLayout(const PageRect& area, DWORD options)
{
    return CalcPageLayoutAt(area, PrintSizePercent(options));
}

PageLayout CalcPageLayoutAt(const PageRect& area, int percent)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;  // negative
    const int h = KzMulDiv(height, percent, 100);

    // 94 % of the height in whole units, then one unit of 88; both rounded up. Whole
    // numbers throughout, so no rounding of 0.94 can add a unit.
    const std::int64_t usable = (94 * std::llabs(h) + 99) / 100;
    PageLayout layout;
    // On a paper wider than high the height decides; on a narrow one the 60 units and
    // the frame beside them must still fit the width. The page stands from 45 units
    // above the middle of the area to 43 below it: rounding the unit up must not lift
    // its top above the area, which on a paper without margins is the paper's edge.
    // The page's frame stands half a unit outside the page, and the page a unit left of
    // and above the middle: from the middle to the paper's left and top edge (x 0 and
    // y 0) there must be room for 31.5 and 45.5 units.
    const std::int64_t toLeftEdge = std::int64_t{area.left} + width / 2;
    const std::int64_t toTopEdge = -(std::int64_t{area.top} + height / 2);
    const std::int64_t unit = std::min<std::int64_t>(
        {(usable + 87) / 88, width / 62, std::llabs(height) / 90, 2 * toLeftEdge / 63, 2 * toTopEdge / 91});
    layout.unit = static_cast<int>(std::max<std::int64_t>(1, unit));
    const int u = layout.unit;
    layout.fontHeight = (166 * u + 99) / 100;
    // The page sits one unit left of and above the middle of the whole printable area
    // at every size: a smaller page is smaller, not pushed into a corner.
    layout.page.left = area.left + width / 2 - 31 * u;
    layout.page.right = layout.page.left + 60 * u;
    layout.page.top = area.top + height / 2 + 45 * u;
    layout.page.bottom = layout.page.top - 88 * u;
    layout.textMargin = KzMulDiv(u, 2, 3);
    layout.halfUnit = u / 2;
    return layout;
}
