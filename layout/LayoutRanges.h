#pragma once
// The ranges within which the chart designer's controls move the layout's values. A
// stored layout is brought back into them when it is loaded, so a value edited by hand
// in the settings file (a huge line width, a negative radius) is never drawn.
class CLayOut;

struct SliderRange {
    int nMin = 0;
    int nMax = 0;
};

// Line style (1 solid, 2 to 4 dashed) and pen width of an aspect's lines.
constexpr SliderRange kAspectStyleRange{1, 4};
constexpr SliderRange kAspectWidthRange{1, 4};
// Character heights (the negated sizes) of body and sign glyphs.
constexpr SliderRange kPlanetSizeRange{1, 24};
constexpr SliderRange kSignSizeRange{8, 60};
// Index into the designer's palette of the scale colour.
constexpr SliderRange kPaletteRange{0, 15};

// Where body and sign glyphs may stand: from the aspect circle to the cusp lines' end.
SliderRange GlyphRadiusRange(const CLayOut& layout);
// The aspect circle stays inside the degree scale.
SliderRange AspectCircleRange(const CLayOut& layout);
// The centre circle stays within a quarter of the aspect circle.
SliderRange CentreCircleRange(const CLayOut& layout);
// The house numbers stand between the aspect circle and the inner circle while the houses
// are inside, else between the zodiac and the cusp lines' outer end.
SliderRange HouseNumberRange(const CLayOut& layout);

// value, or the nearer end of the range when it lies outside (or is not a number).
double ClampToRange(double value, SliderRange range);
int ClampToRange(int value, SliderRange range);
// A slider's position for a value: truncated, then within the range.
int SliderPosition(double value, SliderRange range);
