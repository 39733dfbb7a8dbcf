#pragma once
// The controls that the planets and zodiac pages share, in their common arrangement: the
// large glyph preview on top, the radius and size sliders (left and right halves) with
// their labels, the list filling the rest, and "Farben" and "Standard" under it.
#include <string>

#include <wx/sizer.h>

#include "DesignerPageRules.h"

class CDesignerList;
class CGlyphStatic;
class CTrackLookButton;
class wxPanel;
class wxSlider;
class wxStaticText;

struct GlyphPageIds {
    int nPreview;
    int nRadius;
    int nSize;
};

struct GlyphPageControls {
    enum { ID_RADIUS_LABEL = 1148, ID_SIZE_LABEL = 1149, ID_STANDARD = 1062, ID_COLOURS = 1063,
           ID_LIST = 1142 };

    // Creates the controls on the page and gives it its sizer; `buttons` is the row
    // under the list, to which a page may add more.
    GlyphPageControls(wxPanel* page, const GlyphPageIds& ids, int itemCount);

    // Both sliders to their ranges and positions; both labels to their texts.
    void SetSliders(const SliderSetting& radius, const SliderSetting& size);
    void SetLabels(const std::string& radius, const std::string& size);

    CGlyphStatic* pPreview;
    wxStaticText* pRadiusLabel;
    wxStaticText* pSizeLabel;
    wxSlider* pRadius;
    wxSlider* pSize;
    CDesignerList* pList;
    CTrackLookButton* pColours;
    CTrackLookButton* pStandard;
    wxBoxSizer* pButtons;
};
