#pragma once
// How the chart picture is inked. The window shows the chart's colours on its background;
// a printout puts the picture on white paper in colour or, chosen in the print options,
// in black and white. The choice is the caller's, never guessed from the device.
enum class ChartInk { Screen, PrintColour, PrintBlackWhite };
