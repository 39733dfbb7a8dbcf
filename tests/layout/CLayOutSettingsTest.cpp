// The layout's stored form: bit masks of the shown bodies and aspects, sizes and radii as
// ratios with the chart scale, the ring colours' slot order, loading it back (or the
// factory layout when nothing was found), and the values' round trip through the
// settings store in their stored sizes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <climits>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "CSettingsStore.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "LayoutMirror.h"
#include "MessageCapture.h"
#include "ProgramState.h"

namespace {

// Each test moves values between a CLayOut, the global g_layoutMirror and, in the last two tests,
// an ini file in a temporary directory. SaveToGlobals fills the mirror from the layout and
// WriteLayoutSettings puts it into the store; ReadLayoutSettings and LoadFromGlobals take the same
// path back. LoadFromGlobals uses the mirror only while g_bLayoutValuesRead is set, so tests that
// skip the store set that flag themselves. Mirror, flags and colours are process-wide, which is
// why the fixture resets them before and after each test.
class CLayOutSettings : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        Reset();
        // SetDefaults also puts the shared ring colours back, but it leaves the chart background
        // alone, so that one is restored by hand.
        doc.m_pLayOut->SetDefaults();
        g_crBackground = kDefaultBackground;
        g_bTransparentRings = 0;
    }
    static void Reset()
    {
        g_layoutMirror = LayoutMirror{};
        g_bSettingsPristine = 1;
        g_bLayoutValuesRead = 0;
        g_nOpenCharts = 0;
    }

    CChartDocument doc;
    // Bound to the document's own layout, so doc has to be declared first.
    CLayOut& layout = *doc.m_pLayOut;
};

TEST_F(CLayOutSettings, MasksOfShownBodiesAndAspects)
{
    layout.SetDefaults();
    layout.m_bShow[10] = 0;       // Chiron
    layout.m_bShowSecond[0] = 0;  // the second chart's Sun
    layout.SaveToGlobals();
    // Bodies count down from the top bit: body i sits at bit 15 - i. Hiding body 10 clears bit 5,
    // giving 0xFFDF, and hiding body 0 of the second chart clears bit 15, giving 0x7FFF.
    EXPECT_EQ(g_layoutMirror.nPVisible, 0xFFDF);
    EXPECT_EQ(g_layoutMirror.nPComVisible, 0x7FFF);
    EXPECT_EQ(g_layoutMirror.nAVisible, 0x001F);
    EXPECT_EQ(g_layoutMirror.nLayOut, 0x7DF);

    g_bLayoutValuesRead = 1;
    // Aspects count up from the low bit, the reverse of the bodies: 0x0441 has bits 0, 6 and 10
    // set, so exactly those three aspects are shown.
    g_layoutMirror.nAVisible = 0x0441;  // Konjunktion, Quincunx, Biquintil
    layout.LoadFromGlobals();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(layout.m_bShow[i], i == 10 ? 0 : 1) << i;
        EXPECT_EQ(layout.m_bShowSecond[i], i == 0 ? 0 : 1) << i;
    }
    // The all-bodies switch is not stored by itself; loading derives it from the mask, and it is
    // set only when all sixteen bits are.
    EXPECT_EQ(layout.m_bShow[kShowAllBodies], 0);
    EXPECT_EQ(layout.m_bShowSecond[16], 0);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(layout.IsAspectShown(k), k == 0 || k == 6 || k == 10) << k;

    g_layoutMirror.nPVisible = 0xFFFF;
    layout.LoadFromGlobals();
    EXPECT_EQ(layout.m_bShow[kShowAllBodies], 1);
}

TEST_F(CLayOutSettings, SizesAndRadiiAsRatiosWithTheChartScale)
{
    layout.SetDefaults();
    doc.m_dScale = 2.0;
    layout.SaveToGlobals();
    // The two groups take the scale the opposite way round.
    EXPECT_NEAR(g_layoutMirror.dPlanetSize[3], 200.0 * 2.0 / layout.m_dPlanetSize[3], 1e-9);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[0], 200.0 * 2.0 / layout.m_dPlanetRing, 1e-9);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[5], 200.0 * 2.0 / layout.m_dSignSize, 1e-9);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[6], 200.0 * 2.0 / layout.m_dAspectCircle, 1e-9);
    // The second chart's ratios are divided by the scale where the groups above are multiplied: at
    // scale 2 a radius of 80 is stored as 1.25 here, but would be 5 in dRadixSettings.
    EXPECT_NEAR(g_layoutMirror.dComObjects[0], 200.0 / layout.m_dSecondPlanetRing / 2.0, 1e-9);
    EXPECT_NEAR(g_layoutMirror.dComObjects[7], 200.0 / layout.m_dSecondHouseNumberRadius / 2.0,
                1e-9);
    EXPECT_DOUBLE_EQ(g_layoutMirror.dComObjects[3], 0.0) << "slots 3 to 6 are left alone";
    doc.m_dScale = 1.0;
}

