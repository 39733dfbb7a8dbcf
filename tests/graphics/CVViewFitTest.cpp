// Fitting, centring, rubber-band zoom, panning and scroll bars of the vector view.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "TestVectorView.h"
#include "ViewSnapshot.h"

namespace {

using kztest::TestVectorView;

// A ring of radius 100 around the centre: extents (-100, -100, 100, 100).
void AddRing(TestVectorView& view, double radius = 100.0)
{
    CVElement ring = kztest::Circle(radius);
    view.AddElementCopy(&ring, nullptr);
}

TEST(CVViewFit, FitsNinetyNinePercentOfTheSmallerDirectionAndCentres)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.ZoomToFit();
    view.CenterExtents();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.485);
    EXPECT_NEAR(view.GetOffsetX(), 134.68, 0.005);
    EXPECT_NEAR(view.GetOffsetY(), 101.01, 0.005);
    // The model origin lands in the middle of the window.
    EXPECT_EQ(view.WindowMap().ToScreenX(0.0), 200);
    EXPECT_EQ(view.WindowMap().ToScreenY(0.0), 150);
}

// A label's text is drawn whole, so the fit takes in its whole cell, not just the
// tighter box that overlaps are judged by: a 20 x 10 text centred at (-110, 0) on the
// ring's left and a 10 x 10 one below it.
TEST(CVViewFit, LabelsWidenThePictureByTheirWholeText)
{
    TestVectorView view(400, 300);
    AddRing(view);
    CVElement left = kztest::Label("ab", 0.0, 110.0, -10.0);
    view.AddElementCopy(&left, nullptr);
    CVElement below = kztest::Label("c", 90.0, 103.0, -10.0);
    view.AddElementCopy(&below, nullptr);
    const double y = view.GetElementAt(2)->m_dBoxY1 - 1.0;  // the cell's top
    EXPECT_DOUBLE_EQ(view.GetExtent(0), -120.0);
    EXPECT_DOUBLE_EQ(view.GetExtent(1), std::min(-100.0, y));
    EXPECT_DOUBLE_EQ(view.GetExtent(2), 100.0);
    EXPECT_DOUBLE_EQ(view.GetExtent(3), std::max(100.0, y + 10.0));
    EXPECT_NEAR(std::fabs(y + 5.0), 103.0, 1e-6);
}

// A part of the picture made again: a fitted picture still whole in the window keeps its
// zoom and centre; one cut off at an edge is fitted again; one zoomed by hand is left.
TEST(CVViewFit, RefitsAfterAChangeOnlyWhatIsCutOff)
{
    struct Case {
        const char* name;
        double angle, radius;  // the end of a line from the centre added after the fit
        bool zoomedByHand;
        bool refitted;
    };
    const Case cases[] = {
        {"inside", 30.0, 90.0, false, false},
        {"on the fitted edge", 90.0, 100.0, false, false},
        {"into the room beside the ring", 0.0, 120.0, false, false},
        {"past the left", 0.0, 140.0, false, true},
        {"past the top", 90.0, 103.0, false, true},
        {"past the bottom", 270.0, 103.0, false, true},
        {"past the left, zoomed by hand", 0.0, 140.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestVectorView view(400, 300);
        AddRing(view);
        view.ZoomToFit();
        view.CenterExtents();
        if (c.zoomedByHand)
            view.SetFitted(FALSE);
        const kztest::ViewSnapshot before = kztest::ViewSnapshot::Of(view);
        CVElement line = kztest::Line(c.angle, 0.0, c.angle, c.radius);
        view.AddElementCopy(&line, nullptr);
        view.RefitWhenCut();
        if (!c.refitted) {
            EXPECT_EQ(kztest::ViewSnapshot::Of(view), before);
            continue;
        }
        TestVectorView fresh(400, 300);
        AddRing(fresh);
        fresh.AddElementCopy(&line, nullptr);
        fresh.ZoomToFit();
        fresh.CenterExtents();
        EXPECT_EQ(kztest::ViewSnapshot::Of(view), kztest::ViewSnapshot::Of(fresh));
        EXPECT_FALSE(kztest::ViewSnapshot::Of(view) == before);
    }
}

TEST(CVViewFit, ResizingAFittedViewRefitsAndAZoomedOneKeepsItsZoom)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.OnSize(800, 600);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.99 * 600 / 200);
    EXPECT_EQ(view.WindowMap().ToScreenX(0.0), 400);

    view.SetFitted(FALSE);
    view.SetZoom(5.0);
    view.OnSize(300, 200);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 5.0);
    EXPECT_TRUE(view.GetScrollBar(CVViewCore::kHorizontal).IsActive());
}

