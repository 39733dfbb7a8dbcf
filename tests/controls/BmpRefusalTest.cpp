// Damaged and lying BMP files are refused with a message naming what is wrong, and the
// bitmap stays empty; the messages the program always had keep their texts.
#include <functional>

#include <gtest/gtest.h>

#include "BmpTestSupport.h"
#include "MessageCapture.h"

namespace {

using namespace kztest;

// Overwrites four bytes in little-endian order, the byte order of BMP header fields: 5000 is
// stored as 88 13 00 00 in hex. The vector must already reach at + 3, because nothing is appended.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// One way of spoiling a good file: apply changes a copy of its bytes in place, and message needs
// to match only a part of the text, so the full wording can vary.
struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* message;  // a part of the message shown
};

TEST(BmpRefusal, DamagedFilesAreRefusedWithAMessage)
{
    // The starting file has 14 + 40 bytes of headers, 256 colours of 4 bytes and 7 rows of 16
    // bytes, 1190 bytes in all. The cases rely on these sizes: a height of 9 needs 144 bytes of
    // rows where only 112 exist.
    const std::vector<std::uint8_t> good = PatternedDib(8, false).FileBytes();
    // Byte offsets count from the start of the file: 10 is where the rows start, 14 the info
    // header's size, 18 the width, 22 the height, 26 the planes, 28 the bits a pixel, 30 the
    // compression and 46 the number of colours used. Width and height are signed, so 0xFFFFFFF0
    // means -16, and 0x80000000 has no positive counterpart in 32 bits.
    const Damage cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, "Empty bitmap file"},
        {"shorter than a file header", [](auto& b) { b.resize(9); }, "read error 1"},
        {"not BM", [](auto& b) { b[0] = 'P'; }, "Invalid bitmap file"},
        {"rows cut off", [](auto& b) { b.resize(b.size() - 1); }, "kürzer"},
        {"colour table cut off", [](auto& b) { b.resize(54 + 100); }, "kürzer"},
        {"header larger than the file", [](auto& b) { Put32(b, 14, 5000); }, "kürzer"},
        {"header size 20", [](auto& b) { Put32(b, 14, 20); }, "Kopf"},
        {"width 0", [](auto& b) { Put32(b, 18, 0); }, "Breite"},
        {"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFF0u); }, "Breite"},
        {"height 0", [](auto& b) { Put32(b, 22, 0); }, "Breite"},
        {"huge height", [](auto& b) { Put32(b, 22, 0x40000000); }, "Breite"},
        {"most negative height", [](auto& b) { Put32(b, 22, 0x80000000u); }, "Breite"},
        {"height larger than the rows", [](auto& b) { Put32(b, 22, 9); }, "kürzer"},
        {"7 bits a pixel", [](auto& b) { b[28] = 7; }, "Farbtiefe"},
        {"run-length coded", [](auto& b) { Put32(b, 30, 1); }, "komprimiert"},
        {"bit fields on 8 bits", [](auto& b) { Put32(b, 30, 3); }, "komprimiert"},
        {"colour table of 257", [](auto& b) { Put32(b, 46, 257); }, "Farbtabelle"},
        {"rows start inside the header", [](auto& b) { Put32(b, 10, 30); }, "Stelle"},
        {"rows start before the file", [](auto& b) { Put32(b, 10, 2); }, "Stelle"},
        {"rows start past the end", [](auto& b) { Put32(b, 10, 0xFFFFFFF0u); }, "kürzer"},
        {"two planes", [](auto& b) { b[26] = 2; }, "Kopf"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        c.apply(bytes);
        // A new capture for each case keeps the count at exactly one message; the ASSERT below
        // must hold before Messages()[0] is read.
        MessageCapture boxes;
        CDib dib;
        EXPECT_FALSE(dib.ReadBytes(bytes, "bild.bmp"));
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_EQ(dib.GetDimensions().cx, 0);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(c.message), std::string::npos)
            << boxes.Messages()[0].text;
    }
}

TEST(BmpRefusal, AMissingFileIsAnEmptyBitmapFileAndAGermanMessageNamesTheFile)
{
    MessageCapture boxes;
    CDib dib;
    EXPECT_FALSE(dib.AttachMapFile(TempBmpDir() + "/fehlt.bmp"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Empty bitmap file");

    std::vector<std::uint8_t> bytes = PatternedDib(4, false).FileBytes();
    // Cuts into the last row only, so the headers and the colour table stay whole.
    bytes.resize(bytes.size() - 3);
    EXPECT_FALSE(dib.ReadBytes(bytes, "/tmp/karte.bmp"));
    // The same capture is still running, so this refusal is the second message, at index 1.
    EXPECT_EQ(boxes.Messages()[1].text,
              "Die Bitmap „/tmp/karte.bmp“ lässt sich nicht lesen: die Datei ist kürzer, als ihre "
              "Kopfdaten angeben.");
}

TEST(BmpRefusal, ARefusedReadEmptiesWhatWasThereBefore)
{
    CDib dib = PatternedDib(24, false);
    MessageCapture boxes;
    // These 16 bytes carry the BM mark and a whole 14-byte file header but only two bytes of the
    // info header, so the refusal comes after the signature has been accepted.
    EXPECT_FALSE(dib.ReadBytes({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, "x.bmp"));
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_EQ(dib.GetImageSize(), 0u);
}

// Rows are padded to multiples of 4 bytes: 13 pixels of 4 bits are 52 bits, so 7 bytes become 8,
// and 13 pixels of 24 bits are 39 bytes, which become 40. A stated colour count replaces the full
// 256.
TEST(BmpLayout, RowSizesAndColourCounts)
{
    // A 4-bit bitmap 13 pixels wide has rows of 8 bytes; 256 colours without clrUsed.
    EXPECT_EQ(CDib({13, 2}, 4).RowSize(), 8u);
    EXPECT_EQ(CDib({13, 2}, 1).RowSize(), 4u);
    EXPECT_EQ(CDib({13, 2}, 24).RowSize(), 40u);
    EXPECT_EQ(CDib({13, 2}, 32).RowSize(), 52u);
    EXPECT_EQ(CDib::CountColorEntries(8, 0), 256);
    EXPECT_EQ(CDib::CountColorEntries(8, 17), 17);
    EXPECT_EQ(CDib::CountColorEntries(24, 0), 0);
    EXPECT_EQ(CDib({13, 2}, 24).UsePalette(), 0u);
    EXPECT_EQ(CDib().GetDimensions().cx, 0);
}

TEST(BmpLayout, AttachedPackedBitmapFindsItsRowsAfterTheColourTable)
{
    // A packed bitmap as a resource holds it: header, colour table, rows, no file header.
    const std::vector<std::uint8_t> file = PatternedDib(8, false).FileBytes();
    // Dropping the 14-byte file header also drops the stored start of the rows, so the class has
    // to work it out from the header and the colour table: 40 + 256 * 4 = 1064.
    const std::vector<std::uint8_t> packed(file.begin() + 14, file.end());
    CDib dib;
    ASSERT_TRUE(dib.AttachMemory(packed.data(), packed.size()));
    EXPECT_EQ(dib.GetColorTableEntries(), 256);
    EXPECT_EQ(dib.ToRgb(), ExpectedRgb(8, 13, 7));
}

}  // namespace
