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

// Only shortest forms of Unicode scalar values are UTF-8: an overlong '<' (E0 80 BC), a
// surrogate half or a number above U+10FFFF would pass a filter looking for the real
// character, so such text is read as Windows-1252 like any other invalid text.
TEST(TextEncoding, OnlyShortestFormsOfRealCharactersAreUtf8)
{
    const struct {
        std::string bytes;
        size_t length;
    } rows[] = {
        {"\xC0\xBC", 0},             {"\xC1\xBF", 0},             // overlong 2 bytes
        {"\xE0\x80\xBC", 0},         {"\xE0\x9F\xBF", 0},         // overlong 3 bytes
        {"\xF0\x80\x80\xBC", 0},     {"\xF0\x8F\xBF\xBF", 0},     // overlong 4 bytes
        {"\xED\xA0\x80", 0},         {"\xED\xBF\xBF", 0},         // surrogates
        {"\xF4\x90\x80\x80", 0},     {"\xF5\x80\x80\x80", 0},     // beyond U+10FFFF
        {"\xC2\x80", 2},             {"\xE0\xA0\x80", 3},         // U+0080, U+0800
        {"\xED\x9F\xBF", 3},         {"\xEE\x80\x80", 3},         // U+D7FF, U+E000
        {"\xF0\x90\x80\x80", 4},     {"\xF4\x8F\xBF\xBF", 4},     // U+10000, U+10FFFF
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Utf8SequenceLength(r.bytes), r.length) << testing::PrintToString(r.bytes);
        EXPECT_EQ(ToUtf8(r.bytes) == r.bytes, r.length > 0) << testing::PrintToString(r.bytes);
    }
    EXPECT_EQ(ToUtf8("a\xE0\x80\xBC"), "a\xC3\xA0\xE2\x82\xAC\xC2\xBC");  // "à€¼", no '<'
}

TEST(TextEncoding, WhatIsNoCharacterIsWrittenAsTheReplacementCharacter)
{
    for (const char32_t c : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
        std::string out;
        AppendUtf8(out, c);
        EXPECT_EQ(out, "\xEF\xBF\xBD") << static_cast<unsigned long>(c);
    }
    std::string out;
    AppendUtf8(out, 0x10FFFF);
    EXPECT_EQ(out, "\xF4\x8F\xBF\xBF");
}

}  // namespace
