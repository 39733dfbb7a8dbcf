#pragma once
// The two faces the chart picture and the aspectarium write in: the symbol font for
// bodies, signs and aspects, and a plain face for numbers and names.
#include "LogFont.h"

inline constexpr const char* kChartGlyphFace = "Glyphwerk";
inline constexpr const char* kChartTextFace = "Arial";

// A label's font from a layout size: the size truncated to whole units, as the font is
// created; the label's own height binding then scales it with the zoom.
inline LogFont ChartFont(const char* face, double size)
{
    return MakeLogFont(face, static_cast<int>(size));
}
