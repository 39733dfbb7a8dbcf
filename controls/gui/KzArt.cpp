#include "KzArt.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include <wx/vector.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"

namespace {

wxBitmap Coloured(const wxBitmap& canvas, COLORREF colour);

// The glyphs are drawn white on black: their coverage becomes the transparency, so the
// edges blend with any background (a memory bitmap on this toolkit cannot draw text into
// an alpha channel).
wxBitmap DrawGlyphBitmap(const std::string& codes, COLORREF colour, wxSize size)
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
        SetCellHeight(font, height);
        dc.SetFont(font);
        extent = dc.GetTextExtent(text);
        if (extent.x <= size.x && extent.y <= size.y * 5 / 4)
            break;
    }
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return Coloured(canvas, colour);
}

// Finding the pixel height makes the toolkit measure the font over and over, which is
// most of the cost of a chart window's tab and bar images: a glyph drawn once in a colour
// and size is kept and handed out again (the toolkit's bitmaps share their pixels).
wxBitmap GlyphBitmap(const std::string& codes, COLORREF colour, wxSize size)
{
    using Key = std::tuple<std::string, COLORREF, int, int>;
    // Kept until the program ends, never destroyed after the toolkit.
    static auto* const drawn = new std::map<Key, wxBitmap>;
    const Key key{codes, colour, size.x, size.y};
    auto found = drawn->find(key);
    if (found == drawn->end())
        found = drawn->emplace(key, DrawGlyphBitmap(codes, colour, size)).first;
    return found->second;
}

// A wheel: its rim and the horizon and meridian; the letter in a clear middle. Or two
// rings, the chosen one bold.
wxBitmap DrawnBitmap(const CommandArt& art, wxSize size)
{
    wxBitmap canvas(size, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const int side = std::min(size.x, size.y);
    const wxPoint mid(size.x / 2, size.y / 2);
    const int thin = std::max(1, side / 16);
    const int outer = side / 2 - thin;
    if (art.wheelLetter) {
        dc.SetPen(wxPen(*wxWHITE, thin));
        dc.DrawCircle(mid, outer);
        dc.DrawLine(mid.x - outer, mid.y, mid.x + outer, mid.y);
        dc.DrawLine(mid.x, mid.y - outer, mid.x, mid.y + outer);
        const int clear = side * 5 / 16;
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawCircle(mid, clear);
        wxFont font(wxFontInfo().Bold());
        SetCellHeight(font, clear * 2);
        dc.SetFont(font);
        const wxString letter(art.wheelLetter);
        const wxSize extent = dc.GetTextExtent(letter);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(letter, mid.x - extent.x / 2, mid.y - extent.y / 2);
    } else {
        const int bold = std::max(2, side / 6);
        const int inner = outer / 2;
        dc.SetPen(wxPen(*wxWHITE, art.boldRing == 2 ? bold : thin));
        dc.DrawCircle(mid, outer - (art.boldRing == 2 ? bold / 2 : 0));
        dc.SetPen(wxPen(*wxWHITE, art.boldRing == 1 ? bold : thin));
        dc.DrawCircle(mid, inner);
    }
    dc.SelectObject(wxNullBitmap);
    return Coloured(canvas, art.colour);
}

// The canvas's white as coverage: the image takes the colour everywhere and the coverage
// as transparency.
wxBitmap Coloured(const wxBitmap& canvas, COLORREF colour)
{
    wxImage image = canvas.ConvertToImage();
    image.InitAlpha();
    const int n = image.GetWidth() * image.GetHeight();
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

// The image at 100, 150 and 200 percent, each drawn only when the toolkit first asks
// for it: a bar at the usual screen scale never draws the two larger ones. Which size
// the toolkit picks, and how it scales to a size between, is that of the bundle of all
// three drawn at once.
class DrawnOnDemand : public wxBitmapBundleImpl {
public:
    using Draw = std::function<wxBitmap(wxSize)>;

    DrawnOnDemand(Draw draw, wxSize size) : m_draw(std::move(draw))
    {
        for (size_t i = 0; i < m_sizes.size(); ++i)
            m_sizes[i] = size * kPercents[i] / 100;
    }

    wxSize GetDefaultSize() const override { return m_sizes[0]; }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        for (size_t i = 0; i < m_sizes.size(); ++i)
            if (size == m_sizes[i])
                return Drawn(i);
        if (!m_all.IsOk()) {
            wxVector<wxBitmap> scales;
            for (size_t i = 0; i < m_sizes.size(); ++i)
                scales.push_back(Drawn(i));
            m_all = wxBitmapBundle::FromBitmaps(scales);
        }
        return m_all.GetBitmap(size);
    }

protected:
    double GetNextAvailableScale(size_t& i) const override
    {
        return i < m_sizes.size() ? static_cast<double>(m_sizes[i++].y) / m_sizes[0].y : 0.0;
    }

private:
    static constexpr std::array<int, 3> kPercents = {100, 150, 200};

    const wxBitmap& Drawn(size_t i)
    {
        if (!m_drawn[i].IsOk())
            m_drawn[i] = m_draw(m_sizes[i]);
        return m_drawn[i];
    }

    Draw m_draw;
    std::array<wxSize, 3> m_sizes;
    std::array<wxBitmap, 3> m_drawn;
    wxBitmapBundle m_all;
};

wxBitmapBundle OnDemand(DrawnOnDemand::Draw draw, wxSize size)
{
    return wxBitmapBundle::FromImpl(new DrawnOnDemand(std::move(draw), size));
}

}  // namespace

namespace KzArt {

wxBitmapBundle Glyph(const std::string& codes, COLORREF colour, wxSize size)
{
    static bool fontLoaded = LoadGlyphFont();
    (void)fontLoaded;
    return OnDemand([codes, colour](wxSize at) { return GlyphBitmap(codes, colour, at); }, size);
}

wxBitmapBundle Theme(const wxArtID& id, wxSize size)
{
    return wxArtProvider::GetBitmapBundle(id, wxART_MENU, size);
}

wxBitmapBundle FromArt(const CommandArt& art, wxSize size)
{
    if (art.IsDrawing())
        return OnDemand([art](wxSize at) { return DrawnBitmap(art, at); }, size);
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
