/*
 * Draws a forecast as rows of bars over a time axis inside one rectangle of a page. The
 * constructor settles the range, the grid and the first and last moment and builds the display
 * lines from the transit records; Print then draws the header and walks the lines downwards. XOf
 * is the one mapping from a moment to a horizontal position, so header cells and bars stay
 * aligned. Page heights grow upwards, which is why each step down subtracts from y. The document
 * is held by reference and read again by the header, so it must outlive this object.
 */
#include "CPrintPrognose.h"

#include <algorithm>
#include <cmath>

#include "CPlanet.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "ForecastHeader.h"
#include "StringTable.h"

namespace {

constexpr COLORREF kGrey = KzRgb(192, 192, 192);

const COLORREF kAspectColours[11] = {
    KzRgb(192, 192, 0), KzRgb(255, 0, 0), KzRgb(255, 0, 0), KzRgb(0, 128, 0),  KzRgb(0, 0, 255),  KzRgb(255, 0, 0),
    KzRgb(0, 128, 0),   KzRgb(128, 128, 0), KzRgb(0, 128, 0), KzRgb(255, 0, 0), KzRgb(128, 0, 128),
};

const COLORREF kBodyColours[16] = {
    KzRgb(255, 0, 0),   KzRgb(0, 0, 255), KzRgb(128, 128, 0), KzRgb(0, 128, 0), KzRgb(255, 0, 0), KzRgb(255, 0, 0),
    KzRgb(0, 0, 128),   KzRgb(128, 128, 0), KzRgb(0, 0, 255), KzRgb(0, 0, 255), KzRgb(128, 128, 0), KzRgb(0, 0, 0),
    KzRgb(0, 0, 192),   KzRgb(128, 0, 0), KzRgb(0, 0, 0),     KzRgb(0, 0, 0),
};

// Only face and weight change, so the copy keeps the size of the text font unless the caller sets
// a height, as PrintLine does.
PageFont GlyphFont(const PageFont& font)
{
    PageFont glyphs = font;
    glyphs.face = kPageGlyphFace;
    glyphs.weight = 400;
    return glyphs;
}

}  // namespace

CPrintPrognose::CPrintPrognose(const CChartDocument& doc, const PageFont& font, bool colour)
    : m_doc(doc), m_font(font), m_bColour(colour)
{
    // The period is compared with 24 hours within a small tolerance, since the difference of two
    // date values may carry a rounding error.
    m_nRange = g_nForecastRange;
    // The day range leaves the eight days' range as the one last computed: a period of
    // one day is printed on the day's axis, not over eight days.
    if (std::abs((doc.m_dtPeriodEnd - doc.m_dtPeriodStart).GetTotalHours() - 24.0) < 1e-6)
        m_nRange = kForecastDay;
    m_dtStart = DateOnly(doc.m_dtPeriodStart);
    // A range without a grid falls back to eight days. m_nRange changes with it, because the
    // header is built from range and grid together.
    if (!GetGridSize(m_nRange, m_dtStart, m_grid)) {
        m_nRange = kForecastEightDays;
        GetGridSize(m_nRange, m_dtStart, m_grid);
    }
    // The list's end, also for a year, whose twelve calendar months may be a day more or
    // less than its 365 or 366 days.
    m_dtEnd = m_dtStart + COleDateTimeSpan(0, m_grid.PeriodHours(), 0, 0);
    // Without a transit object the lines stay empty, and Print draws the header alone.
    if (doc.m_pTransit)
        m_lines.BuildLines(doc.m_pTransit->m_records);
}

COLORREF CPrintPrognose::AspectColour(int aspect) const
{
    return m_bColour && aspect >= 0 && aspect < 11 ? kAspectColours[aspect] : 0;
}

COLORREF CPrintPrognose::BodyColour(int body) const
{
    return m_bColour && body >= 0 && body < 16 ? kBodyColours[body] : 0;
}

int CPrintPrognose::XOf(const COleDateTime& moment, const PageRect& box) const
{
    const int axis = box.left + LabelColumnWidth(box);
    const double span = (m_dtEnd - m_dtStart).GetTotalDays();
    // An empty span would make the division below fail, so every moment then falls on the start of
    // the axis.
    if (span <= 0.0)
        return axis;
    // A period reaching beyond the forecast is cut at the edge of the box. With the axis from 100
    // to 1200 and a span of 8 days, a moment 2 days in gives 0.25 and x 375.
    const double part = std::clamp((moment - m_dtStart).GetTotalDays() / span, 0.0, 1.0);
    return axis + static_cast<int>(part * (box.right - axis));
}

