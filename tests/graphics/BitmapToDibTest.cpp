// A drawn picture turned into the packed 8-bit bitmap of the GIF export.
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GifExport.h"
#include "GifTestSupport.h"

namespace {

using kztest::MakePicture;

// Each channel rounds to the nearest of 0, 64, 128, 192, 255: (v + 32) / 64.
TEST(BitmapToDib, ColoursGoToTheNearestCubeEntry)
{
    struct Case {
        int r, g, b, index;
    } const cases[] = {
        {255, 255, 255, 124}, {0, 0, 0, 0},        {255, 0, 0, 100},  {0, 255, 0, 20},
        {0, 0, 255, 4},       {31, 32, 95, 0 + 5 + 1}, {96, 160, 224, 50 + 15 + 4},
        {192, 192, 192, 93},  {128, 128, 128, 62}, {223, 224, 0, 75 + 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GifCubeIndex(c.r, c.g, c.b), c.index) << c.r << "," << c.g << "," << c.b;
}

TEST(BitmapToDib, EightBitsGiveTheCubePaletteAndBottomUpPaddedRows)
{
    // 3 x 2: top row red, green, blue; bottom row white, black, grey.
    const RgbRaster picture = MakePicture(3, 2, [](int x, int y) -> std::array<int, 3> {
        static const std::array<int, 3> colours[2][3] = {
            {{{255, 0, 0}}, {{0, 255, 0}}, {{0, 0, 255}}},
            {{{255, 255, 255}}, {{0, 0, 0}}, {{128, 128, 128}}}};
        return colours[y][x];
    });
    const std::optional<PackedDib> dib = BitmapToDib(picture, 2, 8);
    ASSERT_TRUE(dib);
    DibHeader h;
    ASSERT_TRUE(ReadDibHeader(*dib, h));
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.sizeImage, 8u);  // two rows of 3 bytes padded to 4
    EXPECT_EQ(DibColorCount(h), 256);
    ASSERT_EQ(dib->bytes.size(), 40u + 1024u + 8u);
    const std::uint8_t* table = dib->bytes.data() + 40;
    struct Entry {
        int index, blue, green, red;
    } const entries[] = {{0, 0, 0, 0}, {1, 64, 0, 0}, {5, 0, 64, 0}, {25, 0, 0, 64},
                         {62, 128, 128, 128}, {124, 255, 255, 255}, {125, 0, 0, 0}, {255, 0, 0, 0}};
    for (const Entry& e : entries) {
        EXPECT_EQ(table[4 * e.index], e.blue) << e.index;
        EXPECT_EQ(table[4 * e.index + 1], e.green) << e.index;
        EXPECT_EQ(table[4 * e.index + 2], e.red) << e.index;
        EXPECT_EQ(table[4 * e.index + 3], 0) << e.index;
    }
    const std::uint8_t* bits = table + 1024;
    const std::uint8_t expected[8] = {124, 0, 62, 0, 100, 20, 4, 0};  // bottom row first
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bits[i], expected[i]) << i;
}

TEST(BitmapToDib, DepthsAndLineCounts)
{
    const RgbRaster picture = MakePicture(5, 4, [](int x, int y) -> std::array<int, 3> {
        return {{x * 10, y * 20, 7}};
    });
    // Fewer lines than the picture has: the bottom ones.
    const std::optional<PackedDib> two = BitmapToDib(picture, 2, 8);
    ASSERT_TRUE(two);
    DibHeader h;
    ReadDibHeader(*two, h);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(kztest::TopDownIndices(*two)[0], GifCubeIndex(0, 40, 7));

    // Depth 0 takes the picture's own 24 bits: blue, green, red, rows padded.
    const std::optional<PackedDib> deep = BitmapToDib(picture, 4, 0);
    ASSERT_TRUE(deep);
    ReadDibHeader(*deep, h);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.sizeImage, 4u * 16u);
    const std::uint8_t* bottomRight = deep->bytes.data() + 40 + 3 * 4;
    EXPECT_EQ(bottomRight[0], 7);
    EXPECT_EQ(bottomRight[1], 60);
    EXPECT_EQ(bottomRight[2], 40);

    EXPECT_FALSE(BitmapToDib(picture, 4, 2));   // no bitmap has 2, 12 or 64 bits a pixel
    EXPECT_FALSE(BitmapToDib(picture, 4, 12));
    EXPECT_FALSE(BitmapToDib(picture, 4, 64));
    EXPECT_FALSE(BitmapToDib(RgbRaster{}, 1, 8));  // no picture

    // Depth 0 stands for the display's depth: 1 below 2 bits, 4 up to 4 bits, else 24.
    const std::pair<int, int> displays[] = {{1, 1}, {2, 4}, {4, 4}, {8, 24}, {16, 24}, {32, 24}};
    for (const auto& [display, depth] : displays) {
        RgbRaster shown = picture;
        shown.bitsPerPixel = display;
        const std::optional<PackedDib> dib = BitmapToDib(shown, 4, 0);
        ASSERT_TRUE(dib) << display;
        ReadDibHeader(*dib, h);
        EXPECT_EQ(h.bitCount, depth) << display;
    }
}

