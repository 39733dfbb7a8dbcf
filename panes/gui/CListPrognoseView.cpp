/*
 * Computes the forecast for a chosen range and paints it as time bars under a fixed header, with
 * scrolling, tooltips and header clicks. A range change runs Compute, which sets the start, the
 * grid and the lines; painting then builds a fresh ForecastHeader from that state to turn times
 * into x positions. Paint returns the rectangles of the bars it drew, and OnPaint stores them for
 * TooltipAt, so hit tests match the last window painting. Content height and window size bound
 * m_nScroll, so a change of either goes through UpdateScrollBar. A header click writes the
 * document's transit moment and then notifies the owner.
 */
#include "CListPrognoseView.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "CPlanet.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "ForecastComputation.h"
#include "ForecastHeader.h"
#include "PaneDrawing.h"

namespace {

// Pixels per scroll step; the wheel moves three of these per notch.
constexpr int kLineStep = 10;
const wxColour kGridGrey(192, 192, 192);

// An index outside 0 to 15 gives an empty string, so the glyph table is not read past its sixteen
// bodies.
std::string BodyGlyph(int body) { return body >= 0 && body < 16 ? std::string(1, kBodyGlyphs[body]) : std::string(); }

}  // namespace

CListPrognoseView::CListPrognoseView(wxWindow* parent, CChartDocument* doc, const wxRect& rect)
    : wxWindow(parent, kChartChildId, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxVSCROLL),
      m_pDoc(doc)
{
    // wxAutoBufferedPaintDC needs this background style. With no erasing by the system, the paint
    // handler has to fill the whole area itself, which Paint does with Clear.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListPrognoseView::OnPaint, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CListPrognoseView::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, &CListPrognoseView::OnWheel, this);
    Bind(wxEVT_LEFT_UP, &CListPrognoseView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CListPrognoseView::OnMotion, this);
    Bind(wxEVT_SIZE, &CListPrognoseView::OnSize, this);
}

void CListPrognoseView::OnInitialUpdate(int selection) { OnRangeChanged(selection); }

void CListPrognoseView::OnRangeChanged(int selection)
{
    Compute(selection);
    // Back to the top before the bar is set up, since a position in the old lines means nothing in
    // the new ones.
    m_nScroll = 0;
    UpdateScrollBar();
    Refresh(false);
}

// The start is cut to its date first, because the grid size depends on it. The lines are built
// from the transit's records, so they come last, after ComputeForecast has reported success;
// without a transit object nothing is computed.
void CListPrognoseView::Compute(int selection)
{
    const int range = ForecastRangeOfSelection(selection);
    m_dtStart = DateOnly(m_pDoc->m_dtPeriodStart);
    m_nRange = range;
    GetGridSize(range, m_dtStart, m_grid);
    if (m_pDoc->m_pTransit && ComputeForecast(*m_pDoc, range))
        m_lines.BuildLines(m_pDoc->m_pTransit->m_records);
}

ForecastHeader CListPrognoseView::Header() const { return ForecastHeader(m_nRange, m_dtStart, m_grid); }

void CListPrognoseView::ResizeTo(int cx, int cy)
{
    // An empty area is ignored and the list keeps its last size.
    if (cx <= 0 || cy <= 0)
        return;
    SetSize(0, 0, cx, cy);
    UpdateScrollBar();
    Refresh(false);
}

void CListPrognoseView::OnSize(wxSizeEvent& event)
{
    UpdateScrollBar();
    Refresh(false);
    event.Skip();
}

void CListPrognoseView::UpdateScrollBar()
{
    const int page = std::max(GetClientSize().y, 1);
    const int content = m_lines.ContentHeight();
    // The largest position is content less page, never below 0: with 500 pixels of lines in a
    // window of 300, a position of 260 becomes 200, and lines shorter than the window give 0.
    m_nScroll = std::clamp(m_nScroll, 0, std::max(content - page, 0));
    SetScrollbar(wxVERTICAL, m_nScroll, page, content);
}

void CListPrognoseView::ScrollTo(int position)
{
    const int page = GetClientSize().y;
    position = std::clamp(position, 0, std::max(m_lines.ContentHeight() - page, 0));
    // A position that clamps to the current one, such as a further step at either end, costs no
    // repaint.
    if (position == m_nScroll)
        return;
    m_nScroll = position;
    SetScrollPos(wxVERTICAL, m_nScroll);
    Refresh(false);
}

