// Stored texts written as RTF must read as the words a user typed, whatever the writer
// put around them.
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "RtfPlainText.h"

namespace {

// Feeds small RTF documents to RtfToPlainText and compares the result with the words a reader
// would see. The table pairs each document with its expected text, one construct per row, and a
// single parameterised test runs over all rows. A separate test covers IsRtfText, which tells RTF
// from plain text. The last test takes its expected text from the unrtf tool instead of from
// literals, so the converter is also measured against a second reader.
struct RtfCase {
    const char* name;
    std::string rtf;
    std::string plain;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of a dump
// of the object's bytes.
void PrintTo(const RtfCase& c, std::ostream* os) { *os << c.name; }

class RtfPlainTextCases : public testing::TestWithParam<RtfCase> {};

TEST_P(RtfPlainTextCases, YieldsTheTextAReaderSees)
{
    EXPECT_EQ(RtfToPlainText(GetParam().rtf), GetParam().plain);
}

// The outermost brace stays open, so each user must append the closing one. The final blank ends
// the control word fs20 and is not text.
const std::string kHeader =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1 Symbol;}})"
    R"({\colortbl ;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
    R"({\info{\title Titel}{\author Jemand}}{\*\generator Riched20 5.50;}\viewkind4\uc1\pard\f0\fs20 )";

// Negative numbers are 16-bit values: -4064 + 65536 = 61472, which is U+F020, while -10179 and
// -8704 become D83D and DE00, the surrogate pair for U+1F600. In FallbackCountIsPerGroup, uc2
// drops "ae" inside its group, and after the brace one character is dropped again, so x survives.
// In BinaryDataSkipped four of the five braces are data and the fifth closes the picture.
INSTANTIATE_TEST_SUITE_P(
    Documents, RtfPlainTextCases,
    testing::Values(
        RtfCase{"OneWord", R"({\rtf1 Sonne})", "Sonne"},
        RtfCase{"TablesAndInfoSkipped", kHeader + R"(Sonne\par
})", "Sonne"},
        RtfCase{"ParagraphsAndLines", R"({\rtf1 Eins\par Zwei\line Drei\par\par Vier\par})",
                "Eins\nZwei\nDrei\n\nVier"},
        RtfCase{"SourceLineBreaksAreNoText", "{\\rtf1 Ein\r\nWort}", "EinWort"},
        RtfCase{"EscapedBracesAndBackslash", R"({\rtf1 \{a\}\\b})", "{a}\\b"},
        RtfCase{"HexEscapesAreWindows1252",
                R"({\rtf1 \'dcber M\'fcnchen \'80 \'84zitiert\'93 \'96})",
                "Über München € „zitiert“ –"},
        RtfCase{"UnicodeWithFallback", R"({\rtf1\uc1 \u8364?uro \u252\'fc})", "€uro ü"},
        RtfCase{"UnicodeWithoutFallback", R"({\rtf1\uc0 \u22269\u26376})", "国月"},
        RtfCase{"NegativeUnicodeAndSurrogates", R"({\rtf1 \u-4064?\u-10179?\u-8704?})",
                "\xEF\x80\xA0\xF0\x9F\x98\x80"},
        RtfCase{"FallbackCountIsPerGroup", R"({\rtf1{\uc2 \u228ae}\u246?x})", "äöx"},
        RtfCase{"UnknownOptionalDestinationSkipped",
                R"({\rtf1 a{\*\unbekannt geheim {\b tief}}b})", "ab"},
        RtfCase{"FieldShowsItsResultOnly",
                R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt Link}}})", "Link"},
        RtfCase{"FormattingGroupsKeepTheirText", R"({\rtf1 {\b fett} und {\i\ul schr\'e4g}})",
                "fett und schräg"},
        RtfCase{"TabsAndSpecialCharacters",
                R"({\rtf1 a\tab b\~c\emdash d\-e\_f\lquote g\rquote})",
                "a\tb\xC2\xA0" "c—de-f‘g’"},
        RtfCase{"BinaryDataSkipped", std::string("{\\rtf1 a{\\pict\\bin4 }}}}}b}"), "ab"},
        RtfCase{"RawUtf8PassesThrough", R"({\rtf1 München})", "München"},
        RtfCase{"RawWindows1252ByteRead", "{\\rtf1 M\xFCnchen}", "München"},
        RtfCase{"UnterminatedDocument", R"({\rtf1 {\b halb)", "halb"},
        RtfCase{"TrailingBackslash", "{\\rtf1 Ende\\", "Ende"},
        RtfCase{"EmptyDocument", R"({\rtf1})", ""}),
    [](const testing::TestParamInfo<RtfCase>& info) { return std::string(info.param.name); });

// A leading blank already disqualifies a text, so callers get no trimming.
TEST(RtfPlainText, OnlyAnOpeningBraceMarksRtf)
{
    EXPECT_TRUE(IsRtfText(R"({\rtf1 Sonne})"));
    EXPECT_FALSE(IsRtfText("Sonne"));
    EXPECT_FALSE(IsRtfText(" {\\rtf1 x}"));
    EXPECT_FALSE(IsRtfText(""));
}

// An independent reader of RTF: unrtf writes Latin-1 text after a header of its own.
std::string UnrtfText(const std::string& rtf)
{
    const std::string path = kztest::MakeTempDir("unrtf") + "/t.rtf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // unrtf opens it.
    std::ofstream(path, std::ios::binary) << rtf;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen(("unrtf --text '" + path + "' 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe)
        return "<no unrtf>";
    std::string raw;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        raw.append(buffer.data(), n);
    const std::string rule = "-----------------\n";
    // popen succeeds as soon as the shell starts, even when unrtf is absent. The output is then
    // empty, and the missing rule line is what reveals it.
    const size_t body = raw.find(rule);
    if (body == std::string::npos)
        return "<no unrtf>";
    std::string text;
    for (const unsigned char c : raw.substr(body + rule.size())) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Latin-1 codes equal Unicode code points, so two UTF-8 bytes suffice: 0xFC becomes
            // 0xC3 0xBC.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    // RtfToPlainText leaves no line end for a closing \par, so the reference must drop its own
    // too.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

TEST(RtfPlainText, AgreesWithUnrtf)
{
    // The accented letters here all lie in Latin-1, the range that the conversion in UnrtfText can
    // carry over.
    const std::string documents[] = {
        kHeader + R"(Die \'dcberschrift\par Zweite Zeile mit {\i kursiv} und \{Klammern\}\par\par Ende\par})",
        kHeader + R"(Der Mond im Stier: Gef\'fchle suchen Best\'e4ndigkeit.\par
Gr\'f6\'dfe und W\'e4rme.\par})",
        R"({\rtf1\ansi{\fonttbl{\f0 Times;}}{\*\generator X;}\pard Sonne\par})",
    };
    for (const auto& rtf : documents) {
        const std::string reference = UnrtfText(rtf);
        if (reference == "<no unrtf>")
            FAIL() << "unrtf is not installed (scripts/deps.sh installs it)";
        EXPECT_EQ(RtfToPlainText(rtf), reference) << rtf;
    }
}

}  // namespace
