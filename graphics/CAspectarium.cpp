#include "CAspectarium.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "ChartArea.h"
#include "ChartDocument.h"
#include "ChartFonts.h"
#include "ChartNames.h"
#include "ChartViewState.h"
#include "ColorTables.h"
#include "StringTable.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 800;
constexpr unsigned kTextTransit = 7195;      // "Transit"
constexpr unsigned kTextNatalChart = 7189;   // "Geburts-Horoskop"

// Row and column of the square grids: body i's row spans ((i+1)c, (i+2)c), its column
// (M + (i+1)c, M + (i+2)c).
KzRect SquareCell(int margin, int cell, int column, int row)
{
    return {margin + (column + 1) * cell, (row + 1) * cell, margin + (column + 2) * cell,
            (row + 2) * cell};
}

}  // namespace

int CAspectarium::CellSize() { return static_cast<int>(g_rcChartArea.bottom / 35.0); }

BOOL CAspectarium::Paint(CDrawSurface& dc, const KzRect& client)
{
    if (!m_pDoc)
        return FALSE;
    const UINT kind = m_pDoc->ChartKind;
    if (kind >= kChartRadix && kind <= kChartKomposit)
        DrawSingleChart(dc, client, m_pDoc->m_nSelectedBodyA, m_pDoc->m_nSelectedBodyB);
    else if (kind == kChartSynastrie)
        DrawTwoChartGrid(dc, client, -1, -1);
    else if (kind >= kChartTransit && kind <= kChartSekDirektion)
        DrawTransitGrid(dc, client, -1, -1);
    else
        return FALSE;
    return TRUE;
}

KzSize CAspectarium::Extent() const
{
    const int c = CellSize();
    if (!m_pDoc || c <= 0)
        return {0, 0};
    const UINT kind = m_pDoc->ChartKind;
    // The triangle's last glyph stands right of its 16th column; the squares' column
    // glyphs in the row below their rows.
    if (kind >= kChartRadix && kind <= kChartKomposit)
        return {17 * c + 2, 16 * c + 1};
    if (kind == kChartSynastrie)
        return {m_nLabelMargin + 17 * c + 2, 18 * c + 1};
    if (kind >= kChartTransit && kind <= kChartSekDirektion)
        return {m_nLabelMargin + 17 * c + 2, 15 * c + 1};
    return {0, 0};
}

bool CAspectarium::HighlightWanted(int first, int second) const
{
    return (first >= 0 || second >= 0) && m_pViewState && m_pViewState->m_nSelectedAspect >= 0;
}

void CAspectarium::BeginGrid(CDrawSurface& dc, const KzRect& client) const
{
    dc.FillRect(client, m_colors.window);
}

// ---- the triangle of one chart --------------------------------------------------

void CAspectarium::DrawSingleChart(CDrawSurface& dc, const KzRect& client, int bodyA, int bodyB)
{
    BeginGrid(dc, client);
    const int c = CellSize();
    if (!m_pDoc || c <= 0)
        return;
    DrawTriangle(dc, c, 0, bodyA, bodyB);
    DrawPlanetGlyphs(dc, c, 0);
    DrawAspectGlyphs(dc, c, 0);
}

// Row r holds the cells of columns 1 to r; the triangle's top edge lies y pixels down.
void CAspectarium::DrawTriangle(CDrawSurface& dc, int c, int y, int bodyA, int bodyB)
{
    for (int r = 1; r <= 15; ++r)
        dc.FillRect({c + 1, y + r * c + 1, (r + 1) * c - 1, y + (r + 1) * c + 1}, m_colors.cells);
    if (HighlightWanted(bodyA, bodyB)) {
        const int a = std::min(bodyA, bodyB), b = std::max(bodyA, bodyB);
        dc.FillRect({(a + 1) * c, y + b * c, (a + 2) * c, y + (b + 1) * c}, m_colors.highlight);
    }
    dc.DrawLine(c, y + c, c, y + 16 * c, kBlack, 1);
    dc.DrawLine(c, y + c, 2 * c, y + c, kBlack, 1);
    for (int r = 1; r <= 15; ++r) {
        dc.DrawLine((r + 1) * c, y + r * c, (r + 1) * c, y + 16 * c, kBlack, 1);
        dc.DrawLine((r + 1) * c, y + r * c, c, y + r * c, kBlack, 1);
    }
    dc.DrawLine(c, y + 16 * c, 16 * c, y + 16 * c, kBlack, 1);
}

