#include "ControlsTestSupport.h"

#include <iostream>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "GifTestSupport.h"
#include "WxTestLoop.h"

namespace kztest {

std::string ScreenshotOf(wxWindow* window, const std::string& name)
{
    window->Refresh();
    window->Update();
    Settle();
    std::string import = FindTool("import-im6.q16");
    if (import.empty())
        import = FindTool("import");
    EXPECT_FALSE(import.empty()) << "ImageMagick's import is needed for the screenshot";
    const wxRect area = window->GetScreenRect();
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name;
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    std::string out;
    EXPECT_TRUE(RunCapture("'" + import + "' -window root -crop " + crop + " +repage '" + path + "'", out));
    std::cout << "screenshot: " << path << "\n";
    return path;
}

// Each step is taken by the program before the next: the pointer where it was sent, the
// button's change and every move handled.
void DragMouse(wxPoint from, wxPoint to)
{
    wxUIActionSimulator sim;
    PointerTo(from);
    sim.MouseDown();
    Settle();
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        sim.MouseMove(from + (to - from) * i / steps);
        Settle();
    }
    sim.MouseUp();
    Settle();
}

void ClickAt(wxPoint at)
{
    PointerTo(at);
    wxUIActionSimulator().MouseClick();
    Settle();
}

}  // namespace kztest
