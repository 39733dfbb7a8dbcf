// The reset commands reach the active page only while the bar is visible; "Alles" only
// at the chart's natural scale. Without an open chart no page changes anything. A change
// survives the settings store into the next chart's layout.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "AspectPageRules.h"
#include "CSettingsStore.h"
#include "DesignerResetRouter.h"
#include "DesignerTestSupport.h"
#include "MessageCapture.h"
#include "LayoutPageRules.h"
#include "PlanetPageRules.h"
#include "ZodiacPageRules.h"

namespace {

using kztest::DesignerTest;

// Checks that a reset command changes what belongs to the page it is sent to, that a refused
// action leaves the layout, the colours and the stored form as they were, and that edits come back
// from a settings file. The four page objects work on the one document their shared link hands
// out, and the router passes commands on to them. Disturb first moves values away from their
// defaults, so that a reset shows as a return and a refusal as the disturbed value still standing.
class DesignerCommands : public DesignerTest {
protected:
    // Something each command puts back, changed beforehand.
    void Disturb()
    {
        for (int i = 0; i < 14; ++i)
            layout().m_dPlanetRadius[i] = 40.0;
        layout().m_dPlanetSize[0] = -20.0;
        g_crPlanetColors[0] = 0x1;
        layout().m_dSignRadius = 50.0;
        layout().m_dSignSize = -30.0;
        g_crSignColors[0] = 0x1;
        g_crRingColors[0] = 0x1;
        layout().m_nFlags = 0;
        layout().m_dAspectCircle = 50.0;
        g_bZodiacPictures = 1;
        // The flags were written past the layout page, so its controls are brought into line with
        // them before a command or a check box meets them.
        layouts.RefreshControls();
    }