TEST(CVViewFit, EmptyFlatAndUnsizedPicturesGetAUsableZoom)
{
    TestVectorView empty(400, 300);
    empty.SetFitted(FALSE);
    empty.ZoomToFitSize(400, 300);
    EXPECT_DOUBLE_EQ(empty.GetZoom(), 1.0);
    EXPECT_FALSE(empty.IsFitted());
    empty.ZoomToFit();
    EXPECT_DOUBLE_EQ(empty.GetZoom(), 1.0);
    EXPECT_TRUE(empty.IsFitted());

    // One level line, 100 units long and no height: fitted by its width.
    TestVectorView flat(400, 300);
    CVElement line = kztest::Line(0.0, 50.0, 180.0, 50.0);
    flat.AddElementCopy(&line, nullptr);
    flat.ZoomToFit();
    EXPECT_NEAR(flat.GetZoom(), 3.96, 1e-6);
    flat.CenterExtents();
    EXPECT_TRUE(std::isfinite(flat.GetOffsetY()));

    // A window that has no size yet keeps the zoom it had.
    TestVectorView unsized(0, 0);
    AddRing(unsized);
    unsized.SetZoom(2.0);
    unsized.ZoomToFit();
    EXPECT_DOUBLE_EQ(unsized.GetZoom(), 2.0);
}

TEST(CVViewFit, DrawingRectangleIsTheViewsOwnCopy)
{
    TestVectorView view(400, 300);
    AddRing(view);
    KzRect page{50, 60, 250, 260};
    view.SetDrawRect(&page);
    page = KzRect{0, 0, 1, 1};  // the caller's rectangle goes out of scope or changes
    EXPECT_EQ(view.GetDrawRect(), (KzRect{50, 60, 250, 260}));
    view.ZoomToFit();
    view.CenterExtents();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.99);
    EXPECT_EQ(view.WindowMap().ToScreenX(0.0), 100);  // middle of the rectangle, window-relative
    view.SetDrawRect(nullptr);
    EXPECT_EQ(view.GetDrawRect(), (KzRect{0, 0, 400, 300}));
}

TEST(CVViewFit, RubberBandZoomsTheBandToTheWindowCornerAndScrolls)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.ZoomToFit();
    view.CenterExtents();
    view.OnMouseMove(100, 50);  // empty space inside the ring
    view.OnLButtonDown(100, 50);
    ASSERT_EQ(view.timers.count(CVViewCore::kRubberBandTimer), 1u);
    EXPECT_EQ(view.timers[CVViewCore::kRubberBandTimer], 200);
    ASSERT_TRUE(view.Fire(CVViewCore::kRubberBandTimer));
    ASSERT_EQ(view.bands.size(), 1u);
    EXPECT_EQ(view.bands[0].x, 100);
    EXPECT_EQ(view.timers.count(CVViewCore::kRubberBandTimer), 0u);

    view.ZoomToBand(KzRect{200, 150, 100, 50});  // dragged up and left: normalised
    EXPECT_NEAR(view.GetZoom(), 1.485 * 200 * 1.485 / 100, 1e-9);
    EXPECT_FALSE(view.IsFitted());
    const CVScrollBar& bar = view.GetScrollBar(CVViewCore::kHorizontal);
    EXPECT_EQ(bar.Min(), -100);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Page(), 90);
    EXPECT_EQ(bar.Pos(), -67);
    EXPECT_DOUBLE_EQ(view.GetOffsetX(), 67.0);  // snapped to the bar
    // The band's corner is now the window's corner.
    EXPECT_NEAR(view.WindowMap().ToScreenX(100 / 1.485 - 134.68), 0, 2);
}

