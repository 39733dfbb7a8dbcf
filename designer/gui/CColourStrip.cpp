/*
 * Paints the palette as a row of equal swatches and reports the index of the one under the
 * released mouse button to the pick callback.
 */
#include "CColourStrip.h"

#include <wx/dcclient.h>

#include "CWxDrawSurface.h"
#include "DesignerPalette.h"

namespace {

constexpr int kSwatchWidth = 12;
constexpr int kStripHeight = 14;

}  // namespace

CColourStrip::CColourStrip(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(kSwatchWidth * kPaletteSize, kStripHeight))
{
    SetMinSize(wxSize(kSwatchWidth * kPaletteSize, kStripHeight));
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &CColourStrip::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CColourStrip::OnLeftUp, this);
}

void CColourStrip::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    for (int i = 0; i < kPaletteSize; ++i) {
        // Edges are worked out from the full width, so rounding never adds up and the last swatch
        // ends at the border. With 16 swatches in 200 pixels the first spans 0 to 12 and the
        // second 12 to 25.
        const int left = i * size.x / kPaletteSize;
        const int right = (i + 1) * size.x / kPaletteSize;
        dc.SetBrush(wxBrush(CWxDrawSurface::ToWx(g_crDesignerPalette[i])));
        dc.DrawRectangle(left, 0, right - left, size.y);
    }
}

void CColourStrip::OnLeftUp(wxMouseEvent& event)
{
    const int swatch = SwatchAt(event.GetX(), -1, GetClientSize().x + 1);
    // A negative index means no swatch was hit.
    if (swatch >= 0 && m_onPick)
        m_onPick(swatch);
    event.Skip();
}
