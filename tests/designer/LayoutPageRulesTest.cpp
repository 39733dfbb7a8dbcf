// The layout page: the flag bit of each check box ("Sichtbar" with the outer circle in
// the two-chart kinds), the houses inside or outside, the radius sliders, the colour
// targets (ring indices 4, 0, 1, 2, 3, then the background) and the resets.
#include <gtest/gtest.h>

#include "ChartKind.h"
#include "DesignerPalette.h"
#include "DesignerTestSupport.h"
#include "LayoutPageRules.h"

namespace {

using kztest::DesignerTest;

// Drives the layout page's controls and looks at where each change lands: in the document's layout
// or the global colours, in the stored mirror, and in the calls the link recorded. The page keeps
// state of its own, the check boxes and the chosen colour targets, beside the layout. A test that
// writes the flags directly therefore calls RefreshControls before it uses a check box. Radii are
// kept in the mirror as 200 divided by the value, while flags and colours are kept as they are.
class LayoutPage : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        rules.RefreshControls();
    }

    LayoutPageRules rules{link};
};

TEST_F(LayoutPage, EachCheckBoxClearsAndSetsItsBit)
{
    // Only box 19000 differs between the kinds: in the two-chart kind it also carries 0x2, the bit
    // of box 19006. Clearing it in 0x7DF leaves 0x7DB in a Radix and 0x7D9 in a Synastrie.
    const struct { int id; int bitsRadix; int bitsSynastrie; } boxes[] = {
        {19005, 0x1, 0x1},   {19006, 0x2, 0x2},     {19000, 0x4, 0x6},   {19001, 0x8, 0x8},
        {19003, 0x10, 0x10}, {19010, 0x80, 0x80},   {19009, 0x200, 0x200},
        {19007, 0x400, 0x400}, {19004, 0x20, 0x20}, {19008, 0x100, 0x100}};
    for (UINT kind : {kChartRadix, kChartSynastrie}) {
        doc.ChartKind = kind;
        for (const auto& box : boxes) {
            const int bits = kind == kChartRadix ? box.bitsRadix : box.bitsSynastrie;
            // Every box starts from the default flags again, so the expected word differs from
            // them by this box's bits alone.
            layout().m_nFlags = kLayoutDefaultFlags;
            rules.RefreshControls();
            // The Radix bit decides for both kinds; for box 19000 that is 0x4, which the two masks
            // share.
            const bool wasSet = (kLayoutDefaultFlags & box.bitsRadix) != 0;
            ASSERT_TRUE(rules.SetCheck(box.id, !wasSet)) << box.id;
            EXPECT_EQ(layout().m_nFlags, wasSet ? kLayoutDefaultFlags & ~bits
                                                : kLayoutDefaultFlags | bits)
                << box.id << " kind " << kind;
            EXPECT_EQ(g_layoutMirror.nLayOut, layout().m_nFlags);
            // The same state again does nothing.
            link.calls.clear();
            EXPECT_FALSE(rules.SetCheck(box.id, !wasSet)) << box.id;
            EXPECT_TRUE(link.calls.empty());
        }
    }
}

