// A settings file edited by hand may hold finite but absurd layout values; loading brings
// each back into the range the designer's controls can set, so none is drawn.
#include <limits>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "LayoutMirror.h"
#include "LayoutRanges.h"

namespace {

TEST(StoredLayoutRange, AbsurdValuesAreBroughtIntoTheControlsRanges)
{
    CChartDocument doc;
    CLayOut& layout = *doc.m_pLayOut;
    g_layoutMirror = LayoutMirror{};
    g_bLayoutValuesRead = 1;
    LayoutMirror& m = g_layoutMirror;
    m.nAspWidth[2] = 1000000;
    m.nAspWidth[3] = -7;
    m.nAspStyle[4] = 99;
    m.dRadixSettings[0] = -4.0;    // planet ring -50
    m.dRadixSettings[2] = 1e-9;    // sign radius 2e11
    m.dRadixSettings[3] = 1e300;   // house numbers at almost 0
    m.dRadixSettings[4] = 0.01;    // centre circle 20000
    m.dRadixSettings[5] = 0.001;   // sign size +200000
    m.dRadixSettings[6] = -1.0;    // aspect circle -200
    m.dPlanetSize[5] = -0.5;       // glyph height 400
    m.dComObjects[0] = 1e-12;      // second ring far outside
    m.nLayOut = 0xFFFF;
    layout.LoadFromGlobals();

    // Widths beyond any the loader accepts take the default.
    EXPECT_EQ(layout.m_nAspectWidth[2], 1);
    EXPECT_EQ(layout.m_nAspectWidth[3], 1);
    EXPECT_EQ(layout.m_nAspectStyle[4], 4);
    EXPECT_EQ(layout.m_nFlags, 0x7FF);
    EXPECT_DOUBLE_EQ(layout.m_dAspectCircle, 0.0);
    const SliderRange glyphs = GlyphRadiusRange(layout);
    for (double radius : {layout.m_dPlanetRing, layout.m_dPlanetRadius[0],
                          layout.m_dPlanetRadius[13], layout.m_dSignRadius,
                          layout.m_dSecondPlanetRing, layout.m_dSecondRadius[0]}) {
        EXPECT_GE(radius, glyphs.nMin);
        EXPECT_LE(radius, glyphs.nMax);
    }
    EXPECT_DOUBLE_EQ(layout.m_dPlanetRing, 0.0) << "the aspect circle is the inner end";
    EXPECT_DOUBLE_EQ(layout.m_dSignRadius, 102.0);
    EXPECT_DOUBLE_EQ(layout.m_dSecondPlanetRing, 102.0);
    EXPECT_DOUBLE_EQ(layout.m_dCentreCircle, 0.0);
    const SliderRange numbers = HouseNumberRange(layout);
    EXPECT_GE(layout.m_dHouseNumberRadius, numbers.nMin);
    EXPECT_LE(layout.m_dHouseNumberRadius, numbers.nMax);
    EXPECT_DOUBLE_EQ(layout.m_dSignSize, -8.0);
    EXPECT_DOUBLE_EQ(layout.m_dPlanetSize[5], -24.0);
    EXPECT_DOUBLE_EQ(layout.m_dSecondSize[5], -24.0);
    // The axes keep their own radius, outside the bodies' range.
    EXPECT_NEAR(layout.m_dPlanetRadius[14], 92.766, 0.001);

    g_layoutMirror = LayoutMirror{};
    g_bLayoutValuesRead = 0;
}

TEST(StoredLayoutRange, ValuesWithinTheRangesAreKeptExactly)
{
    CChartDocument doc;
    CLayOut& layout = *doc.m_pLayOut;
    layout.SetDefaults();
    layout.SaveToGlobals();
    g_bLayoutValuesRead = 1;
    CChartDocument next;
    next.m_pLayOut->LoadFromGlobals();
    const CLayOut& loaded = *next.m_pLayOut;
    EXPECT_NEAR(loaded.m_dPlanetRing, 57.114, 0.001);
    EXPECT_NEAR(loaded.m_dSignRadius, 76.596, 0.001);
    EXPECT_DOUBLE_EQ(loaded.m_dAspectCircle, 32.0);
    EXPECT_NEAR(loaded.m_dCentreCircle, 4.255, 0.001);
    EXPECT_DOUBLE_EQ(loaded.m_dHouseNumberRadius, 38.4);
    EXPECT_DOUBLE_EQ(loaded.m_dSignSize, -10.0);
    EXPECT_NEAR(loaded.m_dPlanetSize[0], -8.489, 0.001);
    g_layoutMirror = LayoutMirror{};
    g_bLayoutValuesRead = 0;
}

}  // namespace
