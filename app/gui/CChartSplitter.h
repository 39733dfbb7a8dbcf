#pragma once
// The chart window's divider between the chart (left) and the data pane (right): the
// chart keeps five eighths of the width whatever size the window passes through until
// the user drags the divider, and then the width the user gave it. The data pane never
// becomes narrower than its minimum, neither by dragging nor when the window shrinks; the
// chart stops at its own minimum when dragged and may shrink further only with the
// window. Neither pane is ever taken away: a double-click on the divider does nothing.
#include <functional>

#include "CAdvancedSplitterWnd.h"
#include "ChartWindowRules.h"

class CChartSplitter : public CAdvancedSplitterWnd {
public:
    explicit CChartSplitter(wxWindow* parent);

    // The chart on the left with five eighths of the width.
    void SplitChart(wxWindow* chart, wxWindow* dataPane);

    int OnSashPositionChanging(int newSashPosition) override;
    // The data pane's least width, its tabs whole; asked each time, as the tabs know
    // their width only once the toolkit has shown them.
    void SetMinDataPaneWidth(std::function<int()> width) { m_minPane = std::move(width); }
    int MinDataPaneWidth() const;
    // The user has dragged the divider: the chart keeps that width from now on.
    bool DraggedByUser() const { return m_nDraggedChart >= 0; }

private:
    void OnSizeFirst(wxSizeEvent& event);
    int SashPositionFor(int width) const;

    std::function<int()> m_minPane;
    // The chart's width as the user dragged it, -1 until then. A window squeezed by a
    // docked bar narrows the chart for a while and gives it back when it widens again.
    int m_nDraggedChart = -1;
};
