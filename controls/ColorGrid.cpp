/*
 * Derives each swatch from the window size alone and hit-tests against those same rectangles, so
 * the two agree.
 */
#include "ColorGrid.h"

const COLORREF kColorGridColors[16] = {0x000080, 0x0000FF, 0x8000FF, 0xFF00FF, 0x008000, 0x008080,
                                       0x00FF00, 0x00FFFF, 0x800000, 0xC00000, 0xFF0000, 0x808000,
                                       0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};

KzRect ColorSwatchRect(int index, int width, int height)
{
    // In a 200 by 140 window, index 5 is row 1, column 1: left 80, top 37, right 100, bottom 47.
    const int row = index / 4, column = index % 4;
    const int left = width / 2 - width / 4 + column * (width / 10 + 10);
    const int top = height / 6 + row * (height / 10);
    return {left, top, left + width / 10, top + height / 14};
}

int ColorSwatchAt(int x, int y, int width, int height)
{
    for (int i = 0; i < 16; ++i)
        if (ColorSwatchRect(i, width, height).StrictlyContains(x, y))
            return i;
    return -1;
}
