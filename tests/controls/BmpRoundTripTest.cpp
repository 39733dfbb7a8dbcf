// BMP files written by the bitmap class are read by ImageMagick as the same picture,
// and files ImageMagick writes are read by the class as ImageMagick reads them: every
// bit count, rows bottom-up and top-down.
#include <gtest/gtest.h>

#include "BmpTestSupport.h"
#include "MessageCapture.h"

namespace {

using namespace kztest;

class BmpRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        if (ImageMagickConvert().empty())
            GTEST_SKIP() << "ImageMagick is needed as the reference reader";
        m_dir = TempBmpDir();
    }
    std::string m_dir;
};

TEST_F(BmpRoundTrip, WrittenFilesDecodeToThePatternAndReadBackWhole)
{
    for (const int bits : {1, 4, 8, 24, 32})
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (topDown ? " bits, top-down" : " bits, bottom-up"));
            const CDib dib = PatternedDib(bits, topDown);
            const std::string path = m_dir + "/p" + std::to_string(bits) + (topDown ? "t" : "b") + ".bmp";
            ASSERT_TRUE(dib.Write(path));
            EXPECT_EQ(ImageMagickRgb(path), ExpectedRgb(bits, 13, 7));

            // The file's own layout: header, colour table, rows of 4-byte multiples.
            const std::vector<std::uint8_t> file = FileContents(path);
            const int entries = bits <= 8 ? 1 << bits : 0;
            const std::size_t row = (13 * bits + 31) / 32 * 4;
            EXPECT_EQ(file.size(), 54 + 4 * entries + row * 7);
            EXPECT_EQ(file[10] | file[11] << 8, 54 + 4 * entries);

            CDib back;
            ASSERT_TRUE(back.AttachMapFile(path));
            EXPECT_EQ(back.GetDimensions().cx, 13);
            EXPECT_EQ(back.GetDimensions().cy, 7);
            EXPECT_EQ(back.IsTopDown(), topDown);
            EXPECT_EQ(back.GetColorTableEntries(), entries);
            EXPECT_EQ(back.ToRgb(), ExpectedRgb(bits, 13, 7));
            // Writing what was read gives the same file again.
            EXPECT_EQ(back.FileBytes(), file);
        }
}

TEST_F(BmpRoundTrip, FilesWrittenByImageMagickReadAsImageMagickReadsThem)
{
    // BMP3 gives the 40-byte header; BMP with an alpha channel gives a V4/V5 header with
    // bit-field masks, whose colour table and rows lie after the larger header.
    struct Case {
        const char* name;
        const char* options;
        int bits;
    };
    const Case cases[] = {
        {"mono", "-type bilevel BMP3:", 1},
        {"sixteen", "-colors 16 -type palette -define bmp:format=bmp3 -depth 4 BMP3:", 4},
        {"palette", "-colors 200 -type palette BMP3:", 8},
        {"truecolour", "-type truecolor BMP3:", 24},
        {"alpha", "-alpha set -channel A -fx 1 +channel -type truecoloralpha BMP:", 32},
        {"v4palette", "-colors 100 -type palette BMP:", 8},
    };
    const std::string source = m_dir + "/source.ppm";
    std::string ignored;
    ASSERT_EQ(std::system(("'" + ImageMagickConvert() + "' -size 29x11 plasma:red-blue -seed 7 '" +
                           source + "'").c_str()),
              0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir + "/" + c.name + ".bmp";
        const std::string options = c.options;
        const auto colon = options.rfind(' ');
        // Run-length coding (ImageMagick's default for palettes) is refused: see BmpRefusal.
        const std::string command = "'" + ImageMagickConvert() + "' '" + source + "' -compress none " +
                                    options.substr(0, colon) + " '" + options.substr(colon + 1) +
                                    path + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        CDib dib;
        ASSERT_TRUE(dib.AttachMapFile(path)) << dib.LastError();
        EXPECT_EQ(dib.GetBitCount(), c.bits);
        EXPECT_EQ(dib.ToRgb(), ImageMagickRgb(path));
    }
}

}  // namespace
