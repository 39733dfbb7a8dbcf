#pragma once
// Draws single vector elements onto a surface with the colour rules of the device: on a
// screen every element keeps its colours; on a printer (192 dpi or more) without colour
// printing, lines and text come out black and discs unfilled.
#include "CDrawSurface.h"
#include "CVScreenMap.h"

class CVElement;

class CVPainter {
public:
    CVPainter(CDrawSurface& dc, const CVScreenMap& map, int penMultiplier, COLORREF background);

    void DrawLine(CVElement& e);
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
    COLORREF m_crBackground;
    int m_nDevice;
};
