#pragma once
// The pane's images: the factor tree's 219 pictures of 32 x 16 pixels (bodies, signs,
// houses, aspect with body) and the four 13 x 13 tab pictures.
//
// TO BE REPLACED: DrawPaneGlyphImage stands in for the program's one image helper
// (KzArt::Glyph of controls/), which is being built beside this pane. When it lands,
// DrawPaneGlyphImage goes and its callers take KzArt::Glyph(codes, colour, size).
#include <string>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/imaglist.h>

#include "KzColor.h"

// Glyph runs of the symbol font, one after another with 2 px between, on a transparent
// ground, from the left edge or centred on the first run.
wxBitmap DrawPaneGlyphImage(const std::vector<std::pair<std::string, COLORREF>>& runs, wxSize size,
                            bool centred = false);

// The tree's image list in the chart's current body, sign and aspect colours.
wxImageList* MakeFactorTreeImages();
// The sheet's tab pictures: tree, chart data, aspectarium, weightings.
wxImageList* MakeDataTabImages();
