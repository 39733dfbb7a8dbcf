// The planets page: sliders that move values by the difference since the last position,
// "Alle Planeten" moving all bodies together, the shown marks of one or two charts, the
// seventeenth colour slot, and the resets.
#include <gtest/gtest.h>

#include "CLayOut.h"
#include "DesignerTestSupport.h"
#include "PlanetPageRules.h"

namespace {

using kztest::DesignerTest;

// Moves the planets page's sliders, marks and colours and checks which bodies change and which
// must not. Select sets both the body and the chart the sliders edit; entry 16 stands for the
// bodies together. A slider move adds the difference from the last position to the stored value,
// so the page has to remember that position and renew it whenever a value changes by another way.
// The Compute calls switch the document to another kind of chart, which decides whether there is a
// second column.
class PlanetPage : public DesignerTest {
protected:
    PlanetPageRules rules{link};
};

TEST_F(PlanetPage, SingleBodySlidersMoveByTheDifference)
{
    ASSERT_TRUE(rules.Select(3, 0));  // Venus
    EXPECT_EQ(doc.m_nSelectedPlanet, 3);
    // The slider shows whole steps: the radius 57.114 stands at 57 and the size -8.489 at 8,
    // without its sign.
    EXPECT_EQ(rules.RadiusSlider().nPos, 57);
    EXPECT_EQ(rules.RadiusSlider().range.nMin, 32);
    EXPECT_EQ(rules.RadiusSlider().range.nMax, 102);
    EXPECT_EQ(rules.SizeSlider().nPos, 8);
    EXPECT_EQ(rules.RadiusLabel(), "Radius 57");
    EXPECT_EQ(rules.SizeLabel(), "Größe 8");

    // position -> value: the fraction below the slider's whole steps is kept.
    const struct { int position; double radius; double size; } steps[] = {
        {60, 60.114, -11.489}, {58, 58.114, -9.489}, {70, 70.114, -21.489}};
    for (const auto& step : steps) {
        ASSERT_TRUE(rules.MoveRadius(step.position));
        ASSERT_TRUE(rules.MoveSize(step.position - 49));
        EXPECT_NEAR(layout().m_dPlanetRadius[3], step.radius, 0.001) << step.position;
        EXPECT_NEAR(layout().m_dPlanetSize[3], step.size, 0.001) << step.position;
        EXPECT_EQ(rules.RadiusSlider().nPos, step.position);
        EXPECT_EQ(rules.LastRadius(), step.position);
    }
    // The neighbouring body keeps its values, so a single selection does not spill over.
    EXPECT_NEAR(layout().m_dPlanetRadius[2], 57.114, 0.001);
    EXPECT_NEAR(layout().m_dPlanetSize[2], -8.489, 0.001);
    EXPECT_TRUE(link.Called("elements"));
    EXPECT_NEAR(g_layoutMirror.dPlanetSize[3], 200.0 / -21.489, 1e-3);
}

TEST_F(PlanetPage, AllBodiesKeepTheirSpacing)
{
    // One body is set apart from the others beforehand; a move that wrote one value to every body
    // would wipe out that distance.
    layout().m_dPlanetRadius[1] = 50.0;
    layout().m_dPlanetSize[1] = -12.0;
    ASSERT_TRUE(rules.Select(16, 0));
    // No number in the label, since the bodies need not share one value.
    EXPECT_EQ(rules.RadiusLabel(), "Radius");
    EXPECT_EQ(rules.SizeLabel(), "Größe");
    const int size = rules.SizeSlider().nPos;
    ASSERT_TRUE(rules.MoveSize(size + 1));
    // Sizes change for all sixteen entries, the axes included, while the radius move below reaches
    // only the first fourteen.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(layout().m_dPlanetSize[i], i == 1 ? -13.0 : -9.489, 0.001) << i;

    ASSERT_TRUE(rules.MoveRadius(rules.RadiusSlider().nPos + 5));
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(layout().m_dPlanetRadius[i], i == 1 ? 55.0 : 62.114, 0.001) << i;
    EXPECT_NEAR(layout().m_dPlanetRadius[14], 92.766, 0.001) << "the axes stay";
    // The ring moves with them: it is what the settings keep.
    EXPECT_NEAR(layout().m_dPlanetRing, 62.114, 0.001);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[0], 200.0 / 62.114, 1e-4);
}

TEST_F(PlanetPage, ShownMarksAndTheAllShownEntry)
{
    ASSERT_TRUE(rules.ToggleShown(10, 0));  // Chiron hidden
    EXPECT_EQ(layout().m_bShow[10], 0);
    EXPECT_EQ(layout().m_bShow[16], 0);
    // Body 10 clears bit 5, that is 15 - 10, and 0xFFFF becomes 0xFFDF. Entry 16 has no bit of its
    // own here.
    EXPECT_EQ(g_layoutMirror.nPVisible, 0xFFDF);
    EXPECT_TRUE(link.Called("rebuild"));
    ASSERT_TRUE(rules.ToggleShown(10, 0));
    // Showing the last hidden body again also brings back the mark of the entry for all.
    EXPECT_EQ(layout().m_bShow[16], 1);

    ASSERT_TRUE(rules.ToggleShown(16, 0));  // all hidden
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(layout().m_bShow[i], 0) << i;
    EXPECT_EQ(g_layoutMirror.nPVisible, 0);
    ASSERT_TRUE(rules.ToggleShown(16, 0));
    EXPECT_EQ(g_layoutMirror.nPVisible, 0xFFFF);
    // A one-chart kind has no second column.
    EXPECT_FALSE(rules.ToggleShown(0, 1));
    EXPECT_EQ(layout().m_bShowSecond[0], 1);
}

