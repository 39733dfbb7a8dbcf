// "Export Graphik" end to end: a Radix picture built by the chart builders, drawn
// off-screen, saved under the name the save dialog gave, and read by ImageMagick.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartWindowFixture.h"
#include "GifExportPath.h"
#include "GifPicture.h"
#include "GifTestSupport.h"
#include "MessageCapture.h"

namespace {

namespace fs = std::filesystem;

class ChartGifExport : public kztest::ChartWindowTest {
protected:
    // The chart has to exist before the window shows it. The 640 by 480 given here is the size the
    // exported picture is checked against.
    void SetUp() override
    {
        InitChart();
        ShowChart(640, 480);
    }
};

TEST_F(ChartGifExport, ChartInADottedFolderBecomesAGifOfTheDrawingSize)
{
    // The dot sits in the folder's name and the file name has none. The extension must therefore
    // be judged by the last part of the path: a.b/chart becomes a.b/chart.gif.
    const fs::path folder = fs::path(kztest::MakeTempDir("gifexport")) / "a.b";
    fs::create_directory(folder);
    const std::string path = GifExportPath((folder / "chart").string());
    kztest::MessageCapture boxes;
    ASSERT_TRUE(ExportViewAsGif(*m_view, path));
    EXPECT_EQ(boxes.Count(), 0u);

    const fs::path written = folder / "chart.gif";
    ASSERT_TRUE(fs::is_regular_file(written));
    // Exactly one entry, so the export may leave no temporary file beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const std::vector<std::uint8_t> bytes = kztest::ReadBytes(written.string());
    // Guards the next check, which reads the first six bytes.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");

    const std::string identify = kztest::FindTool("identify");
    ASSERT_FALSE(identify.empty()) << "ImageMagick is needed";
    std::string out;
    ASSERT_TRUE(kztest::RunCapture("'" + identify + "' -format '%m %w %h' '" + written.string() + "'", out));
    const KzRect drawn = m_view->GetDrawRect();
    EXPECT_EQ(out, "GIF " + std::to_string(drawn.Width()) + " " + std::to_string(drawn.Height()));
    // Repeats the check with fixed numbers, since the drawing rectangle itself could have the
    // wrong size.
    EXPECT_EQ(out, "GIF 640 480");
    // Left to be looked at.
    fs::copy_file(written, fs::path(KZ_TEST_OUTPUT_DIR) / "chart-export.gif", fs::copy_options::overwrite_existing);
}

// A plain file where the dialog's folder should be: nothing can be created under it.
TEST_F(ChartGifExport, FailedWriteIsShownAndLeavesNothing)
{
    const fs::path folder = kztest::MakeTempDir("gifexport-fail");
    const fs::path plain = folder / "plain";
    std::ofstream(plain) << "keep";
    const std::string path = GifExportPath((plain / "chart").string());
    kztest::MessageCapture boxes;
    EXPECT_FALSE(ExportViewAsGif(*m_view, path));
    // Has to stop the test when no message came, because the next checks read the first one.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Messages()[0].text.find("nicht als GIF-Datei gespeichert"), std::string::npos);
    EXPECT_NE(boxes.Messages()[0].text.find(path), std::string::npos);
    // The folder still holds just the plain file, so the failed export left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // Read back to show that the failed export did not overwrite the file standing in the folder's
    // place.
    std::ifstream in(plain);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep");
}

}  // namespace