TEST_F(CLayOutSettings, LoadingTakesTheStoredRatiosAndDefaultsTheRest)
{
    g_bLayoutValuesRead = 1;
    g_layoutMirror.dRadixSettings[0] = 3.5;
    g_layoutMirror.dRadixSettings[2] = 2.5;
    // Sizes are negative and keep their sign through the ratio: 200 / -20 gives -10, for both
    // charts, since they share this slot.
    g_layoutMirror.dPlanetSize[0] = -20.0;
    g_layoutMirror.dComObjects[0] = 2.5;
    g_layoutMirror.dComObjects[7] = 0.0;  // never stored: no infinite radius
    // NaN stands for a damaged value; the centre circle must then come out at its default of
    // 4.255.
    g_layoutMirror.dRadixSettings[4] = std::numeric_limits<double>::quiet_NaN();
    layout.LoadFromGlobals();
    // One stored ring ratio places all fourteen bodies, 200 / 3.5 = 57.142857, while the axes at
    // 14 and 15 keep their default radius.
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(layout.m_dPlanetRadius[i], 57.142857, 1e-6) << i;
    EXPECT_NEAR(layout.m_dPlanetRadius[14], 92.766, 0.001);
    EXPECT_NEAR(layout.m_dPlanetRadius[15], 92.766, 0.001);
    EXPECT_DOUBLE_EQ(layout.m_dSignRadius, 80.0);
    EXPECT_DOUBLE_EQ(layout.m_dPlanetSize[0], -10.0);
    EXPECT_DOUBLE_EQ(layout.m_dSecondSize[0], -10.0);
    // The mirror holds sixteen planet sizes, so entry 16 has no stored slot and takes its default.
    EXPECT_DOUBLE_EQ(layout.m_dPlanetSize[16], -21.0);
    EXPECT_DOUBLE_EQ(layout.m_dSecondPlanetRing, 80.0);
    for (int i = 0; i < 17; ++i)
        EXPECT_DOUBLE_EQ(layout.m_dSecondRadius[i], 80.0) << i;
    EXPECT_NEAR(layout.m_dSecondHouseNumberRadius, 95.238, 0.001);
    EXPECT_NEAR(layout.m_dCentreCircle, 4.255, 0.001);
    EXPECT_DOUBLE_EQ(layout.m_dHouseNumberSize, -4.0);
    EXPECT_DOUBLE_EQ(layout.m_dAspectBase, 32.0) << "not read back";
}

// A stored pen width no designer gives (an edited file) would overflow the pen and dash
// lengths: it takes the default width.
TEST_F(CLayOutSettings, StoredAspectWidthsBeyondTheDesignersTakeTheDefault)
{
    g_bLayoutValuesRead = 1;
    // 0 and 20 are the ends of the accepted range, with -1 and 21 just outside. 0x20000000 is
    // positive, yet four times it no longer fits an int.
    const int stored[11] = {0, 3, 20, 21, -1, 0x20000000, INT_MIN, INT_MAX, 1, 2, 7};
    const int loaded[11] = {0, 3, 20, 1, 1, 1, 1, 1, 1, 2, 7};
    std::copy(std::begin(stored), std::end(stored), g_layoutMirror.nAspWidth);
    layout.LoadFromGlobals();
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(layout.m_nAspectWidth[k], loaded[k]) << stored[k];
}

TEST_F(CLayOutSettings, WithoutStoredValuesTheFactoryLayoutIsTaken)
{
    layout.m_nFlags = 0;
    // g_bLayoutValuesRead is still 0 after Reset, so this value must be ignored and the factory
    // flags taken instead.
    g_layoutMirror.nLayOut = 0x123;
    layout.LoadFromGlobals();
    EXPECT_EQ(layout.m_nFlags, kLayoutDefaultFlags);
    EXPECT_NEAR(layout.m_dZodiacOuter, 85.106, 0.001);
}

TEST_F(CLayOutSettings, RingColoursAreStoredZodiacBandFirst)
{
    const COLORREF rings[5] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
    std::memcpy(g_crRingColors, rings, sizeof rings);
    g_crBackground = 0xABCDEF;
    layout.SetDefaults();
    // Set a second time because SetDefaults has just overwritten the ring colours.
    std::memcpy(g_crRingColors, rings, sizeof rings);
    layout.m_crScale = 0x010203;
    layout.SaveToGlobals();
    // Slot 0 holds the last ring, and slot s after it holds ring s - 1.
    const COLORREF slots[5] = {0x000005, 0x000001, 0x000002, 0x000003, 0x000004};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(g_layoutMirror.crBkColorScale[s], slots[s]) << s;
    EXPECT_EQ(g_layoutMirror.crBkColor, 0xABCDEFu);
    EXPECT_EQ(g_layoutMirror.crSkalaColor[0], 0x010203u);

    // Wipes the ring colours, and the next line the background, so the values checked below can
    // only have come from the mirror.
    layout.SetDefaults();
    g_crBackground = 0;
    g_bLayoutValuesRead = 1;
    layout.LoadFromGlobals();
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g_crRingColors[c], rings[c]) << c;
    EXPECT_EQ(g_crBackground, 0xABCDEFu);
    EXPECT_EQ(layout.m_crScale, 0x010203u);
}