TEST_F(PlanetPage, TransitSecondColumnEndsAtTheNode)
{
    ComputeTransit();
    // The items stand on both sides of the limit: 12 is the last with an entry in the second
    // column, 13 the first without.
    const struct { int item; bool secondEntry; } items[] = {
        {0, true}, {12, true}, {13, false}, {14, false}, {15, false}, {16, false}};
    for (const auto& it : items) {
        EXPECT_EQ(rules.HasEntry(it.item, 1), it.secondEntry) << it.item;
        EXPECT_TRUE(rules.HasEntry(it.item, 0)) << it.item;
        // A toggle is refused just where there is no entry, so item 12 ends up hidden and item 13
        // keeps its mark.
        EXPECT_EQ(rules.ToggleShown(it.item, 1), it.secondEntry) << it.item;
    }
    EXPECT_EQ(layout().m_bShowSecond[13], 1);
    EXPECT_EQ(layout().m_bShowSecond[12], 0);
}

TEST_F(PlanetPage, ColumnClickChoosesTheChartTheSlidersEdit)
{
    ComputeSynastrie();
    ASSERT_TRUE(rules.Select(2, 1));
    EXPECT_TRUE(rules.EditsSecondChart());
    EXPECT_EQ(rules.RadiusSlider().nPos, 100);
    ASSERT_TRUE(rules.MoveRadius(95));
    // The second chart has radii of its own: 100 less 5 steps is 95, while the same body of the
    // first chart stays at 57.114.
    EXPECT_DOUBLE_EQ(layout().m_dSecondRadius[2], 95.0);
    EXPECT_NEAR(layout().m_dPlanetRadius[2], 57.114, 0.001);
    ASSERT_TRUE(rules.Select(2, 0));
    EXPECT_FALSE(rules.EditsSecondChart());
    EXPECT_EQ(rules.RadiusSlider().nPos, 57);
    // In a one-chart kind the sliders edit the chart's own bodies, whatever the last
    // chart-changed call said.
    ComputeRadix();
    ASSERT_TRUE(rules.ChartChanged(false, true));
    EXPECT_FALSE(rules.EditsSecondChart());
}

TEST_F(PlanetPage, AllBodiesColourHasASlotOfItsOwn)
{
    static_assert(sizeof g_crPlanetColors / sizeof g_crPlanetColors[0] == 17);
    ASSERT_TRUE(rules.Select(16, 0));
    // Goes to slot 16 alone; the colours of the sixteen bodies must not follow it.
    ASSERT_TRUE(rules.PickColour(0x00AA00));
    EXPECT_EQ(g_crPlanetColors[16], 0x00AA00u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g_crPlanetColors[i], kDefaultPlanetColors[i]) << i;
    // The stored form keeps the sixteen bodies only.
    EXPECT_EQ(sizeof g_layoutMirror.crPlanetColor, 64u);
    ASSERT_TRUE(rules.Select(4, 0));
    ASSERT_TRUE(rules.PickColour(0x00AA00));
    EXPECT_EQ(g_layoutMirror.crPlanetColor[4], 0x00AA00u);
    ASSERT_TRUE(rules.ResetColours());
    EXPECT_EQ(g_crPlanetColors[4], kDefaultPlanetColors[4]);
    EXPECT_EQ(g_crPlanetColors[16], 0u);
}

TEST_F(PlanetPage, ResetsPutRadiiAndSizesBack)
{
    ASSERT_TRUE(rules.Select(16, 0));
    rules.MoveRadius(80);
    rules.MoveSize(20);
    ASSERT_TRUE(rules.ResetRadius());
    ASSERT_TRUE(rules.ResetSizes());
    for (int i = 0; i < 14; ++i) {
        EXPECT_NEAR(layout().m_dPlanetRadius[i], 57.114, 0.001) << i;
        EXPECT_NEAR(layout().m_dPlanetSize[i], -8.489, 0.001) << i;
    }
    // The remembered position has to go back along with the radii. Left at 80, a later move to 60
    // would take 20 off and give 37.114 instead of 60.114.
    EXPECT_EQ(rules.LastRadius(), 57);

    // Two-chart kinds: only the second chart's radius of the selected body.
    ComputeSynastrie();
    layout().m_dPlanetRadius[5] = 40.0;
    layout().m_dSecondRadius[5] = 90.0;
    // Written straight into the document without Select, so the reset has to take the selected
    // body from there.
    doc.m_nSelectedPlanet = 5;
    ASSERT_TRUE(rules.ResetRadius());
    EXPECT_DOUBLE_EQ(layout().m_dSecondRadius[5], 100.0);
    EXPECT_DOUBLE_EQ(layout().m_dPlanetRadius[5], 40.0);
}

}  // namespace
