// Our GIF files read back by standard decoders (giflib's giftext, ImageMagick) to the
// pixels we wrote.
#include <sstream>

#include <gtest/gtest.h>

#include "GifExport.h"
#include "GifTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::FindTool;
using kztest::MakePicture;
using kztest::RunCapture;

struct Picture {
    const char* name;
    RgbRaster raster;
};

// The order matters: other tests take the gradient as entry 1 and the noise as entry 3.
std::vector<Picture> Pictures()
{
    // The seed starts afresh on each call, so the noise is the same in every test. MakePicture
    // copies the lambda, but the captured reference lets the sequence run on from pixel to pixel.
    unsigned seed = 99;
    auto noise = [&seed](int, int) -> std::array<int, 3> {
        seed = seed * 1103515245u + 12345u;
        const unsigned v = (seed >> 16) % 125;
        return {{int(v / 25) * 64, int(v / 5 % 5) * 64, int(v % 5) * 64}};
    };
    return {
        {"one white pixel", MakePicture(1, 1, [](int, int) -> std::array<int, 3> { return {{255, 255, 255}}; })},
        {"odd width gradient", MakePicture(7, 5, [](int x, int y) -> std::array<int, 3> {
             return {{x * 40, y * 60, 255 - x * 30}};
         })},
        {"rings and stripes", MakePicture(640, 480, [](int x, int y) -> std::array<int, 3> {
             const int d = ((x - 320) * (x - 320) + (y - 240) * (y - 240)) / 400;
             return {{(d % 5) * 64, (x / 16 % 5) * 64, 255}};
         })},
        {"noise", MakePicture(300, 200, noise)},
    };
}

std::string WriteGif(const std::string& dir, const std::string& name, const PackedDib& dib)
{
    const std::string path = dir + "/" + name + ".gif";
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failed save the caller still gets the path.
    EXPECT_TRUE(SaveDibAsGif(path, dib));
    return path;
}

TEST(GifDecode, GiflibReadsBackTheIndicesAndTheTransparentWhite)
{
    const std::string giftext = FindTool("giftext");
    ASSERT_FALSE(giftext.empty()) << "giftext (giflib-tools) is needed";
    const std::string dir = kztest::MakeTempDir("gifdecode");
    int n = 0;
    for (const Picture& p : Pictures()) {
        const std::optional<PackedDib> dib = BitmapToDib(p.raster, p.raster.height, 8);
        ASSERT_TRUE(dib);
        const std::string path = WriteGif(dir, "p" + std::to_string(n++), *dib);
        std::string raw, info;
        ASSERT_TRUE(RunCapture("'" + giftext + "' -r '" + path + "'", raw)) << p.name;
        const std::vector<std::uint8_t> indices = kztest::TopDownIndices(*dib);
        // Comparing whole vectors also checks the pixel count, so missing or surplus output fails
        // too.
        EXPECT_EQ(std::vector<std::uint8_t>(raw.begin(), raw.end()), indices) << p.name;
        ASSERT_TRUE(RunCapture("'" + giftext + "' -e '" + path + "'", info)) << p.name;
        // Index 124 is white, 4 * 25 + 4 * 5 + 4. It is expected even for the gradient, which has
        // no white pixel, because the index is looked up in the colour table and not in the
        // pixels.
        EXPECT_NE(info.find("Transparent Index: 124"), std::string::npos) << p.name;
        EXPECT_NE(info.find("GIF file terminated normally"), std::string::npos) << p.name;
    }
}

// After codes 258 to 4095 are given out, the next code is followed by a clear code and
// the table starts again: the first clear code, then 3839 codes, then the next one
// (giftext lists the codes it reads, the end code aside).
TEST(GifDecode, CodeTableRestartsAfterCode4095)
{
    const std::string giftext = FindTool("giftext");
    ASSERT_FALSE(giftext.empty()) << "giftext (giflib-tools) is needed";
    const std::string dir = kztest::MakeTempDir("gifcodes");
    const RgbRaster noise = Pictures()[3].raster;
    const std::optional<PackedDib> dib = BitmapToDib(noise, noise.height, 8);
    const std::string path = WriteGif(dir, "noise", *dib);
    std::string dump;
    ASSERT_TRUE(RunCapture("'" + giftext + "' -z '" + path + "'", dump));
    std::vector<int> codes;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the "offset: code code ..." lines; giftext writes both in hex.
        if (line.size() < 6 || line[5] != ':' || line.find_first_not_of("0123456789abcdef") != 5)
            continue;
        // Skips the five-digit offset and its colon, so that the offset is not read as a code. The
        // rest is hex: "100" gives 256.
        std::istringstream fields(line.substr(6));
        int code = 0;
        while (fields >> std::hex >> code)
            codes.push_back(code);
    }
    // With a clear code every 3840 codes, more than 8000 codes reach past index 7680, so the table
    // has filled up twice.
    ASSERT_GT(codes.size(), 8000u);
    std::vector<size_t> clears;
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == 256)
            clears.push_back(i);
    ASSERT_GE(clears.size(), 2u);
    EXPECT_EQ(clears[0], 0u);
    // Codes 258 to 4095 are 3838 entries, one given out with each code written. The code after
    // them has index 3839, counting the clear code at 0, so the second clear code is at 3840.
    EXPECT_EQ(clears[1], 3840u);
}

