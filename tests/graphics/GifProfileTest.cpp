// Numbers in a profile file: written as decimals or as six-digit hex colours, read back
// only when the text is exactly "0x" and six hex digits; the file's other sections and
// keys stay as they were.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "GifExport.h"
#include "PrivateProfile.h"

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GifProfile, WrittenNumbersAndWhatReadsBack)
{
    const std::string file = testing::TempDir() + "/gifprofile.ini";
    std::ofstream(file) << "[Andere]\nFarbe=0x00ff00\n\n[Bild]\nAlt=1\n";
    ASSERT_TRUE(WriteProfileLong("Bild", "Hintergrund", 0xFFFFFF, TRUE, file));
    ASSERT_TRUE(WriteProfileLong("Bild", "Breite", 640, FALSE, file));
    ASSERT_TRUE(WriteProfileLong("bild", "ALT", 0x1A2b, TRUE, file));  // any case finds the key
    ASSERT_TRUE(WriteProfileLong("Neu", "Rand", -5, FALSE, file));
    EXPECT_EQ(ReadText(file),
              "[Andere]\nFarbe=0x00ff00\n\n[Bild]\nAlt=0x001a2b\nHintergrund=0xffffff\nBreite=640\n"
              "[Neu]\nRand=-5\n");

    struct Case {
        const char* text;
        long value;
    } const cases[] = {
        {"0xffffff", 0xFFFFFF}, {"0xABCdef", 0xABCDEF}, {"0x000000", 0},
        {"0xfffff", 7},         {"0x1234567", 7},       {"0X123456", 7},
        {"123456", 7},          {"0x12345g", 7},        {"", 7},
        {"0x123456 ", 0x123456},  // blanks around the value are not part of it
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("Test", "Wert", c.text, file));
        EXPECT_EQ(ReadProfileHex("Test", "Wert", 7, file), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(ReadProfileHex("Test", "Fehlt", 7, file), 7);
    EXPECT_EQ(ReadProfileHex("Fehlt", "Wert", 7, file), 7);
    EXPECT_EQ(ReadProfileHex("Andere", "Farbe", 7, file), 0x00FF00);
    EXPECT_EQ(ReadProfileHex("Test", "Wert", 7, testing::TempDir() + "/keine.ini"), 7);
    EXPECT_FALSE(WriteProfileLong("Bild", "Breite", 1, FALSE, "/nicht/vorhanden/x.ini"));
}

}  // namespace
