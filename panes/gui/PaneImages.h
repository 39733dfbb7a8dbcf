#pragma once
// The pane's images: the factor tree's 219 pictures of 32 x 16 pixels (bodies, signs,
// houses, aspect with body) and the four 13 x 13 tab pictures. The glyphs come from the
// program's image helper (KzArt::Glyph).
#include <wx/imaglist.h>

// The tree's image list in the chart's current body, sign and aspect colours.
wxImageList* MakeFactorTreeImages();
// The sheet's tab pictures: tree, chart data, aspectarium, weightings.
wxImageList* MakeDataTabImages();
