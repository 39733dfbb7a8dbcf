#pragma once
// The chart view's window: the vector view that shows the chart's elements. Before each
// paint it lets its chart view bring the picture up to date (the layout's switches, the
// background, the highlight), so designer changes show without a rebuild. Clicks, double
// clicks and dragged labels go to its chart view once the vector view has handled them.
#include <functional>

#include "CVView.h"

class CChartCanvas : public CVView {
public:
    // hit: the element under the click, nullptr for empty space.
    using ClickHandler = std::function<void(CVElement* hit)>;
    // hitNothing: the last hit test found no element.
    using DoubleClickHandler = std::function<void(bool hitNothing)>;
    using MovedHandler = std::function<void(CVElement* element)>;

    CChartCanvas(wxWindow* parent, std::function<void()> beforePaint);

    void SetMouseHandlers(ClickHandler click, DoubleClickHandler doubleClick, MovedHandler moved);
    // The right button: down before the vector view starts a label drag, up after it
    // ended one.
    void SetRightButtonHandlers(std::function<void()> down, std::function<void()> up);

protected:
    void OnElementMoved(CVElement* element) override;

private:
    void OnPaintFirst(wxPaintEvent& event);
    void OnLeftDownAfterView(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDownFirst(wxMouseEvent& event);
    void OnRightUpAround(wxMouseEvent& event);

    std::function<void()> m_beforePaint;
    ClickHandler m_click;
    DoubleClickHandler m_doubleClick;
    MovedHandler m_moved;
    std::function<void()> m_rightDown;
    std::function<void()> m_rightUp;

    wxDECLARE_EVENT_TABLE();
};
