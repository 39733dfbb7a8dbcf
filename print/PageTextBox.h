#pragma once
// Where a text's letters stand on the page: the box of a text drawn at (x, y) with its
// alignment, as the device places it. A space that a wrapped line keeps at its end
// leaves no ink and is not counted.
#include <string>

#include "PageCanvas.h"

PageRect PageTextBox(const PageFont& font, int x, int y, const std::string& text, HAlign h, VAlign v);
