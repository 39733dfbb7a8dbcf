/*
 * Drives a real window through the toolkit for tests: showing it, changing desktop settings and
 * taking pictures of the screen. Each helper settles the toolkit after a change or before a
 * picture, so callers see finished drawing.
 */
#include "WxTestLoop.h"

#include <cstdlib>

#include <wx/frame.h>

#include "ToolkitCall.h"

namespace kztest {

std::string SetDesktopSetting(const char* setting, const std::string& value)
{
    using PropertyFn = void (*)(void*, const char*, ...);
    // Looked up by name on the first call and kept; a failed lookup stays failed.
    static const auto settings = ToolkitCall<void* (*)()>("gtk_settings_get_default");
    static const auto get = ToolkitCall<PropertyFn>("g_object_get");
    static const auto set = ToolkitCall<PropertyFn>("g_object_set");
    if (!settings || !get || !set || value.empty())
        return {};
    char* before = nullptr;
    get(settings(), setting, &before, nullptr);
    set(settings(), setting, value.c_str(), nullptr);
    Settle();
    const std::string was = before ? before : "";
    free(before);
    return was;
}

bool ScreenShot(int x, int y, int width, int height, const std::string& path)
{
    // What was drawn last has reached the screen.
    Settle();
    // Geometry is size, then offset: 640 by 480 at (10, 20) gives "640x480+10+20".
    const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                             std::to_string(x) + "+" + std::to_string(y);
    const std::string command = "import -window root -crop " + crop + " +repage '" + path + "'";
    return std::system(command.c_str()) == 0;
}

void ShowDrawn(wxFrame& frame, const wxWindow& filling, wxSize size)
{
    // Listens before the frame is shown, or the first paint could be missed.
    PaintSeen drawn(&filling, size);
    frame.SetClientSize(size);
    frame.Show();
    WaitUntil([&] { return drawn.Seen(); },
              "the window drawn at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    Settle();
}

}  // namespace kztest
