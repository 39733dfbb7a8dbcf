/*
 * Paints the chart on white by handing the host a buffered device context and the whole client
 * area as the box.
 */
#include "CChartPicture.h"

#include <wx/dcbuffer.h>

#include "DataPaneHost.h"

CChartPicture::CChartPicture(wxWindow* parent, DataPaneHost* host)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      m_pHost(host)
{
    // The buffered paint context needs this style; OnPaint clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CChartPicture::OnPaint, this);
}

void CChartPicture::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxRect box(wxPoint(0, 0), GetClientSize());
    if (m_pHost && !box.IsEmpty())
        m_pHost->DrawChartPicture(dc, box);
}
