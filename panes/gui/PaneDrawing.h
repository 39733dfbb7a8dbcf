#pragma once
// Small drawing helpers the pane's owner-drawn lists and images share: colours of the
// chart tables as wx colours, and glyph text in the symbol font.
#include <string>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "KzColor.h"

inline wxColour ToWx(COLORREF c) { return wxColour(KzRed(c), KzGreen(c), KzBlue(c)); }

// The symbol font at a character height in pixels.
wxFont PaneGlyphFont(int pixelHeight);
// The program's plain face for the lists' names and values, bold for headings.
wxFont PaneTextFont(bool bold = false, int pointSize = 0);
// Codes of the symbol font drawn at (x, y); returns the width drawn.
int DrawPaneGlyphs(wxDC& dc, const std::string& codes, int x, int y, COLORREF colour, int pixelHeight = 16);
