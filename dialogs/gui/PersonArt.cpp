/*
 * Supplies the list pictures from KzArt; the push order in PersonListImages fixes their image
 * numbers, so further pictures belong at the end.
 */
#include "PersonArt.h"

#include "KzArt.h"

wxBitmapBundle GroupImage() { return KzArt::Theme(wxART_FOLDER); }

wxBitmapBundle SexImage(bool man)
{
    return man ? KzArt::Glyph("4", KzRgb(0, 0, 160)) : KzArt::Glyph("3", KzRgb(176, 0, 0));
}

wxVector<wxBitmapBundle> PersonListImages()
{
    wxVector<wxBitmapBundle> images;
    images.push_back(GroupImage());
    images.push_back(SexImage(true));
    images.push_back(SexImage(false));
    return images;
}