void CPrintPrognose::Print(CPageCanvas& dc, const PageRect& box)
{
    const PageFont previous = dc.GetFont();
    PrintHeader(dc, box);
    const int lines = m_lines.LineCount();
    const int band = HeaderHeight(box);
    // Label rows are counted beforehand because they share the height with the lines. The divisor
    // is at least 6, which keeps a few lines from growing huge: 2500 units for 2 lines and 1 body
    // give rows of 416, not 833.
    int bodies = 0;
    for (int n = 0; n < lines; ++n) {
        bool first = false;
        m_lines.GetLineAt(n, &first);
        bodies += first ? 1 : 0;
    }
    // Every line and every body's label row get the same height, so the graphic fills
    // the box whatever the number of lines.
    const int height = (box.Height() - band) / std::max(lines + bodies, 6);
    int y = box.top - band;
    for (int n = 0; n < lines; ++n) {
        bool first = false;
        int body = 0;
        const ForecastLines::CLine* line = m_lines.GetLineAt(n, &first, &body);
        if (first) {
            PrintBodyLabel(dc, body, y, box);
            y -= height;
        }
        if (y - height < box.bottom)
            break;
        PrintLine(dc, *line, y, height, box);
        y -= height;
    }
    dc.SetFont(previous);
}

void CPrintPrognose::PrintHeader(CPageCanvas& dc, const PageRect& box)
{
    const int band = HeaderHeight(box);
    const ForecastHeader header(m_nRange, m_dtStart, m_grid);
    const std::vector<ForecastHeader::Cell> cells = header.Cells(m_doc.m_dtTransitMoment);
    dc.SetPen(0, 2);
    dc.SetNullBrush();
    dc.DrawRectangle(box);
    dc.DrawLine(box.left, box.top - band, box.right, box.top - band);
    // The labels take the band's height unless the widest would not fit its cell: then
    // all of them get smaller together.
    PageFont font = m_font;
    // The height is negative, as Windows fonts state a character height, and never 0, which would
    // ask for a default size.
    font.height = -std::max(band * 2 / 3, 1);
    int widest = 0;
    for (const ForecastHeader::Cell& cell : cells)
        widest = std::max(widest, MeasurePageText(font, cell.strLabel).cx);
    // This is the average width, as cells such as months can differ. Without cells it is 0, and
    // the division is skipped.
    const int cellWidth = cells.empty() ? 0 : (box.right - XOf(m_dtStart, box)) / static_cast<int>(cells.size());
    // A label may take nine tenths of the cell: height -60, widest label 200 and cell width 100
    // give -27. The wide type keeps the product from overflowing.
    if (widest > cellWidth * 9 / 10 && widest > 0)
        font.height = std::min(-1, static_cast<int>(static_cast<long long>(font.height) * cellWidth * 9 / 10 / widest));
    dc.SetFont(font);
    dc.SetTextColor(0);
    for (size_t c = 0; c < cells.size(); ++c) {
        const int x0 = XOf(cells[c].dtDate, box);
        const int x1 = c + 1 < cells.size() ? XOf(cells[c + 1].dtDate, box) : box.right;
        // The divider runs down the whole box and is drawn before the bars, which therefore lie
        // over it.
        dc.DrawLine(x0, box.top, x0, box.bottom);
        dc.DrawText((x0 + x1) / 2, box.top - band / 2, cells[c].strLabel, HAlign::Center, VAlign::Middle);
    }
}

void CPrintPrognose::PrintBodyLabel(CPageCanvas& dc, int body, int y, const PageRect& box)
{
    PageFont font = GlyphFont(m_font);
    dc.SetFont(font);
    dc.SetTextColor(BodyColour(body));
    dc.DrawText(box.left + LabelColumnWidth(box) / 2, y, std::string(1, kBodyGlyphs[body]), HAlign::Center,
                VAlign::Top);
    // The separator is black on a device with at most two colours, whatever the colour setting of
    // the printout.
    dc.SetPen(dc.GetColorCount() > 2 ? kGrey : 0, 2);
    dc.DrawLine(box.left, y, box.right, y);
}

void CPrintPrognose::PrintLine(CPageCanvas& dc, const ForecastLines::CLine& line, int y, int height,
                               const PageRect& box)
{
    PageFont font = GlyphFont(m_font);
    font.height = -std::max(height * 3 / 4, 1);
    dc.SetFont(font);
    const int middle = y - height / 2;
    for (const ForecastLines::CLineElement& bar : line) {
        const int x1 = XOf(bar.m_dtFrom, box), x2 = XOf(bar.m_dtTo, box);
        dc.SetPen(AspectColour(bar.m_nAspect), std::max(height / 4, 1));
        dc.DrawLine(x1, middle, x2, middle);
        const std::string aspect = LoadKzString(617 + bar.m_nAspect);
        dc.SetTextColor(AspectColour(bar.m_nAspect));
        dc.DrawText(x1, y, aspect, HAlign::Left, VAlign::Top);
        dc.SetTextColor(BodyColour(bar.m_nSecond));
        // The second glyph starts where the first ends, so the width has to be measured while the
        // glyph font is still selected.
        dc.DrawText(x1 + dc.GetTextExtent(aspect).cx, y, std::string(1, kBodyGlyphs[bar.m_nSecond]), HAlign::Left,
                    VAlign::Top);
    }
}
