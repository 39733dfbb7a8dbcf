// Drawing the element list: order, highlight, the chosen ink, axes broken around glyphs,
// pen widths, the centre circle, labels at the zoom, and the list operations the
// builders rely on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "CMath.h"
#include "ChartObjectKinds.h"
#include "TestVectorView.h"

namespace {

using kztest::RecordingSurface;
using kztest::TestVectorView;

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000;

void Draw(TestVectorView& view, RecordingSurface& dc, bool buffered = true)
{
    view.DrawPicture(dc, KzRect{0, 0, 400, 300}, buffered);
}

TEST(CVViewDraw, HighlightGreysTheRestAndDrawsItLastInItsOwnColours)
{
    TestVectorView view;
    COLORREF scale = kRed;  // shared by several elements, as the layout's scale colour
    CVPElement ring(nullptr, &scale);
    static_cast<CVElement&>(ring) = kztest::Circle(60.0);
    view.AddElementCopy(&ring, nullptr);
    CVPElement tick(nullptr, &scale);
    static_cast<CVElement&>(tick) = kztest::Line(0.0, 50.0, 0.0, 60.0);
    view.AddElementCopy(&tick, nullptr);
    view.AddElementCopy(&tick, nullptr);
    CVElement aspect = kztest::Line(0.0, 30.0, 120.0, 30.0);
    aspect.m_crPen = kBlue;
    view.AddElementCopy(&aspect, nullptr);
    view.ZoomToFit();
    view.CenterExtents();

    view.SetHighlight(view.GetElementAt(2));
    RecordingSurface dc;
    Draw(view, dc);
    ASSERT_EQ(dc.lines.size(), 3u);
    EXPECT_EQ(dc.lines[0].colour, CVViewCore::kGreyedOut);  // first tick
    EXPECT_EQ(dc.lines[1].colour, CVViewCore::kGreyedOut);  // the aspect line
    EXPECT_EQ(dc.lines[2].colour, kRed);                    // the highlighted tick, last
    ASSERT_EQ(dc.ellipses.size(), 1u);
    EXPECT_EQ(dc.ellipses[0].pen, CVViewCore::kGreyedOut);
    EXPECT_EQ(scale, kRed);  // the shared colour is back
    EXPECT_EQ(view.GetElementAt(3)->GetPenColor(), kBlue);

    view.ClearHighlight();
    dc.Clear();
    Draw(view, dc);
    ASSERT_EQ(dc.lines.size(), 3u);
    EXPECT_EQ(dc.lines[2].colour, kBlue);
}

// The ink is the caller's choice, whatever the device's resolution: a printout in black
// and white on a coarse device (the preview, a PDF page) is as black as on a printer, and
// a screen of high resolution keeps its colours. Pens grow with the resolution.
TEST(CVViewDraw, InkIsChosenNotGuessedFromTheDevice)
{
    struct Case {
        int ppi;
        ChartInk ink;
        bool buffered;
        COLORREF colour;
        bool filled;
        COLORREF paper;
        int width;
    } const cases[] = {
        {96, ChartInk::Screen, true, kRed, true, kGreen, 1},
        {96, ChartInk::Screen, false, kRed, true, kGreen, 1},
        {192, ChartInk::Screen, true, kRed, true, kGreen, 2},
        {72, ChartInk::PrintBlackWhite, false, 0x000000, false, 0xFFFFFF, 1},
        {600, ChartInk::PrintBlackWhite, false, 0x000000, false, 0xFFFFFF, 6},
        {72, ChartInk::PrintColour, false, kRed, true, 0xFFFFFF, 1},
        {600, ChartInk::PrintColour, false, kRed, true, 0xFFFFFF, 6},
    };
    for (const Case& c : cases) {
        TestVectorView view;
        view.SetBackgroundColor(kGreen);
        CVElement disc = kztest::Circle(60.0);
        disc.m_crPen = kRed;
        disc.m_bHollow = 0;
        disc.m_crFill = kBlue;
        view.AddElementCopy(&disc, nullptr);
        CVElement line = kztest::Line(0.0, 10.0, 90.0, 50.0);
        line.m_crPen = kRed;
        view.AddElementCopy(&line, nullptr);
        CVElement label = kztest::Label("p", 0.0, 40.0);
        label.m_crPen = kRed;
        view.AddElementCopy(&label, nullptr);
        view.SetInk(c.ink);
        RecordingSurface dc(c.ppi);
        Draw(view, dc, c.buffered);
        const std::string which = std::to_string(c.ppi) + " ppi, ink " + std::to_string(int(c.ink));
        ASSERT_EQ(dc.fills.size(), 1u);
        EXPECT_EQ(dc.fills[0].colour, c.paper) << which;
        ASSERT_EQ(dc.ellipses.size(), 1u);
        EXPECT_EQ(dc.ellipses[0].pen, c.colour) << which;
        EXPECT_EQ(dc.ellipses[0].filled, c.filled) << which;
        EXPECT_EQ(dc.ellipses[0].width, c.width) << which;
        ASSERT_EQ(dc.lines.size(), 1u);
        EXPECT_EQ(dc.lines[0].colour, c.colour) << which;
        EXPECT_EQ(dc.lines[0].width, c.width) << which;
        ASSERT_EQ(dc.texts.size(), 1u);
        EXPECT_EQ(dc.texts[0].colour, c.colour) << which;
    }
}

// The Ascendant's and the Medium Coeli's axes, of either chart, are broken around a
// glyph they cross; a cusp line over the same glyph is drawn whole.
TEST(CVViewDraw, AxesBreakAroundTheGlyphsTheyCross)
{
    TestVectorView view;
    CVElement glyph = kztest::Label("P", 180.0, 50.0, -10.0);
    view.AddElementCopy(&glyph, nullptr);
    const std::uint32_t tags[] = {CMath::MakeTag(kKindCuspLine, 0, 0, 0), CMath::MakeTag(kKindBodyTick, 14, 0, 0),
                                  CMath::MakeTag(kKindAxisOpposite, 15, 0, 0),
                                  CMath::MakeTag(kKindSecondBodyTick, 14, 0, 0)};
    for (const std::uint32_t tag : tags) {
        CVElement line = kztest::Line(180.0, 10.0, 180.0, 90.0);
        line.m_nTag = tag;
        view.AddElementCopy(&line, nullptr);
    }
    view.ZoomToFit();
    view.CenterExtents();
    RecordingSurface dc;
    Draw(view, dc);
    ASSERT_EQ(dc.texts.size(), 1u);
    const int h = std::abs(dc.texts[0].height);
    const KzRect box{dc.texts[0].x + 1, dc.texts[0].y + 1, dc.texts[0].x + h - 1, dc.texts[0].y + h - 1};
    auto crosses = [&](const kztest::DrawnLine& l) {
        for (int i = 0; i <= 100; ++i) {
            const int x = l.x1 + (l.x2 - l.x1) * i / 100, y = l.y1 + (l.y2 - l.y1) * i / 100;
            if (x > box.left && x < box.right && y > box.top && y < box.bottom)
                return true;
        }
        return false;
    };
    ASSERT_EQ(dc.lines.size(), 1u + 3 * 2);
    EXPECT_TRUE(crosses(dc.lines[0])) << "the cusp line runs through the glyph";
    for (std::size_t i = 1; i < dc.lines.size(); ++i)
        EXPECT_FALSE(crosses(dc.lines[i])) << "axis part " << i;
}

TEST(CVViewDraw, CentreCircleComesLastAndMasksWithTheBackgroundWhenHollow)
{
    TestVectorView view;
    view.SetBackgroundColor(kGreen);
    int switchedOff = 0;
    CVPElement centre;
    static_cast<CVElement&>(centre) = kztest::Circle(4.0);
    centre.m_nTag = CMath::MakeTag(18, 0, 0, 0);
    centre.m_pVisible = &switchedOff;  // the list pass skips it; its own field decides
    centre.m_crPen = kRed;
    view.AddElementCopy(&centre, nullptr);
    CVElement ring = kztest::Circle(60.0);
    view.AddElementCopy(&ring, nullptr);
    CVElement line = kztest::Line(0.0, 0.0, 90.0, 50.0);
    view.AddElementCopy(&line, nullptr);

    RecordingSurface dc;
    Draw(view, dc);
    ASSERT_EQ(dc.ellipses.size(), 2u);
    EXPECT_EQ(dc.ellipses[1].pen, kRed);
    EXPECT_TRUE(dc.ellipses[1].filled);
    EXPECT_EQ(dc.ellipses[1].fill, kGreen);

    view.GetElementAt(0)->m_bHollow = 0;
    view.GetElementAt(0)->m_crFill = kBlue;
    dc.Clear();
    Draw(view, dc);
    EXPECT_EQ(dc.ellipses[1].fill, kBlue);
    // In black and white its outline is black and it masks with the paper.
    view.SetInk(ChartInk::PrintBlackWhite);
    RecordingSurface printer(600);
    Draw(view, printer, false);
    EXPECT_EQ(printer.ellipses[1].fill, 0xFFFFFFu);
    EXPECT_EQ(printer.ellipses[1].pen, 0x000000u);
    view.SetInk(ChartInk::Screen);

    view.GetElementAt(0)->m_bVisible = 0;
    dc.Clear();
    Draw(view, dc);
    EXPECT_EQ(dc.ellipses.size(), 1u);
}

TEST(CVViewDraw, PenMultiplierWidensEveryPenIncludingTheCentreCircle)
{
    TestVectorView view;
    CVElement centre = kztest::Circle(4.0);
    centre.m_nTag = CMath::MakeTag(18, 0, 0, 0);
    centre.m_nPenWidth = 1;
    view.AddElementCopy(&centre, nullptr);
    CVElement ring = kztest::Circle(60.0);
    view.AddElementCopy(&ring, nullptr);
    CVElement line = kztest::Line(0.0, 10.0, 90.0, 50.0);
    line.m_nPenWidth = 3;
    view.AddElementCopy(&line, nullptr);
    view.SetPenMultiplier(2);
    RecordingSurface dc;
    Draw(view, dc);
    ASSERT_EQ(dc.ellipses.size(), 2u);
    EXPECT_EQ(dc.ellipses[0].width, 2);
    EXPECT_EQ(dc.ellipses[1].width, 2);
    ASSERT_EQ(dc.lines.size(), 1u);
    EXPECT_EQ(dc.lines[0].width, 6);
}

TEST(CVViewDraw, OnlyVisibleDrawableTypesAreDrawn)
{
    TestVectorView view;
    int shown = 1;
    CVPElement tick;
    static_cast<CVElement&>(tick) = kztest::Line(0.0, 50.0, 0.0, 60.0);
    tick.m_pVisible = &shown;
    view.AddElementCopy(&tick, nullptr);
    CVElement shadow = kztest::Line(0.0, 70.0, 0.0, 80.0);
    shadow.m_nType = CVElement::kHiddenLine;
    view.AddElementCopy(&shadow, nullptr);
    CVElement hidden = kztest::Circle(90.0);
    hidden.m_bVisible = 0;
    view.AddElementCopy(&hidden, nullptr);
    EXPECT_DOUBLE_EQ(view.GetExtent(0), -90.0);  // laid out all the same

    RecordingSurface dc;
    Draw(view, dc);
    EXPECT_EQ(dc.lines.size(), 1u);
    EXPECT_TRUE(dc.ellipses.empty());
    shown = 0;  // a designer switch takes effect at the next drawing
    dc.Clear();
    Draw(view, dc);
    EXPECT_TRUE(dc.lines.empty());
}

// Labels are drawn at the zoomed font height, centred on their anchor, shifted to the
// drawing area's corner; lines follow a changed bound radius.
TEST(CVViewDraw, LabelsScaleWithTheZoomAndLinesFollowTheirRadii)
{
    TestVectorView view;
    CVElement label = kztest::Label("pq", 0.0, 50.0, -8.0);
    label.m_crPen = kRed;
    view.AddElementCopy(&label, nullptr);
    double radius = 60.0;
    CVPElement cusp(&radius);
    static_cast<CVElement&>(cusp) = kztest::Line(90.0, 60.0, 90.0, 80.0);
    cusp.m_pRadius1 = &radius;
    view.AddElementCopy(&cusp, nullptr);
    view.SetZoom(2.5);
    view.SetOffsets(100.0, 60.0);
    RecordingSurface dc;
    view.DrawPicture(dc, KzRect{30, 40, 530, 440}, false);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0].height, -20);
    // Anchor (-50, 0) -> (125, 150); the 40 x 20 text centred on it, plus the corner.
    EXPECT_EQ(dc.texts[0].x, 105 + 30);
    EXPECT_EQ(dc.texts[0].y, 140 + 40);
    EXPECT_EQ(dc.texts[0].colour, kRed);
    ASSERT_EQ(dc.lines.size(), 1u);
    EXPECT_EQ(dc.lines[0].y1, static_cast<int>((60.0 + 60.0) * 2.5) + 40);

    radius = 70.0;
    dc.Clear();
    view.DrawPicture(dc, KzRect{30, 40, 530, 440}, false);
    EXPECT_EQ(dc.lines[0].y1, static_cast<int>((70.0 + 60.0) * 2.5) + 40);
}

