#include "CChartCanvas.h"

// The static table is searched after the handlers bound by the vector view, so a click
// reaches the chart view after the view's own press handling (label drag, panning).
wxBEGIN_EVENT_TABLE(CChartCanvas, CVView)
    EVT_LEFT_DOWN(CChartCanvas::OnLeftDownAfterView)
    EVT_LEFT_DCLICK(CChartCanvas::OnLeftDoubleClick)
wxEND_EVENT_TABLE()

CChartCanvas::CChartCanvas(wxWindow* parent, std::function<void()> beforePaint)
    : CVView(parent), m_beforePaint(std::move(beforePaint))
{
    // Bound after the vector view's own paint handler, so it runs first.
    Bind(wxEVT_PAINT, &CChartCanvas::OnPaintFirst, this);
    Bind(wxEVT_RIGHT_DOWN, &CChartCanvas::OnRightDownFirst, this);
    Bind(wxEVT_RIGHT_UP, &CChartCanvas::OnRightUpAround, this);
}

void CChartCanvas::SetRightButtonHandlers(std::function<void()> down, std::function<void()> up)
{
    m_rightDown = std::move(down);
    m_rightUp = std::move(up);
}

// Bound after the vector view's handler, so it runs first; the view's own follows.
void CChartCanvas::OnRightDownFirst(wxMouseEvent& event)
{
    if (m_rightDown)
        m_rightDown();
    event.Skip();
}

// The vector view's release (the label drag ends, its radius is stored) must come first:
// it is called here, and the view's own handler is not reached again.
void CChartCanvas::OnRightUpAround(wxMouseEvent&)
{
    OnRButtonUp();
    if (m_rightUp)
        m_rightUp();
}

void CChartCanvas::SetMouseHandlers(ClickHandler click, DoubleClickHandler doubleClick, MovedHandler moved)
{
    m_click = std::move(click);
    m_doubleClick = std::move(doubleClick);
    m_moved = std::move(moved);
}

void CChartCanvas::OnPaintFirst(wxPaintEvent& event)
{
    if (m_beforePaint)
        m_beforePaint();
    event.Skip();
}

void CChartCanvas::OnLeftDownAfterView(wxMouseEvent& event)
{
    event.Skip();
    if (!m_click)
        return;
    const int index = HitTest(event.GetX(), event.GetY());
    m_click(index >= 0 ? GetElementAt(index) : nullptr);
}

void CChartCanvas::OnLeftDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    if (m_doubleClick)
        m_doubleClick(!LastHit());
}

void CChartCanvas::OnElementMoved(CVElement* element)
{
    CVView::OnElementMoved(element);
    if (m_moved && element)
        m_moved(element);
}
