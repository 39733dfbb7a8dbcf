#pragma once
// The zodiac page of the chart designer: a large glyph of the selected sign, the radius
// and size sliders of the sign ring, the list of the 12 signs, "Farben", "Standard" and
// "Tierkreis - Bilder". ZodiacPageRules decides what each control changes.
#include <wx/panel.h>

#include "GlyphPageControls.h"

class ZodiacPageRules;
class wxCheckBox;

class CChartdesignerZodiak : public wxPanel {
public:
    enum {
        ID_PICTURES = 132, ID_SIZE = 130, ID_PREVIEW = 1085, ID_RADIUS = 131,
        ID_COLOURS = GlyphPageControls::ID_COLOURS, ID_STANDARD = GlyphPageControls::ID_STANDARD,
        ID_LIST = GlyphPageControls::ID_LIST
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
    GlyphPageControls m_c;
    wxCheckBox* m_pPictures;
};
