#pragma once
// The chart view's window: the vector view that shows the chart's elements. Before each
// paint it lets its chart view bring the picture up to date (the layout's switches, the
// background, the highlight), so designer changes show without a rebuild.
#include <functional>

#include "CVView.h"

class CChartCanvas : public CVView {
public:
    CChartCanvas(wxWindow* parent, std::function<void()> beforePaint);

private:
    void OnPaintFirst(wxPaintEvent& event);

    std::function<void()> m_beforePaint;
};
