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
    const wxOrientation orientation = vertical ? wxVERTICAL : wxHORIZONTAL;
    const int flags = m_isHot ? static_cast<int>(wxCONTROL_CURRENT) : 0;
    const wxSize client = GetClientSize();
    const wxSize strip = vertical ? wxSize(GetSashSize(), client.y) : wxSize(client.x, GetSashSize());
    if (strip.x <= 0 || strip.y <= 0 || !IsShownOnScreen()) {
        theme.DrawSplitterSash(this, dc, client, m_sashPosition, orientation, flags);
        return;
    }
    if (!m_sashLook.Holds() || !m_sashPicture.IsOk() || m_sashPictureSize != strip || m_sashPictureFlags != flags) {
        m_sashLook.Take();
        m_sashPicture = TransparentPicture(strip, GetDPIScaleFactor());
        m_sashPictureSize = strip;
        m_sashPictureFlags = flags;
        if (!m_sashPicture.IsOk()) {
            theme.DrawSplitterSash(this, dc, client, m_sashPosition, orientation, flags);
            return;
        }
        wxMemoryDC into(m_sashPicture);
        theme.DrawSplitterSash(this, into, strip, 0, orientation, flags);
    }
    dc.DrawBitmap(m_sashPicture, vertical ? wxPoint(m_sashPosition, 0) : wxPoint(0, m_sashPosition), true);
}
