#include "CChartPrintPicture.h"

#include "ChartDocument.h"

CChartPrintPicture::CChartPrintPicture(CChartDocument& doc, CDrawSurface& measure)
    : m_measure(measure), m_objects(this, &m_state, &doc)
{
    m_objects.BuildChart();
    // The layout's switches and colours as the window applies them before it paints.
    m_state.PrepareDrawing(*this, *doc.m_pLayOut);
}

CChartPrintPicture::~CChartPrintPicture() { RemoveAllElements(); }

void CChartPrintPicture::Draw(CDrawSurface& device, const KzRect& box, ChartInk ink, int penMultiplier)
{
    if (box.IsEmpty())
        return;
    SetInk(ink);
    SetPenMultiplier(penMultiplier);
    SetDrawRect(&box);
    ZoomToFit();
    CenterExtents();
    DrawPicture(device, box, false);
}
