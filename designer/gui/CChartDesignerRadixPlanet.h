#pragma once
// The planets page of the chart designer: a large glyph of the selected body, the radius
// and size sliders, the list of the 16 bodies and "Alle Planeten" with shown marks (two
// columns in the two-chart kinds), "Farben" and "Standard". PlanetPageRules decides what
// each control changes; the page only wires the controls to it.
#include <wx/panel.h>

class CDesignerList;
class CGlyphStatic;
class PlanetPageRules;
class wxButton;
class wxSlider;
class wxStaticText;

class CChartDesignerRadixPlanet : public wxPanel {
public:
    enum {
        ID_RADIUS_LABEL = 1148, ID_SIZE_LABEL = 1149, ID_STANDARD = 1062, ID_COLOURS = 1063,
        ID_SIZE = 113, ID_RADIUS = 114, ID_PREVIEW = 1022, ID_LIST = 1142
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
    CGlyphStatic* m_pPreview;
    wxStaticText* m_pRadiusLabel;
    wxStaticText* m_pSizeLabel;
    wxSlider* m_pRadius;
    wxSlider* m_pSize;
    CDesignerList* m_pList;
    wxButton* m_pColours;
    wxButton* m_pStandard;
};