// Each depth a bitmap can have, written as a BMP file and read back by ImageMagick: the
// colours the depth holds come back, the palette depths give the nearest of their
// colours. Seven pixels a row leave part of a byte and row padding at every depth.
TEST(BitmapToDib, EveryDepthReadsBackThroughImageMagick)
{
    struct Colour {
        int rgb[3];
        int mono[3];     // black or white
        int sixteen[3];  // the nearest of the sixteen standard colours
    };
    const Colour colours[] = {
        {{250, 250, 250}, {255, 255, 255}, {255, 255, 255}},
        {{10, 20, 30}, {0, 0, 0}, {0, 0, 0}},
        {{120, 5, 5}, {0, 0, 0}, {128, 0, 0}},
        {{250, 250, 10}, {255, 255, 255}, {255, 255, 0}},
        {{190, 190, 200}, {255, 255, 255}, {192, 192, 192}},
        {{0, 130, 128}, {0, 0, 0}, {0, 128, 128}},
        {{30, 40, 250}, {0, 0, 0}, {0, 0, 255}},
    };
    constexpr int kWidth = 7, kHeight = 3;
    // Row y starts y colours further on, so that rows differ.
    const auto colourAt = [&colours](int x, int y) -> const Colour& { return colours[(x + y) % 7]; };
    const RgbRaster picture = MakePicture(kWidth, kHeight, [&](int x, int y) -> std::array<int, 3> {
        const Colour& c = colourAt(x, y);
        return {{c.rgb[0], c.rgb[1], c.rgb[2]}};
    });
    std::string convert = kztest::FindTool("convert-im6.q16");
    if (convert.empty())
        convert = kztest::FindTool("convert");
    ASSERT_FALSE(convert.empty()) << "ImageMagick is needed";
    const std::string dir = testing::TempDir();
    for (int depth : {1, 4, 16, 24, 32}) {
        const std::optional<PackedDib> dib = BitmapToDib(picture, kHeight, depth);
        ASSERT_TRUE(dib) << depth;
        DibHeader h;
        ASSERT_TRUE(ReadDibHeader(*dib, h));
        EXPECT_EQ(h.bitCount, depth);
        EXPECT_EQ(h.sizeImage, DibRowSize(kWidth, depth) * kHeight);
        const std::string path = dir + "/dib" + std::to_string(depth) + ".bmp";
        {
            // The file header of a BMP file, then the packed bitmap as it is.
            const std::uint32_t size = 14 + static_cast<std::uint32_t>(dib->bytes.size());
            const std::uint32_t bitsAt = 14 + static_cast<std::uint32_t>(DibBitsOffset(h));
            std::uint8_t head[14] = {'B', 'M'};
            for (int i = 0; i < 4; ++i) {
                head[2 + i] = static_cast<std::uint8_t>(size >> (8 * i));
                head[10 + i] = static_cast<std::uint8_t>(bitsAt >> (8 * i));
            }
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(head), 14);
            out.write(reinterpret_cast<const char*>(dib->bytes.data()), dib->bytes.size());
        }
        std::string rgb;
        ASSERT_TRUE(kztest::RunCapture("'" + convert + "' '" + path + "' -alpha off -depth 8 rgb:-", rgb));
        ASSERT_EQ(rgb.size(), 3u * kWidth * kHeight) << depth;
        // Five bits a colour come back within one step of 8.
        const int tolerance = depth == 16 ? 8 : 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Colour& c = colourAt(x, y);
                const int* expected = depth == 1 ? c.mono : depth == 4 ? c.sixteen : c.rgb;
                for (int k = 0; k < 3; ++k) {
                    const int got = static_cast<std::uint8_t>(rgb[3 * (y * kWidth + x) + k]);
                    EXPECT_NEAR(got, expected[k], tolerance)
                        << "depth " << depth << " pixel " << x << "," << y << " channel " << k;
                }
            }
        }
    }
}

}  // namespace