TEST_F(LayoutPage, HousesOutsideAndBackInside)
{
    ASSERT_TRUE(rules.SetCheck(kCheckHousesInside, false));
    EXPECT_NEAR(layout().m_dAspectBase, 85.106, 0.001);
    EXPECT_NEAR(layout().m_dInnerCircle, 102.128, 0.001);
    EXPECT_NEAR(layout().m_dHouseNumberRadius, 89.106, 0.001);  // zodiac outer + 4
    // The range keeps two units off the circles on either side, without the fraction: 85.106 + 2
    // gives 87 and 102.128 - 2 gives 100. With the houses inside, 32 and 64 give 34 and 62 in the
    // same way.
    EXPECT_EQ(rules.HouseNumberSlider().range.nMin, 87);
    EXPECT_EQ(rules.HouseNumberSlider().range.nMax, 100);
    ASSERT_TRUE(rules.SetCheck(kCheckHousesInside, true));
    EXPECT_DOUBLE_EQ(layout().m_dAspectBase, 32.0);
    EXPECT_DOUBLE_EQ(layout().m_dInnerCircle, 64.0);
    EXPECT_DOUBLE_EQ(layout().m_dHouseNumberRadius, 36.0);
    EXPECT_EQ(rules.HouseNumberSlider().range.nMin, 34);
    EXPECT_EQ(rules.HouseNumberSlider().range.nMax, 62);
    // "Innen" is for one-chart kinds, "Außenkreis" not for the moving charts.
    doc.ChartKind = kChartSynastrie;
    EXPECT_FALSE(rules.IsCheckEnabled(kCheckHousesInside));
    EXPECT_TRUE(rules.IsCheckEnabled(kCheckOuterCircle));
    doc.ChartKind = kChartTransit;
    EXPECT_FALSE(rules.IsCheckEnabled(kCheckOuterCircle));
}

TEST_F(LayoutPage, AspectCirclePushesTheHouseNumbersOut)
{
    // At 60 the numbers would be pushed to 62, which is just the upper end of their own range.
    EXPECT_EQ(rules.AspectCircleSlider().range.nMax, 60);
    ASSERT_TRUE(rules.MoveAspectCircle(45));
    EXPECT_DOUBLE_EQ(layout().m_dAspectCircle, 45.0);
    // The numbers stood at 36, inside the new circle, and are moved to two units beyond it: 45 +
    // 2.
    EXPECT_DOUBLE_EQ(layout().m_dHouseNumberRadius, 47.0);
    EXPECT_EQ(rules.AspectCircleLabel(), "Radius 45");
    ASSERT_TRUE(rules.MoveAspectCircle(30));
    EXPECT_DOUBLE_EQ(layout().m_dHouseNumberRadius, 47.0) << "numbers outside stay";
    ASSERT_TRUE(rules.MoveCentreCircle(6));
    EXPECT_DOUBLE_EQ(layout().m_dCentreCircle, 6.0);
    ASSERT_TRUE(rules.MoveHouseNumbers(40));
    EXPECT_DOUBLE_EQ(layout().m_dHouseNumberRadius, 40.0);
    // Slots 3, 4 and 6 hold the house numbers, the centre circle and the aspect circle: 200 / 40
    // is 5, 200 / 6 about 33.3 and 200 / 30 about 6.67.
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[3], 5.0, 1e-12);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[4], 200.0 / 6.0, 1e-12);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[6], 200.0 / 30.0, 1e-12);
}

TEST_F(LayoutPage, ColourTargets)
{
    // The slot in the mirror follows the target's number and not the ring's index: target 3 paints
    // ring 2 and is stored in slot 3. The background has a field of its own, hence -1.
    const struct { int target; COLORREF* colour; int slot; } targets[] = {
        {0, &g_crRingColors[4], 0}, {1, &g_crRingColors[0], 1}, {2, &g_crRingColors[1], 2},
        {3, &g_crRingColors[2], 3}, {4, &g_crRingColors[3], 4}, {5, &g_crBackground, -1}};
    for (const auto& t : targets) {
        // Differs from the colour put in place next, so that the colour before the pick and the
        // one after it cannot be confused.
        const COLORREF colour = 0x102030 + t.target;
        *t.colour = 0x405060 + t.target;
        rules.SetTarget(t.target);
        EXPECT_EQ(rules.TargetColour(), 0x405060u + t.target) << "the colour dialog opens on it: " << t.target;
        ASSERT_TRUE(rules.ApplyColour(colour)) << t.target;
        EXPECT_EQ(*t.colour, colour) << t.target;
        EXPECT_EQ(rules.TargetColour(), colour) << t.target;
        if (t.slot >= 0)
            EXPECT_EQ(g_layoutMirror.crBkColorScale[t.slot], colour) << t.target;
        else
            EXPECT_EQ(g_layoutMirror.crBkColor, colour);
        EXPECT_EQ(rules.Target(), t.target) << "the target shown stays chosen";
        EXPECT_TRUE(link.Called("all"));
    }
    // A second pick without touching the radio buttons colours the same part again,
    // not the zodiac band.
    rules.SetTarget(3);
    const COLORREF zodiac = g_crRingColors[4];
    ASSERT_TRUE(rules.ApplyColour(0x0000FF));
    ASSERT_TRUE(rules.ApplyColour(0x00FF00));
    EXPECT_EQ(g_crRingColors[2], 0x00FF00u);
    EXPECT_EQ(g_crRingColors[4], zodiac);
}

