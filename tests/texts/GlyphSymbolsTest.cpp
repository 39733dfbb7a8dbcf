// Every glyph the program draws for a body, a sign or an aspect goes out to other programs
// as the standard symbol of that factor. The symbols are named here by their names in
// the Unicode standard, read back through ICU, so that a wrong code point for one factor
// fails under that factor's name.
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "CKosmos.h"
#include "CommandOutput.h"
#include "ColorTables.h"
#include "CPlanet.h"
#include "GlyphSymbols.h"
#include "RtfEscape.h"
#include "StringTable.h"

namespace {

// The Unicode names of the characters of the UTF-8 text, joined by " + ", or the text
// itself where it is ASCII (the angles' abbreviations).
std::string UnicodeNames(const std::string& utf8)
{
    if (utf8.empty())
        return "(nichts)";
    std::string names;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8Char(utf8, i);
        if (!names.empty())
            names += " + ";
        if (c < 0x80) {
            names += static_cast<char>(c);
            continue;
        }
        char name[128] = {};
        UErrorCode status = U_ZERO_ERROR;
        u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
        names += U_SUCCESS(status) ? name : "?";
    }
    return names;
}

TEST(GlyphSymbols, EveryBodyGoesOutAsItsStandardSymbol)
{
    const char* expected[16] = {
        "SUN",          "FIRST QUARTER MOON", "MERCURY",         "FEMALE SIGN",
        "MALE SIGN",    "JUPITER",            "SATURN",          "URANUS",
        "NEPTUNE",      "PLUTO",              "CHIRON",          "BLACK MOON LILITH",
        "ASCENDING NODE", "CIRCLED TIMES",    "A + C",           "M + C",
    };
    for (int body = 0; body < 16; ++body) {
        const auto code = static_cast<unsigned char>(kBodyGlyphs[body]);
        EXPECT_EQ(UnicodeNames(GlyphCodeText(code)), expected[body]) << LoadKzString(164 + body);
        // Ascendant and Medium Coeli are letters: the text face writes them.
        EXPECT_EQ(IsGlyphSymbolCode(code), body < 14) << LoadKzString(164 + body);
    }
    EXPECT_EQ(UnicodeNames(GlyphCodeText(kRetrogradeMark)), "PRESCRIPTION TAKE");
}

TEST(GlyphSymbols, EverySignGoesOutAsItsStandardSymbolInBothStyles)
{
    const char* expected[12] = {"ARIES", "TAURUS",  "GEMINI",      "CANCER",    "LEO",      "VIRGO",
                                "LIBRA", "SCORPIUS", "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};
    for (const bool pictures : {false, true}) {
        const int saved = g_bZodiacPictures;
        g_bZodiacPictures = pictures;
        for (int sign = 0; sign < 12; ++sign) {
            const auto code = static_cast<unsigned char>(CKosmos::GetSignGlyphChar(sign));
            EXPECT_EQ(UnicodeNames(GlyphCodeText(code)), expected[sign]) << LoadKzString(152 + sign) << pictures;
            EXPECT_TRUE(IsGlyphSymbolCode(code)) << LoadKzString(152 + sign);
        }
        g_bZodiacPictures = saved;
    }
}

TEST(GlyphSymbols, EveryAspectGoesOutAsItsStandardSymbol)
{
    // The quintiles have no symbol of their own in Unicode: their letters stand.
    const struct {
        const char* names;
        bool symbol;
    } expected[11] = {
        {"CONJUNCTION", true},  {"OPPOSITION", true},    {"WHITE SQUARE", true},
        {"WHITE UP-POINTING TRIANGLE", true},              {"SEXTILE", true},
        {"SEMISEXTILE", true},  {"QUINCUNX", true},      {"ANGLE", true},
        {"SESQUIQUADRATE", true}, {"Q", false},          {"b + Q", false},
    };
    for (int aspect = 0; aspect < 11; ++aspect) {
        const std::string codes = LoadKzString(617 + aspect);
        ASSERT_EQ(codes.size(), 1u) << LoadKzString(606 + aspect);
        const auto code = static_cast<unsigned char>(codes[0]);
        EXPECT_EQ(UnicodeNames(GlyphCodeText(code)), expected[aspect].names) << LoadKzString(606 + aspect);
        EXPECT_EQ(IsGlyphSymbolCode(code), expected[aspect].symbol) << LoadKzString(606 + aspect);
    }
}

// The ASCII code points at which the built font draws a glyph, as fontconfig reads its
// character map ("20 31-4b 50-6b ...").
std::set<char32_t> AsciiTheFontDraws()
{
    std::set<char32_t> drawn;
    std::istringstream ranges(kztest::CommandOutput("fc-query --format='%{charset}' '" KZ_GLYPHWERK_FONT "'"));
    for (std::string range; ranges >> range;) {
        const size_t dash = range.find('-');
        const unsigned long first = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned long last = dash == std::string::npos ? first : std::stoul(range.substr(dash + 1), nullptr, 16);
        for (unsigned long c = first; c <= last && c < 0x80; ++c)
            drawn.insert(static_cast<char32_t>(c));
    }
    return drawn;
}

// A letter set in the symbol font shows as the font's glyph at that code point, and it
// leaves as that glyph's symbol; a letter the font has no glyph for shows, and leaves, as
// itself.
TEST(GlyphSymbols, ALetterSetInTheFontLeavesAsWhatTheFontDrawsForIt)
{
    const std::set<char32_t> drawn = AsciiTheFontDraws();
    ASSERT_TRUE(drawn.contains(U'p')) << "fc-query read no character map of " KZ_GLYPHWERK_FONT;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const std::string letter(1, static_cast<char>(c));
        if (c == U']') {
            // The chart designer's sign of all bodies: no standard symbol stands for it.
            EXPECT_TRUE(drawn.contains(c));
            EXPECT_EQ(ShownGlyphCode(c), -1);
            continue;
        }
        EXPECT_EQ(ShownGlyphCode(c) >= 0, drawn.contains(c)) << letter;
        if (ShownGlyphCode(c) >= 0)
            EXPECT_EQ(ShownGlyphCode(c), static_cast<int>(c)) << letter;
    }
    EXPECT_EQ(UnicodeNames(GlyphCodeText(static_cast<unsigned char>(ShownGlyphCode(U'p')))), "SUN");
    EXPECT_EQ(ShownGlyphCode(kGlyphCodeBase + 0xC5), 0xC5);  // a glyph code: the digit 5
    EXPECT_EQ(ShownGlyphCode(U'\u00e4'), -1);
    EXPECT_EQ(ShownGlyphCode(U'\u2609'), -1);  // the standard symbol is itself already
}

}  // namespace
