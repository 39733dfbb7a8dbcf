#pragma once
// The orb of an aspect as the aspect list shows it: the deviation from exact in
// degrees, minutes and seconds, "( -00°30'00'' )". The sign stands before the degrees
// and is kept when the deviation is less than a degree.
#include <string>

std::string FormatOrbText(int deviationArcSeconds);
