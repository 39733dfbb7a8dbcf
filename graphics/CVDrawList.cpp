/*
 * Records drawing calls as values instead of painting them, and DrawOnto replays them in order on
 * another surface. The recorders start from Shape, which leaves unused fields at their defaults,
 * so two lists can be compared field by field. Text is measured on the target at once, because the
 * caller needs the size while it is still recording.
 */
#include "CVDrawList.h"

#include <utility>

CVDrawList::Call CVDrawList::Shape(Kind kind, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    Call call;
    call.kind = kind;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.colour = colour;
    call.width = width;
    return call;
}

void CVDrawList::FillRect(const KzRect& rect, COLORREF colour)
{
    m_calls.push_back(Shape(Kind::Fill, rect.left, rect.top, rect.right, rect.bottom, colour, 0));
}

void CVDrawList::DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    m_calls.push_back(Shape(Kind::Line, x1, y1, x2, y2, colour, width));
}

void CVDrawList::DrawPoint(int x, int y, COLORREF colour, int width)
{
    // The point is stored twice to keep the second pair defined for comparison; replay reads only
    // the first.
    m_calls.push_back(Shape(Kind::Point, x, y, x, y, colour, width));
}

void CVDrawList::DrawEllipse(const KzRect& box, COLORREF pen, int width, const COLORREF* fill)
{
    Call call = Shape(Kind::Ellipse, box.left, box.top, box.right, box.bottom, pen, width);
    call.filled = fill != nullptr;
    // The colour is copied, since the caller's pointer may be gone by replay. A separate flag
    // marks hollow ellipses because 0 is also a real colour, black.
    call.fill = fill ? *fill : 0;
    m_calls.push_back(call);
}

KzSize CVDrawList::GetTextExtent(const LogFont& font, const std::string& text)
{
    return m_target->GetTextExtent(font, text);
}

void CVDrawList::DrawText(const LogFont& font, const std::string& text, int x, int y,
                          COLORREF colour)
{
    Call call = Shape(Kind::Text, x, y, x, y, colour, 0);
    call.font = font;
    call.text = text;
    m_calls.push_back(std::move(call));
}

void CVDrawList::DrawOnto(CDrawSurface& dc) const
{
    for (const Call& c : m_calls) {
        switch (c.kind) {
        case Kind::Fill: dc.FillRect({c.x1, c.y1, c.x2, c.y2}, c.colour); break;
        case Kind::Line: dc.DrawLine(c.x1, c.y1, c.x2, c.y2, c.colour, c.width); break;
        case Kind::Point: dc.DrawPoint(c.x1, c.y1, c.colour, c.width); break;
        case Kind::Ellipse:
            dc.DrawEllipse({c.x1, c.y1, c.x2, c.y2}, c.colour, c.width, c.filled ? &c.fill : nullptr);
            break;
        case Kind::Text: dc.DrawText(c.font, c.text, c.x1, c.y1, c.colour); break;
        }
    }
}
