#pragma once
// The colours shared by every chart window: bodies, signs, aspects and the rings of the
// wheel, the view's background, and the two switches of the rings and sign glyphs. The
// chart designer edits them; the settings keep them (LayoutMirror.h).
#include "KzColor.h"

constexpr int kRingColorCount = 5;

constexpr int kPlanetColorCount = 17;
constexpr int kAllBodiesColor = 16;
// Glyph, tick and axis colour of bodies 0 to 15; slot 16 is the colour the planets page
// gives "Alle Planeten", which no chart element draws and the settings do not keep.
extern COLORREF g_crPlanetColors[kPlanetColorCount];
// Sign glyph colours: fire, earth, air and water, three times round the zodiac.
extern COLORREF g_crSignColors[12];
// Line colours of aspects 0 to 10.
extern COLORREF g_crAspectColors[11];
// Fills of the degree-scale band, the house band, the aspect disc, the centre disc and
// the zodiac band, in this order.
extern COLORREF g_crRingColors[kRingColorCount];
// Background of the chart view, and the centre circle's fill when the rings are
// transparent. The program starts it at the system's window colour.
extern COLORREF g_crBackground;
// The rings are drawn without fill.
extern int g_bTransparentRings;
// The sign glyphs are the pictorial ones.
extern int g_bZodiacPictures;

// The factory colours.
extern const COLORREF kDefaultPlanetColors[16];
extern const COLORREF kDefaultSignColors[12];
extern const COLORREF kDefaultAspectColors[11];
extern const COLORREF kDefaultRingColors[kRingColorCount];
// The window colour used until the program knows the system's own.
constexpr COLORREF kDefaultBackground = 0xFFFFFF;
