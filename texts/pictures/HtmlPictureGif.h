#pragma once
// The pictures of the HTML text pages as GIF files: a glyph in a light colour on a
// transparent ground, and the page's dark blue tile with a few small stars.
#include <string>

#include "GlyphRaster.h"

// False when the file could not be written; no partial file is left then.
bool SaveGlyphPicture(const std::string& path, const CoverageMap& glyph);
bool SaveStarTile(const std::string& path, int side);
