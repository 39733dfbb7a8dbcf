#pragma once
// The main window's tab area: one tab per open window. "Nebeneinander" gives every window
// a column of its own, in tab order, all of one width.
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>

#include "KeptLook.h"

class CChartTabs : public WithKeptLook<wxAuiMDIClientWindow> {
public:
    explicit CChartTabs(wxAuiMDIParentFrame* parent);

    // Two or more windows share a column: side by side would show more.
    bool CanSideBySide();
    void SideBySide();

    // The tab shows the new caption with the window's next paint. The notebook's own
    // would paint at once, and with it the chart just invalidated by the same change,
    // which is then drawn twice; an unchanged caption paints nothing.
    bool SetPageText(size_t page, const wxString& text) override;

protected:
    wxSize CalculateNewSplitSize() override;

private:
    int m_nColumns = 2;
};
