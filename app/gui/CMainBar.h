#pragma once
// The main toolbar: one button set for charts, one for text editing, one for the
// tutorial. The commands are handled elsewhere; the bar chooses what it shows, and opens
// the menu of the person button's arrow.
#include <wx/aui/auibar.h>

#include "KzToolBar.h"

class CMainBar : public KzToolBar {
public:
    explicit CMainBar(wxWindow* parent);
    void ShowChartButtons();
    void ShowTextButtons();
    void ShowShortButtons();

private:
    void OnDropDown(wxAuiToolBarEvent& event);
};
