/*
 * Converts between arc seconds and whole slider degrees, 3600 to one; the division drops
 * fractions, so 19799 shows as 5 and comes back as 18000.
 */
#include "CHGrenzeModel.h"

#include <algorithm>

namespace CHGrenzeModel {

int SliderFromThreshold(int arcSeconds) { return std::clamp(arcSeconds / 3600, 0, kMaxDegrees); }

int ThresholdFromSlider(int degrees) { return std::clamp(degrees, 0, kMaxDegrees) * 3600; }

std::string Label(int degrees) { return std::to_string(degrees) + "°"; }

}  // namespace CHGrenzeModel
