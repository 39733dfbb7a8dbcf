/*
 * Builds the fonts of the owner-drawn panes and draws glyph codes as text in the symbol font.
 */
#include "PaneDrawing.h"

#include <wx/settings.h>

#include "GlyphFont.h"
#include "FontCellHeight.h"
#include "GlyphText.h"

wxFont PaneGlyphFont(int pixelHeight)
{
    return FontOfCellHeight(wxFontInfo().FaceName(kGlyphFontFace), pixelHeight);
}

wxFont PaneTextFont(bool bold, int pointSize)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // A size of 0 keeps the system's own.
    if (pointSize > 0)
        font.SetPointSize(pointSize);
    if (bold)
        font.MakeBold();
    return font;
}

int DrawPaneGlyphs(wxDC& dc, const std::string& codes, int x, int y, COLORREF colour, int pixelHeight)
{
    // Font and text colour stay set in the DC, so callers choose their own before drawing plain
    // text.
    dc.SetFont(PaneGlyphFont(pixelHeight));
    dc.SetTextForeground(ToWx(colour));
    const wxString text = GlyphText(codes);
    dc.DrawText(text, x, y);
    return dc.GetTextExtent(text).x;
}
