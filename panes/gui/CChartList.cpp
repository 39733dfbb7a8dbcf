#include "CChartList.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "PaneDrawing.h"

namespace {
constexpr int kRowHeight = 20;
}

CChartList::CChartList(wxWindow* parent, CChartDocument* doc, bool partner)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN), m_pDoc(doc), m_bPartner(partner)
{
    Bind(wxEVT_MOTION, &CChartList::OnMotion, this);
    FillList();
}

void CChartList::FillList()
{
    m_rows = ChartDataRows(*m_pDoc, m_bPartner).Rows();
    SetItemCount(m_rows.size());
    SelectHighlightedBody();
    Refresh();
}

void CChartList::SelectHighlightedBody() { SelectBody(m_pDoc->m_pLayOut->m_nSelectedBody); }

void CChartList::SelectBody(int body)
{
    if (m_rows.empty())
        return;
    SetSelection(ChartDataRows::RowOfBody(m_rows, body));
    Refresh();
}

int CChartList::GetItemData(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row] : -1;
}

wxCoord CChartList::OnMeasureItem(size_t) const { return kRowHeight; }

void CChartList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    // Only the person's selected body row is marked, in the face colour.
    const int item = GetItemData(static_cast<int>(n));
    const bool marked = !m_bPartner && IsSelected(n) && (item & 0xF000) == kRowBody;
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(marked ? wxSYS_COLOUR_BTNFACE : wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void CChartList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const ChartDataRows rows(*m_pDoc, m_bPartner);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const ChartDataCell& cell : rows.Cells(GetItemData(static_cast<int>(n)))) {
        const int x = rect.x + cell.x, y = rect.y + cell.dy;
        if (cell.glyph) {
            DrawPaneGlyphs(dc, cell.text, x, y, cell.colour);
        } else {
            dc.SetFont(PaneTextFont(cell.bold));
            dc.SetTextForeground(ToWx(cell.colour));
            dc.DrawText(wxString::FromUTF8(cell.text), x, y);
        }
    }
}

void CChartList::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    const int selected = GetSelection();
    if (m_bPartner || selected == wxNOT_FOUND)
        return;
    const wxRect row = GetItemRect(selected);
    const int item = GetItemData(selected);
    HoverMode mode;
    const bool onRow = (item & 0xF000) == kRowBody && event.GetY() > row.GetTop() && event.GetY() < row.GetBottom();
    // The house's hot spot lies where the house is drawn, in the font it is drawn in.
    wxClientDC dc(this);
    dc.SetFont(PaneTextFont(false));
    const auto spots = ChartDataRows(*m_pDoc, m_bPartner).HotSpotsOf(item & 0xFFF, [&dc](const std::string& text) {
        return dc.GetTextExtent(wxString::FromUTF8(text)).x;
    });
    if (onRow && ChartDataRows::HotSpotAt(event.GetX() - row.x, spots, mode)) {
        m_hoverMode = mode;
        SetCursor(wxCursor(wxCURSOR_HAND));
    } else {
        SetCursor(wxNullCursor);
    }
}
