#pragma once
// The table every printed table, data block, bar graph and page frame is drawn with. Not
// a window: a rectangular array of cells (text, alignment and line flags, colours, an
// optional own font) with column widths and row heights, drawn onto a page canvas at an
// origin. The origin is the top-left corner of the first cell; rows go downwards, so a
// cell's y on the page is the origin's y minus its downward offset. Sizes are page units.
//
// Every index is checked: a cell, column or row outside the grid is never read or
// written, whatever the caller asks for.
#include <optional>
#include <string>
#include <vector>

#include "KzTypes.h"
#include "PageCanvas.h"

namespace GridFlag {
constexpr DWORD kWidenColumns = 0x1;
constexpr DWORD kHeightenRows = 0x2;
constexpr DWORD kCellLines = 0x4;
constexpr DWORD kDoubleFrame = 0x8;
constexpr DWORD kBackground = 0x10;
constexpr DWORD kDefault = 31;
}  // namespace GridFlag

namespace CellFlag {
constexpr DWORD kLeft = 0x1;
constexpr DWORD kRight = 0x2;
constexpr DWORD kCenter = 0x4;
constexpr DWORD kTop = 0x8;
constexpr DWORD kMiddle = 0x10;
constexpr DWORD kBottom = 0x20;
constexpr DWORD kFill = 0x40;
constexpr DWORD kOwnFont = 0x80;
constexpr DWORD kShadow = 0x100;
constexpr DWORD kLineLeft = 0x200;
constexpr DWORD kLineRight = 0x400;
constexpr DWORD kLineTop = 0x800;
constexpr DWORD kLineBottom = 0x1000;
constexpr DWORD kKeepWidth = 0x2000;
constexpr DWORD kKeepHeight = 0x4000;
constexpr DWORD kLineVertical = 0x8000;
constexpr DWORD kLineHorizontal = 0x10000;
constexpr DWORD kDiagonalUp = 0x20000;    // bottom-left to top-right
constexpr DWORD kDiagonalDown = 0x40000;  // bottom-right to top-left
constexpr DWORD kLinesInTextColour = 0x80000;
constexpr DWORD kLinesInFillColour = 0x100000;
constexpr DWORD kCenterOnGrid = 0x200000;
constexpr DWORD kRotated = 0x400000;
constexpr DWORD kMiddleOnGrid = 0x800000;
constexpr DWORD kHorizontalGroup = kLeft | kRight | kCenter | kCenterOnGrid;
constexpr DWORD kVerticalGroup = kTop | kMiddle | kBottom | kMiddleOnGrid;
constexpr DWORD kLines = kLineLeft | kLineRight | kLineTop | kLineBottom | kLineVertical |
                         kLineHorizontal | kDiagonalUp | kDiagonalDown;
constexpr DWORD kDefault = 0x11;
}  // namespace CellFlag

class CAdvancedGridCtrl {
public:
    CAdvancedGridCtrl();
    explicit CAdvancedGridCtrl(CPageCanvas* pDC);
    virtual ~CAdvancedGridCtrl() = default;

    void SetDC(CPageCanvas* pDC) { m_pDC = pDC; }
    void Draw(CPageCanvas& dc);
    void DrawOnOwnDC();
    // Widens columns and heightens rows to their texts, as the grid flags ask.
    void Measure();
    void MeasureOnOwnDC() { Measure(); }
    void SetOrigin(int x, int y);

