#pragma once
// Longitudes of the chart model: whole arc seconds.
#include <numbers>

constexpr int kArcCircle = 1296000;    // 360 degrees
constexpr int kArcHalfCircle = 648000;  // 180 degrees
constexpr int kArcSign = 108000;        // 30 degrees

// Degrees to whole arc seconds, truncated toward zero as every stored value is.
inline int ToArcSeconds(double degrees) { return static_cast<int>(degrees * 3600.0); }

// Into 0 .. one circle (excluded) by whole circles.
inline int IntoCircle(int value)
{
    value %= kArcCircle;
    return value < 0 ? value + kArcCircle : value;
}

// Arc seconds to the radians of the chart picture (a = value x pi / 648000).
inline double ArcSecondsToRadians(double value) { return value * std::numbers::pi / kArcHalfCircle; }
