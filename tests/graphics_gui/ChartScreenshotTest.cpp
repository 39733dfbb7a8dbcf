// The chart pictures and the aspectarium grids of real charts on the screen, at two
// window sizes, photographed for the eye: a Radix, a Synastrie, a Transit and a Prognose
// wheel, and the triangle, the Synastrie square and the transit square.
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CAspectariumWnd.h"
#include "CObjects.h"
#include "CVView.h"
#include "ChartArea.h"
#include "ChartPictureFixture.h"
#include "ChartViewState.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"
#include "WxTestLoop.h"

namespace {

const std::pair<int, int> kSizes[] = {{640, 480}, {1000, 800}};

// The window's area of the screen as a PNG in the build folder.
void Screenshot(const wxWindow& window, const std::string& name)
{
    std::string import = kztest::FindTool("import-im6.q16");
    if (import.empty())
        import = kztest::FindTool("import");
    ASSERT_FALSE(import.empty()) << "ImageMagick's import is needed for the screenshot";
    const wxPoint at = window.GetScreenPosition();
    const wxSize size = window.GetSize();
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name;
    const std::string crop = std::to_string(size.x) + "x" + std::to_string(size.y) + "+" +
                             std::to_string(at.x) + "+" + std::to_string(at.y);
    std::string out;
    ASSERT_TRUE(kztest::RunCapture("'" + import + "' -window root -crop " + crop + " +repage '" + path + "'", out));
    std::cout << "screenshot: " << path << "\n";
}

std::string SizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

class ChartScreenshots : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        InitChart();
    }

    void ShowFrame(wxFrame* frame, wxWindow* child, int w, int h)
    {
        frame->SetClientSize(w, h);
        frame->Show();
        kztest::PumpUntil([&] { return child->GetClientSize() == wxSize(w, h); }, 2000);
        kztest::Pump(250);
    }

    // The wheel of the document's chart kind in a chart view of each size.
    void PhotographWheel(const std::string& name)
    {
        for (const auto& [w, h] : kSizes) {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0));
            auto* view = new CVView(frame);
            ChartViewState state;
            CObjects objects(view, &state, &doc);
            objects.BuildChart();
            state.PrepareDrawing(*view, *doc.m_pLayOut);
            ShowFrame(frame, view, w, h);
            EXPECT_TRUE(view->IsFitted());
            Screenshot(*view, "chart-" + name + "-" + SizeName(w, h) + ".png");
            // The elements are bound to the switches here; the window goes later.
            view->RemoveAllElements();
            frame->Destroy();
            kztest::Pump(50);
        }
    }

    void PhotographGrid(const std::string& name, int selectedAspect)
    {
        const std::pair<int, int> sizes[] = {{360, 300}, {640, 520}};
        for (const auto& [w, h] : sizes) {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "Aspektarium", wxPoint(0, 0));
            auto* grid = new CAspectariumWnd(frame);
            ChartViewState state;
            state.m_nSelectedAspect = selectedAspect;
            grid->SetDocument(&doc);
            grid->Grid().SetViewState(&state);
            ShowFrame(frame, grid, w, h);
            Screenshot(*grid, "aspectarium-" + name + "-" + SizeName(w, h) + ".png");
            grid->Grid().SetViewState(nullptr);
            frame->Destroy();
            kztest::Pump(50);
        }
    }
};

TEST_F(ChartScreenshots, Wheels)
{
    PhotographWheel("radix");
    ComputeSynastrie();
    PhotographWheel("synastrie");
    ComputeTransit();
    PhotographWheel("transit");
    ComputePrognose(30);
    PhotographWheel("prognose");
}

TEST_F(ChartScreenshots, AspectariumGrids)
{
    g_rcChartArea = {0, 0, 1000, 700};
    // The Radix triangle with the Sonne's first aspect highlighted.
    doc.m_nSelectedBodyA = doc.m_pAspect->m_nBodyA[0];
    doc.m_nSelectedBodyB = doc.m_pAspect->m_nBodyB[0];
    PhotographGrid("radix", 0);
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = -1;
    ComputeSynastrie();
    PhotographGrid("synastrie", -1);
    ComputeTransit();
    PhotographGrid("transit", -1);
}

}  // namespace
