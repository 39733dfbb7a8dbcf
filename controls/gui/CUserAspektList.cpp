/*
 * Paints chart aspects as a virtual list: no row text is stored, and each paint goes back to the
 * document. SetAspects or Refresh hands over the document and sets the row count; painting then
 * maps a row to an aspect entry through EntryOfRow and turns that into text and colours. The row
 * count doesn't follow the document by itself, so one of those two calls is needed after the
 * aspects change. The document pointer is kept, not owned, and is read at every paint.
 */
#include "CUserAspektList.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "AspectRows.h"
#include "CAspect.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"
#include "StringTable.h"

namespace {

wxColour Colour(COLORREF c) { return wxColour(KzRed(c), KzGreen(c), KzBlue(c)); }

}  // namespace

CUserAspektList::CUserAspektList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxVListBox(parent, id, pos, size, wxLB_SINGLE)
{
}

std::vector<int> CUserAspektList::Shown() const
{
    if (!m_pDoc || !m_pDoc->m_pAspect)
        return {};
    return ShownAspectEntries(*m_pDoc->m_pAspect, m_pDoc->m_nAspectCount, m_pDoc->ChartKind);
}

int CUserAspektList::CountRows() const { return static_cast<int>(Shown().size()); }

// The list of shown entries is built anew on each call, so the answer fits the document as it is
// now. A row beyond it, possible while the row count is stale, gives -1.
int CUserAspektList::EntryOfRow(size_t row) const
{
    const std::vector<int> shown = Shown();
    return row < shown.size() ? shown[row] : -1;
}

void CUserAspektList::SetAspects(CChartDocument* document, int selectedRow)
{
    m_pDoc = document;
    SetItemCount(0);
    SetItemCount(CountRows());
    // A row past the end selects nothing: with 5 rows, 4 is selected but 5 becomes -1.
    SetSelection(selectedRow < static_cast<int>(GetItemCount()) ? selectedRow : -1);
    // Qualified because this class's own Refresh, which takes a document, hides the inherited one.
    wxVListBox::Refresh();
}

void CUserAspektList::Refresh(CChartDocument* document, int selectedRow)
{
    m_pDoc = document;
    SetItemCount(CountRows());
    SetSelection(selectedRow < static_cast<int>(GetItemCount()) ? selectedRow : -1);
    wxVListBox::Refresh();
}

wxCoord CUserAspektList::OnMeasureItem(size_t) const { return FromDIP(20); }

void CUserAspektList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_BTNFACE : wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void CUserAspektList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const int entry = EntryOfRow(n);
    // Without a document or aspects EntryOfRow has already given -1, so m_pDoc is not touched when
    // null.
    if (entry < 0 || !m_pDoc->m_pPlanet)
        return;
    const AspectRowText row = MakeAspectRow(*m_pDoc->m_pAspect, entry, m_pDoc->ChartKind);
    wxFont glyphs(wxFontInfo().FaceName(kGlyphFontFace));
    SetCellHeight(glyphs, FromDIP(16));
    dc.SetFont(glyphs);
    const auto bodyGlyph = [&](int body) {
        const std::string& g = m_pDoc->m_pPlanet->m_chart1.strGlyph[body];
        return GlyphText(g.substr(0, 1));
    };
    // Both indexes must fit the 16-entry tables, or neither body is drawn; the aspect glyph and
    // the numbers still appear.
    const bool bodiesOk = row.firstBody >= 0 && row.firstBody < 16 && row.secondBody >= 0 && row.secondBody < 16;
    if (bodiesOk) {
        dc.SetTextForeground(Colour(g_crPlanetColors[row.firstBody]));
        dc.DrawText(bodyGlyph(row.firstBody), rect.x + FromDIP(5), rect.y);
    }
    if (row.aspect >= 0 && row.aspect < 11) {
        dc.SetTextForeground(Colour(g_crAspectColors[row.aspect]));
        // The aspect glyphs are consecutive strings, 617 to 627: aspect 3 loads string 620.
        dc.DrawText(GlyphText(LoadKzString(617 + row.aspect)), rect.x + FromDIP(25), rect.y);
    }
    if (bodiesOk) {
        dc.SetTextForeground(Colour(g_crPlanetColors[row.secondBody]));
        dc.DrawText(bodyGlyph(row.secondBody), rect.x + FromDIP(45), rect.y);
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(wxString::FromUTF8(row.separation), rect.x + FromDIP(80), rect.y + 2);
    dc.DrawText(wxString::FromUTF8(row.orb), rect.x + FromDIP(160), rect.y + 2);
}
