/*
 * Draws a sample line across the middle of a small sunken window: SetLine stores the style and
 * colours and requests a repaint, and OnPaint draws from the stored values.
 */
#include "CAspectStyleStatic.h"

#include <wx/dcbuffer.h>

#include "CWxDrawSurface.h"
#include "DrawStyledLine.h"

CAspectStyleStatic::CAspectStyleStatic(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(-1, 40), wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this background style; OnPaint must therefore clear the whole
    // area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(60, 40));
    Bind(wxEVT_PAINT, &CAspectStyleStatic::OnPaint, this);
}

void CAspectStyleStatic::SetLine(int style, int width, COLORREF colour, COLORREF background)
{
    m_nStyle = style;
    m_nWidth = width;
    m_crLine = colour;
    m_crBackground = background;
    Refresh();
}

void CAspectStyleStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(CWxDrawSurface::ToWx(m_crBackground)));
    dc.Clear();
    CWxDrawSurface surface(dc);
    // Style 3, for example, is passed on as pattern 2, and style 1 as 0.
    const int middle = size.y / 2;
    // Style 1 is the solid line, 2 to 4 the chart's three dash patterns.
    DrawStyledLine(&surface, 3, middle, size.x - 3, middle, m_nStyle > 1 ? m_nStyle - 1 : 0,
                   m_nWidth, m_crLine);
}
