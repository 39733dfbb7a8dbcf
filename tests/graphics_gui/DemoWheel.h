#pragma once
// A chart-like picture for the view's tests and screenshots: rings, a degree scale,
// signs, houses, ten bodies (two pairs close enough to push each other) and aspect
// lines in every line pattern, bound to storage of its own as a chart is bound to its
// layout and colour tables.
#include "CVViewCore.h"

namespace kztest {

struct DemoWheelStorage {
    double zodiacOuter = 85.106, zodiacInner = 68.085, scaleInner = 64.0;
    double aspectCircle = 32.0, centreCircle = 4.255, signRadius = 76.596;
    double houseNumberRadius = 38.4, cuspFrom = 64.0, cuspTo = 32.0;
    double planetRadius[10];
    double signSize = -10.0, planetSize = -8.489, houseNumberSize = -4.0;
    COLORREF scale = 0x000000;
    COLORREF ringColors[5] = {0xFFFF00, 0xFFFF80, 0x80FF80, 0x0000FF, 0x80C0FF};
    COLORREF planetColors[10] = {0xFF, 0xFF0000, 0x8080, 0x8000, 0xFF, 0xFF, 0x800000, 0x8080, 0xFF0000, 0xFF0000};
    COLORREF signColors[4] = {0xFF, 0x8000, 0x8080, 0x800000};
    COLORREF aspectColors[4] = {0xFF, 0x8000, 0xFF0000, 0x800080};
    int aspectStyle[4] = {1, 2, 3, 4};
    int aspectWidth[4] = {1, 1, 2, 1};
    int transparentRings = 0;
    int shown = 1;
    DemoWheelStorage();
};

// Body longitudes in degrees, Sun to Pluto.
extern const double kDemoLongitudes[10];

void BuildDemoWheel(CVViewCore& view, DemoWheelStorage& s);

}  // namespace kztest
