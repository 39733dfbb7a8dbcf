#include "CPrint.h"

#include <algorithm>
#include <cstdlib>

#include "CPrintChart.h"
#include "CPrintHost.h"
#include "ChartKind.h"
#include "FormatText.h"
#include "PrintOptions.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_EAST = 7141;
constexpr unsigned IDS_WEST = 7142;
constexpr unsigned IDS_NORTH = 7143;
constexpr unsigned IDS_SOUTH = 7144;
constexpr unsigned IDS_LONGITUDE = 7262;
constexpr unsigned IDS_LATITUDE = 7263;
// The row a weighting bar stands on, and the row of its count below it.
constexpr int kBarBaseRow = 18;
constexpr int kBarCountRow = 19;

std::string FormatGeo(unsigned label, int arcsec, unsigned positive, unsigned negative)
{
    const int magnitude = std::abs(arcsec);
    const std::string side = LoadKzString(arcsec >= 0 ? positive : negative);
    return FormatText("%s %d°%d' %c", LoadKzString(label), magnitude / 3600,
                      magnitude % 3600 / 60, side.empty() ? ' ' : side[0]);
}

// The lines of a grid cell, when the cell lies in the grid; a bar taller than its grid
// (more aspects than rows) is cut off at the top instead of writing past the grid.
void LinesAt(CAdvancedGridCtrl& grid, int col, int row, DWORD lines, bool keepTop = false)
{
    if (col < 0 || col >= grid.GetColCount() || row < 0 || row >= grid.GetRowCount())
        return;
    grid.SetCurCell(col, row);
    if (keepTop && (grid.GetCellFlags() & CellFlag::kLineTop))
        lines |= CellFlag::kLineTop;
    grid.SetCellLines(lines);
}

}  // namespace

CPrint::CPrint(CPrintHost* pHost) : m_pHost(pHost)
{
    LoadPrinterSettings();
    m_PrinterFont = g_lfPrinterFont;
    m_dwOptions = g_dwPrintOptions;
    m_job = MakePrintJob(pHost ? pHost->GetPortraitPaper() : PrinterPaper{}, g_rcPaperMargins, m_dwOptions);
}

CPrint::~CPrint() = default;

int CPrint::PrintKindOf(UINT chartKind)
{
    switch (chartKind) {
    case kChartRadix: return 0;
    case kChartSolar: return 1;
    case kChartLunar: return 2;
    case kChartKombin:
    case kChartKomposit: return 5;
    case kChartSynastrie: return 4;
    case kChartTransit: return 3;
    case kChartPrognose:
    case kChartPrognose + 2:  // the second forecast kind prints as the first
        return 6;
    case kChartSekDirektion: return 7;
    default: return -1;
    }
}

void CPrint::SetPrintContext(PrintInfo* pInfo, CPageCanvas* pDC)
{
    m_pInfo = pInfo;
    m_pDC = pDC;
}

void CPrint::ApplyPageLayout(const PageRect& area)
{
    // Always the page of 100 %: the job's size scales the drawn page (Placement), so a
    // smaller page holds the same lines in smaller type.
    const PageLayout layout = CalcPageLayoutAt(area, 100);
    m_nUnit = layout.unit;
    m_nFontHeight = layout.fontHeight;
    m_nTextMargin = layout.textMargin;
    m_nHalfUnit = layout.halfUnit;
    m_rcPage = layout.page;
}

bool CPrint::BeginLayout()
{
    if (!m_pHost)
        return false;
    g_rcPrintable = m_job.Area();
    ApplyPageLayout(g_rcPrintable);
    CPrintChart* chart = m_pHost->FindActiveChart();
    // A chart kind without a printout prints nothing rather than the wrong texts.
    if (!chart || PrintKindOf(chart->GetChartKind()) < 0)
        return false;
    m_pDoc = chart;
    m_nPrintKind = PrintKindOf(chart->GetChartKind());
    m_MetaFiles.Reset();
    m_pPageDC = m_MetaFiles.OpenPage();
    m_pHost->ShowProgress(true);
    m_Contents.clear();
    m_Lines.clear();
    m_nFixedPages = 0;
    m_bLayoutStopped = false;
    return true;
}

void CPrint::EndLayout()
{
    if (m_pHost)
        m_pHost->ShowProgress(false);
    m_MetaFiles.ClosePage();
    m_pPageDC = nullptr;
    if (m_pInfo)
        m_pInfo->m_nMaxPage = m_nPageCount;
}

bool CPrint::PreparePages(PrintInfo* pInfo)
{
    if (!m_pHost || !m_pHost->FindActiveChart())
        return false;
    m_pInfo = pInfo;
    if (!BeginLayout())
        return false;
    m_nFixedPages = static_cast<int>(FixedPagesOf(m_dwOptions).size());
    m_nPageCount = m_nFixedPages;
    BuildTextPages();
    PrintText();
    PrintContents();
    EndLayout();
    return true;
}

void CPrint::PrintPage()
{
    if (!m_pDC || !m_pInfo)
        return;
    const PrintedPage page = PageAt(m_dwOptions, m_pInfo->m_nCurPage);
    if (page.fixed) {
        switch (page.kind) {
        case FixedPage::Cover: PrintCoverPage(); break;
        case FixedPage::Chart: PrintChartPage(); break;
        case FixedPage::DataSheet: PrintDataSheetPage(); break;
        }
        return;
    }
    if (const CPageRecord* record = m_MetaFiles.GetAt(page.recordedIndex))
        record->Replay(*m_pDC);
}

