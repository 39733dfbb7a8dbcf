#pragma once
// The grid of aspects between the chart bodies: a body glyph heads each row and column,
// and each cell where two bodies stand in an aspect holds that aspect's glyph in its
// colour. Three layouts by chart kind: a triangle for one chart, a square of 16 rows
// for Synastrie, a square of 13 rows (the moving bodies) for the transit kinds. Drawn
// onto any surface; the data pane's window and the full-screen presentation show it.
#include <string>

#include "CDrawSurface.h"
#include "KzTypes.h"

class CChartDocument;
struct ChartViewState;

// The system colours the grid is painted in: the window, the cells and a highlighted
// cell. The window passes the desktop's own.
struct AspectariumColors {
    COLORREF window = 0xFFFFFF;
    COLORREF cells = 0xE1FFFF;
    COLORREF highlight = 0xF0F0F0;
};

class CAspectarium {
public:
    CAspectarium() = default;
    virtual ~CAspectarium() = default;

    // The chart whose aspects are shown; nothing is drawn until there is one.
    void SetDocument(CChartDocument* pDoc) { m_pDoc = pDoc; }
    CChartDocument* GetDocument() const { return m_pDoc; }
    // Where the chart view keeps its highlighted aspect; without it nothing is
    // highlighted.
    void SetViewState(const ChartViewState* pState) { m_pViewState = pState; }
    void SetColors(const AspectariumColors& colors) { m_colors = colors; }

    // The whole grid of the document's chart kind, as the window paints it: the
    // triangle highlights the document's selected pair, the squares nothing. FALSE, and
    // nothing drawn, for a kind outside the nine chart kinds or without a document.
    BOOL Paint(CDrawSurface& dc, const KzRect& client);
    // The grids with one cell highlighted (when an aspect is selected in the view).
    void DrawSingleChart(CDrawSurface& dc, const KzRect& client, int bodyA, int bodyB);
    void DrawTwoChartGrid(CDrawSurface& dc, const KzRect& client, int columnBody, int rowBody);
    void DrawTransitGrid(CDrawSurface& dc, const KzRect& client, int rowBody, int columnBody);

    // The cells and lines alone, yOffset pixels down: the triangle (with the pair's cell
    // highlighted when an aspect is selected) and the square of `rows` rows.
    void DrawTriangle(CDrawSurface& dc, int cell, int yOffset, int bodyA, int bodyB);
    void DrawSquareGrid(CDrawSurface& dc, int cell, int rows, int column, int row, int yOffset);
    // The glyphs alone, for any device; yOffset moves them down.
    void DrawPlanetGlyphs(CDrawSurface& dc, int cell, int yOffset);
    void DrawAspectGlyphs(CDrawSurface& dc, int cell, int yOffset);
    void DrawPlanetGlyphsTwoCharts(CDrawSurface& dc, int cell, int yOffset);
    void DrawAspectGlyphsTwoCharts(CDrawSurface& dc, int cell, int yOffset);
    void DrawTransitAspectGlyphs(CDrawSurface& dc, int cell, int yOffset);
    // The names of the two charts beside and above the square grids.
    void DrawRowLabel(CDrawSurface& dc, int cell);
    void DrawColumnLabel(CDrawSurface& dc, int cell);

    // The cell size in pixels: a 35th of the chart area's height. The window's own size
    // plays no part, so the grid never scales with it.
    static int CellSize();
    // What the grid of the document's kind covers, its labels included, from the
    // window's top left corner; nothing without a document or a known kind.
    KzSize Extent() const;

    const int m_nLabelMargin = 30;

private:
    bool HighlightWanted(int first, int second) const;
    void BeginGrid(CDrawSurface& dc, const KzRect& client) const;
    std::string BodyGlyph(int body) const;
    void DrawGlyph(CDrawSurface& dc, const std::string& text, int weight, int cell, int x, int y,
                   COLORREF colour) const;

    CChartDocument* m_pDoc = nullptr;
    const ChartViewState* m_pViewState = nullptr;
    AspectariumColors m_colors;
};
