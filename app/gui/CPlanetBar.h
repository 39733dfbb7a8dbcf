#pragma once
// The planet toolbar "Aspekte/Planeten/Häuser": switches the aspects, the bodies or the
// house systems of the active chart. Its drop-down arrows offer the three sets, and on a
// two-chart kind the two rings.
#include <wx/aui/auibar.h>

#include "KzToolBar.h"

class CPlanetBar : public KzToolBar {
public:
    // Which set shows: -1 none yet, 0 aspects, 1 bodies, 2 house systems.
    explicit CPlanetBar(wxWindow* parent, int& setShown);
    void SetStandardButtons();
    // The body set of the kind, of the outer ring when asked and the kind has one.
    void ShowBodyButtons(unsigned chartKind, bool outer);
    void SetButtonsForChartKind(bool outer, unsigned chartKind);
    void SetTransitButtons();

private:
    void OnDropDown(wxAuiToolBarEvent& event);
    // The pane takes the width of the new buttons.
    void Refit();
    // The overflow arrow only while a button is out of sight: else its menu is empty.
    void ShowOverflowWhenNeeded();

    int& m_nSet;
};