void CListPrognoseView::OnScroll(wxScrollWinEvent& event)
{
    const int page = GetClientSize().y;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_LINEUP)
        ScrollTo(m_nScroll - kLineStep);
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        ScrollTo(m_nScroll + kLineStep);
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        ScrollTo(m_nScroll - page);
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        ScrollTo(m_nScroll + page);
    else if (type == wxEVT_SCROLLWIN_TOP)
        ScrollTo(0);
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        ScrollTo(m_lines.ContentHeight());
    else
        ScrollTo(event.GetPosition());
}

// A wheel notch scrolls three lines; a touch-pad sends parts of a notch, which add up.
void CListPrognoseView::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
        return;
    // With a delta of 120, a full notch gives 30 pixels and a rotation of 10 gives 2.5, of which 2
    // move now and 0.5 waits for the next event. The max keeps a delta of 0 from dividing.
    m_dWheelPixels += event.GetWheelRotation() * 3.0 * kLineStep / std::max(event.GetWheelDelta(), 1);
    const int pixels = static_cast<int>(m_dWheelPixels);
    // The cast cuts towards zero, so the remainder keeps its sign and upward and downward parts
    // cancel out. A positive rotation lowers the scroll position, hence the subtraction below.
    m_dWheelPixels -= pixels;
    if (pixels != 0)
        ScrollTo(m_nScroll - pixels);
}

void CListPrognoseView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    m_spots = Paint(dc, GetClientSize(), m_nScroll);
}

// Drawn elsewhere (the full-screen view, at its own size), the list keeps the bar spots of
// its window for the tooltips.
void CListPrognoseView::DrawTo(wxDC& dc, const wxSize& size) { Paint(dc, size, m_nScroll); }

std::vector<CListPrognoseView::BarSpot> CListPrognoseView::Paint(wxDC& dc, const wxSize& size, int scroll)
{
    dc.SetBackground(wxBrush(ToWx(g_crBackground)));
    dc.Clear();
    std::vector<BarSpot> spots = DrawLines(dc, size, scroll);
    // Drawn after the lines, so that the header covers bars scrolled up beneath it.
    DrawHeader(dc, size);
    return spots;
}

// The whole list, at least as large as the window shows it: every line from the first,
// and wide enough for every header label in full, however narrow the window is.
wxBitmap CListPrognoseView::Picture()
{
    // A memory DC can measure text only with a bitmap selected; one pixel is enough for that.
    wxBitmap probe(1, 1, 24);
    wxMemoryDC measure(probe);
    measure.SetFont(PaneTextFont(false, 8));
    int widest = 0;
    for (const ForecastHeader::Cell& cell : Header().Cells(m_pDoc->m_dtTransitMoment))
        widest = std::max(widest, measure.GetTextExtent(wxString::FromUTF8(cell.strLabel)).x);
    measure.SelectObject(wxNullBitmap);
    const wxSize shown = GetClientSize();
    // Each cell gets the widest label plus 6 pixels, more than the 2 that DrawHeader holds back
    // when it decides whether a label fits.
    const wxSize size(std::max(shown.x, ForecastHeader::kLeftMargin + m_grid.Cells() * (widest + 6)),
                      std::max(shown.y, m_lines.ContentHeight() + ForecastHeader::kHeight + 10));
    wxBitmap picture(size, 24);
    wxMemoryDC dc(picture);
    Paint(dc, size, 0);
    // The bitmap is released from the DC before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return picture;
}

std::vector<CListPrognoseView::BarSpot> CListPrognoseView::DrawLines(wxDC& dc, const wxSize& size, int scroll)
{
    const ForecastHeader header = Header();
    std::vector<BarSpot> spots;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The first line sits 10 pixels below the header, moved up by the scroll. Lines outside the
    // visible area are still drawn and left to the DC's clipping.
    int y = ForecastHeader::kHeight + 10 - scroll;
    for (int body = 0; body < ForecastLines::kBodies; ++body) {
        const auto& lines = m_lines.LinesOf(body);
        if (lines.empty())
            continue;
        // The block's first line is remembered, because the moving body's glyph is drawn beside it
        // once y has moved past the block.
        const int top = y;
        for (const ForecastLines::CLine& line : lines) {
            for (const ForecastLines::CLineElement& bar : line) {
                const int x1 = header.XOf(bar.m_dtFrom, size.x);
                const int x2 = header.XOf(bar.m_dtTo, size.x);
                const COLORREF aspectColour = g_crAspectColors[bar.m_nAspect];
                dc.SetPen(wxPen(ToWx(aspectColour), 3));
                dc.DrawLine(x1, y, x2, y);
                // The aspect glyph hangs from the bar's left end, and its returned width places
                // the second body's glyph directly behind it.
                const int w = DrawPaneGlyphs(dc, GetAspectGlyph(bar.m_nAspect), x1, y, aspectColour, 15);
                DrawPaneGlyphs(dc, BodyGlyph(bar.m_nSecond), x1 + w, y, g_crPlanetColors[bar.m_nSecond], 15);
                // The spot takes in the 15 pixel glyphs under the bar and 2 pixels around, so that
                // a thin or short bar is still easy to hit.
                spots.push_back({wxRect(wxPoint(x1 - 2, y - 2), wxPoint(x2 + 2, y + 2 + 15)), header.Tooltip(bar)});
            }
            y += ForecastLines::kLineHeight;
        }
        DrawPaneGlyphs(dc, BodyGlyph(body), 2, top, g_crPlanetColors[body], 15);
        dc.SetPen(wxPen(kGridGrey, 1, wxPENSTYLE_DOT));
        dc.DrawLine(0, y, size.x, y);
        y += ForecastLines::kBlockGap;
    }
    return spots;
}

