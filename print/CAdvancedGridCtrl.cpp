/*
 * Lays out a grid of text cells and draws it on a page canvas whose y axis points upwards. Callers
 * set the shape first, since a new shape resets sizes, colours and flags, then pick a current cell
 * and give it text, font, alignment and lines. Drawing first measures the texts and grows the
 * columns and rows that may grow, then paints background, cells, frame and lines from those sizes.
 * Offsets inside the grid run downwards from its top-left corner and are subtracted from the
 * origin's y when something is drawn.
 */
#include "CAdvancedGridCtrl.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "StringTable.h"

namespace {

constexpr int kDefaultCols = 5;
constexpr int kDefaultRows = 3;
constexpr int kDefaultColWidth = 250;
constexpr int kDefaultRowHeight = 40;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kWhite = 0xFFFFFF;

// ceil that forgives the last bits of a sine or cosine: a quarter turn swaps width and
// height exactly.
int CeilOf(double value) { return static_cast<int>(std::ceil(value - 1e-7)); }

// A cell's text broken at its line feeds: a wrapped name stands on several lines.
std::vector<std::string> LinesOf(const std::string& text)
{
    // There is one line more than there are line feeds: an empty text gives one empty line, and a
    // text ending in a line feed gives an empty last line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

CAdvancedGridCtrl::CAdvancedGridCtrl() { Resize(kDefaultCols, kDefaultRows); }

CAdvancedGridCtrl::CAdvancedGridCtrl(CPageCanvas* pDC) : m_pDC(pDC)
{
    Resize(kDefaultCols, kDefaultRows);
}

// Returns null outside the grid. The pointer is good only until the next Resize, which replaces
// the cell vector.
CAdvancedGridCtrl::Cell* CAdvancedGridCtrl::CellAt(int col, int row)
{
    if (col < 0 || col >= m_nCols || row < 0 || row >= m_nRows)
        return nullptr;
    // Cells are stored row after row: with 5 columns, column 2 of row 1 is index 7.
    return &m_Cells[static_cast<std::size_t>(row * m_nCols + col)];
}

const CAdvancedGridCtrl::Cell* CAdvancedGridCtrl::CellAt(int col, int row) const
{
    // The cast only reuses the bounds check above; the result goes out as const again.
    return const_cast<CAdvancedGridCtrl*>(this)->CellAt(col, row);
}

// A new shape keeps every text at its linear position and resets everything else.
void CAdvancedGridCtrl::Resize(int cols, int rows)
{
    // A negative count becomes 0, which leaves a grid without cells.
    m_nCols = std::max(cols, 0);
    m_nRows = std::max(rows, 0);
    std::vector<Cell> cells(static_cast<std::size_t>(m_nCols) * static_cast<std::size_t>(m_nRows));
    // The index is kept, not column and row: going from 2 to 3 columns, the text at column 0 of
    // row 1 has index 2 and lands at column 2 of row 0. Texts beyond the new end are dropped.
    for (std::size_t i = 0; i < cells.size() && i < m_Cells.size(); ++i)
        cells[i].text = std::move(m_Cells[i].text);
    m_Cells = std::move(cells);
    // Widths and heights set earlier are lost here, so they have to be set after both counts.
    m_ColWidths.assign(static_cast<std::size_t>(m_nCols), kDefaultColWidth);
    m_RowHeights.assign(static_cast<std::size_t>(m_nRows), kDefaultRowHeight);
    // The current cell is pulled back inside the new shape; in an empty grid it stays at 0, where
    // CellAt finds nothing.
    m_nCurCol = std::min(m_nCurCol, std::max(m_nCols - 1, 0));
    m_nCurRow = std::min(m_nCurRow, std::max(m_nRows - 1, 0));
}

void CAdvancedGridCtrl::SetColCount(int n) { Resize(n, m_nRows); }
void CAdvancedGridCtrl::SetRowCount(int n) { Resize(m_nCols, n); }
void CAdvancedGridCtrl::SetOrigin(int x, int y)
{
    // The origin is the grid's top-left corner in page coordinates; the frame gap lies outside it.
    m_nOriginX = x;
    m_nOriginY = y;
}

// The stored width includes the margin: w is the room for the text, and the margin in force at
// this call is added to it.
void CAdvancedGridCtrl::SetColWidth(int col, int w)
{
    if (col >= 0 && col < m_nCols)
        m_ColWidths[static_cast<std::size_t>(col)] = w + m_nMarginX;
}

void CAdvancedGridCtrl::SetRowHeight(int row, int h)
{
    if (row >= 0 && row < m_nRows)
        m_RowHeights[static_cast<std::size_t>(row)] = h + m_nMarginY;
}

// Takes w as the full width, margin included, unlike SetColWidth, which adds the margin itself.
void CAdvancedGridCtrl::SetAllColWidths(int w)
{
    std::fill(m_ColWidths.begin(), m_ColWidths.end(), w);
}
void CAdvancedGridCtrl::SetAllRowHeights(int h)
{
    std::fill(m_RowHeights.begin(), m_RowHeights.end(), h);
}
void CAdvancedGridCtrl::SetAllSizes(int w, int h)
{
    SetAllColWidths(w);
    SetAllRowHeights(h);
}

// Gives -1 for an index outside the grid, and then does not measure either.
int CAdvancedGridCtrl::SizeAt(const std::vector<int>& sizes, int index, bool bMeasure)
{
    if (index < 0 || index >= static_cast<int>(sizes.size()))
        return -1;
    // Measure changes the vectors in place and never their length, so both the reference and the
    // checked index still hold after it.
    if (bMeasure)
        Measure();
    return sizes[static_cast<std::size_t>(index)];
}

int CAdvancedGridCtrl::GetColWidth(int col, bool bMeasure)
{
    return SizeAt(m_ColWidths, col, bMeasure);
}
int CAdvancedGridCtrl::GetRowHeight(int row, bool bMeasure)
{
    return SizeAt(m_RowHeights, row, bMeasure);
}

int CAdvancedGridCtrl::GetWidth(bool bMeasure)
{
    if (bMeasure)
        Measure();
    // The margins are already part of each column's width, so the plain sum is the full width.
    return std::accumulate(m_ColWidths.begin(), m_ColWidths.end(), 0);
}

int CAdvancedGridCtrl::GetHeight(bool bMeasure)
{
    if (bMeasure)
        Measure();
    return std::accumulate(m_RowHeights.begin(), m_RowHeights.end(), 0);
}

// The gap counts twice, once for each side of the grid.
int CAdvancedGridCtrl::GetFrameWidth(bool bMeasure) { return GetWidth(bMeasure) + 2 * m_nFrameGap; }
int CAdvancedGridCtrl::GetFrameHeight(bool bMeasure)
{
    return GetHeight(bMeasure) + 2 * m_nFrameGap;
}

// Sizes already stored keep the margin they were given, while measuring and drawing use the new
// one. Margins therefore belong before SetColWidth and SetRowHeight.
void CAdvancedGridCtrl::SetMargins(int x, int y)
{
    m_nMarginX = x;
    m_nMarginY = y;
}

// A column outside the grid is ignored and the old one stays current.
void CAdvancedGridCtrl::SetCurCol(int col)
{
    if (col >= 0 && col < m_nCols)
        m_nCurCol = col;
}

void CAdvancedGridCtrl::SetCurRow(int row)
{
    if (row >= 0 && row < m_nRows)
        m_nCurRow = row;
}

// The two halves are checked separately: with a valid column and an invalid row, only the column
// moves.
void CAdvancedGridCtrl::SetCurCell(int col, int row)
{
    SetCurCol(col);
    SetCurRow(row);
}

void CAdvancedGridCtrl::SetText(const std::string& text)
{
    if (Cell* cell = CurrentCell())
        cell->text = text;
}

void CAdvancedGridCtrl::SetTextRes(unsigned id) { SetText(LoadKzString(id)); }

void CAdvancedGridCtrl::SetCellText(int col, int row, const std::string& text)
{
    if (Cell* cell = CellAt(col, row))
        cell->text = text;
}

void CAdvancedGridCtrl::SetCellTextRes(int col, int row, unsigned id)
{
    SetCellText(col, row, LoadKzString(id));
}

std::string CAdvancedGridCtrl::GetCellText(int col, int row) const
{
    const Cell* cell = CellAt(col, row);
    return cell ? cell->text : std::string();
}

// The bits of one group exclude each other, so the old alignment is cleared before the new one
// goes in; a bit of 0 leaves the cell without horizontal alignment.
void CAdvancedGridCtrl::SetHorizontal(DWORD bit)
{
    if (Cell* cell = CurrentCell())
        cell->flags = (cell->flags & ~CellFlag::kHorizontalGroup) | bit;
}

void CAdvancedGridCtrl::SetVertical(DWORD bit)
{
    if (Cell* cell = CurrentCell())
        cell->flags = (cell->flags & ~CellFlag::kVerticalGroup) | bit;
}

void CAdvancedGridCtrl::SetCellLines(DWORD lines)
{
    if (Cell* cell = CurrentCell())
        cell->flags = (cell->flags & ~CellFlag::kLines) | lines;
}

// Only adds bits. An alignment added here stands beside the old one, and DrawCellText then takes
// the first it tests; SetHorizontal and SetVertical replace instead.
void CAdvancedGridCtrl::AddCellFlags(DWORD flags)
{
    if (Cell* cell = CurrentCell())
        cell->flags |= flags;
}

DWORD CAdvancedGridCtrl::GetCellFlags() const
{
    const Cell* cell = CurrentCell();
    return cell ? cell->flags : 0;
}

// Replaces all flags, kOwnFont and kRotated among them. A font set before stays stored but is not
// used unless the new flags contain kOwnFont, so SetCellFont is best called afterwards.
void CAdvancedGridCtrl::PutCellFlags(DWORD flags)
{
    if (Cell* cell = CurrentCell())
        cell->flags = flags;
}

void CAdvancedGridCtrl::SetAllCellFlags(DWORD flags)
{
    for (Cell& cell : m_Cells)
        cell.flags = flags;
}

void CAdvancedGridCtrl::SetAllFillColors(COLORREF colour)
{
    for (Cell& cell : m_Cells)
        cell.fillColour = colour;
}

void CAdvancedGridCtrl::SetCellTextColor(COLORREF colour)
{
    if (Cell* cell = CurrentCell())
        cell->textColour = colour;
}

void CAdvancedGridCtrl::SetCellFillColor(COLORREF colour)
{
    if (Cell* cell = CurrentCell())
        cell->fillColour = colour;
}

COLORREF CAdvancedGridCtrl::GetCellFillColor() const
{
    const Cell* cell = CurrentCell();
    return cell ? cell->fillColour : kWhite;
}

void CAdvancedGridCtrl::SetDefaultFont(const std::string& face, int height, int weight)
{
    m_DefaultFont = PageFont{face, -height, weight, false, 0};
}

// The font takes effect through kOwnFont, and a turned text needs kRotated as well; both are set
// here so that measuring and drawing agree.
void CAdvancedGridCtrl::SetCellFont(const std::string& face, int height, int weight, int escapement)
{
    Cell* cell = CurrentCell();
    if (!cell)
        return;
    cell->font = PageFont{face, -height, weight, false, 0};
    cell->escapement = escapement;
    cell->flags |= CellFlag::kOwnFont;
    if (escapement != 0)
        cell->flags |= CellFlag::kRotated;
}

// Finds the upright box around a turned text. The escapement is in tenths of a degree,
// counter-clockwise, and offset is the way from the text's own top-left corner to the top-left
// corner of the box.
void CAdvancedGridCtrl::CalcRotatedExtent(KzSize size, int escapement, KzSize& extent,
                                          KzPoint& offset)
{
    // y grows upwards: the text runs along (cos, sin) from its top-left corner and its
    // lines go down along (sin, -cos).
    const double a = escapement * 3.14159265358979323846 / 1800.0;
    const KzPoint along{CeilOf(std::cos(a) * size.cx), CeilOf(std::sin(a) * size.cx)};
    const KzPoint down{CeilOf(std::sin(a) * size.cy), CeilOf(-std::cos(a) * size.cy)};
    const KzPoint corners[] = {{0, 0}, along, down, {along.x + down.x, along.y + down.y}};
    // The text's own corner is (0, 0), so starting from 0 leaves no corner out.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const KzPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A text of 100 by 20 at 900 has along = (0, 100) and down = (20, 0): the extent is 20 by 100
    // and the offset (0, 100), as the text starts at the foot of its box.
    extent = KzSize{maxX - minX, maxY - minY};
    offset = KzPoint{minX, maxY};
}

// Writes offset only for a turned text; in the other cases the caller's value stays as it was.
KzSize CAdvancedGridCtrl::CellTextSize(const Cell& cell, KzPoint* offset) const
{
    if (cell.text.empty())
        return KzSize{};
    const bool ownFont = (cell.flags & CellFlag::kOwnFont) && cell.font;
    const PageFont& font = ownFont ? *cell.font : m_DefaultFont;
    // A turn counts only together with the cell's own font; DrawCellText tests the same pair, and
    // the two must stay alike. Unturned text is as wide as its widest line and as high as all
    // lines together.
    if (!(cell.flags & CellFlag::kRotated) || !ownFont) {
        KzSize size;
        for (const std::string& line : LinesOf(cell.text)) {
            // An empty line is measured as a space so that it still takes up the height of a line.
            const KzSize part = MeasurePageText(font, line.empty() ? " " : line);
            size.cx = std::max(size.cx, part.cx);
            size.cy += part.cy;
        }
        return size;
    }
    // Turned text is measured and later drawn in one piece, not line by line.
    const KzSize size = MeasurePageText(font, cell.text);
    KzSize extent;
    KzPoint corner;
    CalcRotatedExtent(size, cell.escapement, extent, corner);
    if (offset)
        *offset = corner;
    return extent;
}

// Columns and rows only grow here, so measuring again without a change gives the same sizes, and a
// shorter text does not shrink a column.
void CAdvancedGridCtrl::Measure()
{
    for (int row = 0; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            const Cell& cell = *CellAt(col, row);
            const KzSize size = CellTextSize(cell);
            int& width = m_ColWidths[static_cast<std::size_t>(col)];
            int& height = m_RowHeights[static_cast<std::size_t>(row)];
            // With a margin of 10, a column of 100 has room for 90; a text 120 wide makes it 130.
            // Cells with kKeepWidth may overflow their column without widening it.
            if ((m_dwFlags & GridFlag::kWidenColumns) && !(cell.flags & CellFlag::kKeepWidth) &&
                width - m_nMarginX < size.cx)
                width = size.cx + m_nMarginX;
            if ((m_dwFlags & GridFlag::kHeightenRows) && !(cell.flags & CellFlag::kKeepHeight) &&
                height - m_nMarginY < size.cy)
                height = size.cy + m_nMarginY;
        }
    }
}

// Tells how many columns, from the current one rightwards, the current text needs. The answer is 0
// when there is no text or when even all the remaining columns are too narrow.
int CAdvancedGridCtrl::GetSpanColumns(bool bMeasure)
{
    if (bMeasure)
        Measure();
    const Cell* cell = CurrentCell();
    if (!cell || cell->text.empty())
        return 0;
    const int needed = CellTextSize(*cell).cx + m_nMarginX;
    int sum = 0;
    for (int col = m_nCurCol; col < m_nCols; ++col) {
        sum += m_ColWidths[static_cast<std::size_t>(col)];
        // The sum must exceed the need: with columns of 100, a need of 180 gives 2 columns, but a
        // need of exactly 200 gives 3.
        if (sum > needed)
            return col - m_nCurCol + 1;
    }
    return 0;
}

void CAdvancedGridCtrl::DrawOnOwnDC()
{
    if (m_pDC)
        Draw(*m_pDC);
}

void CAdvancedGridCtrl::Draw(CPageCanvas& dc)
{
    // Measuring comes first because the background, the frame and the cell positions all depend on
    // the final sizes.
    Measure();
    const int width = GetWidth();
    const int height = GetHeight();
    const int gap = m_nFrameGap;
    // The background reaches out to the outer frame. It is painted before everything else, as it
    // would cover the cells.
    if (m_dwFlags & GridFlag::kBackground)
        dc.FillRect(PageRect{m_nOriginX - gap, m_nOriginY + gap, m_nOriginX + width + gap,
                             m_nOriginY - height - gap},
                    m_crBackground);
    DrawCells(dc);
    if (m_dwFlags & GridFlag::kDoubleFrame)
        DrawFrame(dc, width, height);
    // Lines come last so that the fill of a neighbouring cell does not cover them.
    if (m_dwFlags & GridFlag::kCellLines)
        DrawCellLines(dc);
}

// Draws one rectangle on the grid's edge and one a gap further out.
void CAdvancedGridCtrl::DrawFrame(CPageCanvas& dc, int width, int height)
{
    const int x = m_nOriginX, y = m_nOriginY, g = m_nFrameGap;
    dc.SetPen(kBlack, 1, PenStyle::Solid);
    const KzPoint inner[] = {{x, y}, {x + width, y}, {x + width, y - height}, {x, y - height}};
    const KzPoint outer[] = {{x - g, y + g}, {x + width + g, y + g},
                             {x + width + g, y - height - g}, {x - g, y - height - g}};
    // The first corner is repeated at the end to close the outline.
    dc.DrawPolyline({inner[0], inner[1], inner[2], inner[3], inner[0]});
    dc.DrawPolyline({outer[0], outer[1], outer[2], outer[3], outer[0]});
    // Both corner lists run in the same order, so equal indices join matching corners with a
    // slanted line.
    for (int k = 0; k < 4; ++k)
        dc.DrawLine(inner[k].x, inner[k].y, outer[k].x, outer[k].y);
}

// Visits the cells row by row with their offset from the grid's top-left corner, y0 counted
// downwards. The offsets are sums of the stored sizes, so those must be measured before.
template <typename Visit>
void CAdvancedGridCtrl::ForEachCell(Visit visit) const
{
    int y0 = 0;
    for (int row = 0; row < m_nRows; ++row) {
        const int h = m_RowHeights[static_cast<std::size_t>(row)];
        int x0 = 0;
        for (int col = 0; col < m_nCols; ++col) {
            const int w = m_ColWidths[static_cast<std::size_t>(col)];
            visit(*CellAt(col, row), x0, y0, w, h);
            x0 += w;
        }
        y0 += h;
    }
}

void CAdvancedGridCtrl::DrawCells(CPageCanvas& dc)
{
    // The default font is set once for all cells; DrawCellText puts it back after a cell with a
    // font of its own.
    dc.SetFont(m_DefaultFont);
    ForEachCell([&](const Cell& cell, int x0, int y0, int w, int h) {
        if (cell.flags & CellFlag::kFill)
            dc.FillRect(PageRect{m_nOriginX + x0, m_nOriginY - y0, m_nOriginX + x0 + w,
                                 m_nOriginY - y0 - h},
                        cell.fillColour);
        if (!cell.text.empty())
            DrawCellText(dc, cell, x0, y0, w, h);
    });
}

void CAdvancedGridCtrl::DrawCellText(CPageCanvas& dc, const Cell& cell, int x0, int y0, int w,
                                     int h)
{
    const bool ownFont = (cell.flags & CellFlag::kOwnFont) && cell.font;
    if (ownFont)
        dc.SetFont(*cell.font);
    // Filled in only for turned text, and read below only under the same condition.
    KzPoint corner;
    const KzSize size = CellTextSize(cell, &corner);
    const DWORD f = cell.flags;
    // The first alignment found wins, in the order tested. Without any, the text starts right at
    // the cell's edge, with no margin.
    int x = x0;
    if (f & CellFlag::kLeft)
        x = x0 + m_nMarginX / 2;
    else if (f & CellFlag::kCenter)
        x = x0 + w / 2 - size.cx / 2;
    else if (f & CellFlag::kRight)
        x = x0 + w - m_nMarginX / 2 - size.cx;
    else if (f & CellFlag::kCenterOnGrid)
        x = GetFrameWidth() / 2 - size.cx / 2;
    int y = y0;
    if (f & CellFlag::kTop)
        y = y0 + m_nMarginY / 2;
    else if (f & CellFlag::kMiddle)
        y = y0 + h / 2 - size.cy / 2;
    else if (f & CellFlag::kBottom)
        y = y0 + h - size.cy - m_nMarginY / 2;
    else if (f & CellFlag::kMiddleOnGrid)
        y = y0 + GetFrameHeight() / 2 - size.cy / 2;

    // The text's own top-left corner, so that its turned box starts at (x, y).
    int px = m_nOriginX + x, py = m_nOriginY - y;
    int angle = 0;
    if ((f & CellFlag::kRotated) && ownFont) {
        // Subtracting the corner offset leads from the box back to the text's start: with the
        // offset (0, 100) of a quarter turn, the text begins 100 below the top of its box.
        angle = cell.escapement;
        px -= corner.x;
        py -= corner.y;
    }
    if (angle) {
        DrawTextLine(dc, cell, px, py, cell.text, angle);
    } else {
        // Each line of a several-line text is placed in the block as the cell aligns it.
        const PageFont& font = ownFont ? *cell.font : m_DefaultFont;
        for (const std::string& line : LinesOf(cell.text)) {
            const KzSize part = MeasurePageText(font, line.empty() ? " " : line);
            // The block as a whole is already aligned, so a line moves only by what it is narrower
            // than the block: in a centred block of 100, a line of 60 moves 20 to the right.
            const int lx = (f & (CellFlag::kCenter | CellFlag::kCenterOnGrid)) ? px + (size.cx - part.cx) / 2
                           : (f & CellFlag::kRight)                           ? px + size.cx - part.cx
                                                                              : px;
            DrawTextLine(dc, cell, lx, py, line, 0);
            // Page y grows upwards, so the next line lies at a smaller y.
            py -= part.cy;
        }
    }
    // The next cell without a font of its own relies on finding the default font set.
    if (ownFont)
        dc.SetFont(m_DefaultFont);
}

void CAdvancedGridCtrl::DrawTextLine(CPageCanvas& dc, const Cell& cell, int x, int y, const std::string& text,
                                     int angle)
{
    // The shadow is drawn first, 2 units to the left and above, so that the text itself lies over
    // it.
    if (cell.flags & CellFlag::kShadow) {
        dc.SetTextColor(m_crShadow);
        dc.DrawText(x - 2, y + 2, text, HAlign::Left, VAlign::Top, angle);
    }
    dc.SetTextColor(cell.textColour);
    dc.DrawText(x, y, text, HAlign::Left, VAlign::Top, angle);
}

void CAdvancedGridCtrl::DrawCellLines(CPageCanvas& dc)
{
    // Remembers the pen the canvas has, so that it is changed only when a cell with lines needs
    // another colour.
    COLORREF current = m_crLine;
    dc.SetPen(current, 1, PenStyle::Solid);
    ForEachCell([&](const Cell& cell, int x0, int y0, int w, int h) {
        const DWORD f = cell.flags;
        // If both colour flags are set, the text colour wins.
        const COLORREF pen = (f & CellFlag::kLinesInTextColour)   ? cell.textColour
                             : (f & CellFlag::kLinesInFillColour) ? cell.fillColour
                                                                  : m_crLine;
        if ((f & CellFlag::kLines) && pen != current) {
            current = pen;
            dc.SetPen(current, 1, PenStyle::Solid);
        }
        // The right edge of a cell is the left edge of the next, so where both draw a line there,
        // the later cell's colour stays on top.
        const int l = m_nOriginX + x0, r = l + w, t = m_nOriginY - y0, b = t - h;
        if (f & CellFlag::kLineLeft) dc.DrawLine(l, t, l, b);
        if (f & CellFlag::kLineRight) dc.DrawLine(r, t, r, b);
        if (f & CellFlag::kLineTop) dc.DrawLine(l, t, r, t);
        if (f & CellFlag::kLineBottom) dc.DrawLine(l, b, r, b);
        if (f & CellFlag::kDiagonalUp) dc.DrawLine(l, b, r, t);
        if (f & CellFlag::kDiagonalDown) dc.DrawLine(r, b, l, t);
        // The middle lines halve the cell in whole units: at a width of 25, the vertical one
        // stands 12 from the left.
        if (f & CellFlag::kLineVertical) dc.DrawLine(l + w / 2, t, l + w / 2, b);
        if (f & CellFlag::kLineHorizontal) dc.DrawLine(l, t - h / 2, r, t - h / 2);
    });
}
