/*
 * Derives slider limits from a layout's current radii and brings values into them. Nothing is
 * remembered between calls, so a change to the aspect circle shifts the limits that depend on it.
 */
#include "LayoutRanges.h"

#include <algorithm>
#include <cmath>

#include "CLayOut.h"

namespace {

// Radii made by division (200 / 2.35 * 0.8 * 0.94) land a hair below the whole number
// they stand for; that hair does not cost the slider a step.
int Truncated(double value)
{
    // floor rounds negatives downward, so -0.5 becomes -1. NaN and infinity give 0, because
    // converting them to int is undefined.
    return std::isfinite(value) ? static_cast<int>(std::floor(value + 1e-9)) : 0;
}

}  // namespace

SliderRange GlyphRadiusRange(const CLayOut& layout)
{
    return {Truncated(layout.m_dAspectCircle), Truncated(layout.m_dCuspOuter)};
}

SliderRange AspectCircleRange(const CLayOut& layout)
{
    return {0, Truncated(layout.m_dScaleInner - 4.0)};
}

SliderRange CentreCircleRange(const CLayOut& layout)
{
    return {0, Truncated(layout.m_dAspectCircle / 4.0)};
}

SliderRange HouseNumberRange(const CLayOut& layout)
{
    if (layout.m_nFlags & kLayoutHousesInside)
        return {Truncated(layout.m_dAspectCircle + 2.0), Truncated(layout.m_dInnerCircle - 2.0)};
    return {Truncated(layout.m_dZodiacOuter + 2.0), Truncated(layout.m_dCuspOuter - 2.0)};
}

double ClampToRange(double value, SliderRange range)
{
    if (!std::isfinite(value))
        return range.nMin;
    // std::clamp needs its lower bound not to exceed the upper one. A small layout can yield an
    // inverted range such as 10 to 6, which collapses to 10 here.
    return std::clamp(value, static_cast<double>(range.nMin),
                      static_cast<double>(std::max(range.nMin, range.nMax)));
}

int ClampToRange(int value, SliderRange range)
{
    return std::clamp(value, range.nMin, std::max(range.nMin, range.nMax));
}

int SliderPosition(double value, SliderRange range)
{
    // Clamping before truncating keeps a value such as 1e300 from overflowing the conversion to
    // int.
    return ClampToRange(Truncated(ClampToRange(value, range)), range);
}
