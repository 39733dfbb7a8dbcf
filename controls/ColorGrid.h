#pragma once
// The 4 × 4 grid of colour swatches of the colour-buttons static: where each swatch
// lies in a window of a given size, and which swatch a point hits.
#include "KzColor.h"
#include "KzRect.h"

extern const COLORREF kColorGridColors[16];

// Swatch i (row-major) in a window w × h: w/10 wide, h/14 high, the first column at
// w/2 − w/4 and each further one w/10 + 10 on, the first row at h/6 and each further
// one h/10 lower.
KzRect ColorSwatchRect(int index, int width, int height);
// The swatch under a point, -1 for none; a point on a swatch's edge does not count.
int ColorSwatchAt(int x, int y, int width, int height);
