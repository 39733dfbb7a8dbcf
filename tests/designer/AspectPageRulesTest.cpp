// The aspects page: style and width sliders at value - 1, the mark column, the colour
// strip, and "Standard" (visibility and colours of all aspects, style and width of the
// edited one).
#include <gtest/gtest.h>

#include "AspectPageRules.h"
#include "DesignerPalette.h"
#include "DesignerTestSupport.h"

namespace {

using kztest::DesignerTest;

class AspectPage : public DesignerTest {
protected:
    AspectPageRules rules{link};
};

TEST_F(AspectPage, SliderPositionIsValueLessOne)
{
    doc.m_nDesignerAspect = 3;
    for (int position = 0; position <= 3; ++position) {
        ASSERT_TRUE(rules.MoveStyle(position));
        ASSERT_TRUE(rules.MoveWidth(3 - position));
        EXPECT_EQ(layout().m_nAspectStyle[3], position + 1);
        EXPECT_EQ(layout().m_nAspectWidth[3], 4 - position);
        EXPECT_EQ(rules.StyleSlider().nPos, position);
        EXPECT_EQ(rules.WidthSlider().nPos, 3 - position);
        // The stored form follows at once.
        EXPECT_EQ(g_layoutMirror.nAspStyle[3], position + 1);
        EXPECT_EQ(g_layoutMirror.nAspWidth[3], 4 - position);
    }
    EXPECT_EQ(rules.StyleSlider().range.nMin, 0);
    EXPECT_EQ(rules.StyleSlider().range.nMax, 3);
    for (int k = 0; k < 11; ++k)
        if (k != 3) {
            EXPECT_EQ(layout().m_nAspectWidth[k], 1) << k;
        }
}

TEST_F(AspectPage, MarkClickTogglesOnlyThatAspectAndSelectsIt)
{
    doc.m_nDesignerAspect = 0;
    layout().m_nAspectStyle[6] = 3;
    layout().m_nAspectWidth[6] = 2;
    ASSERT_TRUE(rules.Click(6, true));  // Quincunx, hidden by default
    EXPECT_EQ(doc.m_nDesignerAspect, 6);
    EXPECT_TRUE(layout().IsAspectShown(6));
    EXPECT_EQ(g_layoutMirror.nAVisible, 0x1F | 1 << 6);
    EXPECT_EQ(rules.StyleSlider().nPos, 2);
    EXPECT_EQ(rules.WidthSlider().nPos, 1);
    EXPECT_TRUE(link.Called("rebuild"));
    for (int k = 0; k < 11; ++k)
        if (k != 6) {
            EXPECT_EQ(layout().IsAspectShown(k), k < 5) << k;
        }

    // A click beside the mark selects without toggling.
    ASSERT_TRUE(rules.Click(1, false));
    EXPECT_EQ(doc.m_nDesignerAspect, 1);
    EXPECT_TRUE(layout().IsAspectShown(1));
}

TEST_F(AspectPage, StripColourRepaintsWithoutRebuild)
{
    doc.m_nDesignerAspect = 2;
    ASSERT_TRUE(rules.PickSwatch(10));
    EXPECT_EQ(g_crAspectColors[2], 0xFF0000u);
    EXPECT_EQ(g_layoutMirror.crAspectColor[2], 0xFF0000u);
    EXPECT_TRUE(link.Called("repaint"));
    EXPECT_FALSE(link.Called("rebuild"));
    EXPECT_FALSE(rules.PickSwatch(16));
    EXPECT_FALSE(rules.PickSwatch(-1));
}

TEST_F(AspectPage, StandardResetsAllColoursButOnlyTheEditedStyle)
{
    for (int k = 0; k < 11; ++k) {
        layout().m_nAspectStyle[k] = 4;
        layout().m_nAspectWidth[k] = 3;
        layout().m_bShow[kShowAspectBase + k] = 1;
        g_crAspectColors[k] = 0x123456;
    }
    doc.m_nDesignerAspect = 5;
    ASSERT_TRUE(rules.Reset());
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(layout().IsAspectShown(k), k < 5) << k;
        EXPECT_EQ(g_crAspectColors[k], kDefaultAspectColors[k]) << k;
        EXPECT_EQ(layout().m_nAspectStyle[k], k == 5 ? 1 : 4) << k;
        EXPECT_EQ(layout().m_nAspectWidth[k], k == 5 ? 1 : 3) << k;
    }
    EXPECT_EQ(g_layoutMirror.nAVisible, 0x1F);
    EXPECT_TRUE(link.Called("rebuild"));
}

// The data pane chooses "all aspects" as 11; the page edits the first instead of
// writing past the tables.
TEST_F(AspectPage, AllAspectsChoiceEditsTheFirst)
{
    doc.m_nDesignerAspect = 11;
    EXPECT_EQ(rules.Selected(), 0);
    ASSERT_TRUE(rules.MoveWidth(2));
    EXPECT_EQ(layout().m_nAspectWidth[0], 3);
    doc.m_nDesignerAspect = -1;
    ASSERT_TRUE(rules.PickSwatch(0));
    EXPECT_EQ(g_crAspectColors[0], 0x80u);
}

}  // namespace
