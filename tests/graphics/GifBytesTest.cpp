// The bytes of the GIF file and what happens when it cannot be written.
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "GifExport.h"
#include "GifTestSupport.h"
#include "MessageCapture.h"

namespace {

namespace fs = std::filesystem;
using kztest::MakePicture;
using kztest::ReadBytes;

RgbRaster White(int width, int height)
{
    return MakePicture(width, height, [](int, int) -> std::array<int, 3> { return {{255, 255, 255}}; });
}

// Noise over the whole cube: codes run up to 12 bits and the file grows large.
RgbRaster Noise(int width, int height)
{
    unsigned seed = 12345;
    return MakePicture(width, height, [&seed](int, int) -> std::array<int, 3> {
        seed = seed * 1103515245u + 12345u;
        const unsigned v = seed >> 16;
        return {{int(v % 5) * 64, int(v / 5 % 5) * 64, int(v / 25 % 5) * 64}};
    });
}

// One white pixel: header 13, colour table 768, control block 8, image descriptor 10,
// code size 1, one sub-block of the codes 256, 124, 257 at 9 bits (4 bytes, worked out
// by hand: 00 F9 04 04) with its length byte and the closing empty block, trailer 1.
TEST(GifBytes, OneWhitePixelIsThe807BytesOfTheFormat)
{
    const std::string path = kztest::MakeTempDir("gif") + "/white.gif";
    const std::optional<PackedDib> dib = BitmapToDib(White(1, 1), 1, 8);
    ASSERT_TRUE(dib);
    ASSERT_TRUE(SaveDibAsGif(path, *dib));
    const std::vector<std::uint8_t> b = ReadBytes(path);
    ASSERT_EQ(b.size(), 807u);
    const std::vector<std::uint8_t> header = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0xF7, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 13), header);
    auto colour = [&b](int i) { return std::vector<int>{b[13 + 3 * i], b[14 + 3 * i], b[15 + 3 * i]}; };
    EXPECT_EQ(colour(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(colour(1), (std::vector<int>{0, 0, 64}));
    EXPECT_EQ(colour(25), (std::vector<int>{64, 0, 0}));
    EXPECT_EQ(colour(124), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(colour(200), (std::vector<int>{0, 0, 0}));
    const std::vector<std::uint8_t> tail = {
        0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 124, 0x00,  // white is transparent
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x07,             // image descriptor
        8, 4, 0x00, 0xF9, 0x04, 0x04, 0,                // LZW data
        0x3B};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 781, b.end()), tail);
}

TEST(GifBytes, SizesAreLittleEndianAndSubBlocksStayWithin255Bytes)
{
    const std::string path = kztest::MakeTempDir("gif") + "/noise.gif";
    const std::optional<PackedDib> dib = BitmapToDib(Noise(300, 258), 258, 8);
    ASSERT_TRUE(dib);
    ASSERT_TRUE(SaveDibAsGif(path, *dib));
    const std::vector<std::uint8_t> b = ReadBytes(path);
    ASSERT_GT(b.size(), 800u);
    EXPECT_EQ(b[6], 0x2C);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(b[8], 0x02);
    EXPECT_EQ(b[9], 0x01);
    // The sub-blocks after the code size byte: full ones (254 or 255 bytes) but the
    // last, then the empty block and the trailer.
    std::vector<int> sizes;
    size_t at = 13 + 768 + 8 + 10 + 1;
    while (at < b.size() && b[at] != 0) {
        sizes.push_back(b[at]);
        at += 1 + b[at];
    }
    ASSERT_GT(sizes.size(), 100u);
    for (size_t i = 0; i + 1 < sizes.size(); ++i)
        EXPECT_GE(sizes[i], 254) << "block " << i;
    EXPECT_EQ(at + 2, b.size());
    EXPECT_EQ(b.back(), 0x3B);
}

