#pragma once
// Helpers of the controls' window tests: screenshots of a window as it is on the screen,
// and the mouse moved, pressed and released as a user would.
#include <string>

#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

namespace kztest {

// Photographs the window's area of the screen into KZ_TEST_OUTPUT_DIR/name and returns
// the path.
std::string ScreenshotOf(wxWindow* window, const std::string& name);
// The screenshot as a picture.
wxImage ScreenImageOf(wxWindow* window, const std::string& name);
// Two pictures of one size told apart: the pixels whose channels differ by more than
// `levels`, and the largest difference of a channel.
struct PixelDifference {
    int differing = 0;
    int most = 0;
};
PixelDifference ComparePixels(const wxImage& a, const wxImage& b, int levels);
// A control drawn from a picture of what the theme drew, laid over its ground, looks as
// the one the theme draws at each paint: its antialiased edges round a few levels
// otherwise in a few pixels; another state or theme changes hundreds of them.
void ExpectSameLook(const wxImage& fromPicture, const wxImage& drawn);
// Drags with the left button from one screen point to another in small steps.
void DragMouse(wxPoint from, wxPoint to);
void ClickAt(wxPoint at);

}  // namespace kztest
