// Vector elements: defaults, polar points, and properties read through bindings.
#include <gtest/gtest.h>

#include "CVPElement.h"

namespace {

TEST(CVElement, FreshElementIsAHollowVisibleBlackOnWhiteLeftOut)
{
    const CVElement e;
    EXPECT_EQ(e.m_nType, 0);
    EXPECT_TRUE(e.IsHollow());
    EXPECT_TRUE(e.IsVisible());
    EXPECT_TRUE(e.m_bNoHitTest);
    EXPECT_EQ(e.GetPenColor(), 0x000000u);
    EXPECT_EQ(e.GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(e.GetPenWidth(), 1);
    EXPECT_EQ(e.GetLineStyle(), 0);
    EXPECT_DOUBLE_EQ(e.GetFontHeight(), 12.0);
    EXPECT_DOUBLE_EQ(e.GetDragMin(), 0.0);
    // Without bindings or margins the drag range runs from 0 to 1e12, in practice no upper limit.
    EXPECT_DOUBLE_EQ(e.GetDragMax(), 1e12);
    EXPECT_EQ(e.m_nAlign, 0x14);
    EXPECT_EQ(e.m_pData, nullptr);
}

// 0 degrees points to nine o'clock, angles grow counter-clockwise on a y-down screen.
TEST(CVElement, PolarPointsLieCounterClockwiseFromTheLeft)
{
    struct Case {
        double angle, radius, x, y;
    } const cases[] = {
        {0.0, 10.0, -10.0, 0.0},
        {90.0, 10.0, 0.0, 10.0},    // below the centre
        {180.0, 10.0, 10.0, 0.0},
        {270.0, 10.0, 0.0, -10.0},  // above the centre
        {45.0, 2.0, -1.41421356, 1.41421356},
    };
    // The table fits x = -r·cos(a), y = r·sin(a): 45 degrees at radius 2 gives -1.414 and 1.414.
    for (const Case& c : cases) {
        double x = 0.0, y = 0.0;
        CVElement::PolarToModel(c.angle, c.radius, x, y);
        // Sine and cosine of right angles are not exactly 0 in floating point, hence a tolerance
        // instead of equality.
        EXPECT_NEAR(x, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-6) << c.angle;
    }
}

TEST(CVPElement, BoundRadiusIsWrittenAndReadThroughTheStorage)
{
    double radius = 20.0;
    CVPElement e(&radius);
    // The angle has no binding here and lands in the element's own field; the radius goes through
    // the pointer, leaving m_dRadius1 at 0.
    e.SetPoint1(30.0, 50.0);
    EXPECT_DOUBLE_EQ(radius, 50.0);
    EXPECT_DOUBLE_EQ(e.m_dRadius1, 0.0);
    EXPECT_DOUBLE_EQ(e.m_dAngle1, 30.0);
    radius = 61.5;  // a designer change
    EXPECT_DOUBLE_EQ(e.GetRadius1(), 61.5);
}

TEST(CVPElement, CircleRadiusGoesToTheOwnFieldEvenWhenRadius2IsBound)
{
    double bound = 32.0;
    CVPElement e;
    e.m_pRadius2 = &bound;
    // This setter bypasses the binding while GetRadius2 prefers it, so 80 stays invisible to the
    // getter as long as m_pRadius2 is set.
    e.SetCircleRadius(80.0);
    EXPECT_DOUBLE_EQ(e.m_dRadius2, 80.0);
    EXPECT_DOUBLE_EQ(e.GetRadius2(), 32.0);
    e.SetRadius2(40.0);
    EXPECT_DOUBLE_EQ(bound, 40.0);
}

TEST(CVPElement, DragRangeIsOrderedWhereThePlainElementIsNot)
{
    double min = 80.0, max = 60.0;
    CVPElement bound;
    bound.m_pDragMin = &min;
    bound.m_pDragMax = &max;
    bound.m_dLowerMargin = bound.m_dUpperMargin = -2.0;
    // The limits arrive reversed. Taking the margin of -2 off the lower and adding it to the upper
    // gives 80 + 2 = 82 and 60 - 2 = 58; the bound element then answers the smaller as the
    // minimum, the plain one below returns them as they come.
    EXPECT_DOUBLE_EQ(bound.GetDragMin(), 58.0);
    EXPECT_DOUBLE_EQ(bound.GetDragMax(), 82.0);

    CVElement plain;
    plain.m_dDragMin = 80.0;
    plain.m_dDragMax = 60.0;
    plain.m_dLowerMargin = plain.m_dUpperMargin = -2.0;
    EXPECT_DOUBLE_EQ(plain.GetDragMin(), 82.0);
    EXPECT_DOUBLE_EQ(plain.GetDragMax(), 58.0);
}

TEST(CVPElement, EveryBindingReadsAndWritesItsStorage)
{
    COLORREF pen = 0xFF, fill = 0x8000;
    int hollow = 0, visible = 0, style = 3, width = 2;
    double fontHeight = -9.5;
    // The null first argument leaves the radius unbound; only the two colours are bound by the
    // constructor.
    CVPElement e(nullptr, &pen, &fill);
    e.m_pHollow = &hollow;
    e.m_pVisible = &visible;
    e.m_pLineStyle = &style;
    e.m_pPenWidth = &width;
    e.m_pFontHeight = &fontHeight;
    EXPECT_EQ(e.GetPenColor(), 0xFFu);
    EXPECT_EQ(e.GetFillColor(), 0x8000u);
    EXPECT_FALSE(e.IsHollow());
    EXPECT_FALSE(e.IsVisible());
    EXPECT_EQ(e.GetLineStyle(), 3);
    EXPECT_EQ(e.GetPenWidth(), 2);
    EXPECT_DOUBLE_EQ(e.GetFontHeight(), -9.5);
    e.SetPenColor(0x123456);
    e.SetFillColor(0x654321);
    EXPECT_EQ(pen, 0x123456u);
    EXPECT_EQ(fill, 0x654321u);
    // The element's own pen colour keeps its default, since the setter wrote to the bound variable
    // instead.
    EXPECT_EQ(e.m_crPen, 0u);
    visible = 1;
    EXPECT_TRUE(e.IsVisible());
}

// The view keeps heap copies; a copy of a bound element must stay bound.
TEST(CVPElement, CopyStaysBoundToTheSameStorage)
{
    double radius = 57.0;
    COLORREF colour = 0xFF;
    CVPElement original(&radius, &colour);
    original.m_strText = "p";
    // Cloning goes through the base pointer type, so the result must still be a CVPElement or its
    // bindings would be lost.
    const std::unique_ptr<CVElement> copy = original.Clone();
    ASSERT_NE(dynamic_cast<CVPElement*>(copy.get()), nullptr);
    // Original and copy share one variable, which therefore has to outlive both.
    copy->SetRadius1(40.0);
    EXPECT_DOUBLE_EQ(radius, 40.0);
    colour = 0xFF0000;
    EXPECT_EQ(copy->GetPenColor(), 0xFF0000u);
    EXPECT_EQ(copy->m_strText, "p");

    const CVElement plain;
    EXPECT_EQ(dynamic_cast<CVPElement*>(plain.Clone().get()), nullptr);
}

}  // namespace
