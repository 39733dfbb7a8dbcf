// Which element lies under the mouse: lines, labels and rings, hidden and excluded ones.
#include <gtest/gtest.h>

#include "TestVectorView.h"

namespace {

using kztest::RecordingSurface;
using kztest::TestVectorView;

// At zoom 10 and no offset, window pixel (10x, 10y) is model point (x, y).
TestVectorView& Magnified(TestVectorView& view)
{
    view.SetZoom(10.0);
    view.SetOffsets(0.0, 0.0);
    return view;
}

CVElement PointedLine(double x1, double y1, double x2, double y2)
{
    CVElement e;
    e.m_nType = CVElement::kLine;
    e.m_bNoHitTest = 0;
    e.m_dBoxX1 = x1;
    e.m_dBoxY1 = y1;
    e.m_dBoxX2 = x2;
    e.m_dBoxY2 = y2;
    return e;
}

// The view lays lines out from their polar points; these tests place the ends directly.
void AddPlaced(TestVectorView& view, const CVElement& placed)
{
    CVElement copy = placed;
    view.AddElementCopy(&copy, nullptr);
    CVElement* added = view.GetElementAt(view.GetElementCount() - 1);
    added->m_dBoxX1 = placed.m_dBoxX1;
    added->m_dBoxY1 = placed.m_dBoxY1;
    added->m_dBoxX2 = placed.m_dBoxX2;
    added->m_dBoxY2 = placed.m_dBoxY2;
}

TEST(CVViewHitTest, LevelLineIsHitWithinItsOneUnitBand)
{
    TestVectorView view;
    Magnified(view);
    AddPlaced(view, PointedLine(10, 20, 50, 20));
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {
        {300, 195, true},   // (30, 19.5)
        {300, 209, true},   // (30, 20.9)
        {300, 210, false},  // (30, 21.0)
        {300, 189, false},  // (30, 18.9)
        {500, 200, false},  // (50, 20): the right end is outside
        {100, 200, true},   // (10, 20): the left end is inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.HitTest(c.x, c.y), c.hit ? 0 : -1) << c.x << "," << c.y;
    EXPECT_TRUE(view.HitTest(300, 200) == 0 && view.LastHit());
    view.HitTest(0, 0);
    EXPECT_FALSE(view.LastHit());
}

TEST(CVViewHitTest, SteepAndSlantedLinesAreHitWithinTwoUnits)
{
    TestVectorView view;
    Magnified(view);
    AddPlaced(view, PointedLine(0, 0, 10, 40));  // steep: measured across x
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {
        {50, 200, true},   // (5, 20) on the line
        {60, 200, true},   // (6, 20): 1 unit beside it
        {69, 200, true},   // (6.9, 20)
        {70, 200, false},  // (7, 20): 2 units beside it
        {31, 200, true},   // (3.1, 20)
        {30, 200, false},  // (3, 20): exactly 2 units off
        {110, 200, false}, // (11, 20): outside the box
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.HitTest(c.x, c.y), c.hit ? 0 : -1) << c.x << "," << c.y;
}

TEST(CVViewHitTest, RingIsHitWithinTwoPixelsOnceDrawn)
{
    TestVectorView view;
    CVElement ring = kztest::Circle(10.0);
    ring.m_bNoHitTest = 0;
    view.AddElementCopy(&ring, nullptr);
    Magnified(view);
    EXPECT_EQ(view.HitTest(100, 0), -1);  // its centre is not known before drawing
    RecordingSurface dc;
    view.DrawPicture(dc, KzRect{0, 0, 400, 300}, true);
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {
        {100, 0, true}, {0, 100, true}, {-100, 0, true}, {71, 71, true},
        {102, 0, false}, {98, 0, false}, {101, 0, true}, {99, 0, true},
        {0, 0, false}, {50, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.HitTest(c.x, c.y), c.hit ? 0 : -1) << c.x << "," << c.y;
}

TEST(CVViewHitTest, LabelIsHitInsideItsWholeUnitBox)
{
    TestVectorView view;
    CVElement label = kztest::Label("pq", 90.0, 50.0, -8.0);  // 16 x 8 around (0, 50)
    label.m_bNoHitTest = 0;
    view.AddElementCopy(&label, nullptr);
    const CVElement* e = view.GetElementAt(0);
    EXPECT_NEAR(e->m_dBoxX1, -7.8, 1e-6);
    EXPECT_NEAR(e->m_dBoxY1, 47.0, 1e-6);
    EXPECT_NEAR(e->m_dBoxX2, 7.7, 1e-6);
    EXPECT_NEAR(e->m_dBoxY2, 52.3, 1e-6);
    Magnified(view);
    // The box truncates to x -7..7, y 47..52 (right and bottom edges excluded).
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {
        {0, 500, true}, {-70, 470, true}, {69, 519, true},
        {70, 500, false}, {0, 520, false}, {0, 469, false}, {-80, 500, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.HitTest(c.x, c.y), c.hit ? 0 : -1) << c.x << "," << c.y;
}

TEST(CVViewHitTest, LastMatchWinsAndHiddenOrExcludedElementsAreSkipped)
{
    TestVectorView view;
    EXPECT_EQ(view.HitTest(10, 10), -1);  // empty list
    Magnified(view);
    AddPlaced(view, PointedLine(0, 0, 40, 0));
    AddPlaced(view, PointedLine(0, 0, 40, 0));
    CVElement excluded = PointedLine(0, 0, 40, 0);
    excluded.m_bNoHitTest = 1;
    AddPlaced(view, excluded);
    EXPECT_EQ(view.HitTest(200, 0), 1);

    int shown = 0;  // a bound visibility switch, as the chart view keeps them
    CVPElement hidden;
    static_cast<CVElement&>(hidden) = PointedLine(0, 0, 40, 0);
    hidden.m_pVisible = &shown;
    view.AddElementCopy(&hidden, nullptr);
    CVElement* added = view.GetElementAt(3);
    added->m_dBoxX2 = 40;
    EXPECT_EQ(view.HitTest(200, 0), 1);  // not drawn, so not pointed at
    shown = 1;
    EXPECT_EQ(view.HitTest(200, 0), 3);
}

// A hidden element shows no tooltip and cannot be dragged.
TEST(CVViewHitTest, HiddenLabelGivesNoTooltipAndNoDrag)
{
    TestVectorView view;
    int shown = 0;
    double radius = 50.0;
    CVPElement label(&radius);
    static_cast<CVElement&>(label) = kztest::Label("p", 90.0, 50.0);
    label.m_pRadius1 = &radius;
    label.m_pVisible = &shown;
    label.m_bNoHitTest = 0;
    label.m_strTooltip = "Sonne";
    view.AddElementCopy(&label, nullptr);
    Magnified(view);
    view.OnMouseMove(0, 500);
    EXPECT_EQ(view.tooltip, "");
    view.OnRButtonDown(0, 500);
    EXPECT_FALSE(view.IsDraggingLabel());
    shown = 1;
    view.OnMouseMove(0, 500);
    EXPECT_EQ(view.tooltip, "Sonne");
    EXPECT_EQ(view.status, "Sonne");
    EXPECT_EQ(view.GetCursorKind(), CVViewCore::CursorKind::Pointer);
    view.OnMouseMove(300, 290);
    EXPECT_EQ(view.tooltip, "");
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.GetCursorKind(), CVViewCore::CursorKind::Arrow);
}

}  // namespace
