#pragma once
// The aspects page of the chart designer: the aspect list with shown marks, glyphs and
// names, a large glyph of the edited aspect, its line sample between the style and width
// sliders, "Standard" and the colour strip. What each control changes is decided by
// AspectPageRules; the page only wires the controls to it.
#include <wx/panel.h>

class AspectPageRules;
class CAspectStyleStatic;
class CColourStrip;
class CDesignerList;
class CGlyphStatic;
class CTrackLookButton;
class wxSlider;

class CChartdesignerAspect : public wxPanel {
public:
    enum {
        ID_PREVIEW = 1033, ID_STYLE = 126, ID_LINE = 1070, ID_WIDTH = 127, ID_LIST = 1142,
        ID_STANDARD = 1062, ID_STRIP = 1026
    };

    CChartdesignerAspect(wxWindow* parent, AspectPageRules& rules);

    // Reloads the controls from the active chart; nothing without one.
    void OnChartChanged();

private:
    void RefreshPreviews();
    void DrawItem(wxDC& dc, const wxRect& rect, int aspect);
    void OnListClick(int aspect, int x, int y);
    void OnSlider(wxCommandEvent& event);
    void OnStandard(wxCommandEvent& event);

    AspectPageRules& m_rules;
    CGlyphStatic* m_pPreview;
    wxSlider* m_pStyle;
    CAspectStyleStatic* m_pLine;
    wxSlider* m_pWidth;
    CDesignerList* m_pList;
    CTrackLookButton* m_pStandard;
    CColourStrip* m_pStrip;
};
