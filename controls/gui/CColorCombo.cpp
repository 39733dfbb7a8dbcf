/*
 * Fills a read-only combo box with sixteen entries and paints each as a colour from the table,
 * found by the entry's index.
 */
#include "CColorCombo.h"

#include <wx/dc.h>

// A COLORREF holds red in its lowest byte: 0x0000FF is red and 0xFF0000 blue.
const COLORREF kDesignerComboColors[16] = {0x000080, 0x0000FF, 0x8000FF, 0xFF00FF, 0x008000, 0x008080,
                                           0x00FF00, 0x00FFFF, 0x800000, 0xC00000, 0xFF0000, 0xC0C000,
                                           0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};

CColorCombo::CColorCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    // The texts merely give the list its sixteen entries; OnDrawItem paints no text.
    wxArrayString items;
    for (int i = 0; i < 16; ++i)
        items.Add(wxString::Format("%d", i));
    Create(parent, id, wxEmptyString, pos, size, items, wxCB_READONLY);
}

void CColorCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int) const
{
    // The toolkit passes wxNOT_FOUND when nothing is selected.
    if (item < 0 || item >= 16)
        return;
    const COLORREF c = kDesignerComboColors[item];
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(KzRed(c), KzGreen(c), KzBlue(c))));
    dc.DrawRectangle(wxRect(rect).Deflate(2));
}
