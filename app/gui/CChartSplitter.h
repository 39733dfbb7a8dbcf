#pragma once
// The chart window's divider between the chart (left) and the data pane (right): the
// data pane never becomes narrower than its minimum, neither by dragging nor when the
// window shrinks; the chart may shrink to nothing.
#include <functional>

#include "CAdvancedSplitterWnd.h"
#include "ChartWindowRules.h"

class CChartSplitter : public CAdvancedSplitterWnd {
public:
    explicit CChartSplitter(wxWindow* parent);

    // The chart on the left with five eighths of the width, once the splitter has one.
    void SplitChart(wxWindow* chart, wxWindow* dataPane);

    int OnSashPositionChanging(int newSashPosition) override;
    // The data pane's least width, its tabs whole; asked each time, as the tabs know
    // their width only once the toolkit has shown them.
    void SetMinDataPaneWidth(std::function<int()> width) { m_minPane = std::move(width); }
    int MinDataPaneWidth() const;

private:
    void OnSizeFirst(wxSizeEvent& event);
    bool IsRealWidth(int width) const;

    bool m_bPlaced = false;  // the divider stands where a real width put it
    std::function<int()> m_minPane;
    // The chart's width as placed first or dragged by the user: a window squeezed by a
    // docked bar narrows the chart for a while, and gives it back when it widens again.
    int m_nWantedChart = -1;
};
