#include "PaneImages.h"

#include <wx/dcmemory.h>

#include "CKosmos.h"
#include "CPlanet.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "FactorTreeModel.h"
#include "GlyphText.h"
#include "PaneDrawing.h"

namespace {

constexpr int kTreeGlyphHeight = 17;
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

}  // namespace

wxBitmap DrawPaneGlyphImage(const std::vector<std::pair<std::string, COLORREF>>& runs, wxSize size, bool centred)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int height = std::min(kTreeGlyphHeight, size.y + 1);
    dc.SetFont(PaneGlyphFont(height));
    int x = 0;
    if (centred && !runs.empty())
        x = size.x / 2 - dc.GetTextExtent(GlyphText(runs[0].first)).x / 2;
    for (const auto& [codes, colour] : runs)
        x += DrawPaneGlyphs(dc, codes, x, 0, colour, height) + 2;
    dc.SelectObject(wxNullBitmap);
    return WithWhiteMask(bitmap);
}

wxImageList* MakeFactorTreeImages()
{
    const wxSize size(32, 16);
    auto* images = new wxImageList(size.x, size.y, true, FactorTreeModel::kImageCount);
    for (int body = 0; body < 16; ++body)
        images->Add(DrawPaneGlyphImage({{std::string(1, kBodyGlyphs[body]), g_crPlanetColors[body]}}, size, true));
    for (int sign = 0; sign < 12; ++sign)
        images->Add(DrawPaneGlyphImage({{std::string(1, CKosmos::GetSignGlyphChar(sign)), g_crSignColors[sign]}}, size));
    const wxBitmap house = DrawHouseImage(size);
    for (int i = 0; i < 15; ++i)  // twelve house rows and three unused pictures
        images->Add(house);
    for (int aspect = 0; aspect < 11; ++aspect)
        for (int body = 0; body < 16; ++body)
            images->Add(DrawPaneGlyphImage({{GetAspectGlyph(aspect), g_crAspectColors[aspect]},
                                            {std::string(1, kBodyGlyphs[body]), g_crPlanetColors[body]}},
                                           size));
    return images;
}

wxImageList* MakeDataTabImages()
{
    const wxSize size(13, 13);
    auto* images = new wxImageList(size.x, size.y, true, 4);
    images->Add(DrawPaneGlyphImage({{std::string(1, kBodyGlyphs[0]), g_crPlanetColors[0]}}, size, true));
    images->Add(DrawPaneGlyphImage({{std::string(1, CKosmos::GetSignGlyphChar(0)), g_crSignColors[0]}}, size));
    images->Add(DrawPaneGlyphImage({{GetAspectGlyph(0), g_crAspectColors[0]}}, size));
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
