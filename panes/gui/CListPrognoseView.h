#pragma once
// The forecast list (window id 180): on a Prognose chart it can take the place of the
// chart picture, over the chart view's whole drawing area. For every moving body a
// block of lines whose bars cover the time the body holds an aspect to a natal body,
// under a header of days or months; a click on a header cell moves the chart's moment
// there. It paints through an off-screen bitmap and skips background erasing, so that
// it does not flicker; the header stays in place while the lines scroll.
#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "COleDateTime.h"
#include "ForecastGrid.h"
#include "ForecastLines.h"

class CChartDocument;
class ForecastHeader;

class CListPrognoseView : public wxWindow {
public:
    static constexpr int kChartChildId = 180;

    CListPrognoseView(wxWindow* parent, CChartDocument* doc, const wxRect& rect);

    // The first showing, for the range combo's selection (-1 none).
    void OnInitialUpdate(int selection);
    // Another range chosen, or the period or bodies changed: computed and laid out again.
    void OnRangeChanged(int selection);
    // The chart view was sized: the list covers it again.
    void ResizeTo(int cx, int cy);
    // Called after a header click moved the document's transit moment (and after any
    // click), so the chart, the data pane and the calendar follow.
    void SetMomentChosenHandler(std::function<void()> handler) { m_onMomentChosen = std::move(handler); }

    // The list as painted, into any device context of the given size.
    void DrawTo(wxDC& dc, const wxSize& size);
    // The whole list as a picture of its own size, for the GIF export.
    wxBitmap Picture();
    // The tooltip of the bar under a point; empty where there is none.
    std::string TooltipAt(const wxPoint& point) const;

    CChartDocument* Document() const { return m_pDoc; }
    int Range() const { return m_nRange; }
    const ForecastGrid& Grid() const { return m_grid; }
    const COleDateTime& Start() const { return m_dtStart; }
    const ForecastLines& Lines() const { return m_lines; }
    int ScrollPosition() const { return m_nScroll; }

private:
    struct BarSpot {
        wxRect rect;
        std::string tip;
    };

    void Compute(int selection);
    ForecastHeader Header() const;
    // The drawing and the spots of its bars.
    std::vector<BarSpot> Paint(wxDC& dc, const wxSize& size, int scroll);
    std::vector<BarSpot> DrawLines(wxDC& dc, const wxSize& size, int scroll);
    void DrawHeader(wxDC& dc, const wxSize& size);
    void UpdateScrollBar();
    void ScrollTo(int position);

    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    CChartDocument* m_pDoc;
    ForecastLines m_lines;
    ForecastGrid m_grid;
    int m_nRange = kForecastMonth;
    COleDateTime m_dtStart;
    int m_nScroll = 0;
    double m_dWheelPixels = 0.0;  // the part of a line a touch-pad scrolled, not yet moved
    std::vector<BarSpot> m_spots;  // the bars of the last painting, for the tooltips
    std::string m_strTip;
    std::function<void()> m_onMomentChosen;
};
