/*
 * Translates the byte codes of the glyph font into standard Unicode text, for single codes,
 * rich-text runs, whole documents and plain strings. Each path ends in GlyphCodeText, which tries
 * a table of single codes and then three consecutive ranges: two for the zodiac signs and one for
 * the digits. For documents, IsGlyphSymbolCode decides beside it whether a piece keeps the glyph
 * style or takes the text style, so both functions must know the same codes.
 */
#include "GlyphSymbols.h"

#include "RtfEscape.h"
#include "TextEncoding.h"

namespace {

struct GlyphText {
    unsigned char code;
    const char* text;
    // True keeps the glyph font on the text; false sends it to the text face.
    bool symbol;
};

// The codes the program writes: bodies "p123456789:;<?=>", the retrograde mark, signs in
// both styles, aspects "@ABCFDEGHJI", the two chart markers, and the degree texts.
constexpr GlyphText kGlyphTexts[] = {
    {'p', "\u2609", true},  {'1', "\u263D", true},  {'2', "\u263F", true},  {'3', "\u2640", true},
    {'4', "\u2642", true},  {'5', "\u2643", true},  {'6', "\u2644", true},  {'7', "\u2645", true},
    {'8', "\u2646", true},  {'9', "\u2647", true},  {':', "\u26B7", true},  {';', "\u26B8", true},
    {'<', "\u260A", true},  {'?', "\u2297", true},  {'=', "AC", false},     {'>', "MC", false},
    {'K', "\u211E", true},
    {'@', "\u260C", true},  {'A', "\u260D", true},  {'B', "\u25A1", true},  {'C', "\u25B3", true},
    {'F', "\u26B9", true},  {'D', "\u26BA", true},  {'E', "\u26BB", true},  {'G', "\u2220", true},
    {'H', "\u26BC", true},  {'J', "Q", false},      {'I', "bQ", false},
    {'n', "\u2780", true},  {'m', "\u2781", true},
    {0xCA, "\u2212", false}, {0xCB, "+", false},    {0xCC, "\u00B0", false}, {0xCD, "\u2032", false},
    {0xCE, "\u2033", false}, {0x9D, "\u00B0", false}, {0x5C, "(", false},    {0x5F, ")", false},
    {0x5E, "H", false},     {0x8A, "[", false},     {0x8B, "]", false},     {' ', " ", false},
};

// The ranges run 0x50 to 0x5B, 0x60 to 0x6B and 0xC0 to 0xC9. No table entry lies inside them, so
// a new entry there would hide a sign or digit.
constexpr unsigned char kFirstSign = 0x50, kFirstPictureSign = 0x60, kFirstDigit = 0xC0;

const GlyphText* Find(unsigned char code)
{
    for (const GlyphText& g : kGlyphTexts)
        if (g.code == code)
            return &g;
    // Not in the table; the code may still be a sign or a digit, which the callers test next.
    return nullptr;
}

}  // namespace

std::string GlyphCodeText(unsigned char code)
{
    if (const GlyphText* g = Find(code))
        return g->text;
    // Both sign styles stand for the twelve signs U+2648..U+2653.
    for (const unsigned char first : {kFirstSign, kFirstPictureSign})
        if (code >= first && code < first + 12) {
            std::string out;
            // For 0x5B the offset is 11, giving U+2653; 0x60 has offset 0 and gives U+2648.
            AppendUtf8(out, U'\u2648' + (code - first));
            return out;
        }
    if (code >= kFirstDigit && code < kFirstDigit + 10)
        return std::string(1, static_cast<char>('0' + code - kFirstDigit));
    // Empty also serves as the answer that the code has no glyph; ShownGlyphCode relies on it.
    return {};
}

bool IsGlyphSymbolCode(unsigned char code)
{
    if (const GlyphText* g = Find(code))
        return g->symbol;
    // Digits and unknown codes fall through to false.
    return (code >= kFirstSign && code < kFirstSign + 12) || (code >= kFirstPictureSign && code < kFirstPictureSign + 12);
}

void AppendGlyphCodes(RtfDocument& document, const std::string& codes, const RtfCharStyle& glyphStyle,
                      const RtfCharStyle& textStyle, RtfAlignment alignment)
{
    constexpr unsigned char kMinute = 0xCD, kSecond = 0xCE;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Plain char may be signed; without the cast 0xCD could be negative and never equal
        // kMinute.
        auto code = static_cast<unsigned char>(codes[i]);
        // The degree texts write seconds as two minute marks: one double prime reads right.
        if (code == kMinute && i + 1 < codes.size() && static_cast<unsigned char>(codes[i + 1]) == kMinute) {
            code = kSecond;
            // Skips the second mark of the pair. Pairs are taken from the left, so three marks in
            // a row give a double prime and then a prime.
            ++i;
        }
        document.Append(GlyphCodeText(code), IsGlyphSymbolCode(code) ? glyphStyle : textStyle, alignment);
    }
}

int ShownGlyphCode(char32_t c)
{
    // U+F000 to U+F0FF map to their low byte even where the code has no text, so U+F07A gives 0x7A
    // and not -1.
    if (c >= kGlyphCodeBase && c <= kGlyphCodeBase + 0xFF)
        return static_cast<int>(c - kGlyphCodeBase);
    // 'A' is 0x41, which has a text, and is returned; 'z' is 0x7A, which has none, and gives -1.
    if (c < 0x80 && !GlyphCodeText(static_cast<unsigned char>(c)).empty())
        return static_cast<int>(c);
    return -1;
}

void AppendWithStandardGlyphs(RtfDocument& document, const RtfRun& run, const RtfCharStyle& textStyle)
{
    // In another face a "p" is just a letter, so nothing is translated.
    if (run.style.faceName != kGlyphFaceName) {
        document.Append(run.text, run.style, run.alignment);
        return;
    }
    // The run's size, weight and colour stay; only the face of what is no symbol changes.
    RtfCharStyle text = run.style;
    // The charset moves together with the face, since it describes the font named.
    text.faceName = textStyle.faceName;
    text.charset = textStyle.charset;
    for (size_t i = 0; i < run.text.size();) {
        const size_t start = i;
        // NextUtf8Char moves i past the character, which drives the loop; start keeps where its
        // bytes began.
        const int code = ShownGlyphCode(NextUtf8Char(run.text, i));
        if (code >= 0)
            AppendGlyphCodes(document, std::string(1, static_cast<char>(code)), run.style, text, run.alignment);
        else
            document.Append(std::string_view(run.text).substr(start, i - start), run.style, run.alignment);
    }
}

RtfDocument WithStandardGlyphs(const RtfDocument& document, const RtfCharStyle& textStyle)
{
    RtfDocument out;
    for (const RtfRun& run : document.runs)
        AppendWithStandardGlyphs(out, run, textStyle);
    return out;
}

// A default style will do, because only the text is taken from the result.
std::string ShownText(const RtfDocument& document) { return WithStandardGlyphs(document, RtfCharStyle{}).Text(); }

std::string WithStandardGlyphs(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const char32_t c = NextUtf8Char(utf8, i);
        // Plain text carries no font, so ASCII characters stay as they are; only U+F000 to U+F0FF
        // are replaced.
        if (c >= kGlyphCodeBase && c <= kGlyphCodeBase + 0xFF)
            out += GlyphCodeText(static_cast<unsigned char>(c - kGlyphCodeBase));
        else
            out.append(utf8, start, i - start);
    }
    return out;
}