COLORREF CPrint::PrintColor(COLORREF colour) const
{
    return PrintColorOf(colour, m_job.colour ? PrintOption::kColour : 0, m_pDC ? m_pDC->GetColorCount() : 2);
}

void CPrint::DrawChartGraphic()
{
    if (!(m_dwOptions & PrintOption::kChartPage) || !m_pDC || !m_pHost ||
        !m_pHost->FindActiveChart())
        return;
    const int u = m_nUnit;
    m_pDC->DrawChartBox(PageRect{m_rcPage.left + 2 * u, m_rcPage.top - 5 * u,
                                 m_rcPage.left + 58 * u, m_rcPage.top - 70 * u});
}

void CPrint::DrawPageFrame()
{
    if (!(m_dwOptions & PrintOption::kFrame) || !m_pDC)
        return;
    CAdvancedGridCtrl grid(m_pDC);
    grid.SetMargins(m_nTextMargin, m_nTextMargin / 2);
    grid.SetFrameGap(m_nHalfUnit);
    grid.SetColCount(kPageColumns);
    grid.SetRowCount(kPageRows);
    grid.SetAllSizes(m_nUnit, m_nUnit);
    grid.SetFlags(GridFlag::kDoubleFrame);
    grid.SetAllCellFlags(0x1E14);
    grid.SetOrigin(m_rcPage.left, m_rcPage.top);
    grid.DrawOnOwnDC();
}

void CPrint::DrawCoverSignGlyph(int contentBottom)
{
    CPrintChart* chart = m_pHost ? m_pHost->FindActiveChart() : nullptr;
    if (!chart || !m_pDC)
        return;
    PageFont font = m_PrinterFont.ToPageFont(KzMulDiv(-600, m_nUnit, 27));
    font.face = kPageGlyphFace;
    font.charset = 1;
    std::string text(1, chart->GetSignGlyph(0, 0));
    if (chart->GetChartKind() == kChartSynastrie)
        text += std::string(" ") + chart->GetSignGlyph(1, 0);
    // Below the cover's last line, within the page: a glyph taller than that room (long
    // names wrapped over many lines, a small page) is set smaller, and none is drawn
    // where no room is left.
    const int top = std::min(m_rcPage.top - 64 * m_nUnit, contentBottom - m_nHalfUnit);
    const int room = top - m_rcPage.bottom;
    const int width = m_rcPage.right - m_rcPage.left;
    const KzSize size = MeasurePageText(font, text);
    if (room < m_nUnit)
        return;
    // The glyph's letters fill its em, not the line the font's leading makes of it.
    const int em = std::abs(font.height);
    if (em > room || size.cx > width) {
        const double shrink = std::min(double(room) / std::max(1, em), double(width) / std::max(1, size.cx));
        font.height = std::min(-1, static_cast<int>(font.height * shrink));
    }
    const PageFont previous = m_pDC->GetFont();
    m_pDC->SetFont(font);
    m_pDC->DrawText((m_rcPage.left + m_rcPage.right) / 2, (top + m_rcPage.bottom) / 2, text,
                    HAlign::Center, VAlign::Middle);
    m_pDC->SetFont(previous);
}

// The bar is drawn with cell lines only: its colour is the printout's to use for the
// count or a legend, the lines stay in the grid's line colour.
void CPrint::DrawBar3D(CAdvancedGridCtrl& grid, int col, int n, COLORREF /*colour*/)
{
    using namespace CellFlag;
    const int base = kBarBaseRow;
    if (n <= 0) {
        LinesAt(grid, col, base, kLineBottom | kDiagonalUp, true);
        LinesAt(grid, col + 1, base, kLineTop | kLineBottom);
        LinesAt(grid, col + 2, base, kLineTop | kDiagonalUp);
    } else {
        LinesAt(grid, col, base, kLineLeft | kLineBottom);
        LinesAt(grid, col + 1, base, kLineRight | kLineBottom);
        LinesAt(grid, col + 2, base, kDiagonalUp);
        for (int row = base - 1; row > base - n && row >= 0; --row) {
            LinesAt(grid, col, row, kLineLeft);
            LinesAt(grid, col + 1, row, kLineRight);
            LinesAt(grid, col + 2, row, kLineRight);
        }
        const int roof = base - n;
        LinesAt(grid, col, roof, kLineBottom | kDiagonalUp, true);
        LinesAt(grid, col + 1, roof, kLineTop | kLineBottom);
        LinesAt(grid, col + 2, roof, kDiagonalUp | kLineTop | kLineRight);
    }
    if (col + 1 >= 0 && col + 1 < grid.GetColCount() && kBarCountRow < grid.GetRowCount()) {
        grid.SetCurCell(col + 1, kBarCountRow);
        grid.SetText(std::to_string(n < 0 ? 0 : n));
        grid.AlignRight();
        grid.AlignBottom();
    }
}

std::string CPrint::FormatGeoLongitude(int arcsec)
{
    return FormatGeo(IDS_LONGITUDE, arcsec, IDS_EAST, IDS_WEST);
}

std::string CPrint::FormatGeoLatitude(int arcsec)
{
    return FormatGeo(IDS_LATITUDE, arcsec, IDS_NORTH, IDS_SOUTH);
}
