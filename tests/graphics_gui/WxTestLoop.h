#pragma once
// Runs the GUI toolkit's events for a while: paints, sizes, timers.
#include <functional>
#include <string>

namespace kztest {

// Dispatches events for the given time.
void Pump(int milliseconds);
// Dispatches events until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds);
// What the X server shows in that area of the screen (frames, menu bars, open menus and
// all) as a PNG, through ImageMagick's import; false when that fails.
bool ScreenShot(int x, int y, int width, int height, const std::string& path);

}  // namespace kztest