// Body i's glyph stands just beyond the end of row i, above the top cell of column
// i + 1: the glyphs form the triangle's diagonal edge.
void CAspectarium::DrawPlanetGlyphs(CDrawSurface& dc, int cell, int yOffset)
{
    for (int i = 0; i < 16; ++i)
        DrawGlyph(dc, BodyGlyph(i), kNormalWeight, cell, (i + 1) * cell + 2, i * cell + yOffset,
                  g_crPlanetColors[i]);
}

// Aspect (A, B) with A not after B sits in column A + 1 of row B.
void CAspectarium::DrawAspectGlyphs(CDrawSurface& dc, int cell, int yOffset)
{
    const CLayOut& layout = *m_pDoc->m_pLayOut;
    const CAspect& aspects = *m_pDoc->m_pAspect;
    const int count = std::min(m_pDoc->m_nAspectCount, kAspectListSize);
    for (int n = 0; n < count; ++n) {
        const int a = aspects.m_nBodyA[n], b = aspects.m_nBodyB[n], k = aspects.m_nAspect[n];
        if (a < 0 || a > 15 || b < 0 || b > 15 || k < 0 || k > 10)
            continue;
        if (!layout.m_bShow[a] || !layout.m_bShow[b] || a > b || !layout.m_bShow[kShowAspectBase + k])
            continue;
        DrawGlyph(dc, GetAspectGlyph(k), kBoldWeight, cell, (a + 1) * cell + 2, b * cell + yOffset,
                  g_crAspectColors[k]);
    }
}

// ---- the squares of two charts --------------------------------------------------

void CAspectarium::DrawTwoChartGrid(CDrawSurface& dc, const KzRect& client, int columnBody, int rowBody)
{
    BeginGrid(dc, client);
    const int c = CellSize();
    if (!m_pDoc || c <= 0)
        return;
    DrawSquareGrid(dc, c, 16, columnBody, rowBody, 0);
    DrawPlanetGlyphsTwoCharts(dc, c, 0);
    DrawAspectGlyphsTwoCharts(dc, c, 0);
    DrawRowLabel(dc, c);
    DrawColumnLabel(dc, c);
}

void CAspectarium::DrawTransitGrid(CDrawSurface& dc, const KzRect& client, int rowBody, int columnBody)
{
    BeginGrid(dc, client);
    const int c = CellSize();
    if (!m_pDoc || c <= 0)
        return;
    DrawSquareGrid(dc, c, 13, columnBody, rowBody, 0);
    DrawPlanetGlyphsTwoCharts(dc, c, 0);
    if (m_pDoc->ChartKind < kChartTransit)
        DrawAspectGlyphsTwoCharts(dc, c, 0);
    else
        DrawTransitAspectGlyphs(dc, c, 0);
    DrawRowLabel(dc, c);
    DrawColumnLabel(dc, c);
}

// Sixteen columns (the first chart's bodies) and `rows` rows (the other chart's).
void CAspectarium::DrawSquareGrid(CDrawSurface& dc, int c, int rows, int column, int row, int y)
{
    const int m = m_nLabelMargin;
    for (int i = 0; i < rows; ++i)
        dc.FillRect({m + c + 1, y + (i + 1) * c + 1, m + 17 * c, y + (i + 2) * c + 1}, m_colors.cells);
    if (HighlightWanted(column, row)) {
        KzRect cell = SquareCell(m, c, column, row);
        cell.top += y;
        cell.bottom += y;
        dc.FillRect(cell, m_colors.highlight);
    }
    for (int i = 0; i <= 16; ++i)
        dc.DrawLine(m + (i + 1) * c, y + c, m + (i + 1) * c, y + (rows + 1) * c, kBlack, 1);
    for (int i = 0; i <= rows; ++i)
        dc.DrawLine(m + c, y + (i + 1) * c, m + 17 * c, y + (i + 1) * c, kBlack, 1);
}

