#include "KzToolBar.h"

KzToolBar::KzToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : WithKeptLook<wxAuiToolBar>(parent, id, pos, size, style)
{
    // Bound here, it comes before the toolkit's own handler, which it calls itself.
    Bind(wxEVT_SIZE, &KzToolBar::OnSizeWithoutPaint, this);
}

// The toolkit's handler lays the tools out, marks the bar for repainting and then asks
// for the paint at once; that last request is left to the window's next paint.
void KzToolBar::OnSizeWithoutPaint(wxSizeEvent& event)
{
    m_bSizing = true;
    wxAuiToolBar::OnSize(event);
    m_bSizing = false;
}

void KzToolBar::Update()
{
    if (!m_bSizing)
        wxAuiToolBar::Update();
}
