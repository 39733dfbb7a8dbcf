/*
 * Stores an element's polar points and turns polar positions and alignment bits into model
 * coordinates. SetPoints goes through the virtual SetPoint1 and SetPoint2, so a derived class that
 * redirects those also redirects it.
 */
#include "CVElement.h"

#include <cmath>

std::unique_ptr<CVElement> CVElement::Clone() const { return std::make_unique<CVElement>(*this); }

void CVElement::SetPoint1(double angle, double radius)
{
    m_dAngle1 = angle;
    m_dRadius1 = radius;
}

void CVElement::SetPoint2(double angle, double radius)
{
    m_dAngle2 = angle;
    m_dRadius2 = radius;
}

void CVElement::SetPoints(double angle1, double radius1, double angle2, double radius2)
{
    SetPoint1(angle1, radius1);
    SetPoint2(angle2, radius2);
}

void CVElement::SetCircleRadius(double radius)
{
    m_dRadius2 = radius;
    m_dAngle2 = 0.0;
}

void CVElement::PolarToModel(double angle, double radius, double& x, double& y)
{
    // With radius 10, angle 0 gives (-10, 0) and angle 90 about (0, 10), which is below the centre
    // on screen.
    x = -radius * std::cos(angle * kDegreeToRadian);
    y = radius * std::sin(angle * kDegreeToRadian);
}

void CVElement::AlignToCorner(int align, double width, double height, double& x, double& y)
{
    if (align & kAlignCentre)
        x -= width / 2.0;
    else if ((align & kAlignRight) && !(align & kAlignLeft))
        x -= width;
    if (align & kAlignMiddle)
        y -= height / 2.0;
    else if ((align & kAlignBottom) && !(align & kAlignTop))
        y -= height;
}
