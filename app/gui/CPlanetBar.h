#pragma once
// The planet toolbar "Aspekte/Planeten/Häuser": switches the aspects, the bodies or the
// house systems of the active chart.
#include <wx/aui/auibar.h>

class CPlanetBar : public wxAuiToolBar {
public:
    // Which set shows: -1 none yet, 0 aspects, 1 bodies, 2 house systems.
    explicit CPlanetBar(wxWindow* parent, int& setShown);
    void SetStandardButtons();
    void ShowBodyButtons(unsigned chartKind);
    void SetButtonsForChartKind(bool outer, unsigned chartKind);
    void SetTransitButtons();

private:
    int& m_nSet;
};
