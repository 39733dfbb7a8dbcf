// Labels: layout by alignment, movable labels kept clear of each other, radial dragging,
// and designed radii that survive a rebuild.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "TestVectorView.h"

namespace {

using kztest::TestVectorView;

// Zoom 1 with the model origin at the window's middle (200, 150).
void Centre(TestVectorView& view)
{
    view.SetZoom(1.0);
    view.SetOffsets(200.0, 150.0);
}

KzPoint WindowPoint(double angle, double radius)
{
    double x = 0.0, y = 0.0;
    CVElement::PolarToModel(angle, radius, x, y);
    return {static_cast<int>(std::lround(x + 200.0)), static_cast<int>(std::lround(y + 150.0))};
}

// A movable glyph as the builders make it: radius bound to a layout field.
CVPElement Glyph(double angle, double* radius, const std::string& text = "p")
{
    CVPElement glyph(radius);
    static_cast<CVElement&>(glyph) = kztest::Label(text, angle, *radius);
    glyph.m_bNoHitTest = 0;
    return glyph;
}

TEST(CVViewLabel, BoxFollowsTheAlignmentBits)
{
    struct Case {
        int align;
        double dx, dy;  // text corner from the anchor; the text is 20 x 10
    } const cases[] = {
        {0x14, -10, -5}, {0x01 | 0x08, 0, 0}, {0x02 | 0x20, -20, -10}, {0x03, 0, 0},
        {0x06, -10, 0},  {0x28, 0, 0},        {0x30, 0, -5},           {0x00, 0, 0},
    };
    for (const Case& c : cases) {
        TestVectorView view;
        CVElement label = kztest::Label("ab", 0.0, 100.0, -10.0);
        label.m_nAlign = c.align;
        view.AddElementCopy(&label, nullptr);
        const CVElement& e = *view.GetElementAt(0);
        EXPECT_NEAR(e.m_dBoxX1, -100 + c.dx + 0.2, 1e-9) << std::hex << c.align;
        EXPECT_NEAR(e.m_dBoxY1, c.dy + 1.0, 1e-9) << std::hex << c.align;
        EXPECT_NEAR(e.m_dBoxX2, -100 + c.dx + 20 - 0.3, 1e-9) << std::hex << c.align;
        EXPECT_NEAR(e.m_dBoxY2, c.dy + 10 - 1.7, 1e-9) << std::hex << c.align;
    }
}

// Two glyphs 5 degrees apart on one radius: the one being added gives way, one unit at
// a time, until its text cell (8 x 8, judged unrounded) keeps half a unit from the
// other's. By hand: the first cell ends at x = -46, the added one starts at -r cos 5 - 4,
// clear once r cos 5 <= 41.5, first at r = 41.
TEST(CVViewLabel, OverlappingMovableLabelOfEqualRadiusMovesInward)
{
    TestVectorView view;
    double radii[2] = {50.0, 50.0};
    CVPElement first = Glyph(0.0, &radii[0]);
    view.AddElementCopy(&first, &radii);
    CVPElement second = Glyph(5.0, &radii[1]);
    view.AddElementCopy(&second, &radii);
    EXPECT_DOUBLE_EQ(radii[0], 50.0);
    EXPECT_DOUBLE_EQ(radii[1], 41.0);
    const CVElement& moved = *view.GetElementAt(1);
    EXPECT_DOUBLE_EQ(moved.m_dRestRadius, 50.0);
    EXPECT_DOUBLE_EQ(moved.GetRadius1(), 41.0);

    // Without data a label is not movable and overlaps freely.
    TestVectorView still;
    double r[2] = {50.0, 50.0};
    CVPElement a = Glyph(0.0, &r[0]), b = Glyph(5.0, &r[1]);
    still.AddElementCopy(&a, nullptr);
    still.AddElementCopy(&b, nullptr);
    EXPECT_DOUBLE_EQ(r[1], 50.0);
}

TEST(CVViewLabel, OuterLabelPushesTheInnerOneThatWasThereFirst)
{
    TestVectorView view;
    double radii[2] = {48.0, 50.0};
    CVPElement inner = Glyph(0.0, &radii[0]);
    view.AddElementCopy(&inner, &radii);
    CVPElement outer = Glyph(5.0, &radii[1]);
    view.AddElementCopy(&outer, &radii);
    EXPECT_DOUBLE_EQ(radii[1], 50.0);
    EXPECT_LT(radii[0], 48.0);
    EXPECT_DOUBLE_EQ(view.GetElementAt(0)->m_dRestRadius, 48.0);
}

// The whole text cells (the box is 0.2, 1, 0.3 and 1.7 units tighter), unrounded, as
// overlaps are judged.
bool Apart(const CVElement& a, const CVElement& b)
{
    return a.m_dBoxX2 + 0.3 <= b.m_dBoxX1 - 0.2 || b.m_dBoxX2 + 0.3 <= a.m_dBoxX1 - 0.2 ||
           a.m_dBoxY2 + 1.7 <= b.m_dBoxY1 - 1.0 || b.m_dBoxY2 + 1.7 <= a.m_dBoxY1 - 1.0;
}

// A label pushed aside is pushed until it is clear, not one step: the label being added
// is not in the list yet, so the pushed one's own round of checks cannot see it.
TEST(CVViewLabel, APushedLabelEndsClearOfThePusher)
{
    for (double innerRadius : {49.0, 48.0, 45.0}) {
        TestVectorView view;
        double radii[2] = {innerRadius, 50.0};
        CVPElement inner = Glyph(0.0, &radii[0]);
        view.AddElementCopy(&inner, &radii);
        CVPElement outer = Glyph(3.0, &radii[1]);
        view.AddElementCopy(&outer, &radii);
        EXPECT_DOUBLE_EQ(radii[1], 50.0) << innerRadius;
        EXPECT_LT(radii[0], innerRadius);
        EXPECT_TRUE(Apart(*view.GetElementAt(0), *view.GetElementAt(1))) << innerRadius;
    }
}

// Fixed labels (sign glyphs, house numbers) do not move, but the movable glyphs give way
// to them inward, whichever came first; two fixed labels stay as designed, and a label
// not shown keeps nothing off its place.
TEST(CVViewLabel, MovableLabelsGiveWayToShownFixedLabels)
{
    struct Case {
        const char* what;
        bool fixedFirst;
        int fixedShown;
        bool secondMovable;
        bool moves;
    } const cases[] = {
        {"house number first", true, 1, true, true},
        {"house number after the glyph", false, 1, true, true},
        {"hidden house number", true, 0, true, false},
        {"hidden house number after the glyph", false, 0, true, false},
        {"two fixed labels", true, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestVectorView view;
        double glyphRadius = 44.0, numberRadius = 40.0;
        int shown = c.fixedShown;
        CVPElement number(&numberRadius);
        static_cast<CVElement&>(number) = kztest::Label("12", 2.0, 40.0, -4.0);
        number.m_bNoHitTest = 0;
        number.m_pVisible = &shown;
        CVPElement glyph = Glyph(0.0, &glyphRadius, "pK");
        void* data = c.secondMovable ? &glyphRadius : nullptr;
        if (c.fixedFirst) {
            view.AddElementCopy(&number, nullptr);
            view.AddElementCopy(&glyph, data);
        } else {
            view.AddElementCopy(&glyph, data);
            view.AddElementCopy(&number, nullptr);
        }
        EXPECT_DOUBLE_EQ(numberRadius, 40.0);
        if (c.moves) {
            EXPECT_LT(glyphRadius, 44.0);
            EXPECT_TRUE(Apart(*view.GetElementAt(0), *view.GetElementAt(1)));
        } else {
            EXPECT_DOUBLE_EQ(glyphRadius, 44.0);
        }
    }
}

// A fixed ring moved after the build (the designer binds the sign glyphs to the layout)
// pushes the glyphs it now meets at the next layout, to where a fresh build puts them;
// taking the picture down gives the glyph its radius back.
TEST(CVViewLabel, AFixedRingMovedOntoGlyphsPushesThemAsAFreshBuildWould)
{
    auto build = [](TestVectorView& view, double* signRadius, double* glyphRadius) {
        CVPElement sign(signRadius);
        static_cast<CVElement&>(sign) = kztest::Label("Q", 3.0, *signRadius, -10.0);
        sign.m_bNoHitTest = 0;
        view.AddElementCopy(&sign, nullptr);
        CVPElement glyph = Glyph(0.0, glyphRadius, "pK");
        view.AddElementCopy(&glyph, glyphRadius);
    };
    double freshSign = 60.0, freshGlyph = 57.0;
    TestVectorView fresh;
    build(fresh, &freshSign, &freshGlyph);
    ASSERT_LT(freshGlyph, 57.0);

    double signRadius = 76.0, glyphRadius = 57.0;
    TestVectorView view;
    build(view, &signRadius, &glyphRadius);
    ASSERT_DOUBLE_EQ(glyphRadius, 57.0);
    signRadius = 60.0;
    view.RecalcAllElements();
    EXPECT_DOUBLE_EQ(signRadius, 60.0);
    EXPECT_DOUBLE_EQ(glyphRadius, freshGlyph);
    EXPECT_TRUE(Apart(*view.GetElementAt(0), *view.GetElementAt(1)));
    view.RemoveAllElements();
    EXPECT_DOUBLE_EQ(glyphRadius, 57.0);
}

// Pushing has its limits: labels bound to one radius cannot be parted by it, and no
// label is pushed past the centre.
TEST(CVViewLabel, PushingStopsWhereItCannotHelp)
{
    TestVectorView view;
    double shared = 57.0;
    CVPElement first = Glyph(30.0, &shared), second = Glyph(30.5, &shared);
    view.AddElementCopy(&first, &shared);
    view.AddElementCopy(&second, &shared);
    EXPECT_DOUBLE_EQ(shared, 57.0);

    TestVectorView crowded;
    CVElement a = kztest::Label("p", 0.0, 3.0), b = kztest::Label("q", 0.0, 3.0);
    a.m_bNoHitTest = b.m_bNoHitTest = 0;
    crowded.AddElementCopy(&a, &crowded);
    crowded.AddElementCopy(&b, &crowded);
    EXPECT_DOUBLE_EQ(crowded.GetElementAt(0)->GetRadius1(), 3.0);
    EXPECT_DOUBLE_EQ(crowded.GetElementAt(1)->GetRadius1(), 0.0);
}

// A pushed glyph lowers the layout field it is bound to. Taking the picture down gives
// the field its designed value back, so every build starts from the same radii.
TEST(CVViewLabel, RebuildsStartFromTheDesignedRadii)
{
    TestVectorView view;
    double radii[2] = {50.0, 50.0};
    for (int build = 0; build < 3; ++build) {
        CVPElement first = Glyph(0.0, &radii[0]);
        view.AddElementCopy(&first, &radii);
        CVPElement second = Glyph(5.0, &radii[1]);
        view.AddElementCopy(&second, &radii);
        EXPECT_DOUBLE_EQ(radii[1], 41.0) << "build " << build;
        EXPECT_DOUBLE_EQ(view.GetElementAt(1)->m_dRestRadius, 50.0) << "build " << build;
        view.RemoveAllElements();
        EXPECT_DOUBLE_EQ(radii[1], 50.0) << "build " << build;
    }

    // Two glyphs bound to one field (the two axes): the earliest value comes back.
    double shared = 92.0, other = 92.0;
    CVPElement blocker = Glyph(0.0, &other);
    view.AddElementCopy(&blocker, &shared);
    CVPElement asc = Glyph(2.0, &shared);
    view.AddElementCopy(&asc, &shared);
    CVPElement mc = Glyph(200.0, &shared);
    view.AddElementCopy(&mc, &shared);
    ASSERT_LT(shared, 92.0);
    view.RemoveAllElements();
    EXPECT_DOUBLE_EQ(shared, 92.0);

    // A value the designer set in the meantime is kept.
    CVPElement again1 = Glyph(0.0, &radii[0]);
    view.AddElementCopy(&again1, &radii);
    CVPElement again2 = Glyph(5.0, &radii[1]);
    view.AddElementCopy(&again2, &radii);
    radii[1] = 70.0;
    view.RemoveAllElements();
    EXPECT_DOUBLE_EQ(radii[1], 70.0);
}

// Taking out only the glyphs (a new moment of the chart) gives their fields the designed
// values back as taking down the whole picture does; what stays keeps its order and its
// highlight, and nothing taken out stays highlighted.
TEST(CVViewLabel, TakingOutSomeElementsGivesTheirRadiiBack)
{
    TestVectorView view;
    double radii[2] = {50.0, 50.0}, shared = 92.0, other = 92.0;
    CVElement ring = kztest::Circle(60.0);
    view.AddElementCopy(&ring, nullptr);
    CVPElement first = Glyph(0.0, &radii[0]);
    view.AddElementCopy(&first, &radii);
    CVPElement second = Glyph(5.0, &radii[1]);
    view.AddElementCopy(&second, &radii);
    CVElement tick = kztest::Line(5.0, 60.0, 5.0, 55.0);
    view.AddElementCopy(&tick, nullptr);
    CVPElement blocker = Glyph(0.0, &other);
    view.AddElementCopy(&blocker, &shared);
    CVPElement asc = Glyph(2.0, &shared);
    view.AddElementCopy(&asc, &shared);
    CVPElement mc = Glyph(200.0, &shared);
    view.AddElementCopy(&mc, &shared);
    ASSERT_DOUBLE_EQ(radii[1], 41.0);
    ASSERT_LT(shared, 92.0);
    CVElement* keptRing = view.GetElementAt(0);
    CVElement* keptBlocker = view.GetElementAt(4);
    view.SetHighlight(view.GetElementAt(2));
    view.AddHighlight(keptRing);

    view.RemoveElementsIf([&](const CVElement& e) { return &e != keptRing && &e != keptBlocker; });

    ASSERT_EQ(view.GetElementCount(), 2);
    EXPECT_EQ(view.GetElementAt(0), keptRing);
    EXPECT_EQ(view.GetElementAt(1), keptBlocker);
    EXPECT_EQ(view.GetHighlightList(), std::vector<CVElement*>{keptRing});
    EXPECT_DOUBLE_EQ(radii[1], 50.0);
    EXPECT_DOUBLE_EQ(shared, 92.0);
}

// The twelve sign glyphs share one radius: dragging one drags all of them, and the
// dropped radius becomes their rest radius.
TEST(CVViewLabel, DraggingOneSignGlyphMovesAllTwelve)
{
    TestVectorView view;
    Centre(view);
    double signRadius = 76.6, aspectCircle = 32.0;
    for (int k = 0; k < 12; ++k) {
        CVPElement* sign = new CVPElement(&signRadius);
        static_cast<CVElement&>(*sign) = kztest::Label(std::string(1, char('P' + k)), 15.0 + 30 * k, 76.6);
        sign->m_bNoHitTest = 0;
        sign->m_pDragMin = &aspectCircle;
        view.AddElement(sign, nullptr);
    }
    Centre(view);
    const KzPoint at = WindowPoint(15.0, 76.6);
    view.OnMouseMove(at.x, at.y);
    ASSERT_TRUE(view.LastHit());
    view.OnRButtonDown(at.x, at.y);
    ASSERT_TRUE(view.IsDraggingLabel());
    EXPECT_TRUE(view.captured);
    const KzPoint to = WindowPoint(15.0, 60.0);
    view.OnMouseMove(to.x, to.y);
    EXPECT_NEAR(signRadius, 60.0, 0.7);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(view.GetElementAt(k)->GetRadius1(), signRadius);
    ASSERT_FALSE(view.moved.empty());
    EXPECT_EQ(view.moved.back(), view.GetElementAt(0));

    const KzPoint inside = WindowPoint(15.0, 10.0);
    view.OnMouseMove(inside.x, inside.y);
    EXPECT_DOUBLE_EQ(signRadius, 32.0);  // not inside the aspect circle
    view.OnMouseMove(to.x, to.y);
    view.OnRButtonUp();
    EXPECT_FALSE(view.IsDraggingLabel());
    EXPECT_FALSE(view.captured);
    EXPECT_FALSE(view.GetElementAt(0)->m_bDragging);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(view.GetElementAt(k)->m_dRestRadius, signRadius) << k;
    EXPECT_EQ(view.timers.count(CVViewCore::kRefitTimer), 1u);  // the view was fitted
}

TEST(CVViewLabel, DragStopsAtTheDragMaximumAndALabelAtTheCentreStays)
{
    TestVectorView view;
    Centre(view);
    CVElement label = kztest::Label("p", 0.0, 50.0);
    label.m_bNoHitTest = 0;
    label.m_dDragMax = 90.0;
    view.AddElementCopy(&label, nullptr);
    CVElement centre = kztest::Label("x", 0.0, 0.0);
    centre.m_bNoHitTest = 0;
    view.AddElementCopy(&centre, nullptr);
    Centre(view);

    const KzPoint at = WindowPoint(0.0, 50.0);
    view.OnMouseMove(at.x, at.y);
    view.OnRButtonDown(at.x, at.y);
    const KzPoint far = WindowPoint(0.0, 150.0);
    view.OnMouseMove(far.x, far.y);
    EXPECT_DOUBLE_EQ(view.GetElementAt(0)->GetRadius1(), 90.0);
    view.OnRButtonUp();

    view.OnMouseMove(200, 150);
    view.OnRButtonDown(200, 150);
    ASSERT_TRUE(view.IsDraggingLabel());
    view.OnMouseMove(far.x, far.y);
    EXPECT_DOUBLE_EQ(view.GetElementAt(1)->GetRadius1(), 0.0);
    view.OnRButtonUp();
}

// After a drop, labels pushed aside earlier start again from their rest radius.
TEST(CVViewLabel, DropReappliesRestRadiiBeforeResolvingOverlaps)
{
    TestVectorView view;
    double radii[2] = {50.0, 50.0};
    CVPElement first = Glyph(0.0, &radii[0]);
    view.AddElementCopy(&first, &radii);
    CVPElement second = Glyph(5.0, &radii[1]);
    view.AddElementCopy(&second, &radii);
    ASSERT_DOUBLE_EQ(radii[1], 41.0);
    view.SetFitted(FALSE);
    Centre(view);

    const KzPoint at = WindowPoint(0.0, 50.0);
    view.OnMouseMove(at.x, at.y);
    view.OnRButtonDown(at.x, at.y);
    ASSERT_EQ(view.GetElementAt(0)->m_nType, CVElement::kLabel);
    const KzPoint out = WindowPoint(0.0, 70.0);
    view.OnMouseMove(out.x, out.y);
    view.OnRButtonUp();
    EXPECT_NEAR(radii[0], 70.0, 0.7);
    EXPECT_DOUBLE_EQ(radii[1], 50.0);  // back at rest, nothing in its way now
    EXPECT_TRUE(view.timers.empty());  // a zoomed view is not refitted
}

}  // namespace
