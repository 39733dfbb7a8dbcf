#pragma once
// The pictures of the person dialogs' lists: a folder for a group, the glyph of Mars for
// a man and of Venus for a woman (item images 0, 1 and 2).
#include <wx/bmpbndl.h>
#include <wx/vector.h>

wxBitmapBundle GroupImage();
wxBitmapBundle SexImage(bool man);
// Group, man, woman: the open-chart list's images.
wxVector<wxBitmapBundle> PersonListImages();
