/*
 * Converts a CDib to a wxImage and draws it, scaled if its size differs from the one asked for.
 */
#include "DibBitmap.h"

#include <cstring>

wxImage DibToImage(const CDib& dib)
{
    const KzSize size = dib.GetDimensions();
    if (size.cx <= 0 || size.cy <= 0)
        return {};
    const std::vector<std::uint8_t> rgb = dib.ToRgb();
    // The pixels are left uncleared because the copy overwrites them; ToRgb must deliver exactly
    // three bytes per pixel, without row padding.
    wxImage image(size.cx, size.cy, false);
    std::memcpy(image.GetData(), rgb.data(), rgb.size());
    return image;
}

bool DrawDib(wxDC& dc, const CDib& dib, wxPoint origin, wxSize size)
{
    wxImage image = DibToImage(dib);
    if (!image.IsOk())
        return false;
    if (size != image.GetSize())
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
    dc.DrawBitmap(wxBitmap(image), origin);
    return true;
}
