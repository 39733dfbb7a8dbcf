// A real chart's picture exported as GIF and read back by standard decoders: giflib's
// giftext gives the same colour indices as the drawn picture, ImageMagick the same
// colours.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "CObjects.h"
#include "CVView.h"
#include "ChartPictureFixture.h"
#include "ChartViewState.h"
#include "GifPicture.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"

namespace {

class ChartGif : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
        ComputeSynastrie();
        m_frame = new wxFrame(nullptr, wxID_ANY, "test");
        m_view = new CVView(m_frame);
        m_objects = std::make_unique<CObjects>(m_view, &m_state, &doc);
        m_objects->BuildChart();
        m_state.PrepareDrawing(*m_view, *doc.m_pLayOut);
        const KzRect rect{0, 0, kWidth, kHeight};
        m_view->SetDrawRect(&rect);
        m_view->ZoomToFit();
        m_view->CenterExtents();
    }
    void TearDown() override
    {
        m_view->RemoveAllElements();
        m_frame->Destroy();
    }

    static constexpr int kWidth = 600, kHeight = 480;
    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;
    ChartViewState m_state;
    std::unique_ptr<CObjects> m_objects;
};

TEST_F(ChartGif, SynastrieDecodesToTheDrawnPixels)
{
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/chart-synastrie.gif";
    std::filesystem::remove(path);
    ASSERT_TRUE(ExportViewAsGif(*m_view, path));
    const wxBitmap drawn = DrawViewPicture(*m_view);
    drawn.ConvertToImage().SaveFile(std::string(KZ_TEST_OUTPUT_DIR) + "/chart-synastrie-gif-source.png",
                                    wxBITMAP_TYPE_PNG);
    const std::optional<PackedDib> dib = BitmapToDib(drawn, drawn.GetHeight(), 8);
    ASSERT_TRUE(dib);
    const std::vector<std::uint8_t> indices = kztest::TopDownIndices(*dib);

    const std::string giftext = kztest::FindTool("giftext");
    ASSERT_FALSE(giftext.empty()) << "giflib-tools is needed";
    std::string raw;
    ASSERT_TRUE(kztest::RunCapture("'" + giftext + "' -r '" + path + "'", raw));
    EXPECT_EQ(std::vector<std::uint8_t>(raw.begin(), raw.end()), indices);

    std::string convert = kztest::FindTool("convert-im6.q16");
    if (convert.empty())
        convert = kztest::FindTool("convert");
    ASSERT_FALSE(convert.empty());
    std::string rgb;
    ASSERT_TRUE(kztest::RunCapture("'" + convert + "' '" + path + "' -alpha off rgb:-", rgb));
    ASSERT_EQ(rgb.size(), 3u * kWidth * kHeight);
    static const int levels[5] = {0, 64, 128, 192, 255};
    int wrong = 0, colours = 0;
    std::vector<bool> seen(125);
    for (size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        colours += !seen[index];
        seen[index] = true;
        const int expected[3] = {levels[index / 25], levels[index / 5 % 5], levels[index % 5]};
        for (int c = 0; c < 3; ++c)
            wrong += static_cast<std::uint8_t>(rgb[3 * i + c]) != expected[c];
    }
    EXPECT_EQ(wrong, 0);
    // The rings, glyphs and aspect lines bring their colours along.
    EXPECT_GT(colours, 10);
}

}  // namespace
