// The factory layout of the chart picture: ring radii, glyph sizes, visibility, flags and
// the colour tables shared by all charts, and what the layout holds before the defaults.
#include <algorithm>
#include <cstring>
#include <iterator>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "LayoutMirror.h"
#include "MarkedColourTables.h"
#include "MessageCapture.h"

namespace {

// Checks the layout as the document's constructor leaves it, before SetDefaults. Some values
// differ from the factory ones on purpose: the house number size is -14 here and -4 after
// SetDefaults, the flags go from 0 to 0x7DF, and the zodiac's outer radius is still 0.
TEST(CLayOutDefaults, ConstructionRegistersAndSetsTheFewFieldsItOwns)
{
    CChartDocument doc;
    const CLayOut& layout = *doc.m_pLayOut;
    EXPECT_EQ(layout.m_pDocument, &doc);
    EXPECT_EQ(layout.m_bSelection, 0);
    EXPECT_EQ(layout.m_nSelectedBody, -1);
    EXPECT_DOUBLE_EQ(layout.m_dHouseNumberSize, -14.0);
    EXPECT_EQ(layout.m_crScale, 0x000000u);
    EXPECT_EQ(layout.m_crScaleBack, 0xC0C0C0u);
    EXPECT_EQ(layout.m_nFlags, 0);
    EXPECT_DOUBLE_EQ(layout.m_dZodiacOuter, 0.0);
}

TEST(CLayOutDefaults, RadiiSizesFlagsAndVisibility)
{
    CChartDocument doc;
    CLayOut& layout = *doc.m_pLayOut;
    // The 3.0 must neither reach the layout, whose planet ring is expected at 57.114, nor be
    // overwritten in the mirror, which the end of the test checks.
    g_layoutMirror.dRadixSettings[0] = 3.0;  // a planet ring the user set
    layout.SetDefaults();
    // The members are copied into this table as it is built, so it has to come after SetDefaults.
    // Several radii hang together: the sign radius 76.596 is halfway between the zodiac circles
    // 85.106 and 68.085, and the aspect circle 32 is half the inner circle 64. The name identifies
    // the failing row.
    const struct {
        const char* name;
        double value, expected;
    } values[] = {
        {"zodiac outer", layout.m_dZodiacOuter, 85.106},
        {"zodiac inner", layout.m_dZodiacInner, 68.085},
        {"scale outer", layout.m_dScaleOuter, 68.085},
        {"scale inner", layout.m_dScaleInner, 64.0},
        {"inner circle", layout.m_dInnerCircle, 64.0},
        {"aspect base", layout.m_dAspectBase, 32.0},
        {"aspect circle", layout.m_dAspectCircle, 32.0},
        {"centre circle", layout.m_dCentreCircle, 4.255},
        {"cusp outer", layout.m_dCuspOuter, 102.128},
        {"sign radius", layout.m_dSignRadius, 76.596},
        {"axis glyph radius", layout.m_dAxisGlyphRadius, 92.766},
        {"axis outer", layout.m_dAxisOuter, 87.660},
        {"tick outer", layout.m_dTickOuter, 68.085},
        {"tick inner", layout.m_dTickInner, 62.08},
        {"planet ring", layout.m_dPlanetRing, 57.114},
        {"house number radius", layout.m_dHouseNumberRadius, 38.4},
        {"second planet ring", layout.m_dSecondPlanetRing, 100.0},
        {"second cusp inner", layout.m_dSecondCuspInner, 89.362},
        {"second outer", layout.m_dSecondOuter, 107.234},
        {"second tick inner", layout.m_dSecondTickInner, 85.106},
        {"second tick outer", layout.m_dSecondTickOuter, 91.064},
        {"second axis glyph radius", layout.m_dSecondAxisGlyphRadius, 111.111},
        {"second axis outer", layout.m_dSecondAxisOuter, 105.263},
        {"second house number radius", layout.m_dSecondHouseNumberRadius, 95.238},
        {"forecast outer", layout.m_dForecastOuter, 160.0},
        {"base radius", layout.m_dBaseRadius, 200.0},
        {"sign size", layout.m_dSignSize, -10.0},
        {"house number size", layout.m_dHouseNumberSize, -4.0},
    };
    // The expected values are rounded to three decimals, hence the tolerance.
    for (const auto& v : values)
        EXPECT_NEAR(v.value, v.expected, 0.001) << v.name;
    for (int i = 0; i < 17; ++i) {
        EXPECT_NEAR(layout.m_dPlanetSize[i], -8.489, 0.001) << i;
        EXPECT_NEAR(layout.m_dSecondSize[i], -8.489, 0.001) << i;
    }
    // Bodies 0 to 13 stand on the common planet ring; 14 and 15 are checked apart below because
    // they take the radius of the axis glyphs instead. The first chart's radii are compared with
    // the layout's own member, so they must match it and not just its rounded value.
    for (int i = 0; i < 14; ++i) {
        EXPECT_DOUBLE_EQ(layout.m_dPlanetRadius[i], layout.m_dPlanetRing) << i;
        EXPECT_DOUBLE_EQ(layout.m_dSecondRadius[i], 100.0) << i;
    }
    EXPECT_DOUBLE_EQ(layout.m_dPlanetRadius[14], layout.m_dAxisGlyphRadius);
    EXPECT_DOUBLE_EQ(layout.m_dPlanetRadius[15], layout.m_dAxisGlyphRadius);
    EXPECT_NEAR(layout.m_dSecondRadius[15], 111.111, 0.001);

    // 0x7DF has bits 0 to 4 and 6 to 10 set; bit 5 (0x20) is the one left clear among the lowest
    // eleven.
    EXPECT_EQ(layout.m_nFlags, 0x7DF);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(layout.IsBodyShown(i)) << i;
        EXPECT_TRUE(layout.IsSecondBodyShown(i)) << i;
    }
    // Aspects 0 to 4 are shown and 5 to 10 hidden, though all eleven get a style and width of 1.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(layout.IsAspectShown(k), k < 5) << k;
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(layout.m_nAspectStyle[k], 1);
        EXPECT_EQ(layout.m_nAspectWidth[k], 1);
    }
    // The stored form keeps the user's ring: the first chart of a start takes the
    // factory layout before it loads the stored one.
    EXPECT_DOUBLE_EQ(g_layoutMirror.dRadixSettings[0], 3.0);
    // The mirror is global and outlives this test, so the 3.0 is cleared before another test can
    // read it.
    g_layoutMirror = LayoutMirror{};
}

