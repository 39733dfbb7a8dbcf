#pragma once
// Runs the GUI toolkit's events: the waits of tests/support/WindowWait.h, and screenshots.
#include <string>

#include "WindowWait.h"

class wxFrame;
class wxWindow;

namespace kztest {

// What the X server shows in that area of the screen (frames, menu bars, open menus and
// all) as a PNG, through ImageMagick's import, once the toolkit has settled; false when
// that fails.
bool ScreenShot(int x, int y, int width, int height, const std::string& path);

// Sets one of the toolkit's desktop settings (GtkSettings: "gtk-font-name",
// "gtk-theme-name") as the desktop sets it and lets the windows take it; returns the value
// before, empty when the toolkit cannot be reached.
std::string SetDesktopSetting(const char* setting, const std::string& value);

// Gives the frame that client size, shows it and waits until the window filling it has
// been drawn at that size and the toolkit has settled (ready to be photographed).
void ShowDrawn(wxFrame& frame, const wxWindow& filling, wxSize size);

}  // namespace kztest
