#pragma once
// A static picture of the data pane: a big glyph of the selected body, aspect or sign on
// the chart's background, or, in the chart's graphic mode, a miniature of the chart as
// its view draws it. Without a chart it stays unpainted.
#include <wx/window.h>

class CChartDocument;
class CVView;

class CUserStatic : public wxWindow {
public:
    enum Picture { kBodyPicture = 0, kAspectPicture = 1, kSignPicture = 2 };

    CUserStatic(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // The chart shown and its view (the miniature draws through it); null: nothing.
    void SetChart(CChartDocument* document, CVView* chartView);
    void SetGraphicMode(bool miniature) { m_bMiniature = miniature; Refresh(); }
    void SetPicture(Picture picture) { m_picture = picture; Refresh(); }
    // A negative item paints nothing.
    void SetItem(int item) { m_nItem = item; Refresh(); }
    void SetOwnerView(wxWindow* view) { m_pOwnerView = view; }
    void SetHostWnd(wxWindow* host) { m_pHostWnd = host; }

private:
    void OnPaint(wxPaintEvent& event);
    void DrawMiniature(wxDC& dc);
    void DrawGlyph(wxDC& dc);

    CChartDocument* m_pDoc = nullptr;
    CVView* m_pChartView = nullptr;
    wxWindow* m_pOwnerView = nullptr;
    wxWindow* m_pHostWnd = nullptr;
    Picture m_picture = kSignPicture;
    bool m_bMiniature = false;
    int m_nItem = 0;
};
