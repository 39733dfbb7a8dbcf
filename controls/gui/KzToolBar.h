#pragma once
// The main window's bars. The toolkit's bar paints the whole main window at once whenever
// its size changes (on this toolkit a child's update draws everything its top window has
// pending), and a chart window's bars change size several times while it opens: the chart
// was drawn six to ten times before the user saw it. This bar lays its tools out on a
// size change and is painted with the rest of the window.
#include <wx/aui/auibar.h>

#include "KeptLook.h"

class KzToolBar : public WithKeptLook<wxAuiToolBar> {
public:
    KzToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void Update() override;

private:
    void OnSizeWithoutPaint(wxSizeEvent& event);

    bool m_bSizing = false;
};