TEST_F(LayoutPage, TransparentRingsAndTheScaleColour)
{
    ASSERT_TRUE(rules.SetTransparent(true));
    EXPECT_EQ(g_bTransparentRings, 1);
    EXPECT_EQ(rules.Target(), kTargetBackground);
    // Drawing the rings again takes the target off the background and back to 0, the zodiac band.
    ASSERT_TRUE(rules.SetTransparent(false));
    EXPECT_EQ(rules.Target(), 0);

    ASSERT_TRUE(rules.PickSwatch(10));
    // A COLORREF holds blue in its high byte, so 0xFF0000 is pure blue.
    EXPECT_EQ(layout().m_crScale, 0xFF0000u);
    EXPECT_EQ(g_layoutMirror.crSkalaColor[0], 0xFF0000u);
    EXPECT_EQ(rules.ScaleColourIndex(), 10);
    // From here on the colour goes to the second scale colour; the first must keep its blue, as
    // the last check shows.
    rules.SetScaleColourTarget(1);
    ASSERT_TRUE(rules.MoveScaleColour(3));
    EXPECT_EQ(layout().m_crScaleBack, 0xFF00FFu);
    EXPECT_EQ(layout().m_crScale, 0xFF0000u);
}

TEST_F(LayoutPage, Resets)
{
    layout().m_nFlags = 0;
    rules.RefreshControls();
    rules.MoveAspectCircle(50);
    ASSERT_TRUE(rules.ResetRings());
    // 2015 is 0x7DF, the eleven low bits without 0x20. Box 19004 is that missing bit, so setting
    // it below is a real change.
    EXPECT_EQ(layout().m_nFlags, 2015);
    EXPECT_DOUBLE_EQ(layout().m_dAspectCircle, 32.0);
    EXPECT_TRUE(link.Called("rebuild"));
    // After "Skala" one click on a box applies at once.
    EXPECT_TRUE(rules.SetCheck(19004, true));

    layout().m_nFlags = 0;
    rules.RefreshControls();
    ASSERT_TRUE(rules.ResetHouses());
    // The flags were 0 before, so these three bits, together 0x380, are exactly what the houses'
    // reset sets.
    EXPECT_EQ(layout().m_nFlags, 0x100 | 0x80 | 0x200);

    layout().m_crScale = 0xFF;
    g_crRingColors[2] = 0x1;
    g_crBackground = 0x2;
    ASSERT_TRUE(rules.ResetColours());
    EXPECT_EQ(layout().m_crScale, 0u);
    EXPECT_EQ(g_crRingColors[2], kDefaultRingColors[2]);
    EXPECT_EQ(g_crBackground, 0xF0F0F0u) << "the system's window colour";

    g_bTransparentRings = 1;
    ASSERT_TRUE(rules.ResetAll());
    EXPECT_EQ(g_bTransparentRings, 0);
    // Slot 4 belongs to colour target 4, which is ring index 3.
    EXPECT_EQ(g_layoutMirror.crBkColorScale[4], 0xFFu);
    EXPECT_TRUE(link.Called("refresh"));
}

}  // namespace
