#pragma once
// The GIF export of a drawn picture: a device bitmap becomes the packed 8-bit bitmap of
// the GIF writer, and a view's picture is drawn off-screen and saved.
#include <optional>
#include <string>

#include <wx/bitmap.h>

#include "GifExport.h"
#include "KzColor.h"
#include "KzTypes.h"

class CVViewCore;

// The bitmap's pixels as rows of red, green and blue from the top.
RgbRaster RasterFromBitmap(const wxBitmap& bitmap);

// The bottom `lines` rows of a device bitmap as a packed bitmap (see GifExport.h).
std::optional<PackedDib> BitmapToDib(const wxBitmap& bitmap, UINT lines, UINT bitCount);

// The view's picture as it shows at its drawing rectangle's size, drawn onto white.
wxBitmap DrawViewPicture(CVViewCore& view);
// The same at cx by cy pixels: a bitmap filled with the background colour first.
wxBitmap DrawViewPicture(CVViewCore& view, int cx, int cy, COLORREF background);

// Saves the view's picture as a GIF file. When that fails the user is told, and no
// file of that name is left behind (an older one stays as it was).
BOOL ExportViewAsGif(CVViewCore& view, const std::string& path);
BOOL ExportViewAsGif(CVViewCore& view, const std::string& path, int cx, int cy, COLORREF background);
// Saves a picture drawn elsewhere (a list that stands in the view's place) the same way.
BOOL ExportBitmapAsGif(const wxBitmap& picture, const std::string& path);
