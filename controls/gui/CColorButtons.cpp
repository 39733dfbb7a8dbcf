/*
 * Draws a title and sixteen colour swatches, and turns a click into a selected index. Painting and
 * hit testing both take their geometry from ColorGrid with the current client size, so they agree
 * after a resize without any stored layout.
 */
#include "CColorButtons.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ColorGrid.h"
#include "StringTable.h"

CColorButtons::CColorButtons(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CColorButtons::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { SelectAt(e.GetX(), e.GetY()); });
}

int CColorButtons::HitTest(int x, int y) const
{
    const wxSize size = GetClientSize();
    return ColorSwatchAt(x, y, size.x, size.y);
}

void CColorButtons::SelectAt(int x, int y)
{
    // The result is stored as it comes; an index outside 0 to 15 leaves every swatch without a
    // black frame.
    m_nSelected = HitTest(x, y);
    Refresh();
}

void CColorButtons::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBackground(wxBrush(face));
    dc.Clear();
    const wxSize size = GetClientSize();
    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).Bold()));
    // The title keeps to the top sixth: at a height of 240 it spans y 5 to 40.
    dc.DrawLabel(wxString::FromUTF8(LoadKzString(32801)), wxRect(0, 5, size.x, size.y / 6 - 5),
                 wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    for (int i = 0; i < 16; ++i) {
        const KzRect r = ColorSwatchRect(i, size.x, size.y);
        const COLORREF c = kColorGridColors[i];
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(KzRed(c), KzGreen(c), KzBlue(c))));
        dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
        // Unselected swatches get a frame in the background colour, which doesn't show.
        dc.SetPen(wxPen(i == m_nSelected ? *wxBLACK : face));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The frame lies 2 pixels outside the swatch, so a 20 pixel wide swatch gets a 24 pixel
        // frame.
        dc.DrawRectangle(r.left - 2, r.top - 2, r.Width() + 4, r.Height() + 4);
    }
}
