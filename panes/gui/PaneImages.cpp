#include "PaneImages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "CKosmos.h"
#include "CPlanet.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "FactorTreeModel.h"
#include "KzArt.h"

namespace {

const wxColour kMaskColour(255, 255, 255);

wxBitmap WithWhiteMask(wxBitmap bitmap)
{
    bitmap.SetMask(new wxMask(bitmap, kMaskColour));
    return bitmap;
}

wxBitmap DrawHouseImage(wxSize size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(64, 64, 64)));
    dc.SetBrush(wxBrush(wxColour(192, 160, 96)));
    const wxPoint house[] = {{4, 7}, {10, 1}, {16, 7}, {14, 7}, {14, 14}, {6, 14}, {6, 7}};
    dc.DrawPolygon(7, house);
    dc.SelectObject(wxNullBitmap);
    return WithWhiteMask(bitmap);
}

// Glyph runs side by side in squares as high as the picture, from its left edge, on a
// transparent ground.
wxBitmap GlyphRow(const std::vector<std::pair<std::string, COLORREF>>& runs, wxSize size)
{
    wxImage row(size);
    row.InitAlpha();
    std::fill_n(row.GetAlpha(), size.x * size.y, 0);
    const wxSize square(size.y, size.y);
    int left = 0;
    for (const auto& [codes, colour] : runs) {
        const wxImage glyph = KzArt::Glyph(codes, colour, square).GetBitmap(square).ConvertToImage();
        for (int y = 0; y < square.y; ++y)
            for (int x = 0; x < square.x && left + x < size.x; ++x) {
                row.SetRGB(left + x, y, glyph.GetRed(x, y), glyph.GetGreen(x, y), glyph.GetBlue(x, y));
                row.SetAlpha(left + x, y, glyph.HasAlpha() ? glyph.GetAlpha(x, y) : 255);
            }
        left += square.x;
    }
    return wxBitmap(row);
}

// One glyph centred in the picture.
wxBitmap CentredGlyph(const std::string& codes, COLORREF colour, wxSize size)
{
    return KzArt::Glyph(codes, colour, size).GetBitmap(size);
}

}  // namespace

namespace {

// One picture of the tree: glyph runs side by side, one glyph centred, or the house.
struct TreePicture {
    enum Form { kCentred, kRow, kHouse } form;
    std::vector<std::pair<std::string, COLORREF>> runs;
    bool operator==(const TreePicture&) const = default;
};

std::vector<TreePicture> FactorTreePictures()
{
    std::vector<TreePicture> pictures;
    for (int body = 0; body < 16; ++body)
        pictures.push_back({TreePicture::kCentred, {{std::string(1, kBodyGlyphs[body]), g_crPlanetColors[body]}}});
    for (int sign = 0; sign < 12; ++sign)
        pictures.push_back(
            {TreePicture::kRow, {{std::string(1, CKosmos::GetSignGlyphChar(sign)), g_crSignColors[sign]}}});
    for (int i = 0; i < 15; ++i)  // twelve house rows and three unused pictures
        pictures.push_back({TreePicture::kHouse, {}});
    for (int aspect = 0; aspect < 11; ++aspect)
        for (int body = 0; body < 16; ++body)
            pictures.push_back({TreePicture::kRow,
                                {{GetAspectGlyph(aspect), g_crAspectColors[aspect]},
                                 {std::string(1, kBodyGlyphs[body]), g_crPlanetColors[body]}}});
    return pictures;
}

wxBitmap Draw(const TreePicture& picture, wxSize size)
{
    switch (picture.form) {
    case TreePicture::kCentred: return CentredGlyph(picture.runs.front().first, picture.runs.front().second, size);
    case TreePicture::kRow: return GlyphRow(picture.runs, size);
    default: return DrawHouseImage(size);
    }
}

}  // namespace

// Drawing the glyphs is most of the cost of opening a chart window: the pictures are
// drawn again only when the colours or glyphs they show changed since the last window.
wxImageList* MakeFactorTreeImages()
{
    struct Drawn {
        std::vector<TreePicture> pictures;
        std::vector<wxBitmap> bitmaps;
    };
    // Kept until the program ends, never destroyed after the toolkit.
    static Drawn* const drawn = new Drawn;
    const wxSize size(32, 16);
    std::vector<TreePicture> pictures = FactorTreePictures();
    if (pictures != drawn->pictures) {
        drawn->bitmaps.clear();
        for (const TreePicture& picture : pictures)
            drawn->bitmaps.push_back(Draw(picture, size));
        drawn->pictures = std::move(pictures);
    }
    auto* images = new wxImageList(size.x, size.y, true, FactorTreeModel::kImageCount);
    for (const wxBitmap& bitmap : drawn->bitmaps)
        images->Add(bitmap);
    return images;
}

wxImageList* MakeDataTabImages()
{
    const wxSize size(13, 13);
    auto* images = new wxImageList(size.x, size.y, true, 4);
    images->Add(CentredGlyph(std::string(1, kBodyGlyphs[0]), g_crPlanetColors[0], size));
    images->Add(CentredGlyph(std::string(1, CKosmos::GetSignGlyphChar(0)), g_crSignColors[0], size));
    images->Add(CentredGlyph(GetAspectGlyph(0), g_crAspectColors[0], size));
    // Weightings: three small bars.
    wxBitmap bars(size);
    {
        wxMemoryDC dc(bars);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
        const int heights[] = {6, 11, 8};
        for (int i = 0; i < 3; ++i) {
            dc.SetBrush(wxBrush(colours[i]));
            dc.DrawRectangle(1 + 4 * i, 13 - heights[i], 4, heights[i]);
        }
    }
    images->Add(WithWhiteMask(bars));
    return images;
}