TEST(CLayOutDefaults, FactoryColoursOfTheSharedTables)
{
    CChartDocument doc;
    // The filler colour appears in none of the expected tables, so an entry that SetDefaults
    // leaves out keeps 0x123456 and fails the comparison. The picture switch is set to 1 for the
    // same reason, since 0 is expected.
    std::fill(std::begin(g_crPlanetColors), std::end(g_crPlanetColors), 0x123456u);
    std::fill(std::begin(g_crSignColors), std::end(g_crSignColors), 0x123456u);
    std::fill(std::begin(g_crAspectColors), std::end(g_crAspectColors), 0x123456u);
    std::fill(std::begin(g_crRingColors), std::end(g_crRingColors), 0x123456u);
    g_bZodiacPictures = 1;
    doc.m_pLayOut->SetDefaults();

    // A COLORREF holds red in its lowest byte: 0xFF is red, 0x8000 a green and 0xFF0000 blue.
    const COLORREF planets[16] = {0xFF,     0xFF0000, 0x8080, 0x8000,   0xFF,   0xFF,
                                  0x800000, 0x8080,   0xFF0000, 0xFF0000, 0x8080, 0,
                                  0xC00000, 0x80,     0,      0};
    const COLORREF signs[4] = {0xFF, 0x8000, 0x8080, 0x800000};  // fire, earth, air, water
    const COLORREF aspects[11] = {0xC0C0, 0xFF,   0xFF,   0x8000, 0xFF0000, 0xFF,
                                  0x8000, 0x8080, 0x8000, 0xFF,   0x800080};
    const COLORREF rings[5] = {0xFFFF00, 0xFFFF80, 0x80FF80, 0xFF, 0x80C0FF};
    // The length comes from the expected array, so exactly the 16 entries listed above are
    // compared.
    EXPECT_TRUE(std::equal(std::begin(planets), std::end(planets), g_crPlanetColors));
    // Four colours repeat around the twelve signs: signs 0, 4 and 8 share 0xFF, signs 1, 5 and 9
    // share 0x8000.
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(g_crSignColors[s], signs[s % 4]) << s;
    EXPECT_TRUE(std::equal(std::begin(aspects), std::end(aspects), g_crAspectColors));
    EXPECT_TRUE(std::equal(std::begin(rings), std::end(rings), g_crRingColors));
    EXPECT_EQ(g_bZodiacPictures, 0);
    g_layoutMirror = LayoutMirror{};
}

// A chart of its own (as a search computes) takes the factory layout of its own values and
// leaves the colours that every chart window draws with as the user set them.
TEST(CLayOutDefaults, OwnDefaultsLeaveTheSharedTables)
{
    CChartDocument doc;
    CLayOut& layout = *doc.m_pLayOut;
    const kztest::MarkedColourTables users;
    // A copy taken before the call, to compare the global mirror with afterwards; both it and the
    // colour marks must be in place before SetOwnDefaults runs.
    const LayoutMirror stored = g_layoutMirror;
    layout.SetOwnDefaults();

    // The layout's own values must still be the factory ones, which shows that the call did its
    // work and did not keep the tables unchanged by doing nothing.
    EXPECT_EQ(layout.m_nFlags, kLayoutDefaultFlags);
    EXPECT_NEAR(layout.m_dPlanetRing, 57.114, 0.001);
    EXPECT_NEAR(layout.m_dSignRadius, 76.596, 0.001);
    EXPECT_TRUE(layout.IsAspectShown(0));
    EXPECT_TRUE(users.Kept());
    EXPECT_EQ(std::memcmp(&stored, &g_layoutMirror, sizeof stored), 0);
    // Comes after the last check because SetDefaults, unlike SetOwnDefaults, writes the shared
    // colour tables.
    layout.SetDefaults();
}

}  // namespace
