#include "CChartCanvas.h"

CChartCanvas::CChartCanvas(wxWindow* parent, std::function<void()> beforePaint)
    : CVView(parent), m_beforePaint(std::move(beforePaint))
{
    // Bound after the vector view's own paint handler, so it runs first.
    Bind(wxEVT_PAINT, &CChartCanvas::OnPaintFirst, this);
}

void CChartCanvas::OnPaintFirst(wxPaintEvent& event)
{
    if (m_beforePaint)
        m_beforePaint();
    event.Skip();
}
