// A real chart's picture exported as GIF and read back by standard decoders: giflib's
// giftext gives the same colour indices as the drawn picture, ImageMagick the same
// colours.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "ChartWindowFixture.h"
#include "GifPicture.h"
#include "GifTestSupport.h"

namespace {

class ChartGif : public kztest::ChartWindowTest {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
        ComputeSynastrie();
        ShowChart(600, 480);
    }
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
