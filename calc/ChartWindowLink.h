#pragma once
// What the transit finder asks of a chart window: the chart view's mouse-press flag,
// a repaint of the chart view, and the data pane's chart-changed refresh (hint 1 after
// the moving chart moved). The chart window implements it.

class ChartWindowLink {
public:
    virtual ~ChartWindowLink() = default;
    virtual void ResetMousePressed() = 0;
    virtual void InvalidateChartView() = 0;
    // The data pane refreshes its active page.
    virtual void DataPaneChartChanged(int hint) = 0;
};
