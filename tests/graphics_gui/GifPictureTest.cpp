// The GIF export of a drawn chart picture, read back by standard decoders.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "CVView.h"
#include "DemoWheel.h"
#include "GifPicture.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"
#include "MessageCapture.h"

namespace {

// Gives each test its own view holding the demo wheel, fitted to 500 x 400. m_storage belongs to
// the fixture because the view's elements point into it.
class GifPicture : public testing::Test {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp and skips the test body, but TearDown still runs; m_frame is
        // then null, and deleting null does nothing.
        ASSERT_TRUE(LoadGlyphFont());
        // Image handlers are global to the process while SetUp runs per test, so the handler is
        // added just once.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        m_frame = new wxFrame(nullptr, wxID_ANY, "test");
        m_view = new CVView(m_frame);
        m_view->SetBackgroundColor(0xFFFFFF);
        kztest::BuildDemoWheel(*m_view, m_storage);
        const KzRect rect{0, 0, 500, 400};
        m_view->SetDrawRect(&rect);
        m_view->ZoomToFit();
        m_view->CenterExtents();
    }
    void TearDown() override { delete m_frame; }  // at once: the bound values die with us

    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;
    kztest::DemoWheelStorage m_storage;
};

TEST_F(GifPicture, ChartPictureDecodesToTheDrawnPixels)
{
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/demo-wheel.gif";
    // A picture left by an earlier run must not pass for this one's export.
    std::filesystem::remove(path);
    ASSERT_TRUE(ExportViewAsGif(*m_view, path));
    const wxBitmap drawn = DrawViewPicture(*m_view);
    drawn.ConvertToImage().SaveFile(std::string(KZ_TEST_OUTPUT_DIR) + "/demo-wheel.png", wxBITMAP_TYPE_PNG);
    // The expected pixels come from a separate drawing, reduced to 8 bits per pixel so that
    // palette indices can be compared.
    const std::optional<PackedDib> dib = BitmapToDib(drawn, drawn.GetHeight(), 8);
    ASSERT_TRUE(dib);
    const std::vector<std::uint8_t> indices = kztest::TopDownIndices(*dib);

    int colours = 0;
    kztest::ExpectStandardDecodersReadBack(path, indices, colours);
    EXPECT_GT(colours, 8) << "a coloured chart, not a blank page";
}

TEST_F(GifPicture, FailedExportIsReportedAndLeavesNoFile)
{
    const std::string dir = kztest::MakeTempDir("gifexport");
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string path = dir + "/missing/chart.gif";
    kztest::MessageCapture boxes;
    EXPECT_FALSE(ExportViewAsGif(*m_view, path));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Messages()[0].text.find("GIF-Datei"), std::string::npos);
    EXPECT_NE(boxes.Messages()[0].text.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Also catches a partial or temporary file left under another name.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
