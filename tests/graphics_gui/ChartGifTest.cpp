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

    int colours = 0;
    kztest::ExpectStandardDecodersReadBack(path, indices, colours);
    // The rings, glyphs and aspect lines bring their colours along.
    EXPECT_GT(colours, 10);
}

}  // namespace
