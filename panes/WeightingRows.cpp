/*
 * Supplies the weightings list with its fixed rows and its needed width. A row number indexes one
 * constant table, whose category links the row to the glyph strings counted elsewhere.
 */
#include "WeightingRows.h"

#include <algorithm>

#include "StringTable.h"

namespace {

struct RowSpec {
    unsigned text;
    COLORREF colour;
    // Glyph row of the category; negative marks a heading.
    int category;
};

constexpr COLORREF kBlack = 0;
constexpr COLORREF kDarkRed = KzRgb(192, 0, 0);
constexpr COLORREF kDarkGreen = KzRgb(0, 128, 0);
constexpr COLORREF kNavy = KzRgb(0, 0, 128);
constexpr COLORREF kOlive = KzRgb(128, 128, 0);
constexpr COLORREF kDarkBlue = KzRgb(0, 0, 192);

constexpr RowSpec kRows[kWeightingRowCount] = {
    {815, kBlack, -1},       {7172, kDarkRed, kCardinal},   {7173, kDarkGreen, kFixed},
    {7174, kNavy, kMutable}, {816, kBlack, -1},             {7175, kDarkRed, kFire},
    {7176, kDarkGreen, kEarth}, {7177, kOlive, kAir},       {7178, kNavy, kWater},
    {6568, kBlack, -1},      {7179, kDarkRed, kMale},       {7180, kDarkBlue, kFemale},
    {6569, kBlack, -1},      {6562, kDarkRed, kQuadrant1},  {6563, kDarkGreen, kQuadrant2},
    {6564, kOlive, kQuadrant3}, {6565, kNavy, kQuadrant4},
};

}  // namespace

WeightingRow GetWeightingRow(int row)
{
    // The default row has no name and is no heading, so category -1 alone does not identify a
    // heading.
    if (row < 0 || row >= kWeightingRowCount)
        return {};
    const RowSpec& spec = kRows[row];
    return {spec.category < 0, LoadKzString(spec.text), spec.colour, spec.category};
}

int WeightingGlyphsWidth(const std::array<std::string, kCategoryCount>& glyphs)
{
    // Each byte is one step, Synastrie markers and the space included. A longest row of 5 gives
    // 100 + 6 * 16 + 4 = 200; with all rows empty the width is 120.
    size_t longest = 0;
    for (const std::string& row : glyphs)
        longest = std::max(longest, row.size());
    // The last glyph is drawn from its step's start and takes a step and a bit.
    return kWeightingGlyphX + static_cast<int>(longest + 1) * kWeightingGlyphStep + 4;
}
