#include "FoolScreenGrid.h"

#include "CAspectarium.h"
#include "ChartKind.h"

FoolScreenGrid FoolScreenGrid::For(UINT kind, int screenHeight, int chartAreaBottom)
{
    FoolScreenGrid grid;
    const int u = static_cast<int>(chartAreaBottom / 35.0);
    if (kind < kChartRadix || kind > kChartSekDirektion || u <= 0)
        return grid;
    grid.m_nKind = kind;
    grid.m_nCell = u;
    grid.m_bTriangle = kind < kChartSynastrie;
    grid.m_nRows = grid.m_bTriangle ? 15 : (kind == kChartSynastrie ? 16 : 13);
    // The Synastrie square with its row of column glyphs needs 18 cells below its top
    // edge; the others fit in 17.
    grid.m_nOriginY = screenHeight - (kind == kChartSynastrie ? 19 : 17) * u;
    const int bottom = kind == kChartSynastrie ? screenHeight - u : screenHeight;
    // The squares sit right of the margin the aspectarium keeps for its row label.
    const int left = grid.m_bTriangle ? 0 : CAspectarium().m_nLabelMargin;
    grid.m_rcBounds = {left, grid.m_nOriginY, left + 17 * u, bottom};
    return grid;
}

void FoolScreenGrid::Draw(CDrawSurface& dc, CAspectarium& aspectarium) const
{
    if (IsEmpty() || !aspectarium.GetDocument())
        return;
    const int u = m_nCell, y = m_nOriginY;
    if (m_bTriangle) {
        aspectarium.DrawTriangle(dc, u, y, -1, -1);
        aspectarium.DrawPlanetGlyphs(dc, u, y);
        aspectarium.DrawAspectGlyphs(dc, u, y);
        return;
    }
    aspectarium.DrawSquareGrid(dc, u, m_nRows, -1, -1, y);
    aspectarium.DrawPlanetGlyphsTwoCharts(dc, u, y);
    if (m_nKind == kChartSynastrie)
        aspectarium.DrawAspectGlyphsTwoCharts(dc, u, y);
    else
        aspectarium.DrawTransitAspectGlyphs(dc, u, y);
}
