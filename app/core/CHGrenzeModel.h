#pragma once
// The house-boundary dialog's arithmetic: the threshold "HausGrenze" in arc seconds shown
// as whole degrees 0 to 10.
#include <string>

namespace CHGrenzeModel {
constexpr int kMaxDegrees = 10;
// The slider position for a threshold: whole degrees, cut to 0..10.
int SliderFromThreshold(int arcSeconds);
int ThresholdFromSlider(int degrees);
// "5°"
std::string Label(int degrees);
}  // namespace CHGrenzeModel