TEST_F(CLayOutSettings, ASavedLayoutNeedsAReadSettingAndAnOpenChart)
{
    const struct {
        int pristine, openCharts;
        BOOL expected;
    } cases[] = {{1, 0, FALSE}, {1, 1, FALSE}, {0, 0, FALSE}, {0, 1, TRUE}, {0, -1, TRUE}};
    // Any open-chart count other than zero passes, -1 included, but only once the settings are no
    // longer pristine.
    for (const auto& c : cases) {
        g_bSettingsPristine = c.pristine;
        g_nOpenCharts = c.openCharts;
        EXPECT_EQ(layout.HasSavedLayout(), c.expected) << c.pristine << ", " << c.openCharts;
    }
}

TEST_F(CLayOutSettings, ValuesGoThroughTheSettingsStoreInTheirStoredSizes)
{
    const std::string path = kztest::MakeTempDir("layout") + "/Kairoscope.ini";
    layout.SetDefaults();
    layout.m_bShow[10] = 0;
    layout.m_nAspectWidth[3] = 3;
    g_crBackground = 0x00FFEEDD;
    g_bTransparentRings = 1;
    layout.SaveToGlobals();
    const LayoutMirror written = g_layoutMirror;
    {
        // The inner scope ends this store before a second one opens the same path.
        CSettingsStore store(path);
        WriteLayoutSettings(store);
    }

    CSettingsStore store(path);
    std::vector<std::uint8_t> bytes;
    // Sizes are element count times element width: twelve 4-byte sign colours make 48, sixteen
    // doubles 128, eleven aspect entries 44. BkColor is missing because it is stored as a number
    // and read with ReadNumber below.
    const struct {
        const char* name;
        std::size_t size;
    } sizes[] = {{"LayOut", 2},       {"PVisible", 2},     {"PComVisible", 2}, {"AVisible", 2},
                 {"SkalaColor", 8},   {"ZodColor", 48},    {"PlanetColor", 64}, {"AspectColor", 44},
                 {"BkColorScale", 40}, {"AspStyle", 44},   {"AspWidth", 44},   {"TKZeichen", 2},
                 {"BkTransparent", 2}, {"PlanetSize", 128}, {"RadixSettings", 128},
                 {"ComObjects", 64}};
    for (const auto& s : sizes) {
        ASSERT_TRUE(store.ReadBinary(kProductKey, s.name, bytes)) << s.name;
        EXPECT_EQ(bytes.size(), s.size) << s.name;
    }
    ASSERT_TRUE(store.ReadBinary(kProductKey, "PVisible", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xDF, 0xFF})) << "low byte first";
    long background = 0;
    ASSERT_TRUE(store.ReadNumber(kProductKey, "BkColor", background));
    EXPECT_EQ(background, 0x00FFEEDD);

    // Empties the mirror, so what is checked after the read comes from the store; the copy in
    // written survives for the comparisons.
    Reset();
    g_bTransparentRings = 0;
    // A value of another size is passed over and keeps what the program had.
    const std::uint8_t shortMask[1] = {0x01};
    store.WriteBinary(kProductKey, "AVisible", shortMask, sizeof shortMask);
    ReadLayoutSettings(store);
    EXPECT_EQ(g_bSettingsPristine, 0);
    EXPECT_EQ(g_bLayoutValuesRead, 1);
    EXPECT_EQ(g_bTransparentRings, 1);
    EXPECT_EQ(g_layoutMirror.nPVisible, 0xFFDF);
    // 31 is 0x1F, the mirror's initial mask. Taking the single stored byte would have given 1.
    EXPECT_EQ(g_layoutMirror.nAVisible, 31);
    EXPECT_EQ(g_layoutMirror.crBkColor, 0x00FFEEDDu);
    EXPECT_EQ(g_layoutMirror.nAspWidth[3], 3);
    // Compared byte for byte, since the doubles are stored in binary and must lose nothing to
    // rounding.
    EXPECT_EQ(std::memcmp(g_layoutMirror.dPlanetSize, written.dPlanetSize,
                          sizeof written.dPlanetSize), 0);
    EXPECT_EQ(std::memcmp(g_layoutMirror.crPlanetColor, written.crPlanetColor,
                          sizeof written.crPlanetColor), 0);

    layout.LoadFromGlobals();
    EXPECT_EQ(layout.m_bShow[10], 0);
    EXPECT_EQ(layout.m_nAspectWidth[3], 3);
    EXPECT_NEAR(layout.m_dPlanetRing, 57.114, 0.001);
}

TEST_F(CLayOutSettings, AnEmptyStoreLeavesEverythingAsItWas)
{
    CSettingsStore store(kztest::MakeTempDir("empty") + "/Kairoscope.ini");
    ReadLayoutSettings(store);
    // With nothing found both flags stay put, so HasSavedLayout keeps answering FALSE and
    // LoadFromGlobals takes the factory layout.
    EXPECT_EQ(g_bSettingsPristine, 1);
    EXPECT_EQ(g_bLayoutValuesRead, 0);
    // 2015 is 0x7DF, the flags a fresh LayoutMirror starts with.
    EXPECT_EQ(g_layoutMirror.nLayOut, 2015);
}

}  // namespace