// The transit kinds head only the 13 moving bodies' rows; all 16 natal bodies head the
// columns, in the row below the grid.
void CAspectarium::DrawPlanetGlyphsTwoCharts(CDrawSurface& dc, int cell, int yOffset)
{
    const int m = m_nLabelMargin;
    const int rows = m_pDoc->ChartKind < kChartTransit ? 16 : 13;
    for (int i = 0; i < 16; ++i) {
        if (i < rows)
            DrawGlyph(dc, BodyGlyph(i), kNormalWeight, cell, m + 1, (i + 1) * cell + yOffset,
                      g_crPlanetColors[i]);
        DrawGlyph(dc, BodyGlyph(i), kNormalWeight, cell, m + (i + 1) * cell + 1,
                  (rows + 1) * cell + yOffset, g_crPlanetColors[i]);
    }
}

// Entry (A, B): column A (the first chart's body), row B. The bodies' visibility is not
// consulted: the squares show every aspect the list holds of a shown kind.
void CAspectarium::DrawAspectGlyphsTwoCharts(CDrawSurface& dc, int cell, int yOffset)
{
    const CLayOut& layout = *m_pDoc->m_pLayOut;
    const CAspect& aspects = *m_pDoc->m_pAspect;
    const int m = m_nLabelMargin;
    const int count = std::min(m_pDoc->m_nAspectCount, kAspectListSize);
    for (int n = 0; n < count; ++n) {
        const int a = aspects.m_nBodyA[n], b = aspects.m_nBodyB[n], k = aspects.m_nAspect[n];
        if (a < 0 || a > 15 || b < 0 || b > 15 || k < 0 || k > 10 || !layout.m_bShow[kShowAspectBase + k])
            continue;
        DrawGlyph(dc, GetAspectGlyph(k), kBoldWeight, cell, m + (a + 1) * cell + 2,
                  (b + 1) * cell + yOffset, g_crAspectColors[k]);
    }
}

void CAspectarium::DrawTransitAspectGlyphs(CDrawSurface& dc, int cell, int yOffset)
{
    DrawAspectGlyphsTwoCharts(dc, cell, yOffset);
}

void CAspectarium::DrawRowLabel(CDrawSurface& dc, int cell)
{
    std::string text;
    switch (m_pDoc->ChartKind) {
    case kChartSekDirektion: text = LoadKzString(kChartSekDirektion); break;
    case kChartTransit:
    case kChartPrognose: text = LoadKzString(kTextTransit); break;
    case kChartSynastrie: text = m_pDoc->m_pPartner ? m_pDoc->m_pPartner->m_strName : ""; break;
    default: break;
    }
    LogFont font = MakeLogFont(kChartTextFace, -cell);
    font.weight = kBoldWeight;
    font.escapement = 900;  // runs upward beside the rows
    dc.DrawText(font, text, 5, m_pDoc->m_pAstroCalc->GetBodyCount() * cell, kBlack);
}

void CAspectarium::DrawColumnLabel(CDrawSurface& dc, int cell)
{
    std::string text;
    if (m_pDoc->ChartKind < kChartTransit)
        text = m_pDoc->m_pPerson ? m_pDoc->m_pPerson->m_strName : "";
    else
        text = LoadKzString(kTextNatalChart);
    LogFont font = MakeLogFont(kChartTextFace, -cell);
    font.weight = kBoldWeight;
    dc.DrawText(font, text, m_nLabelMargin + cell, 1, kBlack);
}

// ---- glyphs ---------------------------------------------------------------------

// The grid shows the body's character alone, without the retrograde mark.
std::string CAspectarium::BodyGlyph(int body) const
{
    const std::string& glyph = m_pDoc->m_pPlanet->m_chart1.strGlyph[body];
    return glyph.empty() ? std::string() : glyph.substr(0, 1);
}

void CAspectarium::DrawGlyph(CDrawSurface& dc, const std::string& text, int weight, int cell,
                             int x, int y, COLORREF colour) const
{
    LogFont font = MakeLogFont(kChartGlyphFace, -cell);
    font.weight = weight;
    dc.DrawText(font, text, x, y, colour);
}
