#pragma once
// Draws single vector elements onto a surface in the chosen ink: in colour every element
// keeps its colours; in black and white lines, outlines and text come out black and discs
// unfilled. Pens, dashes and fonts grow with the device's resolution.
#include "CDrawSurface.h"
#include "CVScreenMap.h"
#include "ChartInk.h"

class CVElement;

class CVPainter {
public:
    // paper: what a hollow centre circle masks with.
    CVPainter(CDrawSurface& dc, const CVScreenMap& map, int penMultiplier, COLORREF paper, ChartInk ink);

    // The part of the line between the fractions from and to of its length.
    void DrawLine(CVElement& e, double from = 0.0, double to = 1.0);
    void DrawCircle(CVElement& e);
    void DrawLabel(CVElement& e);
    // The disc at the centre, drawn over everything: a hollow one masks what lies under
    // it with the background.
    void DrawCentreCircle(CVElement& e);

    int DeviceFactorOf() const { return m_nDevice; }

    // Cartesian ends of a line, from the cache while its radii are unchanged.
    static void EnsureLineGeometry(CVElement& e);
    // Cartesian centre of a circle, likewise.
    static void EnsureCircleCentre(CVElement& e);

private:
    bool KeepsColours() const;
    COLORREF InkColour(const CVElement& e) const;
    KzRect CircleBox(const CVElement& e) const;

    CDrawSurface& m_dc;
    CVScreenMap m_map;
    int m_nPenMultiplier;
    COLORREF m_crPaper;
    ChartInk m_ink;
    int m_nDevice;
};
