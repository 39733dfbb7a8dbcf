#include "CListPrognoseView.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

CListPrognoseView::CListPrognoseView(wxWindow* parent, CChartDocument* doc, const wxRect& rect)
    : wxWindow(parent, kChartChildId, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE),
      m_pDoc(doc)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListPrognoseView::OnPaint, this);
}

void CListPrognoseView::OnInitialUpdate() { Refresh(false); }

void CListPrognoseView::ResizeTo(int cx, int cy)
{
    SetSize(0, 0, cx, cy);
    Refresh(false);
}

void CListPrognoseView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
}
