// Texts the program writes as RTF must read back as they were, in our reader and in an
// independent one, and stay readable for older word processors.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "RtfReader.h"
#include "RtfWriter.h"
#include "RtfTestSupport.h"

namespace {

using kztest::RtfFace;

RtfCharStyle Bold(RtfCharStyle style)
{
    style.bold = true;
    return style;
}

RtfCharStyle Glyphs()
{
    RtfCharStyle style = RtfFace("Glyphwerk", 28);
    style.charset = kRtfSymbolCharset;
    return style;
}

struct RoundTrip {
    const char* name;
    RtfDocument document;
    // What an independent reader shows; "…" stands for what it makes of characters it
    // shows in a way of its own (glyph codes, characters beyond 16 bits, tabs as blanks).
    std::string unrtfText;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

RtfDocument AllStyles()
{
    RtfCharStyle all = RtfFace("Times New Roman", 30);
    all.bold = all.italic = all.underline = all.strikeOut = true;
    all.colour = RtfColour::Rgb(0, 128, 255);
    RtfCharStyle red = RtfFace("Arial");
    red.colour = RtfColour::Rgb(255, 0, 0);
    RtfDocument d;
    d.Append("alles ", all, RtfAlignment::Left);
    d.Append("rot ", red, RtfAlignment::Left);
    d.Append("schlicht", RtfCharStyle{}, RtfAlignment::Left);
    return d;
}

RtfDocument Alignments()
{
    RtfDocument d;
    d.Append("links\n", RtfFace("Arial"), RtfAlignment::Left);
    d.Append("mitte\n", Bold(RtfFace("Arial")), RtfAlignment::Centre);
    d.Append("\n", RtfFace("Arial"), RtfAlignment::Right);
    d.Append("Block", RtfFace("Arial"), RtfAlignment::Justified);
    d.Append(" Ende\n", RtfFace("Courier New"), RtfAlignment::Justified);
    return d;
}

RtfDocument Text(const std::string& text)
{
    RtfDocument d;
    d.Append(text, RtfFace("Arial"), RtfAlignment::Left);
    return d;
}

RtfDocument GlyphRuns()
{
    RtfDocument d;
    d.Append("Sonne ", RtfFace("Arial"), RtfAlignment::Left);
    d.Append("\uF041\uF05C\uF07B\uF0E4", Glyphs(), RtfAlignment::Left);
    d.Append(" im L\u00f6wen ", RtfFace("Arial"), RtfAlignment::Left);
    d.Append("\n", RtfFace("Arial"), RtfAlignment::Left);
    d.Append("\uF042 \u00e4", Glyphs(), RtfAlignment::Centre);
    return d;
}

class RtfRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(RtfRoundTrip, ReadsBackAsWritten)
{
    const std::string rtf = WriteRtf(GetParam().document);
    EXPECT_EQ(ReadRtf(rtf), GetParam().document) << rtf;
}

TEST_P(RtfRoundTrip, AnIndependentReaderSeesTheText)
{
    const std::string rtf = WriteRtf(GetParam().document);
    const std::string text = kztest::UnrtfCharacters(rtf);
    ASSERT_NE(text, "<no unrtf>") << "unrtf is not installed (scripts/deps.sh installs it)";
    const std::string& expected = GetParam().unrtfText;
    size_t from = 0;
    for (size_t start = 0, end; start <= expected.size(); start = end + 3) {
        end = std::min(expected.find("…", start), expected.size());
        const std::string piece = expected.substr(start, end - start);
        const size_t at = text.find(piece, from);
        EXPECT_TRUE(start == 0 ? at == 0 : at != std::string::npos) << piece << " in " << text;
        from = at == std::string::npos ? from : at + piece.size();
    }
    EXPECT_EQ(expected.ends_with("…") || from == text.size(), true) << text << " ≠ " << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfRoundTrip,
    testing::Values(
        RoundTrip{"Empty", RtfDocument{}, ""},
        RoundTrip{"AllStyles", AllStyles(), "alles rot schlicht"},
        RoundTrip{"Alignments", Alignments(), "links\nmitte\n\nBlock Ende"},
        RoundTrip{"Latin1", Text("Gr\u00fc\u00dfe aus M\u00fcnchen: {a}\\b"),
                  "Gr\u00fc\u00dfe aus M\u00fcnchen: {a}\\b"},
        RoundTrip{"BeyondLatin1", Text("\u20ac 5, \u201eZitat\u201c\t\u0142\U0001F600 x"),
                  "\u20ac 5, \u201eZitat\u201c…\u0142… x"},
        // A reader that takes the letters after a bare "?" stand-in for part of it would
        // lose the word behind each symbol.
        RoundTrip{"WordsRightAfterSymbols", Text("\u2609Sonne, \u263D\u00a0Mond \u2640x"),
                  "\u2609Sonne, \u263D\u00a0Mond \u2640x"},
        RoundTrip{"GlyphRuns", GlyphRuns(), "Sonne … im L\u00f6wen \n…"}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(RtfWriter, AReadDocumentWritesAndReadsAgainUnchanged)
{
    // A font table given again in the text, a symbol font and escapes, as a stored text
    // of an older writer has them.
    const RtfDocument read = ReadRtf(
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset2 Glyphwerk;}}\f0\fs20 vor \{\'e4\} )"
        R"({\f1\'41\'42}{\fonttbl{\f0 Courier New;}}\qc nach\par\pard\qr\b zwei})");
    ASSERT_EQ(read.runs.size(), 4u);
    EXPECT_EQ(ReadRtf(WriteRtf(read)), read);
}

TEST(RtfWriter, WritesWhatOlderWordProcessorsRead)
{
    RtfDocument d;
    d.Append("\u00e4\u20ac\u0142", RtfFace("Arial"), RtfAlignment::Centre);
    d.Append("\uF041", Glyphs(), RtfAlignment::Centre);
    const std::string rtf = WriteRtf(d);
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252")) << rtf;
    for (const char* piece : {"{\\f1\\fnil\\fcharset0 Arial;}", "{\\f2\\fnil\\fcharset2 Glyphwerk;}",
                              "\\pard\\qc", "\\'e4\\'80\\u322\\'3f", "\\f2\\fs28 \\'41"})
        EXPECT_NE(rtf.find(piece), std::string::npos) << piece << " in " << rtf;
    EXPECT_EQ(rtf.find("colortbl"), std::string::npos) << "no colour used, no colour table";
}

}  // namespace
