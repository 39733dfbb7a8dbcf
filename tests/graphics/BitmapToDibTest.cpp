// A drawn picture turned into the packed 8-bit bitmap of the GIF export.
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

    EXPECT_FALSE(BitmapToDib(picture, 4, 4));   // palette depths are not made here
    EXPECT_FALSE(BitmapToDib(RgbRaster{}, 1, 8));  // no picture
}

}  // namespace
