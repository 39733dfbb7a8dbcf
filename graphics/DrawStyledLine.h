#pragma once
// A line in one of the chart's four line patterns, also used by the designer's samples.
#include "KzColor.h"

class CDrawSurface;

// Pattern 0 solid, 1 equal dashes and gaps, 2 dash-dot, 3 dash-dot-dot. The pen is
// width × device factor pixels wide and the dashes grow with the width and the device.
void DrawStyledLine(CDrawSurface* dc, int x1, int y1, int x2, int y2, int pattern, int width,
                    COLORREF colour);
