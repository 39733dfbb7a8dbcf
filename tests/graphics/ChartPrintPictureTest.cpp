// The chart picture of a printed page: built afresh from the chart, so the window's
// highlight does not reach it, inked as the print job chose, and leaving the window's
// picture as it found it.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "CChartPrintPicture.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"

namespace kztest {
namespace {

class ChartPrintPicture : public testing::Test, public ChartSetup {
protected:
    void SetUp() override { InitChart(); }

    // The picture as the chart window shows it, with the Sun's glyph highlighted.
    void BuildWindowPicture()
    {
        objects.BuildChart();
        state.PrepareDrawing(window, *doc.m_pLayOut);
        window.ZoomToFit();
        window.CenterExtents();
        const int sun = window.FindElementByTag(CMath::MakeTag(kKindBodyGlyph, 0, 0, 0));
        ASSERT_GE(sun, 0);
        window.SetHighlight(window.GetElementAt(sun));
    }

    TestVectorView window{800, 600};
    ChartViewState state;
    CObjects objects{&window, &state, &doc};
};

TEST_F(ChartPrintPicture, ShowsTheWholeChartInTheChosenInkWithoutTheWindowsHighlight)
{
    for (const UINT kind : {kChartRadix, kChartSynastrie}) {
        if (kind == kChartSynastrie)
            ComputeSynastrie();
        window.RemoveAllElements();
        BuildWindowPicture();
        std::vector<double> radii;
        for (int i = 0; i < window.GetElementCount(); ++i)
            radii.push_back(window.GetElementAt(i)->GetRadius1());
        RecordingSurface screen;
        window.DrawPicture(screen, KzRect{0, 0, 800, 600}, true);

        RecordingSurface measure, colour(600), blackWhite(600);
        {
            CChartPrintPicture picture(doc, measure);
            picture.Draw(colour, KzRect{100, 100, 1300, 1300}, ChartInk::PrintColour, 1);
            picture.Draw(blackWhite, KzRect{100, 100, 1300, 1300}, ChartInk::PrintBlackWhite, 1);
        }
        // Every glyph and line of the window's picture, none of them greyed out.
        EXPECT_EQ(colour.texts.size(), screen.texts.size()) << kind;
        EXPECT_EQ(blackWhite.texts.size(), screen.texts.size()) << kind;
        EXPECT_EQ(blackWhite.lines.size(), colour.lines.size()) << kind;
        std::set<COLORREF> inks;
        for (const DrawnText& t : colour.texts)
            inks.insert(t.colour);
        for (const DrawnLine& l : colour.lines)
            inks.insert(l.colour);
        EXPECT_FALSE(inks.count(CVViewCore::kGreyedOut)) << kind;
        EXPECT_TRUE(inks.count(g_crPlanetColors[0])) << kind << ": the Sun in its colour";
        std::set<COLORREF> black;
        for (const DrawnText& t : blackWhite.texts)
            black.insert(t.colour);
        for (const DrawnLine& l : blackWhite.lines)
            black.insert(l.colour);
        for (const DrawnEllipse& e : blackWhite.ellipses) {
            black.insert(e.pen);
            EXPECT_TRUE(!e.filled || e.fill == 0xFFFFFF) << kind;
        }
        EXPECT_EQ(black, std::set<COLORREF>{0}) << kind;
        // The window's glyphs stand where they stood, its highlight is kept.
        for (int i = 0; i < window.GetElementCount(); ++i)
            EXPECT_EQ(window.GetElementAt(i)->GetRadius1(), radii[i]) << kind << " element " << i;
        EXPECT_EQ(window.GetHighlightList().size(), 1u);
    }
}

}  // namespace
}  // namespace kztest
