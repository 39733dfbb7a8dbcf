#pragma once
// Where the full-screen presentation puts the aspect grid: in the lower left corner of
// the screen, in cells of a 35th of the chart area's height (so the grid has the size
// the data pane gives it, whatever the screen). One chart gets the triangle of 15 rows;
// Synastrie the square of 16 rows, raised two cells off the bottom so that its column
// glyphs stay on the screen; the moving kinds the square of their 13 moving bodies.
#include "KzRect.h"
#include "KzTypes.h"

class CAspectarium;
class CDrawSurface;

class FoolScreenGrid {
public:
    // The grid of the chart kind on a screen of that height; chartAreaBottom is the
    // height of the main window's area for chart windows. No grid (zero cell) for a
    // kind outside the nine or an area too small for one pixel a cell.
    static FoolScreenGrid For(UINT kind, int screenHeight, int chartAreaBottom);

    // Cells, lines and glyphs of the aspectarium's document, onto the screen surface.
    void Draw(CDrawSurface& dc, CAspectarium& aspectarium) const;

    bool IsEmpty() const { return m_nCell <= 0; }
    bool IsTriangle() const { return m_bTriangle; }
    int Cell() const { return m_nCell; }
    int Rows() const { return m_nRows; }
    // The glyph functions' origin: the grid's top edge on the screen.
    int OriginY() const { return m_nOriginY; }
    // The box the grid with its glyphs takes on the screen.
    KzRect Bounds() const { return m_rcBounds; }

private:
    UINT m_nKind = 0;
    int m_nCell = 0;
    int m_nRows = 0;
    bool m_bTriangle = false;
    int m_nOriginY = 0;
    KzRect m_rcBounds;
};