TEST(CVViewDraw, ListOperationsKeepTheListAndHighlightConsistent)
{
    TestVectorView view;
    for (int kind : {4, 5, 2, 4}) {
        CVElement e = kztest::Line(10.0 * kind, 10.0, 10.0 * kind, 20.0);
        e.m_nTag = CMath::MakeTag(kind, kind == 2 ? 3 : 0, 0, 0);
        view.AddElementCopy(&e, nullptr);
    }
    CVElement ring = kztest::Circle(100.0);
    ring.m_nTag = CMath::MakeTag(23, 0, 0, 0) | (7u << 8);
    view.InsertElementCopyAtFront(&ring, nullptr);
    EXPECT_EQ(view.GetElementCount(), 5);
    EXPECT_EQ(view.FindElementByTag(7u * 256 + 23), 0);
    EXPECT_EQ(view.FindElementByTag(CMath::MakeTag(4, 0, 0, 0)), 1);
    EXPECT_EQ(view.FindElementByTag(CMath::MakeTag(2, 3, 0, 0)), 3);
    EXPECT_EQ(view.FindElementByTag(CMath::MakeTag(9, 0, 0, 0)), -1);

    view.AddHighlight(view.GetElementAt(3));
    view.RemoveElementAt(3);
    EXPECT_TRUE(view.GetHighlightList().empty());
    RecordingSurface dc;
    Draw(view, dc);  // would touch the deleted element if it were still highlighted
    EXPECT_EQ(dc.lines.size(), 3u);

    view.RemoveElement(view.GetElementAt(0));
    EXPECT_EQ(view.GetElementCount(), 3);
    EXPECT_EQ(view.SetDrawRect(nullptr), 3);
    view.RemoveAllElements();
    EXPECT_EQ(view.GetElementCount(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.GetExtent(i), 0.0);
}

}  // namespace
