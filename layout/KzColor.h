#pragma once
// Colours as the chart picture stores them: 0x00BBGGRR, red in the low byte, so the
// values written in colour tables and settings read the same everywhere.
#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF KzRgb(int red, int green, int blue)
{
    return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8 |
           static_cast<COLORREF>(blue & 0xFF) << 16;
}
constexpr int KzRed(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int KzGreen(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int KzBlue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
