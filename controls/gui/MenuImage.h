#pragma once
// Puts an image on a menu item so that it shows. GTK 3 hides menu images unless an item
// asks to show its image always; the toolkit does not ask, so this does.
#include <wx/bmpbndl.h>

class wxMenu;
class wxMenuItem;

// For an item not yet in a menu: sets the image (shown once the item is appended).
void SetMenuImage(wxMenuItem* item, const wxBitmapBundle& image);
// For an item already in a menu: puts it in again with the image (the toolkit takes an
// image only while an item is put into its menu).
void ReplaceMenuImage(wxMenu* menu, size_t position, wxMenuItem* item, const wxBitmapBundle& image);
// After the item is in its menu: makes its image show.
void ShowMenuImage(wxMenuItem* item);
