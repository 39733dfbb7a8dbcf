/*
 * Holds the designer's fixed colours and maps between a colour, its palette index and a place on
 * the strip.
 */
#include "DesignerPalette.h"

// The order matters: other code picks entries by index, such as 12 for 0x0.
const COLORREF g_crDesignerPalette[kPaletteSize] = {
    0x80,     0xFF,     0x8000FF, 0xFF00FF, 0x8000,   0x8080, 0xFF00,   0xFFFF,
    0x800000, 0xC00000, 0xFF0000, 0xC0C000, 0x0,      0x808080, 0xC0C0C0, 0xFFFFFF};

int PaletteIndexOf(COLORREF colour)
{
    for (int i = 0; i < kPaletteSize; ++i)
        if (g_crDesignerPalette[i] == colour)
            return i;
    return kPaletteSize;
}

// With left 10 and width 160 a swatch is 10 wide: x 25 gives 1, x 10 and x 170 give -1.
int SwatchAt(int x, int left, int width)
{
    if (width < kPaletteSize || x <= left || x >= left + width)
        return -1;
    const int i = static_cast<int>((x - left) / (width / static_cast<double>(kPaletteSize)));
    return i < kPaletteSize ? i : -1;
}
