#pragma once
// Every glyph code the program writes into text for the symbol font.
#include <string>

namespace kztest {

// Bodies, the "all bodies" entry and the retrograde mark; both sign sets; aspects;
// the chart markers of two-chart lists; degree texts; the marks around a position;
// the space.
std::string AllGlyphCodes();

}  // namespace kztest
