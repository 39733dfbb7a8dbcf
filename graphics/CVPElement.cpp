/*
 * Lets an element's properties live in storage kept elsewhere: Read and Write use the bound
 * pointer if there is one and the element's own field otherwise. Values are fetched at each call,
 * so a change in the storage shows without touching the element. The element does not own that
 * storage, which must outlive it and its clones.
 */
#include "CVPElement.h"

#include <algorithm>

namespace {

template <typename T>
T Read(const T* bound, T own)
{
    return bound ? *bound : own;
}

template <typename T>
void Write(T* bound, T& own, T value)
{
    // A bound write leaves the own field stale and reaches every element bound to the same
    // storage.
    if (bound)
        *bound = value;
    else
        own = value;
}

}  // namespace

CVPElement::CVPElement(double* radius1, COLORREF* penColor, COLORREF* fillColor)
    : m_pPenColor(penColor), m_pFillColor(fillColor), m_pRadius1(radius1)
{
}

// Copies the pointers, not what they point to; the base version would slice the bindings off.
std::unique_ptr<CVElement> CVPElement::Clone() const { return std::make_unique<CVPElement>(*this); }

int CVPElement::IsHollow() const { return Read(m_pHollow, m_bHollow); }
COLORREF CVPElement::GetPenColor() const { return Read(m_pPenColor, m_crPen); }
COLORREF CVPElement::GetFillColor() const { return Read(m_pFillColor, m_crFill); }
void CVPElement::SetFillColor(COLORREF colour) { Write(m_pFillColor, m_crFill, colour); }
void CVPElement::SetPenColor(COLORREF colour) { Write(m_pPenColor, m_crPen, colour); }
void CVPElement::SetRadius1(double radius) { Write(m_pRadius1, m_dRadius1, radius); }
double CVPElement::GetRadius1() const { return Read(m_pRadius1, m_dRadius1); }
double CVPElement::GetRadius2() const { return Read(m_pRadius2, m_dRadius2); }
void CVPElement::SetRadius2(double radius) { Write(m_pRadius2, m_dRadius2, radius); }
int CVPElement::IsVisible() const { return Read(m_pVisible, m_bVisible); }
int CVPElement::GetLineStyle() const { return Read(m_pLineStyle, m_nLineStyle); }
int CVPElement::GetPenWidth() const { return Read(m_pPenWidth, m_nPenWidth); }
double CVPElement::GetFontHeight() const { return Read(m_pFontHeight, m_dFontHeight); }

void CVPElement::SetPoint1(double angle, double radius)
{
    m_dAngle1 = angle;
    SetRadius1(radius);
}

void CVPElement::SetPoint2(double angle, double radius)
{
    SetAngle2(angle);
    SetRadius2(radius);
}

void CVPElement::SetCircleRadius(double radius)
{
    // Fills the own field only, so a circle bound through m_pRadius2 keeps showing its storage's
    // radius.
    m_dRadius2 = radius;
    m_dAngle2 = 0.0;
}

// Bound limits may come from two layout radii whose order depends on where the houses
// lie, and margins may be negative, so the ends are sorted here.
double CVPElement::RangeEndLow() const { return Read(m_pDragMin, m_dDragMin) - m_dLowerMargin; }
double CVPElement::RangeEndHigh() const { return Read(m_pDragMax, m_dDragMax) + m_dUpperMargin; }
// Bounds of 100 and 80 with margins of 5 give ends of 95 and 85, returned as 85 to 95.
double CVPElement::GetDragMin() const { return std::min(RangeEndLow(), RangeEndHigh()); }
double CVPElement::GetDragMax() const { return std::max(RangeEndLow(), RangeEndHigh()); }
