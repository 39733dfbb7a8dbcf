#pragma once
// The stored form of the chart layout: the settings values through which the layout of
// a closed chart window reaches the next one. CLayOut converts between its fields and
// these values (sizes and radii as ratios of the base radius, visibility as bit masks);
// the settings code moves them between memory and the settings store.
#include "ColorTables.h"

class CSettingsStore;

struct LayoutMirror {
    int nLayOut = 2015;       // "LayOut": the display flags
    int nPVisible = 0xFFFF;   // "PVisible": bit 15 - i set when first-chart body i is shown
    int nPComVisible = 0xFFFF;  // "PComVisible": the same for the second chart
    int nAVisible = 31;       // "AVisible": bit k set when aspect k is shown
    COLORREF crSkalaColor[2] = {0x000000, 0xC0C0C0};  // "SkalaColor": scale colours
    COLORREF crBkColor = kDefaultBackground;          // "BkColor"
    COLORREF crZodColor[12] = {0x0000FF, 0x008000, 0x008080, 0x800000, 0x0000FF, 0x008000,
                               0x008080, 0x800000, 0x0000FF, 0x008000, 0x008080, 0x800000};
    COLORREF crPlanetColor[16] = {0x0000FF, 0xFF0000, 0x008080, 0x008000, 0x0000FF, 0x0000FF,
                                  0x800000, 0x008080, 0xFF0000, 0xFF0000, 0x008080, 0x000000,
                                  0xC00000, 0x000080, 0x000000, 0x000000};
    COLORREF crAspectColor[11] = {0xC0C000, 0x0000FF, 0x000080, 0x008000, 0xFF0000, 0x00FFFF,
                                  0x008000, 0x008080, 0x008000, 0x0000FF, 0x008000};
    // "BkColorScale": slots 0 to 4 the ring fills (zodiac band, scale band, house band,
    // aspect disc, centre disc); slots 5 to 9 are kept as they are.
    COLORREF crBkColorScale[10] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int nAspStyle[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // "AspStyle"
    int nAspWidth[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // "AspWidth"
    int nTKZeichen = 0;                                      // "TKZeichen": pictorial signs
    // "PlanetSize": base radius x scale / glyph size of each body.
    double dPlanetSize[16] = {-29.5, -29.5, -29.5, -29.5, -29.5, -29.5, -29.5, -29.5,
                              -29.5, -29.5, -29.5, -29.5, -29.5, -29.5, -29.5, -29.5};
    // "RadixSettings": base radius x scale / value of planet ring, aspect base, sign
    // radius, house number radius, centre circle, sign size and aspect circle; the other
    // nine are kept as they are.
    double dRadixSettings[16] = {4.3, 3.1, 6.0, 7.0, 3.8, 2.5, 7.0, 2.8,
                                 3.5, 2.5, 2.7, 3.5, 3.9, 3.5, 3.8, 38.4};
    // "ComObjects": base radius / value / scale of the second planet ring (0), sign radius
    // (1), centre circle (2) and second house number radius (7).
    double dComObjects[8] = {};
};

extern LayoutMirror g_layoutMirror;

// 1 until the settings reader takes a value from the store or a chart view is activated.
extern int g_bSettingsPristine;
// The settings reader found the layout's values, so a new chart may take them.
extern int g_bLayoutValuesRead;

// Takes each layout value (and "BkTransparent") that the store holds under the product
// key in exactly its stored size; a value that is missing or of another size keeps what
// it had. Each value taken clears g_bSettingsPristine and sets g_bLayoutValuesRead.
void ReadLayoutSettings(const CSettingsStore& store);
// Writes all of them, each in its stored form and size.
void WriteLayoutSettings(CSettingsStore& store);
