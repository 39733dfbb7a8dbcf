/*
 * Provides a list of equally high rows whose content and click handling come from the owning page.
 * For each visible row the background is painted first, then OnDrawItem calls the page's drawing
 * callback, which can use DrawMark, DrawGlyph and DrawName. Clicks are reported with the row
 * number and the position, after the list has handled the mouse event itself.
 */
#include "CDesignerList.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "CWxDrawSurface.h"
#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"
#include "KzArt.h"

namespace {

constexpr int kMarkSize = 12;
constexpr int kShownMark = 429;
constexpr int kHiddenMark = 430;
constexpr int kListGlyphPixels = 16;

}  // namespace

CDesignerList::CDesignerList(wxWindow* parent, wxWindowID id, int itemHeight)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN),
      m_nItemHeight(itemHeight),
      m_shownMark(KzArt::ForCommand(kShownMark, wxSize(kMarkSize, kMarkSize))),
      m_hiddenMark(KzArt::ForCommand(kHiddenMark, wxSize(kMarkSize, kMarkSize)))
{
    Bind(wxEVT_LEFT_UP, &CDesignerList::OnLeftUp, this);
}

wxRect CDesignerList::ItemRect(int item) const
{
    return GetItemRect(static_cast<size_t>(item));
}

wxCoord CDesignerList::OnMeasureItem(size_t) const { return m_nItemHeight; }

// The selected item stands on the button face, the others on the window colour.
void CDesignerList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    const bool selected = IsSelected(n);
    const wxColour colour = wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_BTNFACE
                                                                 : wxSYS_COLOUR_WINDOW);
    // The pen has the brush's colour, otherwise a contrasting outline would frame each row.
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour));
    dc.DrawRectangle(rect);
}

void CDesignerList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // Without a drawing callback a row shows its background only.
    if (m_draw)
        m_draw(dc, rect, static_cast<int>(n));
}

void CDesignerList::OnLeftUp(wxMouseEvent& event)
{
    const int item = VirtualHitTest(event.GetY());
    // A click below the last row hits no item and is not reported.
    if (item != wxNOT_FOUND && m_click) {
        const wxRect rect = GetItemRect(static_cast<size_t>(item));
        // The page may change the list (column count, marks): let the selection settle.
        CallAfter([this, item, x = event.GetX(), y = event.GetY() - rect.y] {
            m_click(item, x, y);
        });
    }
    // Passes the event on, so the base class still gets to handle it.
    event.Skip();
}

void CDesignerList::DrawMark(wxDC& dc, int x, int y, bool shown) const
{
    const wxBitmapBundle& mark = shown ? m_shownMark : m_hiddenMark;
    // Takes the bitmap that suits this window's scaling, and the last argument draws it with
    // transparency.
    dc.DrawBitmap(mark.GetBitmapFor(this), x, y, true);
}

void CDesignerList::DrawGlyph(wxDC& dc, const std::string& codes, int x, int y, COLORREF colour)
{
    const wxFont font = FontOfCellHeight(wxFontInfo().FaceName(kGlyphFontFace), kListGlyphPixels);
    dc.SetFont(font);
    dc.SetTextForeground(CWxDrawSurface::ToWx(colour));
    dc.DrawText(GlyphText(codes), x, y);
}

void CDesignerList::DrawName(wxDC& dc, const wxString& name, int x, int y)
{
    // Font and text colour are set afresh, since DrawGlyph leaves its own on the same dc.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(name, x, y);
}
