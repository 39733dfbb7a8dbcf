/*
 * Paints the whole button by hand from its fill colour and selected state; the setters in the
 * header just store a value and ask for a repaint.
 */
#include "CColorButton.h"

#include <wx/dcbuffer.h>

CColorButton::CColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE)
{
    // Required by the buffered paint DC; the handler covers every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CColorButton::OnPaint, this);
}

void CColorButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int w = size.x - 1, h = size.y - 1;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_colorFill));
    dc.DrawRectangle(0, 0, size.x, size.y);
    const wxColour topLeft = m_bSelected ? *wxBLACK : *wxWHITE;
    const wxColour bottomRight = m_bSelected ? *wxWHITE : *wxBLACK;
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(0, h, 0, 0);
    dc.DrawLine(0, 0, w, 0);
    if (!m_bSelected) {
        dc.SetPen(wxPen(wxColour(0xC0, 0xC0, 0xC0)));
        dc.DrawLine(1, h - 1, 1, 1);
        dc.DrawLine(1, 1, w - 1, 1);
    }
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(w, 0, w, h);
    // DrawLine leaves out its end point, so ending at -1 still paints pixel 0.
    dc.DrawLine(w, h, -1, h);
    if (m_bSelected) {
        const wxColour inverse(m_colorFill.Red() ^ 0xFF, m_colorFill.Green() ^ 0xFF, m_colorFill.Blue() ^ 0xFF);
        dc.SetPen(wxPen(inverse, 3));
        // At 24 × 24, w and h are 23 and the mark runs (5, 11), (11, 17), (17, 2).
        const wxPoint mark[] = {{w / 4, h / 2}, {w / 2, 3 * h / 4}, {3 * w / 4, h / 8}};
        dc.DrawLines(3, mark);
    }
}
