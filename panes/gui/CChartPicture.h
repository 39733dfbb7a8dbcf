#pragma once
// The chart picture in a page of the data pane: while the chart view's text window covers
// the chart, the page shows the chart here, fitted to the box, in place of its text.
#include <wx/window.h>

class DataPaneHost;

class CChartPicture : public wxWindow {
public:
    CChartPicture(wxWindow* parent, DataPaneHost* host);

private:
    void OnPaint(wxPaintEvent& event);

    DataPaneHost* m_pHost;
};
