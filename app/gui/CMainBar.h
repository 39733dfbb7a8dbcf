#pragma once
// The main toolbar: one button set for charts, one for text editing, one for the
// tutorial. The commands are handled elsewhere; the bar only chooses what it shows.
#include <wx/aui/auibar.h>

class CMainBar : public wxAuiToolBar {
public:
    explicit CMainBar(wxWindow* parent);
    void ShowChartButtons();
    void ShowTextButtons();
    void ShowShortButtons();
};
