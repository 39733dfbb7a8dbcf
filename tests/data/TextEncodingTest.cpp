// Texts of Windows origin: valid UTF-8 stays as it is, anything else is read as
// Windows-1252, whose bytes 0x80 to 0x9F differ from Latin-1 and five of them are empty.
#include <string>

#include <gtest/gtest.h>

#include "TextEncoding.h"

namespace {

TEST(TextEncoding, Windows1252BytesAtTheEdgesOfTheirRanges)
{
    const struct {
        unsigned char byte;
        char32_t unicode;
    } rows[] = {
        {0x41, U'A'},    {0x7F, 0x7F},    {0x80, 0x20AC}, {0x81, 0},      {0x8A, 0x0160},
        {0x9D, 0},       {0x9F, 0x0178},  {0xA0, 0x00A0}, {0xA1, 0x00A1}, {0xE4, 0x00E4},
        {0xFF, 0x00FF},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Cp1252ToUnicode(r.byte), r.unicode) << static_cast<int>(r.byte);
}

TEST(TextEncoding, InvalidUtf8IsReadAsWindows1252)
{
    const struct {
        std::string in;
        std::string out;
    } rows[] = {
        {"M\xC3\xBCnchen", "M\xC3\xBCnchen"},                   // UTF-8 stays
        {"M\xFCnchen \x80", "M\xC3\xBCnchen \xE2\x82\xAC"},     // ü and the euro sign
        {"a\xA0" "b\x9F", "a\xC2\xA0" "b\xC5\xB8"},             // no-break space, Ÿ
        {"x\x81y\x9D", "xy"},                                   // undefined bytes vanish
    };
    for (const auto& r : rows)
        EXPECT_EQ(ToUtf8(r.in), r.out) << r.in;
}

}  // namespace
