#pragma once
// The weightings of a chart: its bodies counted by the quality, element and energy of
// the sign they stand in and by the quadrant of their house, as bars and as the glyph
// strings of the weightings list. Three variants of the same counts: one chart (the
// first chart's bodies), Synastrie (both charts, a bar per chart), and the transit
// kinds (the 13 moving bodies, with a letter caption on each bar).
#include <array>
#include <string>
#include <vector>

#include "KzColor.h"
#include "KzTypes.h"

class CChartDocument;

// Sign flags.
constexpr int kSignCardinal = 1;
constexpr int kSignFixed = 2;
constexpr int kSignMutable = 4;
constexpr int kSignFire = 8;
constexpr int kSignEarth = 16;
constexpr int kSignWater = 32;
constexpr int kSignAir = 64;
constexpr int kSignMale = 128;
constexpr int kSignFemale = 256;

// Quality, element and polarity bits of sign 0..11; 0 for any other value.
int GetSignQualityFlags(int sign);

// One bar of a bar graph.
struct CChartElement {
    COLORREF m_crColor = 0;
    std::string m_strLabel;  // prefix of the caption
    std::string m_strText;   // kept with the bar, not drawn
    int m_nValue = 0;

    void Set(int value, const std::string& label, const std::string& text, COLORREF colour)
    {
        m_nValue = value;
        m_strLabel = label;
        m_strText = text;
        m_crColor = colour;
    }
    bool operator==(const CChartElement&) const = default;
};

// The categories in the order of the list's glyph rows.
enum WeightingCategory {
    kCardinal, kFixed, kMutable, kFire, kEarth, kAir, kWater, kMale, kFemale,
    kQuadrant1, kQuadrant2, kQuadrant3, kQuadrant4, kCategoryCount
};

struct Weightings {
    std::vector<CChartElement> qualities, elements, energies, quadrants;
    std::array<std::string, kCategoryCount> glyphs;  // codes of the symbol font
};

// The counts of the document's current chart kind.
Weightings ComputeWeightings(const CChartDocument& doc);
