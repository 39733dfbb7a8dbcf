#include "WxTestLoop.h"

#include <cstdlib>

#include <wx/frame.h>

namespace kztest {

bool ScreenShot(int x, int y, int width, int height, const std::string& path)
{
    // What was drawn last has reached the screen.
    Settle();
    const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                             std::to_string(x) + "+" + std::to_string(y);
    const std::string command = "import -window root -crop " + crop + " +repage '" + path + "'";
    return std::system(command.c_str()) == 0;
}

void ShowDrawn(wxFrame& frame, const wxWindow& filling, wxSize size)
{
    PaintSeen drawn(&filling, size);
    frame.SetClientSize(size);
    frame.Show();
    WaitUntil([&] { return drawn.Seen(); },
              "the window drawn at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    Settle();
}

}  // namespace kztest
