#pragma once
// The weightings list's fixed table: a bold heading per group and a row per category
// with its name in the category's colour and then the glyphs of its bodies. Rows past
// the table (the page adds more for Synastrie) show nothing.
#include <array>
#include <string>

#include "KzColor.h"
#include "WeightingCounts.h"

constexpr int kWeightingRowCount = 17;

struct WeightingRow {
    bool heading = false;
    std::string name;
    COLORREF colour = 0;
    int category = -1;  // index into the glyph strings; -1 for headings and empty rows
};

WeightingRow GetWeightingRow(int row);

// The glyphs of a category row stand 16 pixels apart from x = 100.
constexpr int kWeightingGlyphX = 100;
constexpr int kWeightingGlyphStep = 16;

// The width the glyphs of the longest category row take, its last glyph whole: a
// Synastrie row holds both charts' glyphs and may reach past the pane, which then
// scrolls sideways.
int WeightingGlyphsWidth(const std::array<std::string, kCategoryCount>& glyphs);