TEST(CVViewFit, ShortLeftClickDoesNothingAndRightClickOnEmptySpaceRefits)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.ZoomToFit();
    view.OnMouseMove(200, 150);
    view.OnLButtonDown(200, 150);
    view.OnLButtonUp();
    EXPECT_TRUE(view.timers.empty());
    EXPECT_FALSE(view.Fire(CVViewCore::kRubberBandTimer));
    EXPECT_TRUE(view.bands.empty());

    view.ZoomToBand(KzRect{100, 50, 200, 150});
    CVElement* ring = view.GetElementAt(0);
    view.SetHighlight(ring);
    view.OnMouseMove(5, 5);
    view.OnRButtonUp();
    ASSERT_EQ(view.timers.count(CVViewCore::kRefitTimer), 1u);
    EXPECT_EQ(view.timers[CVViewCore::kRefitTimer], 5);
    view.Fire(CVViewCore::kRefitTimer);
    EXPECT_TRUE(view.IsFitted());
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.485);
    EXPECT_TRUE(view.GetHighlightList().empty());
    EXPECT_TRUE(view.timers.empty());
}

TEST(CVViewFit, LeftDragPansAZoomedPictureWithTheScrollBars)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.ZoomToFit();
    view.CenterExtents();
    view.ZoomToBand(KzRect{100, 50, 200, 150});
    const double zoom = view.GetZoom();
    view.OnMouseMove(20, 20);
    view.OnLButtonDown(20, 20);
    EXPECT_TRUE(view.captured);
    EXPECT_EQ(view.GetCursorKind(), CVViewCore::CursorKind::Pan);
    EXPECT_TRUE(view.timers.empty());
    view.OnMouseMove(20 + 45, 20);  // 45 pixels are 10.2 model units
    EXPECT_DOUBLE_EQ(view.GetOffsetX(), 77.0);
    EXPECT_EQ(view.GetScrollBar(CVViewCore::kHorizontal).Pos(), -77);
    // Panning stops at the picture's edge: the bar holds the page inside the range.
    view.OnMouseMove(20 + static_cast<int>(500 * zoom), 20);
    EXPECT_DOUBLE_EQ(view.GetOffsetX(), 100.0);
    view.OnLButtonUp();
    EXPECT_FALSE(view.captured);
    EXPECT_FALSE(view.IsPanning());
}

TEST(CVViewFit, ScrollMessagesMoveByUnitsAndPagesWithinTheRange)
{
    TestVectorView view(400, 300);
    AddRing(view);
    view.ZoomToFit();
    view.CenterExtents();
    view.ZoomToBand(KzRect{100, 50, 200, 150});  // horizontal bar: -100..100, page 90, pos -67
    using Code = CVViewCore::ScrollCode;
    struct Step {
        Code code;
        int track;
        double offset;
    } const steps[] = {
        {Code::LineDown, 0, 66.0},   // the picture moves left: position -66
        {Code::LineUp, 0, 67.0},
        {Code::PageDown, 0, -11.0},  // the last position shows the page ending at 100
        {Code::PageDown, 0, -11.0},
        {Code::PageUp, 0, 79.0},
        {Code::PageUp, 0, 100.0},    // the first position is the range's start
        {Code::ThumbTrack, -40, 40.0},
    };
    for (const Step& s : steps) {
        view.OnScroll(CVViewCore::kHorizontal, s.code, s.track);
        EXPECT_DOUBLE_EQ(view.GetOffsetX(), s.offset) << static_cast<int>(s.code);
    }
}

}  // namespace
