#pragma once
// The main window's tab area: one tab per open window. "Nebeneinander" gives every window
// a column of its own, in tab order, all of one width.
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>

class CChartTabs : public wxAuiMDIClientWindow {
public:
    explicit CChartTabs(wxAuiMDIParentFrame* parent);

    // Two or more windows share a column: side by side would show more.
    bool CanSideBySide();
    void SideBySide();

protected:
    wxSize CalculateNewSplitSize() override;

private:
    int m_nColumns = 2;
};