TEST(GifBytes, OnlyEightBitBitmapsAreWrittenAndNoFileOtherwise)
{
    const std::string dir = kztest::MakeTempDir("gif");
    const std::optional<PackedDib> deep = BitmapToDib(White(4, 4), 4, 24);
    ASSERT_TRUE(deep);
    EXPECT_FALSE(SaveDibAsGif(dir + "/deep.gif", *deep));
    EXPECT_FALSE(fs::exists(dir + "/deep.gif"));

    PackedDib empty;
    EXPECT_FALSE(SaveDibAsGif(dir + "/empty.gif", empty));
    PackedDib truncated = *BitmapToDib(White(4, 4), 4, 8);
    truncated.bytes.resize(truncated.bytes.size() - 3);
    EXPECT_FALSE(SaveDibAsGif(dir + "/short.gif", truncated));
    EXPECT_TRUE(fs::is_empty(dir));

    const std::optional<PackedDib> dib = BitmapToDib(White(4, 4), 4, 8);
    EXPECT_FALSE(SaveDibAsGif(dir + "/no/such/folder/x.gif", *dib));
}

// Headers a damaged bitmap could bring: a colour count that would turn negative or
// reach far beyond the block, an 8-bit table of more than 256 entries, the one height
// that has no positive counterpart. Each is refused, and no file is made.
TEST(GifBytes, DamagedHeaderCountsAreRefused)
{
    const std::string dir = kztest::MakeTempDir("gif");
    const PackedDib good = *BitmapToDib(White(4, 4), 4, 8);
    const struct {
        std::size_t at;
        std::uint32_t value;
    } damages[] = {
        {32, 0x80000000u}, {32, 0xFFFFFFFFu}, {32, 0x40000000u}, {32, 257}, {8, 0x80000000u},
    };
    for (const auto& d : damages) {
        PackedDib dib = good;
        for (int i = 0; i < 4; ++i)
            dib.bytes[d.at + i] = static_cast<std::uint8_t>(d.value >> (8 * i));
        EXPECT_FALSE(SaveDibAsGif(dir + "/damaged.gif", dib)) << d.at << " " << d.value;
    }
    EXPECT_TRUE(fs::is_empty(dir));
    // A full table of 256 entries, stated as such, is the normal case.
    PackedDib full = good;
    full.bytes[33] = 1;  // clrUsed = 256
    EXPECT_TRUE(SaveDibAsGif(dir + "/full.gif", full));
}

// A disk that fills up in the middle of the file: the export fails, no partial file
// is left, and a picture saved there before stays as it was.
TEST(GifBytes, FailedWriteLeavesNoPartialFileAndKeepsTheOldOne)
{
    const std::string dir = kztest::MakeTempDir("gif");
    const std::string path = dir + "/chart.gif";
    const std::optional<PackedDib> small = BitmapToDib(White(2, 2), 2, 8);
    ASSERT_TRUE(SaveDibAsGif(path, *small));
    const std::vector<std::uint8_t> before = ReadBytes(path);

    const std::optional<PackedDib> big = BitmapToDib(Noise(400, 300), 300, 8);
    ASSERT_TRUE(big);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 20000;  // the file would be ten times larger
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const BOOL written = SaveDibAsGif(path, *big);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(GifBytes, TransparentIndexIsTheFirstWhiteEntryAndMissingEntriesAreBlack)
{
    // A bitmap with a table of 16 entries, white at entry 7.
    DibHeader h;
    h.width = 2;
    h.height = 1;
    h.planes = 1;
    h.bitCount = 8;
    h.clrUsed = 16;
    PackedDib dib;
    dib.bytes.assign(40 + 16 * 4 + 4, 0);
    WriteDibHeader(dib, h);
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c)
            dib.bytes[40 + 4 * i + c] = static_cast<std::uint8_t>(i == 7 ? 255 : 10 * i + c);
    dib.bytes[40 + 64] = 7;
    dib.bytes[40 + 65] = 3;
    const std::string path = kztest::MakeTempDir("gif") + "/table.gif";
    ASSERT_TRUE(SaveDibAsGif(path, dib));
    const std::vector<std::uint8_t> b = ReadBytes(path);
    EXPECT_EQ(b[13 + 3 * 3], 32);  // red of entry 3 (blue, green, red in the bitmap)
    EXPECT_EQ(b[13 + 3 * 3 + 2], 30);
    for (int i = 16; i < 256; ++i)
        EXPECT_EQ(b[13 + 3 * i] | b[14 + 3 * i] | b[15 + 3 * i], 0) << "entry " << i;
    EXPECT_EQ(b[781 + 6], 7);

    // Without white the index is 0.
    dib.bytes[40 + 4 * 7] = 254;
    ASSERT_TRUE(SaveDibAsGif(path, dib));
    EXPECT_EQ(ReadBytes(path)[781 + 6], 0);
}

}  // namespace
