// The weightings: sign flags, the three variants of the counts with their bars, captions
// and glyph strings, the 17 rows of the list, and the bar graph's geometry.
#include <gtest/gtest.h>

#include "BarGraphGeometry.h"
#include "CAstroCalc.h"
#include "CPlanet.h"
#include "PaneTestSupport.h"
#include "WeightingCounts.h"
#include "WeightingRows.h"

namespace {

using kztest::ChartSetup;

std::vector<int> Values(const std::vector<CChartElement>& bars)
{
    std::vector<int> v;
    for (const auto& b : bars)
        v.push_back(b.m_nValue);
    return v;
}

std::vector<std::string> Captions(const std::vector<CChartElement>& bars)
{
    std::vector<std::string> v;
    for (const auto& b : bars)
        v.push_back(b.m_strLabel + std::to_string(b.m_nValue));
    return v;
}

TEST(SignQualityFlags, TwelveSignsAndNothingElse)
{
    const int expected[12] = {137, 274, 196, 289, 138, 276, 193, 290, 140, 273, 194, 292};
    for (int s = 0; s < 12; ++s) {
        const int f = GetSignQualityFlags(s);
        EXPECT_EQ(f, expected[s]) << s;
        // One quality, one element, one polarity each.
        EXPECT_EQ(__builtin_popcount(f & 7), 1);
        EXPECT_EQ(__builtin_popcount(f & 120), 1);
        EXPECT_EQ(__builtin_popcount(f & 384), 1);
    }
    // Fire signs are male, water signs female: Widder, Löwe, Schütze; Krebs, Skorpion, Fische.
    for (int s : {0, 4, 8})
        EXPECT_EQ(GetSignQualityFlags(s) & (kSignFire | kSignMale), kSignFire | kSignMale);
    for (int s : {3, 7, 11})
        EXPECT_EQ(GetSignQualityFlags(s) & (kSignWater | kSignFemale), kSignWater | kSignFemale);
    for (int s : {-1, 12, 100})
        EXPECT_EQ(GetSignQualityFlags(s), 0);
}

class WeightingsOfChart : public testing::Test, public ChartSetup {
protected:
    void SetUp() override { InitChart(); }

