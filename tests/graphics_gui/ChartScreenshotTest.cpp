// The chart pictures and the aspectarium grids of real charts on the screen, at two
// window sizes, photographed for the eye: a Radix, a Synastrie, a Transit and a Prognose
// wheel, and the triangle, the Synastrie square and the transit square.
#include <iostream>
#include <string>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "CAspect.h"
#include "CAspectarium.h"
#include "CAspectariumWnd.h"
#include "CMath.h"
#include "ChartObjectKinds.h"
#include "ColorTables.h"
#include "CObjects.h"
#include "CVView.h"
#include "ChartArea.h"
#include "ChartPictureFixture.h"
#include "ChartViewState.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"
#include "ShownChartView.h"
#include "WxTestLoop.h"

namespace {

const std::pair<int, int> kSizes[] = {{640, 480}, {1000, 800}};

// The window's area of the screen as a PNG in the build folder.
void Screenshot(const wxWindow& window, const std::string& name)
{
    const wxPoint at = window.GetScreenPosition();
    const wxSize size = window.GetSize();
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name;
    ASSERT_TRUE(kztest::ScreenShot(at.x, at.y, size.x, size.y, path))
        << "ImageMagick's import is needed for the screenshot";
    std::cout << "screenshot: " << path << "\n";
}

std::string SizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// A pixel of the colour, give or take the smoothing of thin strokes.
bool Ink(const wxImage& image, int x, int y, COLORREF colour, int tolerance = 90)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return std::abs(image.GetRed(x, y) - KzRed(colour)) + std::abs(image.GetGreen(x, y) - KzGreen(colour)) +
               std::abs(image.GetBlue(x, y) - KzBlue(colour)) <= tolerance;
}

int InkInBox(const wxImage& image, int x1, int y1, int x2, int y2, COLORREF colour,
             int tolerance = 90)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += Ink(image, x, y, colour, tolerance);
    return n;
}

// What the photograph shows of the wheel: every shown body glyph in its colour where the
// view put it, and every aspect line in its colour along most of its way.
void CheckWheelPixels(const CVView& view, const wxImage& image)
{
    ASSERT_TRUE(image.IsOk());
    const CVScreenMap map = view.WindowMap();
    int glyphs = 0, lines = 0;
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement& e = *view.GetElementAt(i);
        const int kind = CMath::GetTagByte0(e.m_nTag);
        if (!e.IsVisible() || (kind != kKindBodyGlyph && kind != kKindAspectLine))
            continue;
        double x1, y1, x2, y2;
        CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x1, y1);
        if (kind == kKindBodyGlyph) {
            ++glyphs;
            const int px = map.ToScreenX(x1), py = map.ToScreenY(y1);
            EXPECT_GE(InkInBox(image, px - 10, py - 10, px + 10, py + 10, e.GetPenColor(), 150), 3)
                << "glyph " << e.m_strText << " at " << px << "," << py;
            continue;
        }
        ++lines;
        CVElement::PolarToModel(e.m_dAngle2, e.GetRadius2(), x2, y2);
        int samples = 0, inked = 0;
        for (double t = 0.2; t <= 0.8; t += 0.05, ++samples) {
            const int px = map.ToScreenX(x1 + (x2 - x1) * t), py = map.ToScreenY(y1 + (y2 - y1) * t);
            inked += InkInBox(image, px - 1, py - 1, px + 1, py + 1, e.GetPenColor()) > 0;
        }
        EXPECT_GE(inked * 10, samples * 3) << "aspect line " << i << ": " << inked << " of " << samples;
    }
    EXPECT_GT(glyphs, 9);
    EXPECT_GT(lines, 3);
}

class ChartScreenshots : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        // The photographs are read back from their PNG files.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
    }

    // The wheel of the document's chart kind in a chart view of each size.
    void PhotographWheel(const std::string& name)
    {
        for (const auto& [w, h] : kSizes) {
            kztest::WithChartView(doc, w, h, [&](CVView& view) {
                EXPECT_TRUE(view.IsFitted());
                const std::string file = "chart-" + name + "-" + SizeName(w, h) + ".png";
                Screenshot(view, file);
                CheckWheelPixels(view, wxImage(std::string(KZ_TEST_OUTPUT_DIR) + "/" + file, wxBITMAP_TYPE_PNG));
            });
        }
    }

    // Every aspect of the list stands in its cell of the triangle in its colour; a cell
    // of a pair without an aspect shows none of the aspect colours.
    void CheckTrianglePixels(const wxImage& image)
    {
        ASSERT_TRUE(image.IsOk());
        const int c = CAspectarium::CellSize();
        int aspect[16][16];
        for (auto& row : aspect)
            std::fill(std::begin(row), std::end(row), -1);
        for (int n = 0; n < doc.m_nAspectCount; ++n)
            aspect[doc.m_pAspect->m_nBodyA[n]][doc.m_pAspect->m_nBodyB[n]] = doc.m_pAspect->m_nAspect[n];
        int filled = 0, empty = 0;
        for (int a = 0; a < 16; ++a) {
            for (int b = a + 1; b < 16; ++b) {
                const int x = (a + 1) * c, y = b * c;
                if (x + c > image.GetWidth() || y + c > image.GetHeight())
                    continue;
                if (aspect[a][b] >= 0) {
                    ++filled;
                    EXPECT_GE(InkInBox(image, x + 2, y + 2, x + c - 2, y + c - 2, g_crAspectColors[aspect[a][b]]), 3)
                        << "cell " << a << "/" << b;
                } else {
                    ++empty;
                    for (int k = 0; k < 11; ++k)
                        if (g_crAspectColors[k] != 0 && g_crAspectColors[k] != 0xFFFFFF) {
                            EXPECT_EQ(InkInBox(image, x + 2, y + 2, x + c - 2, y + c - 2, g_crAspectColors[k]), 0)
                                << "cell " << a << "/" << b << ", colour of aspect " << k;
                        }
                }
            }
        }
        EXPECT_GT(filled, 3);
        EXPECT_GT(empty, 3);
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
            kztest::ShowDrawn(*frame, *grid, wxSize(w, h));
            const std::string file = "aspectarium-" + name + "-" + SizeName(w, h) + ".png";
            Screenshot(*grid, file);
            if (doc.ChartKind == kChartRadix)
                CheckTrianglePixels(wxImage(std::string(KZ_TEST_OUTPUT_DIR) + "/" + file, wxBITMAP_TYPE_PNG));
            grid->Grid().SetViewState(nullptr);
            // Deleted at once: a lone frame's Destroy waits for an idle time that nothing
            // may bring while the test waits.
            delete frame;
            kztest::Settle();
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
