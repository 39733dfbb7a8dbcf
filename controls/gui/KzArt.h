#pragma once
// The one source of the program's toolbar, menu, tree and tab images. Standard actions
// show the icon theme's pictures (through wxArtProvider); astrological commands show
// their glyphs in the symbol font "Glyphwerk", drawn in their colour on a transparent
// ground. Every image is a wxBitmapBundle, so it is sharp at any screen scale.
//
//     item->SetBitmap(KzArt::ForCommand(32701));            // Solar: the sun glyph
//     tool->SetNormalBitmap(KzArt::ForCommand(0xE101));     // Open: the theme's icon
//     KzArt::Glyph("p", KzRgb(255, 128, 0), wxSize(32, 32)) // any glyph string
//
// Which command shows what is decided by the table of CommandArt.h; windows built
// later add their commands there with RegisterCommandArt.
#include <string>

#include <wx/artprov.h>
#include <wx/bmpbndl.h>

#include "CommandArt.h"
#include "KzColor.h"

namespace KzArt {

// The image of a command or bitmap id at the given size (16 × 16 for menus and tabs);
// an empty bundle (IsOk() false) for an id without image.
wxBitmapBundle ForCommand(int id, wxSize size = wxSize(16, 16));
// The image of a source.
wxBitmapBundle FromArt(const CommandArt& art, wxSize size = wxSize(16, 16));
// Glyph codes of the symbol font, as large as fits the size, centred, in the colour.
wxBitmapBundle Glyph(const std::string& codes, COLORREF colour, wxSize size = wxSize(16, 16));
// An icon of the theme by its name or wxART_ id.
wxBitmapBundle Theme(const wxArtID& id, wxSize size = wxSize(16, 16));

}  // namespace KzArt
