#pragma once
// What a chart picture's element stands for: byte 0 of its tag. Byte 1 holds the body,
// sign or house; an aspect line carries the aspect in byte 2 and the other body in
// byte 3; a day ring of the forecast wheel its whole days from the table's start in
// bytes 1 to 3.
#include <cstdint>

constexpr int kKindUntagged = 0;
constexpr int kKindSignGlyph = 1;
constexpr int kKindAspectLine = 2;
constexpr int kKindBodyGlyph = 4;              // first chart
constexpr int kKindBodyTick = 5;               // first chart; the axis half at the body
constexpr int kKindHouseNumber = 6;
constexpr int kKindSecondBodyTick = 7;
constexpr int kKindSecondBodyGlyph = 8;
constexpr int kKindCuspLine = 9;
constexpr int kKindSecondHouseNumber = 10;
constexpr int kKindSecondCuspLine = 11;
constexpr int kKindZodiacInnerCircle = 13;
constexpr int kKindZodiacOuterCircle = 14;
constexpr int kKindScaleInnerCircle = 15;
constexpr int kKindDegreeTick = 16;
constexpr int kKindAspectCircle = 17;
constexpr int kKindCentreCircle = 18;
constexpr int kKindAxisOpposite = 19;
constexpr int kKindSecondAxisOpposite = 20;
constexpr int kKindSignBoundary = 21;
constexpr int kKindShadowRing = 22;
constexpr int kKindDayRing = 23;

// The kinds that follow the chart's moment and are made again when only it changes.
constexpr bool IsMovingKind(int kind)
{
    return kind == kKindAspectLine || kind == kKindBodyGlyph || kind == kKindBodyTick ||
           kind == kKindSecondBodyTick || kind == kKindSecondBodyGlyph ||
           kind == kKindAxisOpposite || kind == kKindSecondAxisOpposite;
}

// The tag of a day ring so many whole days after the forecast table's start.
constexpr std::uint32_t DayRingTag(int days)
{
    return static_cast<std::uint32_t>(days) * 256u + kKindDayRing;
}

// Entries of g_crRingColors.
constexpr int kRingScaleBand = 0;
constexpr int kRingHouseBand = 1;
constexpr int kRingAspectDisc = 2;
constexpr int kRingCentreDisc = 3;
constexpr int kRingZodiacBand = 4;
