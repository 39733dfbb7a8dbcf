#pragma once
// The program's MDI windows: the chart windows are pages of an AUI notebook, which can
// split its tab area so that windows stand side by side ("Fenster > Nebeneinander").
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

using KzMdiParentFrame = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class KzMdiChildFrame : public wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame> {
public:
    KzMdiChildFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent, wxWindowID id,
                    const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE)
        : wxDocChildFrameAny(doc, view, parent, id, title, pos, size, style)
    {
        // The tab area made the new window active before the window listened: its view
        // learns it once the window is complete, as it would from the window system.
        CallAfter([this] {
            if (GetMDIParentFrame() && GetMDIParentFrame()->GetActiveChild() == this) {
                wxActivateEvent activate(wxEVT_ACTIVATE, true, GetId());
                activate.SetEventObject(this);
                GetEventHandler()->ProcessEvent(activate);
            }
        });
    }
};
