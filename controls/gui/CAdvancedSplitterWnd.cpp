#include "CAdvancedSplitterWnd.h"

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
