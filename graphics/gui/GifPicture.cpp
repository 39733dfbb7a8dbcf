/*
 * Turns a chart view, or a bitmap drawn elsewhere, into a GIF file. A view is first painted into
 * an off-screen bitmap; the pixels then pass through an RGB raster and a packed 8-bit bitmap to
 * the GIF writer. An invalid bitmap is carried along as an empty value, so a failure at any step
 * ends in the one message of ExportBitmapAsGif.
 */
#include "GifPicture.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "CVViewCore.h"
#include "CWxDrawSurface.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_GIF_EXPORT_FAILED = 9720;

void ReportFailure(const std::string& path)
{
    std::string text = LoadKzString(IDS_GIF_EXPORT_FAILED);
    const auto at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONERROR);
}

}  // namespace

RgbRaster RasterFromBitmap(const wxBitmap& bitmap)
{
    RgbRaster raster;
    if (!bitmap.IsOk())
        return raster;
    const wxImage image = bitmap.ConvertToImage();
    raster.width = image.GetWidth();
    raster.height = image.GetHeight();
    const unsigned char* data = image.GetData();
    // wxImage holds three bytes per pixel without row padding, so one copy takes all rows. The
    // cast comes first so that the product is not computed in int.
    raster.rgb.assign(data, data + 3 * std::size_t(raster.width) * raster.height);
    raster.bitsPerPixel = bitmap.GetDepth();
    return raster;
}

std::optional<PackedDib> BitmapToDib(const wxBitmap& bitmap, UINT lines, UINT bitCount)
{
    return BitmapToDib(RasterFromBitmap(bitmap), lines, bitCount);
}

wxBitmap DrawViewPicture(CVViewCore& view)
{
    const KzRect r = view.GetDrawRect();
    return DrawViewPicture(view, r.Width(), r.Height(), 0xFFFFFF);
}

wxBitmap DrawViewPicture(CVViewCore& view, int cx, int cy, COLORREF background)
{
    if (cx <= 0 || cy <= 0)
        return wxBitmap();
    wxBitmap bitmap(cx, cy, 24);
    wxMemoryDC dc(bitmap);
    // A COLORREF has red in its lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    dc.SetBackground(wxBrush(wxColour(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF)));
    dc.Clear();
    CWxDrawSurface surface(dc);
    view.DrawPicture(surface, KzRect{0, 0, cx, cy}, true);
    // The bitmap must leave the device context before it is handed out, as wx restricts the use of
    // a bitmap still selected.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

BOOL ExportViewAsGif(CVViewCore& view, const std::string& path)
{
    const KzRect r = view.GetDrawRect();
    return ExportViewAsGif(view, path, r.Width(), r.Height(), 0xFFFFFF);
}

BOOL ExportViewAsGif(CVViewCore& view, const std::string& path, int cx, int cy, COLORREF background)
{
    return ExportBitmapAsGif(DrawViewPicture(view, cx, cy, background), path);
}

BOOL ExportBitmapAsGif(const wxBitmap& picture, const std::string& path)
{
    std::optional<PackedDib> dib;
    if (picture.IsOk())
        dib = BitmapToDib(picture, static_cast<UINT>(picture.GetHeight()), 8);
    if (dib && SaveDibAsGif(path, *dib))
        return TRUE;
    ReportFailure(path);
    return FALSE;
}
