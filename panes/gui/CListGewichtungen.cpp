/*
 * Paints the weighting rows itself, in a window that scrolls by whole rows and columns of fixed
 * size. SetGlyphs keeps a glyph string for each category and derives the content width and scroll
 * range from it; painting then places the visible rows by the scroll position and draws name and
 * glyphs from the kept strings.
 */
#include "CListGewichtungen.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "CAstroCalc.h"
#include "ColorTables.h"
#include "PaneDrawing.h"
#include "WeightingRows.h"

CListGewichtungen::CListGewichtungen(wxWindow* parent)
    : wxHVScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
{
    // wxAutoBufferedPaintDC requires this style; OnPaint clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListGewichtungen::OnPaint, this);
    // Empty strings already give the row count and a width that holds the names.
    SetGlyphs({});
}

// The names in the fonts they are drawn in: a heading may reach past the glyphs' start.
int CListGewichtungen::NamesWidth()
{
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    int width = 0;
    for (int n = 0; n < kWeightingRowCount; ++n) {
        const WeightingRow row = GetWeightingRow(n);
        dc.SetFont(PaneTextFont(row.heading, row.heading ? 11 : 0));
        // The 2 is the inset DrawRow starts the name at, the 4 a gap after it.
        width = std::max(width, 2 + dc.GetTextExtent(wxString::FromUTF8(row.name)).x + 4);
    }
    return width;
}

void CListGewichtungen::SetGlyphs(const std::array<std::string, kCategoryCount>& glyphs)
{
    m_strGlyphs = glyphs;
    m_nContentWidth = std::max(WeightingGlyphsWidth(glyphs), NamesWidth());
    // The toolkit scrolls no further than leaves the width of the vertical scroll bar
    // unseen: that much more room brings the rows' ends into sight.
    const int room = m_nContentWidth + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + kColumnWidth;
    // Rounded up to whole columns: at a column width of 10, a room of 101 would give 11.
    SetRowColumnCount(kWeightingRowCount, (room + kColumnWidth - 1) / kColumnWidth);
    Refresh(false);
}

wxRect CListGewichtungen::ItemRect(int row) const
{
    const int x = -static_cast<int>(GetVisibleColumnsBegin()) * kColumnWidth;
    const int y = (row - static_cast<int>(GetVisibleRowsBegin())) * kRowHeight;
    // Scrolled right, x is negative, so the row still reaches the window's edge: x = -40 in a
    // client width of 200 gives at least 240.
    return wxRect(x, y, std::max(m_nContentWidth, GetClientSize().x - x), kRowHeight);
}

void CListGewichtungen::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int first = static_cast<int>(GetVisibleRowsBegin());
    const int last = std::min(static_cast<int>(GetVisibleRowsEnd()), kWeightingRowCount);
    for (int n = first; n < last; ++n)
        DrawRow(dc, ItemRect(n), n);
}

void CListGewichtungen::DrawRow(wxDC& dc, const wxRect& rect, int n) const
{
    const WeightingRow row = GetWeightingRow(n);
    // A row without a name stays blank, glyphs included.
    if (row.name.empty())
        return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(PaneTextFont(row.heading, row.heading ? 11 : 0));
    dc.SetTextForeground(ToWx(row.colour));
    dc.DrawText(wxString::FromUTF8(row.name), rect.x + 2, rect.y + 1);
    // A negative category has no glyph string and must not reach the index below.
    if (row.category < 0)
        return;
    const std::string& glyphs = m_strGlyphs[row.category];
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const int body = CAstroCalc::GetBodyOfGlyph(glyphs[k]);
        // A glyph that yields no body in 0..15 is drawn in black.
        const COLORREF colour = body >= 0 && body < 16 ? g_crPlanetColors[body] : 0;
        DrawPaneGlyphs(dc, std::string(1, glyphs[k]), rect.x + kWeightingGlyphX + static_cast<int>(k) * kWeightingGlyphStep,
                       rect.y, colour);
    }
}
