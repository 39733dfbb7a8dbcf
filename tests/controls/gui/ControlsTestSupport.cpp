/*
 * Captures windows from the screen as PNG files, compares pictures pixel by pixel and plays mouse
 * input at screen points. ScreenshotOf runs ImageMagick's import on the root window, ScreenImageOf
 * loads the file it wrote, and ExpectSameLook judges two such pictures through ComparePixels. The
 * captures and the mouse steps call Settle, so that pending events are handled before the next
 * step relies on them.
 */
#include "ControlsTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "GifTestSupport.h"
#include "WxTestLoop.h"

namespace kztest {

std::string ScreenshotOf(wxWindow* window, const std::string& name)
{
    // Another process reads the screen, so the window must be painted before import starts.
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

wxImage ScreenImageOf(wxWindow* window, const std::string& name)
{
    // Without a PNG handler the load below fails; wxImage takes ownership of the one added here.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxImage(wxString::FromUTF8(ScreenshotOf(window, name)), wxBITMAP_TYPE_PNG);
}

// Walks the size of a, so b must be at least as large. With levels 4, channel differences of 3, 5
// and 0 make the pixel count, with 5 as its largest.
PixelDifference ComparePixels(const wxImage& a, const wxImage& b, int levels)
{
    PixelDifference d;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const int most = std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                       std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                       std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            d.differing += most > levels;
            d.most = std::max(d.most, most);
        }
    return d;
}

void ExpectSameLook(const wxImage& fromPicture, const wxImage& drawn)
{
    ASSERT_TRUE(fromPicture.IsOk() && drawn.IsOk());
    ASSERT_EQ(fromPicture.GetSize(), drawn.GetSize());
    const PixelDifference d = ComparePixels(fromPicture, drawn, 4);
    EXPECT_LE(d.differing, 12);
    EXPECT_LE(d.most, 40);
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
        // Multiplying before dividing makes the last step land exactly on the target: over 30
        // pixels, step 1 moves 2 and step 12 moves 30.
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
