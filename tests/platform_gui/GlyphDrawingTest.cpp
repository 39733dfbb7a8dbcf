// Glyphs drawn in "Glyphwerk" are the astrological symbols the codes stand for.
// References: the standard Unicode symbols drawn in DejaVu Sans and Symbola.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "GlyphFont.h"
#include "GlyphRaster.h"
#include "GlyphText.h"

namespace {

constexpr int kPixels = 120;

struct Reference {
    char code;           // the glyph code the program writes
    const char* symbol;  // UTF-8 text of the standard symbol
    const char* face;    // a font that has it
};

const char* const kDejaVu = "DejaVu Sans";
const char* const kSymbola = "Symbola";

const std::vector<Reference> kBodies = {
    {'p', "\u2609", kDejaVu},  {'1', "\u263D", kDejaVu}, {'2', "\u263F", kDejaVu},
    {'3', "\u2640", kDejaVu},  {'4', "\u2642", kDejaVu}, {'5', "\u2643", kDejaVu},
    {'6', "\u2644", kDejaVu},  {'7', "\u2645", kDejaVu}, {'8', "\u2646", kDejaVu},
    {'9', "\u2647", kDejaVu},  {':', "\u26B7", kDejaVu}, {';', "\u26B8", kDejaVu},
    {'<', "\u260A", kDejaVu},  {'?', "\u2297", kDejaVu}, {'=', "AC", kDejaVu},
    {'>', "MC", kDejaVu},      {'K', "\u211E", kDejaVu},
};

// U+FE0E asks for the text style: without it the toolkit takes the zodiac signs from
// an emoji font, whose shapes differ from DejaVu's.
const std::vector<Reference> kSigns = {
    {'\x50', "\u2648\uFE0E", kDejaVu}, {'\x51', "\u2649\uFE0E", kDejaVu}, {'\x52', "\u264A\uFE0E", kDejaVu},
    {'\x53', "\u264B\uFE0E", kDejaVu}, {'\x54', "\u264C\uFE0E", kDejaVu}, {'\x55', "\u264D\uFE0E", kDejaVu},
    {'\x56', "\u264E\uFE0E", kDejaVu}, {'\x57', "\u264F\uFE0E", kDejaVu}, {'\x58', "\u2650\uFE0E", kDejaVu},
    {'\x59', "\u2651\uFE0E", kDejaVu}, {'\x5A', "\u2652\uFE0E", kDejaVu}, {'\x5B', "\u2653\uFE0E", kDejaVu},
};

// Aspects 0..10: Konjunktion .. Biquintil; quintiles have no Unicode sign.
const std::vector<Reference> kAspects = {
    {'@', "\u260C", kDejaVu}, {'A', "\u260D", kDejaVu}, {'B', "\u25A1", kDejaVu},
    {'C', "\u25B3", kDejaVu}, {'F', "\u26B9", kSymbola}, {'D', "\u26BA", kSymbola},
    {'E', "\u26BB", kSymbola}, {'G', "\u2220", kDejaVu}, {'H', "\u26BC", kSymbola},
    {'J', "Q", kDejaVu},      {'I', "bQ", kDejaVu},
};

// Degree texts in the font: digits, degree, minute and second marks, parentheses, "H".
const std::vector<Reference> kMarks = {
    {'\xC0', "0", kDejaVu},      {'\xC1', "1", kDejaVu},      {'\xC2', "2", kDejaVu},
    {'\xC3', "3", kDejaVu},      {'\xC4', "4", kDejaVu},      {'\xC5', "5", kDejaVu},
    {'\xC6', "6", kDejaVu},      {'\xC7', "7", kDejaVu},      {'\xC8', "8", kDejaVu},
    {'\xC9', "9", kDejaVu},      {'\xCC', "\u00B0", kDejaVu}, {'\xCD', "\u2032", kDejaVu},
    {'\xCE', "\u2033", kDejaVu}, {'\x9D', "\u00B0", kDejaVu}, {'\x5C', "(", kDejaVu},
    {'\x5F', ")", kDejaVu},      {'\x5E', "H", kDejaVu},
};

std::vector<bool> GlyphShape(char code)
{
    return kztest::InkShape(kztest::DrawText(GlyphText(std::string(1, code)), kGlyphFontFace,
                                             kPixels));
}

std::vector<bool> TextShape(const wxString& text, const char* face)
{
    return kztest::InkShape(kztest::DrawText(text, face, kPixels));
}

std::string Name(char code)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned char>(code));
    return buf;
}

