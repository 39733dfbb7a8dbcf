#pragma once
// Runs the GUI toolkit's events for a while: paints, sizes, timers.
#include <functional>

namespace kztest {

// Dispatches events for the given time.
void Pump(int milliseconds);
// Dispatches events until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds);

}  // namespace kztest
