#pragma once
// A CDib on the screen: as a wxImage or wxBitmap, or stretched into a rectangle of a
// device context as the dialogs and menus draw their bitmaps.
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include "CDib.h"

wxImage DibToImage(const CDib& dib);
// False when the bitmap is empty.
bool DrawDib(wxDC& dc, const CDib& dib, wxPoint origin, wxSize size);