class GlyphDrawing : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadGlyphFont()); }

    // Each glyph looks like its own reference, and more like it than like any
    // other symbol of its group: a shifted or swapped code table shows here.
    static void ExpectMatches(const std::vector<Reference>& group)
    {
        std::vector<std::vector<bool>> refs;
        for (const auto& r : group)
            refs.push_back(TextShape(wxString::FromUTF8(r.symbol), r.face));
        for (size_t i = 0; i < group.size(); ++i) {
            const auto glyph = GlyphShape(group[i].code);
            const double own = kztest::Overlap(glyph, refs[i]);
            EXPECT_GT(own, 0.75) << Name(group[i].code) << " is not " << group[i].symbol;
            for (size_t j = 0; j < group.size(); ++j) {
                if (std::string(group[j].symbol) == group[i].symbol)
                    continue;
                EXPECT_GT(own, kztest::Overlap(glyph, refs[j]))
                    << Name(group[i].code) << " looks more like " << group[j].symbol
                    << " than like " << group[i].symbol;
            }
        }
    }
};

TEST_F(GlyphDrawing, BodiesAreTheirSymbols) { ExpectMatches(kBodies); }
TEST_F(GlyphDrawing, SignsAreTheirSymbols) { ExpectMatches(kSigns); }
TEST_F(GlyphDrawing, AspectsAreTheirSymbols) { ExpectMatches(kAspects); }
TEST_F(GlyphDrawing, DegreeMarksAndDigits) { ExpectMatches(kMarks); }

TEST_F(GlyphDrawing, SymbolsDifferFromTheLettersOfATextFont)
{
    // Were "Glyphwerk" not found, the toolkit would draw the plain letters instead.
    for (const auto* group : {&kBodies, &kSigns, &kAspects})
        for (const auto& r : *group) {
            const wxString letter(static_cast<wxUniChar>(static_cast<unsigned char>(r.code)));
            const auto inGlyphFont = TextShape(letter, kGlyphFontFace);
            const double asSymbol =
                kztest::Overlap(inGlyphFont, TextShape(wxString::FromUTF8(r.symbol), r.face));
            const double asLetter = kztest::Overlap(inGlyphFont, TextShape(letter, kDejaVu));
            EXPECT_GT(asSymbol, asLetter + 0.2)
                << Name(r.code) << " in Glyphwerk looks like the letter " << letter;
        }
}

TEST_F(GlyphDrawing, AsciiCodePointAndGlyphRangeDrawTheSameGlyph)
{
    for (const auto* group : {&kBodies, &kSigns, &kAspects})
        for (const auto& r : *group) {
            const wxString letter(static_cast<wxUniChar>(static_cast<unsigned char>(r.code)));
            EXPECT_GT(kztest::Overlap(TextShape(letter, kGlyphFontFace), GlyphShape(r.code)),
                      0.97)
                << Name(r.code);
        }
}

TEST_F(GlyphDrawing, PictorialSignsDifferFromTheSymbols)
{
    std::vector<std::vector<bool>> pictures;
    for (int k = 0; k < 12; ++k) {
        const auto symbol = GlyphShape(static_cast<char>(0x50 + k));
        const auto picture = GlyphShape(static_cast<char>(0x60 + k));
        ASSERT_FALSE(picture.empty()) << "no picture for sign " << k;
        EXPECT_LT(kztest::Overlap(symbol, picture), 0.5) << "sign " << k;
        for (size_t j = 0; j < pictures.size(); ++j)
            EXPECT_LT(kztest::Overlap(picture, pictures[j]), 0.8)
                << "signs " << j << " and " << k << " have the same picture";
        pictures.push_back(picture);
    }
}

}  // namespace
