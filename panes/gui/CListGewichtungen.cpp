#include "CListGewichtungen.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "CAstroCalc.h"
#include "ColorTables.h"
#include "PaneDrawing.h"
#include "WeightingRows.h"

CListGewichtungen::CListGewichtungen(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
{
}

void CListGewichtungen::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t) const
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void CListGewichtungen::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const WeightingRow row = GetWeightingRow(static_cast<int>(n));
    if (row.name.empty())
        return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(PaneTextFont(row.heading, row.heading ? 11 : 0));
    dc.SetTextForeground(ToWx(row.colour));
    dc.DrawText(wxString::FromUTF8(row.name), rect.x + 2, rect.y + 1);
    if (row.category < 0)
        return;
    const std::string& glyphs = m_strGlyphs[row.category];
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const int body = CAstroCalc::GetBodyOfGlyph(glyphs[k]);
        const COLORREF colour = body >= 0 && body < 16 ? g_crPlanetColors[body] : 0;
        DrawPaneGlyphs(dc, std::string(1, glyphs[k]), rect.x + kWeightingGlyphX + static_cast<int>(k) * kWeightingGlyphStep,
                       rect.y, colour);
    }
}
