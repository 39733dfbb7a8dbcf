#pragma once
// The 16 colours that a click on a designer colour strip can pick, and where on a strip
// each swatch lies.
#include "KzColor.h"

constexpr int kPaletteSize = 16;
extern const COLORREF g_crDesignerPalette[kPaletteSize];

// The palette index of a colour; kPaletteSize when the palette does not hold it.
int PaletteIndexOf(COLORREF colour);
// The swatch under x on a strip from left to left + width (16 swatches of equal width);
// -1 on its edges or outside.
int SwatchAt(int x, int left, int width);
