/*
 * Keeps one int per row and turns it into cells, hot spots and clicked factors when needed. The
 * bits under 0xF000 tell the row's kind, and for a body row the low twelve bits are the body.
 * Filling stores only these codes; painting, hovering and clicking each make a ChartDataRows anew
 * from the document. The set of rows therefore changes only with FillList, which has to run again
 * when the chart gains or loses rows.
 */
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
    Bind(wxEVT_LEFT_DOWN, &CChartList::OnLeftDown, this);
    // The second of two quick clicks arrives as a double click, not as another left-down, and
    // would otherwise not be reported.
    Bind(wxEVT_LEFT_DCLICK, &CChartList::OnLeftDown, this);
    FillList();
}

void CChartList::FillList()
{
    m_rows = ChartDataRows(*m_pDoc, m_bPartner).Rows();
    // The count is set before the selection, which has to be an index within it.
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
    // Also takes wxNOT_FOUND from a hit test or an empty selection. The -1 returned then has every
    // bit set, so its kind reads 0xF000, which must stay different from kRowBody.
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row] : -1;
}

wxCoord CChartList::OnMeasureItem(size_t) const { return kRowHeight; }

void CChartList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    // The selected body row is marked, in the face colour.
    const int item = GetItemData(static_cast<int>(n));
    const bool marked = IsSelected(n) && (item & 0xF000) == kRowBody;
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

int CChartList::TextWidth(const std::string& text) const
{
    wxClientDC dc(const_cast<CChartList*>(this));
    dc.SetFont(PaneTextFont(false));
    return dc.GetTextExtent(wxString::FromUTF8(text)).x;
}

// The hand shows over the spots of a body row where a click picks a text of its own.
void CChartList::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    const int row = VirtualHitTest(event.GetY());
    const int item = GetItemData(row);
    RowSpot spot;
    const auto measure = [this](const std::string& text) { return TextWidth(text); };
    // The kind is tested first, so GetItemRect is not asked for row -1 below the last row. The x
    // is made relative to the row, as the cells' offsets are in OnDrawItem.
    const bool onSpot = (item & 0xF000) == kRowBody &&
                        ChartDataRows::HotSpotAt(event.GetX() - GetItemRect(row).x,
                                                 ChartDataRows(*m_pDoc, m_bPartner).HotSpotsOf(item & 0xFFF, measure), spot);
    SetCursor(onSpot ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

// The list's own click would tell nothing when the row was selected already; this one
// selects the row and always reports the selection, with the factor clicked.
void CChartList::OnLeftDown(wxMouseEvent& event)
{
    // The event is not skipped, so the base class does not see the click and the focus must be
    // taken here.
    SetFocus();
    const int row = VirtualHitTest(event.GetY());
    if (row == wxNOT_FOUND)
        return;
    const auto measure = [this](const std::string& text) { return TextWidth(text); };
    SetSelection(row);
    m_nClicked = ChartDataRows(*m_pDoc, m_bPartner).FactorAt(GetItemData(row), event.GetX() - GetItemRect(row).x, measure);
    wxCommandEvent selected(wxEVT_LISTBOX, GetId());
    selected.SetEventObject(this);
    selected.SetInt(row);
    // Handlers run within this call and can ask ChosenFactor while m_nClicked is set; left set
    // afterwards, it would also answer for a later selection by key.
    ProcessWindowEvent(selected);
    m_nClicked = kNoFactor;
}

ChartFactorCode CChartList::ChosenFactor() const
{
    if (m_nClicked != kNoFactor)
        return m_nClicked;
    const int item = GetItemData(GetSelection());
    return (item & 0xF000) == kRowBody ? item & 0xFFF : kNoFactor;
}
