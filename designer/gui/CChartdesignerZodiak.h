#pragma once
// The zodiac page of the chart designer: a large glyph of the selected sign, the radius
// and size sliders of the sign ring, the list of the 12 signs, "Farben", "Standard" and
// "Tierkreis - Bilder". ZodiacPageRules decides what each control changes.
#include <wx/panel.h>

class CDesignerList;
class CGlyphStatic;
class ZodiacPageRules;
class wxButton;
class wxCheckBox;
class wxSlider;
class wxStaticText;

class CChartdesignerZodiak : public wxPanel {
public:
    enum {
        ID_PICTURES = 132, ID_SIZE = 130, ID_PREVIEW = 1085, ID_COLOURS = 1063, ID_RADIUS = 131,
        ID_SIZE_LABEL = 1149, ID_RADIUS_LABEL = 1148, ID_STANDARD = 1062, ID_LIST = 1142
    };

    CChartdesignerZodiak(wxWindow* parent, ZodiacPageRules& rules);

    void OnChartChanged(bool repaintList = true);

private:
    void RefreshPreview();
    void UpdateLabels();
    void DrawItem(wxDC& dc, const wxRect& rect, int sign);
    void OnSelect(wxCommandEvent& event);
    void OnPictures(wxCommandEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnColours(wxCommandEvent& event);
    void OnStandard(wxCommandEvent& event);

    ZodiacPageRules& m_rules;
    CGlyphStatic* m_pPreview;
    wxStaticText* m_pRadiusLabel;
    wxStaticText* m_pSizeLabel;
    wxSlider* m_pRadius;
    wxSlider* m_pSize;
    CDesignerList* m_pList;
    wxButton* m_pColours;
    wxButton* m_pStandard;
    wxCheckBox* m_pPictures;
};
