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
    Pump(150);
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

void DragMouse(wxPoint from, wxPoint to)
{
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    Pump(80);
    sim.MouseDown();
    Pump(80);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        sim.MouseMove(from + (to - from) * i / steps);
        Pump(30);
    }
    Pump(80);
    sim.MouseUp();
    Pump(150);
}

void ClickAt(wxPoint at)
{
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    Pump(80);
    sim.MouseClick();
    Pump(150);
}

}  // namespace kztest