    // Only the given first-chart bodies shown, at the given longitudes in the frame.
    void OnlyBodies(std::initializer_list<std::pair<int, int>> bodiesAtSigns, bool second = false)
    {
        CLayOut& layout = *doc.m_pLayOut;
        std::fill(layout.m_bShow, layout.m_bShow + 16, 0);
        std::fill(layout.m_bShowSecond, layout.m_bShowSecond + 16, 0);
        for (auto [body, sign] : bodiesAtSigns) {
            (second ? layout.m_bShowSecond : layout.m_bShow)[body] = 1;
            int* lon = second ? doc.m_pPlanet->m_chart2.nLongitude : doc.m_pPlanet->m_chart1.nLongitude;
            // 15 degrees into the sign, measured from the frame's zero.
            lon[body] = (sign * 30 + 15) * 3600 - doc.m_pZodiak->ZodiacOffset();
        }
    }
};

TEST_F(WeightingsOfChart, SunInWidderMoonInStierRestHidden)
{
    OnlyBodies({{0, 0}, {1, 1}});
    ASSERT_EQ(doc.m_pAstroCalc->GetSign(0), 0);
    ASSERT_EQ(doc.m_pAstroCalc->GetSign(1), 1);
    const Weightings w = ComputeWeightings(doc);
    EXPECT_EQ(Values(w.qualities), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Values(w.elements), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Values(w.energies), (std::vector<int>{1, 1}));
    const std::string sun(1, kBodyGlyphs[0]), moon(1, kBodyGlyphs[1]);
    EXPECT_EQ(w.glyphs[kCardinal], sun);
    EXPECT_EQ(w.glyphs[kFire], sun);
    EXPECT_EQ(w.glyphs[kMale], sun);
    EXPECT_EQ(w.glyphs[kFixed], moon);
    EXPECT_EQ(w.glyphs[kEarth], moon);
    EXPECT_EQ(w.glyphs[kFemale], moon);
    EXPECT_EQ(w.glyphs[kMutable], "");
    // One-chart bars carry no caption label; colours as the table has them.
    EXPECT_EQ(Captions(w.qualities), (std::vector<std::string>{"1", "1", "0"}));
    EXPECT_EQ(w.elements[2].m_crColor, KzRgb(255, 255, 0));
    EXPECT_EQ(w.quadrants[3].m_crColor, KzRgb(0, 0, 255));
}

TEST_F(WeightingsOfChart, AxesCountInSignsButNotInQuadrants)
{
    OnlyBodies({{14, 0}, {15, 3}});
    const Weightings w = ComputeWeightings(doc);
    EXPECT_EQ(Values(w.qualities), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Values(w.quadrants), (std::vector<int>{0, 0, 0, 0}));
    // The Glückspunkt counts in a quadrant of one chart, but not in Synastrie's.
    OnlyBodies({{13, 0}});
    int total = 0;
    for (int v : Values(ComputeWeightings(doc).quadrants))
        total += v;
    EXPECT_EQ(total, 1);
    ComputeSynastrie();
    OnlyBodies({{13, 0}});
    total = 0;
    for (int v : Values(ComputeWeightings(doc).quadrants))
        total += v;
    EXPECT_EQ(total, 0);
}

TEST_F(WeightingsOfChart, SynastrieGivesABarPerChartAndMarksTheCharts)
{
    ComputeSynastrie();
    const Weightings w = ComputeWeightings(doc);
    ASSERT_EQ(w.qualities.size(), 6u);
    ASSERT_EQ(w.elements.size(), 8u);
    ASSERT_EQ(w.quadrants.size(), 8u);
    EXPECT_EQ(w.qualities[1].m_crColor, KzRgb(192, 0, 0));
    EXPECT_EQ(w.quadrants[4].m_crColor, KzRgb(0, 0, 255));  // quadrant 3 blue here
    // Both charts' 16 bodies fall in exactly one quality each.
    EXPECT_EQ(w.qualities[0].m_nValue + w.qualities[2].m_nValue + w.qualities[4].m_nValue, 16);
    EXPECT_EQ(w.qualities[1].m_nValue + w.qualities[3].m_nValue + w.qualities[5].m_nValue, 16);
    EXPECT_EQ(w.glyphs[kCardinal].rfind("n", 0), 0u);
    EXPECT_NE(w.glyphs[kCardinal].find(" m"), std::string::npos);
    // The list is as wide as the longest row: its last glyph (drawn a step and a bit
    // wide) whole, past the width one chart's rows take.
    const int width = WeightingGlyphsWidth(w.glyphs);
    for (const std::string& row : w.glyphs)
        EXPECT_GE(width, kWeightingGlyphX + static_cast<int>(row.size() + 1) * kWeightingGlyphStep) << row;
    ComputeRadix();
    EXPECT_GE(width, WeightingGlyphsWidth(ComputeWeightings(doc).glyphs) + 3 * kWeightingGlyphStep)
        << "the second chart's glyphs and marks need more room";
}

TEST_F(WeightingsOfChart, TransitCountsTheMovingBodiesWithLetterCaptions)
{
    ComputeTransit();
    // Three moving bodies in cardinal signs (Widder, Krebs, Waage), two in the first
    // quadrant's houses.
    OnlyBodies({{0, 0}, {1, 3}, {2, 6}}, true);
    ASSERT_EQ(doc.m_pAstroCalc->GetSign2(1), 3);
    const Weightings w = ComputeWeightings(doc);
    EXPECT_EQ(Captions(w.qualities), (std::vector<std::string>{"K3", "F0", "B0"}));
    EXPECT_EQ(Captions(w.elements)[0], "F1");
    EXPECT_EQ(Captions(w.energies), (std::vector<std::string>{"M2", "W1"}));
    int quadrant1 = 0;
    for (int b : {0, 1, 2}) {
        const int h = doc.m_pAstroCalc->GetHouse2(b);
        quadrant1 += h >= 1 && h <= 3;
    }
    EXPECT_EQ(w.quadrants[0].m_strLabel, "Q1:");
    EXPECT_EQ(w.quadrants[0].m_nValue, quadrant1);
    // Bodies past the 13 moving ones never count.
    OnlyBodies({{14, 0}, {15, 0}}, true);
    EXPECT_EQ(Captions(ComputeWeightings(doc).qualities), (std::vector<std::string>{"K0", "F0", "B0"}));
}

TEST(WeightingRows, SeventeenRowsAndNothingBeyond)
{
    const WeightingRow heading = GetWeightingRow(0);
    EXPECT_TRUE(heading.heading);
    EXPECT_EQ(heading.name, "Qualitäten");
    EXPECT_EQ(GetWeightingRow(1).name, "Kardinal:");
    EXPECT_EQ(GetWeightingRow(1).category, kCardinal);
    EXPECT_EQ(GetWeightingRow(11).name, "Weiblich:");
    EXPECT_EQ(GetWeightingRow(11).colour, KzRgb(0, 0, 192));
    EXPECT_EQ(GetWeightingRow(16).name, "Quadrant 4");
    EXPECT_EQ(GetWeightingRow(16).category, kQuadrant4);
    int categories = 0;
    for (int r = 0; r < kWeightingRowCount; ++r)
        categories += GetWeightingRow(r).category >= 0;
    EXPECT_EQ(categories, kCategoryCount);
    for (int r : {17, 29, -1}) {
        EXPECT_EQ(GetWeightingRow(r).category, -1);
        EXPECT_TRUE(GetWeightingRow(r).name.empty());
    }
}

TEST(BarGraphGeometry, BarsScaleToTheLargestValue)
{
    std::vector<CChartElement> bars(3);
    bars[0].Set(3, "", "", 0xFF);
    bars[1].Set(5, "", "", 0xFF00);
    bars[2].Set(0, "", "", 0xFF0000);
    const KzRect area{10, 10, 190, 110};  // W = 164, H = 84 with depth 16
    const BarGraphGeometry g = LayoutBarGraph(bars, area);
    ASSERT_EQ(g.levels.size(), 6u);  // n = 5 + 1
    ASSERT_EQ(g.bars.size(), 3u);
    EXPECT_EQ(g.frame.front().x, 10);
    EXPECT_EQ(g.frame.size(), 7u);
    // Slot 164 / 3 = 54, half width 18; centre of bar 1: 10 + 16 + 54 - 27 = 53.
    EXPECT_EQ(g.bars[0].back.left, 53 - 18);
    EXPECT_EQ(g.bars[0].back.right, 53 + 18);
    EXPECT_EQ(g.bars[0].back.top, 110 - 16 - 3 * 84 / 6);
    EXPECT_EQ(g.bars[1].back.top, 110 - 16 - 5 * 84 / 6);
    // A zero bar is flat; its caption still reads the value.
    EXPECT_EQ(g.bars[2].back.top, g.bars[2].back.bottom);
    EXPECT_EQ(g.bars[2].captionText, "0");
    EXPECT_EQ(g.bars[0].front.left, g.bars[0].back.left - 16);
    EXPECT_EQ(g.bars[0].front.top, g.bars[0].back.top + 16);
    EXPECT_EQ(g.bars[0].caption.x, (g.bars[0].front.left + g.bars[0].back.left) / 2);

    // All zero: one level, every bar at the floor. No bars: frame and level only.
    for (auto& b : bars)
        b.m_nValue = 0;
    EXPECT_EQ(LayoutBarGraph(bars, area).levels.size(), 1u);
    const BarGraphGeometry empty = LayoutBarGraph({}, area);
    EXPECT_TRUE(empty.bars.empty());
    EXPECT_EQ(GetMaxValue({}), 0);

    std::vector<CChartElement> labelled(3);
    labelled[0].Set(2, "K", "", 0);
    labelled[1].Set(4, "F", "", 0);
    labelled[2].Set(1, "B", "", 0);
    const BarGraphGeometry l = LayoutBarGraph(labelled, area);
    EXPECT_EQ(l.bars[0].captionText, "K2");
    EXPECT_EQ(l.bars[1].captionText, "F4");
    EXPECT_EQ(l.bars[2].captionText, "B1");
}

}  // namespace
