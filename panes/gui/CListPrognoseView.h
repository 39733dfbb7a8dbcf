#pragma once
// The forecast list (window id 180): on a Prognose chart it can take the place of the
// chart picture, over the chart view's whole drawing area. It paints through an
// off-screen bitmap and skips background erasing, so that it does not flicker.
#include <wx/window.h>

class CChartDocument;

class CListPrognoseView : public wxWindow {
public:
    static constexpr int kChartChildId = 180;

    CListPrognoseView(wxWindow* parent, CChartDocument* doc, const wxRect& rect);

    // The first showing for the document's period.
    void OnInitialUpdate();
    // The chart view was sized: the list covers it again.
    void ResizeTo(int cx, int cy);
    CChartDocument* Document() const { return m_pDoc; }

private:
    void OnPaint(wxPaintEvent& event);

    CChartDocument* m_pDoc;
};
