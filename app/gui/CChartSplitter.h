#pragma once
// The chart window's divider between the chart (left) and the data pane (right): the
// data pane never becomes narrower than its minimum, neither by dragging nor when the
// window shrinks; the chart may shrink to nothing.
#include "CAdvancedSplitterWnd.h"

class CChartSplitter : public CAdvancedSplitterWnd {
public:
    explicit CChartSplitter(wxWindow* parent);

    // The chart on the left with five eighths of the width, once the splitter has one.
    void SplitChart(wxWindow* chart, wxWindow* dataPane);

    int OnSashPositionChanging(int newSashPosition) override;

private:
    void OnSizeFirst(wxSizeEvent& event);
    static bool IsRealWidth(int width);

    bool m_bPlaced = false;  // the divider stands where a real width put it
};