TEST(GifDecode, ImageMagickReadsBackTheCubeColours)
{
    std::string convert = FindTool("convert-im6.q16");
    if (convert.empty())
        convert = FindTool("convert");
    ASSERT_FALSE(convert.empty()) << "ImageMagick's convert is needed";
    const std::string dir = kztest::MakeTempDir("gifmagick");
    int n = 0;
    for (const Picture& p : Pictures()) {
        const std::optional<PackedDib> dib = BitmapToDib(p.raster, p.raster.height, 8);
        ASSERT_TRUE(dib);
        const std::string path = WriteGif(dir, "m" + std::to_string(n++), *dib);
        std::string rgb;
        // White is marked transparent in the file; with alpha off, plain red, green and blue bytes
        // come out for those pixels too.
        ASSERT_TRUE(RunCapture("'" + convert + "' '" + path + "' -alpha off rgb:-", rgb)) << p.name;
        // Must hold before the loop below, which reads three bytes of the output for each index.
        ASSERT_EQ(rgb.size(), 3 * std::size_t(p.raster.width) * p.raster.height) << p.name;
        static const int levels[5] = {0, 64, 128, 192, 255};
        const std::vector<std::uint8_t> indices = kztest::TopDownIndices(*dib);
        int wrong = 0;
        for (size_t i = 0; i < indices.size(); ++i) {
            // An index is red * 25 + green * 5 + blue, each a level from 0 to 4: 38 is 1, 2, 3 and
            // so 64, 128, 192.
            const int expected[3] = {levels[indices[i] / 25], levels[indices[i] / 5 % 5], levels[indices[i] % 5]};
            // Without the cast, a signed char would turn 255 into -1 and never match. Mismatches
            // are summed to give one report per picture instead of one per byte.
            for (int c = 0; c < 3; ++c)
                wrong += static_cast<std::uint8_t>(rgb[3 * i + c]) != expected[c];
        }
        EXPECT_EQ(wrong, 0) << p.name;
    }
}

// A bitmap stored top row first comes out the same way up.
TEST(GifDecode, TopDownBitmapKeepsItsOrientation)
{
    const std::string giftext = FindTool("giftext");
    ASSERT_FALSE(giftext.empty());
    const RgbRaster picture = Pictures()[1].raster;
    PackedDib dib = *BitmapToDib(picture, picture.height, 8);
    DibHeader h;
    ReadDibHeader(dib, h);
    // Taken while the height is still positive and the rows are unchanged: TopDownIndices counts
    // down from height - 1 and would return nothing for a negative height.
    const std::vector<std::uint8_t> indices = kztest::TopDownIndices(dib);
    const size_t row = DibRowSize(h.width, 8);
    std::uint8_t* bits = dib.bytes.data() + DibBitsOffset(h);
    // Rows are 7 pixels wide but start a full row size apart, so the padding is left alone. Green
    // grows with y in this picture, so an upside-down result would not match.
    for (int y = 0; y < h.height; ++y)
        std::copy(indices.begin() + y * h.width, indices.begin() + (y + 1) * h.width, bits + row * y);
    // A negative height is how a DIB header states that the top row comes first.
    h.height = -h.height;
    WriteDibHeader(dib, h);
    const std::string path = kztest::MakeTempDir("giftopdown") + "/t.gif";
    ASSERT_TRUE(SaveDibAsGif(path, dib));
    std::string raw;
    ASSERT_TRUE(RunCapture("'" + giftext + "' -r '" + path + "'", raw));
    EXPECT_EQ(std::vector<std::uint8_t>(raw.begin(), raw.end()), indices);
}

}  // namespace