void CListPrognoseView::DrawHeader(wxDC& dc, const wxSize& size)
{
    const ForecastHeader header = Header();
    const double cellWidth = header.CellWidth(size.x);
    const COleDateTime moment = m_pDoc->m_dtTransitMoment;
    const auto cells = header.Cells(moment);
    dc.SetFont(PaneTextFont(false, 8));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, size.x, ForecastHeader::kHeight);
    for (size_t c = 0; c < cells.size(); ++c) {
        // Both edges are computed from the cell's index and then cut to whole pixels, so rounding
        // doesn't add up across the header. At a width of 20.6, cell 1 runs from 20 to 41 and cell
        // 2 starts at 41, both counted from the left margin.
        const int x = ForecastHeader::kLeftMargin + static_cast<int>(c * cellWidth);
        const int next = ForecastHeader::kLeftMargin + static_cast<int>((c + 1) * cellWidth);
        dc.SetPen(wxPen(kGridGrey, 1, wxPENSTYLE_DOT));
        dc.DrawLine(x, ForecastHeader::kHeight, x, size.y);
        // The extra pixel lets neighbouring cells share one border line.
        const wxRect cell(x, 0, next - x + 1, ForecastHeader::kHeight);
        const bool lit = cells[c].bHighlighted;
        dc.SetPen(wxPen(kGridGrey, 1));
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(lit ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(cell);
        dc.SetTextForeground(lit ? *wxWHITE : *wxBLACK);
        // A cell too narrow for its label shows the short one, and one too narrow even
        // for that shows none: labels never run into their neighbours.
        wxString label = wxString::FromUTF8(cells[c].strLabel);
        if (dc.GetTextExtent(label).x > cell.width - 2)
            label = wxString::FromUTF8(cells[c].strShortLabel);
        if (dc.GetTextExtent(label).x <= cell.width - 2)
            dc.DrawLabel(label, cell, wxALIGN_CENTER);
    }
}

std::string CListPrognoseView::TooltipAt(const wxPoint& point) const
{
    // Where spots overlap, the bar painted first wins.
    for (const BarSpot& spot : m_spots)
        if (spot.rect.Contains(point))
            return spot.tip;
    return {};
}

void CListPrognoseView::OnMotion(wxMouseEvent& event)
{
    const wxPoint p = event.GetPosition();
    const bool inHeader = p.x > ForecastHeader::kLeftMargin && p.x < GetClientSize().x && p.y > 0 &&
                          p.y < ForecastHeader::kHeight;
    SetCursor(wxCursor(inHeader ? wxCURSOR_HAND : wxCURSOR_ARROW));
    const std::string tip = TooltipAt(p);
    // The tooltip is touched only when its text differs, so moving along one bar does not set it
    // again with every motion event.
    if (tip != m_strTip) {
        m_strTip = tip;
        if (tip.empty())
            UnsetToolTip();
        else
            SetToolTip(wxString::FromUTF8(tip));
    }
    event.Skip();
}

void CListPrognoseView::OnLeftUp(wxMouseEvent& event)
{
    const wxPoint p = event.GetPosition();
    // A click that yields no valid moment leaves the document's moment alone, yet the repaint and
    // the handler call still follow.
    const COleDateTime moment = Header().ClickMoment(Header().CellAt(p.x, p.y, GetClientSize().x));
    if (moment.GetStatus() == COleDateTime::valid)
        m_pDoc->m_dtTransitMoment = moment;
    Refresh(false);
    if (m_onMomentChosen)
        m_onMomentChosen();
    event.Skip();
}
