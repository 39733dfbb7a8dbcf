/*
 * Paints one glyph centred in a window. SetGlyph stores the codes and both colours and requests a
 * repaint; OnPaint later draws from that stored state, fitting the font to the current height.
 */
#include "CGlyphStatic.h"

#include <algorithm>

#include <wx/dcbuffer.h>

#include "CWxDrawSurface.h"
#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"

namespace {

// The glyph's height in pixels: large, but within the window.
constexpr int kGlyphPixels = 98;

}  // namespace

CGlyphStatic::CGlyphStatic(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE)
{
    // The buffered paint DC below needs this style: OnPaint fills the whole window, so no separate
    // erase comes before it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CGlyphStatic::OnPaint, this);
}

void CGlyphStatic::SetGlyph(const std::string& codes, COLORREF text, COLORREF background)
{
    m_strGlyph = codes;
    m_crText = text;
    m_crBackground = background;
    Refresh();
}

void CGlyphStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(CWxDrawSurface::ToWx(m_crBackground)));
    dc.Clear();
    if (m_strGlyph.empty())
        return;
    // Leaves 6 pixels of height free, between 8 and 98: a client height of 86 gives 80, 120 gives
    // 98, and 10 gives 8.
    const int pixels = std::max(8, std::min(kGlyphPixels, size.y - 6));
    const wxFont font = FontOfCellHeight(wxFontInfo().FaceName(kGlyphFontFace), pixels);
    dc.SetFont(font);
    dc.SetTextForeground(CWxDrawSurface::ToWx(m_crText));
    const wxString text = GlyphText(m_strGlyph);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
}
