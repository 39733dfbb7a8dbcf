#pragma once
// The program's MDI windows: the chart windows are pages of an AUI notebook, which can
// split its tab area so that windows stand side by side ("Fenster > Nebeneinander").
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include "KeptLook.h"

using KzMdiParentFrame = WithKeptLook<wxDocParentFrameAny<wxAuiMDIParentFrame>>;

class KzMdiChildFrame : public WithKeptLook<wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>> {
public:
    KzMdiChildFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent, wxWindowID id,
                    const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE)
    {
        // Made here rather than by the base's constructor, so that the window is already
        // of this class when it is realised (see GTKHandleRealized).
        Create(doc, view, parent, id, title, pos, size, style);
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

#ifdef __WXGTK__
    // A tab page is a child window, not a window of the window system: the top-level
    // window's realising (decorations, icons, the resize grip) casts the page's widget to a
    // GTK window, which it is not, and GTK warns about it at every new chart window.
    void GTKHandleRealized() override { wxWindow::GTKHandleRealized(); }
#endif
};
