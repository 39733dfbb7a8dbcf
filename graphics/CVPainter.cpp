/*
 * Turns one element at a time into calls on a drawing surface. Polar points become model
 * coordinates, cached in the element, and the screen map turns those into device pixels. Lines and
 * circles refresh that cache before reading it, while labels compute their anchor afresh. The ink
 * settles the colours, and pen widths are scaled on the way out.
 */
#include "CVPainter.h"

#include "CVElement.h"
#include "DrawStyledLine.h"

// The surface is held by reference and must outlive the painter. The map is a copy, so a later
// zoom or offset change needs a new painter.
CVPainter::CVPainter(CDrawSurface& dc, const CVScreenMap& map, int penMultiplier, COLORREF paper,
                     ChartInk ink)
    : m_dc(dc), m_map(map), m_nPenMultiplier(penMultiplier), m_crPaper(paper), m_ink(ink),
      m_nDevice(DeviceFactor(dc))
{
}

bool CVPainter::KeepsColours() const { return m_ink != ChartInk::PrintBlackWhite; }

COLORREF CVPainter::InkColour(const CVElement& e) const
{
    return KeepsColours() ? e.GetPenColor() : 0x000000;
}

// Only the radii are compared, because bound ones can change without the element being told. Code
// that changes an angle has to clear m_bGeometryCached for the new position to be drawn.
void CVPainter::EnsureLineGeometry(CVElement& e)
{
    const double r1 = e.GetRadius1(), r2 = e.GetRadius2();
    if (e.m_bGeometryCached && r1 == e.m_dCachedRadius1 && r2 == e.m_dCachedRadius2)
        return;
    CVElement::PolarToModel(e.m_dAngle1, r1, e.m_dCachedX1, e.m_dCachedY1);
    CVElement::PolarToModel(e.m_dAngle2, r2, e.m_dCachedX2, e.m_dCachedY2);
    e.m_dCachedRadius1 = r1;
    e.m_dCachedRadius2 = r2;
    e.m_bGeometryCached = 1;
}

// The centre depends on radius 1 as well, so a moved centre is not drawn from a stale
// cache.
void CVPainter::EnsureCircleCentre(CVElement& e)
{
    const double r1 = e.GetRadius1();
    if (e.m_bGeometryCached && r1 == e.m_dCachedRadius1)
        return;
    CVElement::PolarToModel(e.m_dAngle1, r1, e.m_dCachedX1, e.m_dCachedY1);
    e.m_dCachedRadius1 = r1;
    e.m_bGeometryCached = 1;
}

void CVPainter::DrawLine(CVElement& e, double from, double to)
{
    EnsureLineGeometry(e);
    const int style = e.GetLineStyle();
    // Styles 0 and 1 both give pattern 0; style 3 gives pattern 2.
    const int pattern = style > 0 ? style - 1 : 0;
    // The whole line's ends are taken as they are, not recomputed with rounding.
    auto at = [](double t, double a, double b) { return t <= 0.0 ? a : t >= 1.0 ? b : a + (b - a) * t; };
    DrawStyledLine(&m_dc, m_map.ToScreenX(at(from, e.m_dCachedX1, e.m_dCachedX2)),
                   m_map.ToScreenY(at(from, e.m_dCachedY1, e.m_dCachedY2)),
                   m_map.ToScreenX(at(to, e.m_dCachedX1, e.m_dCachedX2)),
                   m_map.ToScreenY(at(to, e.m_dCachedY1, e.m_dCachedY2)), pattern,
                   e.GetPenWidth() * m_nPenMultiplier, InkColour(e));
}

// Reads the cached centre, so EnsureCircleCentre must run first. With centre x 10, radius 4, zoom
// 2 and no offset or origin, the box runs from 12 to 28.
KzRect CVPainter::CircleBox(const CVElement& e) const
{
    const double r = e.GetRadius2();
    return {m_map.ToScreenX(e.m_dCachedX1 - r), m_map.ToScreenY(e.m_dCachedY1 - r),
            m_map.ToScreenX(e.m_dCachedX1 + r), m_map.ToScreenY(e.m_dCachedY1 + r)};
}

void CVPainter::DrawCircle(CVElement& e)
{
    EnsureCircleCentre(e);
    const COLORREF fill = e.GetFillColor();
    const bool filled = !e.IsHollow() && KeepsColours();
    m_dc.DrawEllipse(CircleBox(e), InkColour(e), e.GetPenWidth() * m_nDevice * m_nPenMultiplier,
                     filled ? &fill : nullptr);
}

void CVPainter::DrawCentreCircle(CVElement& e)
{
    EnsureCircleCentre(e);
    // Unlike DrawCircle, this passes a fill in every case, so the disc covers what was drawn
    // before it. White remains for a disc that is not hollow in black and white.
    COLORREF fill = 0xFFFFFF;
    if (e.IsHollow())
        fill = m_crPaper;
    else if (KeepsColours())
        fill = e.GetFillColor();
    m_dc.DrawEllipse(CircleBox(e), InkColour(e),
                     e.GetPenWidth() * m_nDevice * m_nPenMultiplier, &fill);
}

void CVPainter::DrawLabel(CVElement& e)
{
    LogFont font = e.m_font;
    // The height is truncated: 12 at zoom 0.08 is 0.96 and becomes 0.
    font.height = static_cast<int>(e.GetFontHeight() * m_map.zoom);
    // A label scaled below one pixel shows nothing; a height of 0 would ask the device
    // for its default size instead.
    if (font.height == 0 || e.m_strText.empty())
        return;
    const KzSize size = m_dc.GetTextExtent(font, e.m_strText);
    double x1 = 0.0, y1 = 0.0;
    CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x1, y1);
    // ToScreenX is not used here because the alignment needs the unrounded pixel position. The
    // text size is already in pixels, measured with the scaled font; truncation and origin follow
    // afterwards.
    double x = (x1 + m_map.offsetX) * m_map.zoom;
    double y = (y1 + m_map.offsetY) * m_map.zoom;
    CVElement::AlignToCorner(e.m_nAlign, size.cx, size.cy, x, y);
    m_dc.DrawText(font, e.m_strText, static_cast<int>(x) + m_map.originX,
                  static_cast<int>(y) + m_map.originY, InkColour(e));
}
