#pragma once
// Whether the chart picture keeps its colours on a printer. The print preparation sets it
// from the print options; the vector view reads it while drawing on a device of 192 dpi
// or more, where without it lines and text come out black and discs unfilled.
extern int g_bColorPrint;
