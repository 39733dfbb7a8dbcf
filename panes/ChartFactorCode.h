#pragma once
// One integer names a factor of a chart that has an interpretation text: a body, a body
// in a sign, a body in a house, or an aspect between two bodies.
//
//   bits 0-3   the body; for an aspect the aspect list's first body
//   bits 4-7   sign 0..11, house 1..12 (one-based), aspect 0..10; 0 for a body
//   bits 8-11  an aspect's second body; 0 otherwise
//   bits 12-13 the kind
//
// -1 means no factor. A body's code is the body itself, so a code below 16 is a body.
#include <array>
#include <string>

#include "KzTypes.h"

using ChartFactorCode = int;

constexpr int FactorKindBody = 0x0000;
constexpr int FactorKindSign = 0x1000;
constexpr int FactorKindHouse = 0x2000;
constexpr int FactorKindAspect = 0x3000;
constexpr int FactorKindMask = 0x3000;

constexpr int FactorPartBody = 0;
constexpr int FactorPartNumber = 1;
constexpr int FactorPartSecondBody = 2;

constexpr ChartFactorCode kNoFactor = -1;

// The kind is ORed in as given; the other fields are cut to four bits.
constexpr ChartFactorCode MakeFactorCode(int kind, int body, int number, int secondBody)
{
    return kind | (body & 15) | ((number & 15) << 4) | ((secondBody & 15) << 8);
}

constexpr int GetFactorKind(ChartFactorCode code) { return code & FactorKindMask; }

// The body, the number (a house zero-based, 0 for a body) or an aspect's second body;
// -1 for any other part.
int GetFactorCodePart(ChartFactorCode code, int part);
// The raw four bits of a part, the house not adjusted.
constexpr int GetFactorNibble(ChartFactorCode code, int part) { return (code >> (4 * part)) & 15; }

// The three object numbers of a factor's interpretation text for a chart kind. One
// chart's aspects put the smaller body number first. In the transit kinds the aspect
// list holds the natal body first and the moving body second, and the text starts
// with the moving body.
std::array<int, 3> FactorTextKey(ChartFactorCode code, UINT chartKind);
// The factor in words, for where its text is missing: "Venus", "Venus im Zeichen Stier",
// "Mond im 6. Haus", "Sonne Quadrat Mond".
std::string FactorName(ChartFactorCode code);
// The key of the texts' prologue.
constexpr std::array<int, 3> kPrologueKey = {51, 0, 0};

// "%002d°%002d'%002d''" of an aspect's deviation in arc seconds; the degrees keep the
// sign, minutes and seconds are of the magnitude. (The chart's aspect rows write theirs
// in brackets, FormatOrbText: a name of its own keeps the linker from taking one for
// the other.)
std::string FormatDeviationText(int deviation);
