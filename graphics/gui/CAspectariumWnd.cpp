#include "CAspectariumWnd.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "CWxDrawSurface.h"

namespace {

COLORREF FromWx(const wxColour& c) { return KzRgb(c.Red(), c.Green(), c.Blue()); }

// The grid's lines and labels are black and its glyphs dark: a desktop whose tooltips
// are dark (as many are) would hide them, so such a colour gives way to a light one.
COLORREF LightOr(const wxColour& c, COLORREF fallback)
{
    const int luminance = (299 * c.Red() + 587 * c.Green() + 114 * c.Blue()) / 1000;
    return luminance >= 160 ? FromWx(c) : fallback;
}

}  // namespace

CAspectariumWnd::CAspectariumWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_grid.SetColors(SystemColors());
    Bind(wxEVT_PAINT, &CAspectariumWnd::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CAspectariumWnd::OnEraseBackground, this);
}

AspectariumColors CAspectariumWnd::SystemColors()
{
    AspectariumColors colors;
    const AspectariumColors light;
    colors.window = LightOr(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), light.window);
    colors.cells = LightOr(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK), light.cells);
    colors.highlight = LightOr(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), light.highlight);
    return colors;
}

void CAspectariumWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    CWxDrawSurface surface(dc);
    const KzRect client{0, 0, size.x, size.y};
    if (m_highlight) {
        const Highlight h = *m_highlight;
        m_highlight.reset();
        switch (h.grid) {
        case Layout::Single: m_grid.DrawSingleChart(surface, client, h.first, h.second); return;
        case Layout::TwoCharts: m_grid.DrawTwoChartGrid(surface, client, h.first, h.second); return;
        case Layout::Transit: m_grid.DrawTransitGrid(surface, client, h.first, h.second); return;
        }
    }
    // A kind the grid does not know leaves the window as the desktop paints it.
    if (!m_grid.Paint(surface, client))
        surface.FillRect(client, FromWx(GetBackgroundColour()));
}

void CAspectariumWnd::PaintOnce(const Highlight& highlight)
{
    m_highlight = highlight;
    Refresh(false);
    Update();
}

void CAspectariumWnd::DrawSingleChart(int bodyA, int bodyB) { PaintOnce({Layout::Single, bodyA, bodyB}); }

void CAspectariumWnd::DrawTwoChartGrid(int columnBody, int rowBody)
{
    PaintOnce({Layout::TwoCharts, columnBody, rowBody});
}

void CAspectariumWnd::DrawTransitGrid(int rowBody, int columnBody)
{
    PaintOnce({Layout::Transit, rowBody, columnBody});
}
