#pragma once
// The chart picture of a printed page. It is built afresh from the chart document for
// each drawing, so nothing the chart window shows (a highlighted factor, its zoom and
// scrolling) reaches the paper, and it is inked as the print job chose: in colour or in
// black and white.
#include "CDrawSurface.h"
#include "CObjects.h"
#include "CVViewCore.h"
#include "ChartInk.h"
#include "ChartViewState.h"

class CChartDocument;

class CChartPrintPicture : public CVViewCore {
public:
    // measure: the surface the labels are measured on, as the window measures them.
    CChartPrintPicture(CChartDocument& doc, CDrawSurface& measure);
    // Glyphs pushed aside on a radius the window's picture shares get it back as it was.
    ~CChartPrintPicture() override;

    // The whole chart fitted and centred in the box of the device; the pens are widened
    // by the multiplier (the print dialog's line width).
    void Draw(CDrawSurface& device, const KzRect& box, ChartInk ink, int penMultiplier);

protected:
    CDrawSurface* GetMeasureSurface() override { return &m_measure; }

private:
    CDrawSurface& m_measure;
    ChartViewState m_state;
    CObjects m_objects;
};
