#pragma once
// The pictures of the splash window and the info box, drawn at run time: the program's
// name over the twelve sign glyphs of the symbol font, and for the info box a second half
// of credits that scrolls up under a fixed header.
#include <wx/bitmap.h>

wxBitmap MakeSplashPicture();
// At least 480 wide and 900 high, larger where the fonts are; the upper half is the
// header and the first credits, the rest scrolls.
wxBitmap MakeInfoPicture();
// The rows at the top of the info picture that stay while the rest scrolls.
int InfoHeaderHeight(int pictureHeight);
