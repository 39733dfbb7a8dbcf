#pragma once
// The planets page of the chart designer: a large glyph of the selected body, the radius
// and size sliders, the list of the 16 bodies and "Alle Planeten" with shown marks (two
// columns in the two-chart kinds), "Farben" and "Standard". PlanetPageRules decides what
// each control changes; the page only wires the controls to it.
#include <wx/panel.h>

#include "GlyphPageControls.h"

class PlanetPageRules;

class CChartDesignerRadixPlanet : public wxPanel {
public:
    enum {
        ID_RADIUS_LABEL = GlyphPageControls::ID_RADIUS_LABEL,
        ID_SIZE_LABEL = GlyphPageControls::ID_SIZE_LABEL, ID_STANDARD = GlyphPageControls::ID_STANDARD,
        ID_COLOURS = GlyphPageControls::ID_COLOURS, ID_LIST = GlyphPageControls::ID_LIST,
        ID_SIZE = 113, ID_RADIUS = 114, ID_PREVIEW = 1022
    };

    CChartDesignerRadixPlanet(wxWindow* parent, PlanetPageRules& rules);

    // The chart changed: secondChart names the chart the sliders edit in the two-chart
    // kinds; refreshAll makes the all-shown entries true to the flags again.
    void OnChartChanged(bool refreshAll = false, bool secondChart = false);
    // The controls loaded from the active chart.
    void RefreshControls();

private:
    void UpdateLabels();
    void DrawItem(wxDC& dc, const wxRect& rect, int item);
    void OnListClick(int item, int x, int y);
    void OnSlider(wxCommandEvent& event);
    void OnColours(wxCommandEvent& event);
    void OnStandard(wxCommandEvent& event);

    PlanetPageRules& m_rules;
    GlyphPageControls m_c;
};
