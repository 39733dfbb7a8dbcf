#include "KzArt.h"

#include <wx/vector.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "GlyphFont.h"
#include "GlyphText.h"

namespace {

// The glyphs drawn white on black give their coverage; the image then takes the colour
// everywhere and the coverage as transparency, so the glyph's edges blend with any
// background (a memory bitmap on this toolkit cannot draw text into an alpha channel).
wxBitmap GlyphBitmap(const std::string& codes, COLORREF colour, wxSize size)
{
    wxBitmap canvas(size, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    const wxString text = GlyphText(codes);
    wxFont font(wxFontInfo().FaceName(kGlyphFontFace));
    int height = size.y;
    wxSize extent;
    // The largest pixel height whose text fits the box.
    for (; height > 4; --height) {
        font.SetPixelSize(wxSize(0, height));
        dc.SetFont(font);
        extent = dc.GetTextExtent(text);
        if (extent.x <= size.x && extent.y <= size.y * 5 / 4)
            break;
    }
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);

    wxImage image = canvas.ConvertToImage();
    image.InitAlpha();
    const int n = size.x * size.y;
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < n; ++i) {
        alpha[i] = rgb[3 * i];
        rgb[3 * i] = static_cast<unsigned char>(KzRed(colour));
        rgb[3 * i + 1] = static_cast<unsigned char>(KzGreen(colour));
        rgb[3 * i + 2] = static_cast<unsigned char>(KzBlue(colour));
    }
    return wxBitmap(image);
}

}  // namespace

namespace KzArt {

wxBitmapBundle Glyph(const std::string& codes, COLORREF colour, wxSize size)
{
    static bool fontLoaded = LoadGlyphFont();
    (void)fontLoaded;
    wxVector<wxBitmap> scales;
    for (const int percent : {100, 150, 200})
        scales.push_back(GlyphBitmap(codes, colour, size * percent / 100));
    return wxBitmapBundle::FromBitmaps(scales);
}

wxBitmapBundle Theme(const wxArtID& id, wxSize size)
{
    return wxArtProvider::GetBitmapBundle(id, wxART_MENU, size);
}

wxBitmapBundle FromArt(const CommandArt& art, wxSize size)
{
    if (art.IsGlyph())
        return Glyph(art.glyphs, art.colour, size);
    if (!art.themeIcon.empty())
        return Theme(wxString::FromUTF8(art.themeIcon), size);
    return {};
}

wxBitmapBundle ForCommand(int id, wxSize size)
{
    const std::optional<CommandArt> art = FindCommandArt(id);
    return art ? FromArt(*art, size) : wxBitmapBundle();
}

}  // namespace KzArt
