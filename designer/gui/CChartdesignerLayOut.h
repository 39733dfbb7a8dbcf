#pragma once
// The layout page of the chart designer: the circles, scale and houses check boxes, the
// radius sliders of the centre circle, the aspect circle and the house numbers, and the
// colours of the wheel (scale colour, ring fills, background, transparent rings).
// LayoutPageRules decides what each control changes.
#include <map>

#include <wx/panel.h>

class CColourStrip;
class LayoutPageRules;
class CTrackLookButton;
class wxCheckBox;
class wxRadioButton;
class wxSlider;
class wxStaticText;

class CChartdesignerLayOut : public wxPanel {
public:
    enum {
        ID_CENTRE = 1055, ID_ASPECT_CIRCLE = 111, ID_HOUSE_NUMBERS = 1039, ID_SCALE_COLOUR = 120,
        ID_STRIP = 1026, ID_TRANSPARENT = 1105, ID_COLOURS = 1095, ID_STANDARD = 1063,
        ID_CENTRE_LABEL = 1062, ID_ASPECT_LABEL = 125, ID_HOUSE_LABEL = 123
    };
    static constexpr int kTargetIds[6] = {1097, 1099, 1100, 1101, 1102, 1104};

    CChartdesignerLayOut(wxWindow* parent, LayoutPageRules& rules);

    void OnChartChanged();
    // Every control loaded from the active chart.
    void RefreshControls();

private:
    void RefreshRadios();
    void OnCheck(wxCommandEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnTarget(wxCommandEvent& event);
    void OnTransparent(wxCommandEvent& event);
    void OnColours(wxCommandEvent& event);
    void OnStandard(wxCommandEvent& event);

    LayoutPageRules& m_rules;
    std::map<int, wxCheckBox*> m_checks;
    wxSlider* m_pCentre;
    wxSlider* m_pAspectCircle;
    wxSlider* m_pHouseNumbers;
    wxStaticText* m_pCentreLabel;
    wxStaticText* m_pAspectLabel;
    wxStaticText* m_pHouseLabel;
    wxSlider* m_pScaleColour;
    CColourStrip* m_pStrip;
    wxCheckBox* m_pTransparent;
    wxRadioButton* m_pTargets[6];
    CTrackLookButton* m_pColours;
    CTrackLookButton* m_pStandard;
};