    PlanetPageRules planets{link};
    AspectPageRules aspects{link};
    ZodiacPageRules zodiac{link};
    LayoutPageRules layouts{link};
    // Declared after the four pages it is given, because members are built in the order of their
    // declaration.
    DesignerResetRouter router{planets, aspects, zodiac, layouts};
};

TEST_F(DesignerCommands, EachCommandResetsItsPartOfTheActivePage)
{
    using P = DesignerPage;
    // The column acts is what Apply must return while the bar is visible; restored looks at a
    // value Disturb spoiled. A planet's radius goes from 40 back to about 57.114, so "above 57.0"
    // tells the two apart, and a size from -20 back to about -8.489 passes "above -9.0".
    const struct {
        int command;
        P page;
        bool acts;
        // The check gets the fixture from outside, so it can use only public members; that is why
        // layout() is public in DesignerTest.
        std::function<bool(DesignerCommands&)> restored;
    } cases[] = {
        {kCmdResetRadius, P::Planets, true, [](auto& t) { return t.layout().m_dPlanetRadius[3] > 57.0; }},
        {kCmdResetSize, P::Planets, true, [](auto& t) { return t.layout().m_dPlanetSize[0] > -9.0; }},
        {kCmdResetColors, P::Planets, true, [](auto&) { return g_crPlanetColors[0] == 0xFFu; }},
        {kCmdResetRadius, P::Zodiac, true, [](auto& t) { return std::abs(t.layout().m_dSignRadius - 76.923) < 0.001; }},
        {kCmdResetSize, P::Zodiac, true, [](auto& t) { return t.layout().m_dSignSize == -10.0; }},
        {kCmdResetColors, P::Zodiac, true, [](auto&) { return g_crSignColors[0] == 0xFFu; }},
        {kCmdResetColors, P::LayOut, true, [](auto&) { return g_crRingColors[0] == 0xFFFF00u; }},
        {kCmdResetScale, P::LayOut, true, [](auto& t) { return t.layout().m_nFlags == 2015; }},
        {kCmdResetHouses, P::LayOut, true, [](auto& t) { return t.layout().m_nFlags == 0x380; }},
        {kCmdResetRadius, P::LayOut, false, nullptr},
        {kCmdResetScale, P::Planets, false, nullptr},
        {kCmdResetColors, P::Aspects, false, nullptr},
        {kCmdResetAll, P::Planets, true, [](auto& t) { return t.layout().m_dPlanetRadius[3] > 57.0 && g_crPlanetColors[0] == 0xFFu; }},
        {kCmdResetAll, P::Zodiac, true, [](auto& t) { return g_bZodiacPictures == 0 && t.layout().m_dSignSize == -10.0; }},
        {kCmdResetAll, P::LayOut, true, [](auto& t) { return t.layout().m_nFlags == 2015 && std::abs(t.layout().m_dAspectCircle - 32.0) < 1e-9; }},
    };
    for (const auto& c : cases) {
        // Disturbed anew for each row; otherwise a value put back by an earlier row would let a
        // later command pass without doing anything.
        Disturb();
        // Hidden bar: nothing at all.
        EXPECT_FALSE(router.Apply(c.command, c.page, false));
        EXPECT_EQ(layout().m_nFlags, 0);
        EXPECT_EQ(router.Apply(c.command, c.page, true), c.acts)
            << c.command << " on page " << static_cast<int>(c.page);
        if (c.restored)
            EXPECT_TRUE(c.restored(*this)) << c.command << " on page " << static_cast<int>(c.page);
        else
            EXPECT_EQ(layout().m_nFlags, 0) << c.command;
    }
}

TEST_F(DesignerCommands, AllOnlyAtNaturalScale)
{
    Disturb();
    // Page and bar would let the command through, so the scale alone is what refuses it here.
    doc.m_dScale = 2.0;
    EXPECT_FALSE(router.CanResetAll());
    EXPECT_FALSE(router.Apply(kCmdResetAll, DesignerPage::LayOut, true));
    EXPECT_EQ(layout().m_nFlags, 0);
    doc.m_dScale = 1.0;
}

TEST_F(DesignerCommands, WithoutAnOpenChartNothingChanges)
{
    // Each pass takes away one condition: the first keeps the link's chart but counts no open
    // window, the second counts a window but the link has no chart. Either must be enough to
    // refuse.
    for (int pass = 0; pass < 2; ++pass) {
        // No chart window open; then a window open but none active.
        g_nOpenCharts = pass == 0 ? 0 : 1;
        link.chart = pass == 0 ? &doc : nullptr;
        Disturb();
        // Copied after Disturb, so the comparison below sees only what the refused calls might
        // have written.
        const LayoutMirror mirror = g_layoutMirror;
        EXPECT_FALSE(planets.MoveRadius(80));
        EXPECT_FALSE(planets.MoveSize(20));
        EXPECT_FALSE(planets.ToggleShown(3, 0));
        EXPECT_FALSE(planets.PickColour(0x123));
        EXPECT_FALSE(aspects.MoveStyle(3));
        EXPECT_FALSE(aspects.Click(7, true));
        EXPECT_FALSE(aspects.PickSwatch(4));
        EXPECT_FALSE(aspects.Reset());
        EXPECT_FALSE(zodiac.MoveRadius(90));
        EXPECT_FALSE(zodiac.SetPictures(false));
        EXPECT_FALSE(layouts.SetCheck(19005, true));
        EXPECT_FALSE(layouts.MoveAspectCircle(20));
        EXPECT_FALSE(layouts.ApplyColour(0x123));
        // With a chart open these four act on the planets page, so a refusal here comes from the
        // missing chart.
        for (int command : {kCmdResetRadius, kCmdResetSize, kCmdResetColors, kCmdResetAll})
            EXPECT_FALSE(router.Apply(command, DesignerPage::Planets, true));
        EXPECT_DOUBLE_EQ(layout().m_dPlanetRadius[3], 40.0);
        EXPECT_EQ(layout().m_bShow[3], 1);
        EXPECT_EQ(g_crPlanetColors[0], 0x1u);
        EXPECT_EQ(g_crAspectColors[4], kDefaultAspectColors[4]);
        EXPECT_FALSE(layout().IsAspectShown(7));
        EXPECT_DOUBLE_EQ(layout().m_dSignRadius, 50.0);
        EXPECT_EQ(g_bZodiacPictures, 1);
        EXPECT_EQ(layout().m_nFlags, 0);
        EXPECT_EQ(std::memcmp(&mirror, &g_layoutMirror, sizeof mirror), 0);
        EXPECT_TRUE(link.calls.empty());
    }
}

// A change reaches the settings store through the mirror and the settings writer, and
// the next chart opened takes it.
TEST_F(DesignerCommands, ChangeSurvivesIntoTheNextChart)
{
    const std::string file = kztest::MakeTempDir("designer-settings") + "/Kairoscope.ini";

    // The click also selects aspect 8, so the width move after it edits that aspect; slider
    // position 3 means width 4.
    aspects.Click(8, true);
    aspects.MoveWidth(3);
    planets.Select(16, 0);
    // Ten steps on from the default ring: 57.114 + 10 gives the 67.114 expected of the next chart.
    planets.MoveRadius(planets.RadiusSlider().nPos + 10);
    zodiac.SetPictures(true);
    layouts.SetCheck(19004, true);
    {
        CSettingsStore store(file);
        WriteLayoutSettings(store);
    }
    // Clears the edits from memory, so that the next chart can only have them from the file.
    g_layoutMirror = LayoutMirror{};
    g_bSettingsPristine = 1;
    g_bLayoutValuesRead = 0;
    g_bZodiacPictures = 0;
    {
        CSettingsStore store(file);
        ReadLayoutSettings(store);
    }
    CChartDocument next;
    next.InitLayout(TRUE);
    const CLayOut& l = *next.m_pLayOut;
    EXPECT_TRUE(l.IsAspectShown(8));
    EXPECT_EQ(l.m_nAspectWidth[8], 4);
    EXPECT_NEAR(l.m_dPlanetRing, 67.114, 0.001);
    EXPECT_NEAR(l.m_dPlanetRadius[0], 67.114, 0.001);
    EXPECT_EQ(g_bZodiacPictures, 1);
    // 0x7DF is the default 2015, which lacks 0x20; box 19004 adds that bit and makes 0x7FF.
    EXPECT_EQ(l.m_nFlags, 0x7DF | 0x20);
    // Both are globals that the fixture's TearDown leaves alone, so they are put back here for the
    // tests that follow.
    g_bSettingsPristine = 1;
    g_bLayoutValuesRead = 0;
}

}  // namespace