    void SetColCount(int n);
    void SetRowCount(int n);
    int GetColCount() const { return m_nCols; }
    int GetRowCount() const { return m_nRows; }
    void SetColWidth(int col, int w);
    void SetRowHeight(int row, int h);
    void SetCurColWidth(int w) { SetColWidth(m_nCurCol, w); }
    void SetCurRowHeight(int h) { SetRowHeight(m_nCurRow, h); }
    void SetAllColWidths(int w);
    void SetAllRowHeights(int h);
    void SetAllSizes(int w, int h);
    // -1 for a column or row outside the grid.
    int GetColWidth(int col, bool bMeasure = false);
    int GetRowHeight(int row, bool bMeasure = false);
    int GetCurColWidth(bool bMeasure = false) { return GetColWidth(m_nCurCol, bMeasure); }
    int GetCurRowHeight(bool bMeasure = false) { return GetRowHeight(m_nCurRow, bMeasure); }
    int GetWidth(bool bMeasure = false);
    int GetHeight(bool bMeasure = false);
    int GetFrameWidth(bool bMeasure = false);
    int GetFrameHeight(bool bMeasure = false);
    void SetMargins(int x, int y);
    void SetMarginX(int x) { m_nMarginX = x; }
    void SetMarginY(int y) { m_nMarginY = y; }
    void SetFrameGap(int gap) { m_nFrameGap = gap; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetLineColor(COLORREF c) { m_crLine = c; }
    void SetBackgroundColor(COLORREF c) { m_crBackground = c; }
    void SetShadowColor(COLORREF c) { m_crShadow = c; }

    // The current cell; a column or row outside the grid is ignored.
    void SetCurCol(int col);
    void SetCurRow(int row);
    void SetCurCell(int col, int row);
    int GetCurCol() const { return m_nCurCol; }
    int GetCurRow() const { return m_nCurRow; }

    // A line feed in a cell's text starts a further line (not in a turned cell).
    void SetText(const std::string& text);
    void SetTextRes(unsigned id);
    void SetCellText(int col, int row, const std::string& text);
    void SetCellTextRes(int col, int row, unsigned id);
    std::string GetCellText(int col, int row) const;
    void AlignLeft() { SetHorizontal(CellFlag::kLeft); }
    void AlignCenter() { SetHorizontal(CellFlag::kCenter); }
    void AlignRight() { SetHorizontal(CellFlag::kRight); }
    void AlignCenterOnGrid() { SetHorizontal(CellFlag::kCenterOnGrid); }
    void AlignTop() { SetVertical(CellFlag::kTop); }
    void AlignMiddle() { SetVertical(CellFlag::kMiddle); }
    void AlignBottom() { SetVertical(CellFlag::kBottom); }
    void AlignMiddleOnGrid() { SetVertical(CellFlag::kMiddleOnGrid); }
    // Replaces the current cell's line bits by those of lines (which may carry other bits).
    void SetCellLines(DWORD lines);
    void AddCellFlags(DWORD flags);
    DWORD GetCellFlags() const;
    void PutCellFlags(DWORD flags);
    void SetAllCellFlags(DWORD flags);
    void SetAllFillColors(COLORREF colour);
    void SetCellTextColor(COLORREF colour);
    void SetCellFillColor(COLORREF colour);
    COLORREF GetCellFillColor() const;
    void SetDefaultFont(const std::string& face, int height, int weight);
    // escapement: tenths of a degree, counter-clockwise; not 0 makes the text rotated.
    void SetCellFont(const std::string& face, int height, int weight, int escapement = 0);
    // How many columns from the current one the current cell's text needs; 0 for an
    // empty cell or one whose text never fits.
    int GetSpanColumns(bool bMeasure = false);

    // The size of the box around a text of size (cx, cy) turned by escapement, and the
    // box's top-left corner seen from the text's own top-left corner (y up).
    static void CalcRotatedExtent(KzSize size, int escapement, KzSize& extent, KzPoint& offset);

private:
    struct Cell {
        std::string text;
        DWORD flags = CellFlag::kDefault;
        COLORREF textColour = 0;
        COLORREF fillColour = 0xFFFFFF;
        std::optional<PageFont> font;
        int escapement = 0;
    };

    Cell* CellAt(int col, int row);
    const Cell* CellAt(int col, int row) const;
    Cell* CurrentCell() { return CellAt(m_nCurCol, m_nCurRow); }
    const Cell* CurrentCell() const { return CellAt(m_nCurCol, m_nCurRow); }
    void Resize(int cols, int rows);
    int SizeAt(const std::vector<int>& sizes, int index, bool bMeasure);
    // Calls visit(cell, x0, y0, width, height) row by row, y0 counting downwards.
    template <typename Visit>
    void ForEachCell(Visit visit) const;
    void SetHorizontal(DWORD bit);
    void SetVertical(DWORD bit);
    KzSize CellTextSize(const Cell& cell, KzPoint* offset = nullptr) const;
    void DrawFrame(CPageCanvas& dc, int width, int height);
    void DrawCells(CPageCanvas& dc);
    void DrawCellText(CPageCanvas& dc, const Cell& cell, int x0, int y0, int w, int h);
    void DrawTextLine(CPageCanvas& dc, const Cell& cell, int x, int y, const std::string& text, int angle);
    void DrawCellLines(CPageCanvas& dc);

    CPageCanvas* m_pDC = nullptr;
    COLORREF m_crLine = 0;
    COLORREF m_crBackground = 0xFFFFFF;
    COLORREF m_crShadow = 0xC0C0C0;
    int m_nFrameGap = 10;
    int m_nMarginX = 20;
    int m_nMarginY = 10;
    DWORD m_dwFlags = GridFlag::kDefault;
    PageFont m_DefaultFont{"Arial", -25, 400, false, 0};
    int m_nCols = 0;
    int m_nRows = 0;
    std::vector<int> m_ColWidths;
    std::vector<int> m_RowHeights;
    std::vector<Cell> m_Cells;
    int m_nCurCol = 0;
    int m_nCurRow = 0;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
};
