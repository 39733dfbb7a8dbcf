#include "CAdvancedSplitterWnd.h"

#include <wx/dcmemory.h>
#include <wx/renderer.h>

CAdvancedSplitterWnd::CAdvancedSplitterWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size)
    : wxSplitterWindow(parent, id, pos, size, wxSP_3D | wxSP_LIVE_UPDATE)
{
    // Bound handlers run before the splitter's own table: while locked they keep the
    // mouse from it, so no drag starts and no sizing cursor shows.
    for (const auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                            wxEVT_ENTER_WINDOW})
        Bind(type, &CAdvancedSplitterWnd::OnMouse, this);
    Bind(wxEVT_SPLITTER_DOUBLECLICKED, [this](wxSplitterEvent& e) {
        if (m_bLocked)
            e.Veto();
        else
            e.Skip();
    });
}

void CAdvancedSplitterWnd::OnMouse(wxMouseEvent& event)
{
    if (!m_bLocked)
        event.Skip();
}

// The theme draws the bar through style contexts it builds anew, and the splitter draws
// it at each paint that reaches the splitter, which every new picture of the chart beside
// it does: the bar is drawn once into a picture of its size and state, and again after
// the desktop's font or theme changed.
void CAdvancedSplitterWnd::DrawSash(wxDC& dc)
{
    wxRendererNative& theme = wxRendererNative::Get();
    if (HasFlag(wxSP_3DBORDER))
        theme.DrawSplitterBorder(this, dc, GetClientRect());
    if (m_sashPosition == 0 || !m_windowTwo || HasFlag(wxSP_NOSASH))
        return;
    const bool vertical = m_splitMode == wxSPLIT_VERTICAL;
    const int flags = m_isHot ? static_cast<int>(wxCONTROL_CURRENT) : 0;
    if (const wxBitmap* picture = SashPicture(vertical, flags))
        dc.DrawBitmap(*picture, vertical ? wxPoint(m_sashPosition, 0) : wxPoint(0, m_sashPosition), true);
    else
        theme.DrawSplitterSash(this, dc, GetClientSize(), m_sashPosition, vertical ? wxVERTICAL : wxHORIZONTAL, flags);
}

// The bar of the splitter's size in that state, drawn again after the desktop's look
// changed; none while the splitter is not on the screen or no picture can be made.
const wxBitmap* CAdvancedSplitterWnd::SashPicture(bool vertical, int flags)
{
    const wxSize client = GetClientSize();
    const wxSize strip = vertical ? wxSize(GetSashSize(), client.y) : wxSize(client.x, GetSashSize());
    if (strip.x <= 0 || strip.y <= 0 || !IsShownOnScreen())
        return nullptr;
    if (m_sashLook.Holds() && m_sashPicture.IsOk() && m_sashPictureSize == strip && m_sashPictureFlags == flags)
        return &m_sashPicture;
    m_sashLook.Take();
    m_sashPicture = TransparentPicture(strip, GetDPIScaleFactor());
    m_sashPictureSize = strip;
    m_sashPictureFlags = flags;
    if (!m_sashPicture.IsOk())
        return nullptr;
    wxMemoryDC into(m_sashPicture);
    wxRendererNative::Get().DrawSplitterSash(this, into, strip, 0, vertical ? wxVERTICAL : wxHORIZONTAL, flags);
    return &m_sashPicture;
}
