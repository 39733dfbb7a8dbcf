// Stored texts written as RTF must read as the words a user typed, whatever the writer
// put around them.
#include <string>

#include <gtest/gtest.h>

#include "RtfReader.h"
#include "TextEncoding.h"
#include "RtfTestSupport.h"

namespace {

// Checks the RTF reader at two levels: RtfToPlainText for the bare words, and ReadRtf for the runs
// of text with their character style and paragraph alignment. A table of small documents covers
// the plain text, and a comparison with unrtf backs it up. The later tests compare whole runs, so
// they also fix where one run ends and the next begins. The last test feeds malformed and
// oversized input, which must still end with a definite text.
struct RtfCase {
    const char* name;
    std::string rtf;
    std::string plain;
};

// Test output then shows the case name, not the raw bytes of the structure.
void PrintTo(const RtfCase& c, std::ostream* os) { *os << c.name; }

class RtfPlainTextCases : public testing::TestWithParam<RtfCase> {};

TEST_P(RtfPlainTextCases, YieldsTheTextAReaderSees)
{
    EXPECT_EQ(RtfToPlainText(GetParam().rtf), GetParam().plain);
}

// Users append the body and the closing brace. The names in the tables and the title and author
// are there to show up in the result if a skipped group leaks.
const std::string kHeader =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1 Symbol;}})"
    R"({\colortbl ;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
    R"({\info{\title Titel}{\author Jemand}}{\*\generator Riched20 5.50;}\viewkind4\uc1\pard\f0\fs20 )";

// Skipping an object drops its result group too, so HeaderObjectAndPictureSkipped keeps a, c and d
// but not b. In OverlongUtf8IsWindows1252, E0 8E 8E would encode U+038E in three bytes where two
// suffice, and ED A0 80 would encode the surrogate U+D800. Neither is valid UTF-8, so each of the
// six bytes is read as a Windows-1252 character.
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
        RtfCase{"HeaderObjectAndPictureSkipped",
                R"({\rtf1{\header Kopf}a{\object\objemb{\*\objdata 0102}{\result b}}c{\pict 89ab}d})",
                "acd"},
        RtfCase{"BinaryDataSkipped", std::string("{\\rtf1 a{\\pict\\bin4 }}}}}b}"), "ab"},
        RtfCase{"RawUtf8PassesThrough", R"({\rtf1 München})", "München"},
        RtfCase{"RawWindows1252ByteRead", "{\\rtf1 M\xFCnchen}", "München"},
        RtfCase{"OverlongUtf8IsWindows1252", "{\\rtf1 \xE0\x8E\x8E\xED\xA0\x80}",
                "\u00e0\u017d\u017d\u00ed\u00a0\u20ac"},
        RtfCase{"UnterminatedDocument", R"({\rtf1 {\b halb)", "halb"},
        RtfCase{"TrailingBackslash", "{\\rtf1 Ende\\", "Ende"},
        RtfCase{"EmptyDocument", R"({\rtf1})", ""}),
    [](const testing::TestParamInfo<RtfCase>& info) { return std::string(info.param.name); });

// An opening brace is not enough, as a typed text may start with one, and a signature cut short
// does not count either.
TEST(RtfPlainText, OnlyTheBeginningOfEveryRtfDocumentMarksRtf)
{
    EXPECT_TRUE(IsRtfText(R"({\rtf1 Sonne})"));
    EXPECT_FALSE(IsRtfText("Sonne"));
    EXPECT_FALSE(IsRtfText("{Anmerkung} Sonne"));
    EXPECT_FALSE(IsRtfText("{\\rt"));
    EXPECT_FALSE(IsRtfText(" {\\rtf1 x}"));
    EXPECT_FALSE(IsRtfText(""));
}

TEST(RtfPlainText, AgreesWithUnrtf)
{
    const std::string documents[] = {
        kHeader + R"(Die \'dcberschrift\par Zweite Zeile mit {\i kursiv} und \{Klammern\}\par\par Ende\par})",
        kHeader + R"(Der Mond im Stier: Gef\'fchle suchen Best\'e4ndigkeit.\par
Gr\'f6\'dfe und W\'e4rme.\par})",
        R"({\rtf1\ansi{\fonttbl{\f0 Times;}}{\*\generator X;}\pard Sonne\par})",
    };
    for (const auto& rtf : documents) {
        const std::string reference = kztest::UnrtfText(rtf);
        // A missing tool fails the test instead of passing it without a comparison.
        if (reference == "<no unrtf>")
            FAIL() << "unrtf is not installed (scripts/deps.sh installs it)";
        EXPECT_EQ(RtfToPlainText(rtf), reference) << rtf;
    }
}

}  // namespace

namespace {

using kztest::RtfFace;

// What an older word processor saved: code page, view settings, a style sheet, document
// information and a picture, none of which is text.
const std::string kOldWordProcessorDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
    "{\\stylesheet{ Normal;}{\\s1 heading 1;}}\r\n"
    "{\\info{\\title Deutung}{\\author Unbekannt}{\\creatim\\yr2003\\mo5\\dy1}}\r\n"
    "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
    "{\\pict\\wmetafile8\\picw265\\pich265\\picwgoal150\\pichgoal150 \r\n"
    "0100090000035000000000002700000000000400000003010800050000000b0200000000050000\r\n"
    "}\\par\r\n"
    "\\pard\\qc\\b\\fs28 Sonne im L\\'f6wen\\b0\\fs20\\par\r\n"
    "\\pard\\cf1 Gro\\'dfz\\'fcgigkeit und W\\'e4rme \\endash{} \\u8222?Herz\\u8220?.\\cf0\\par\r\n"
    "}\r\n";

// The picture yields no text, but the \par behind it still ends a paragraph, hence the leading
// line break. The one after the last sentence is dropped from the plain text.
TEST(RtfReader, ReadsAnOlderWordProcessorsDocument)
{
    EXPECT_EQ(RtfToPlainText(kOldWordProcessorDocument),
              "\nSonne im Löwen\nGroßzügigkeit und Wärme – „Herz“.");

    // The paragraph marks carry the formatting in force where they stand.
    const RtfDocument document = ReadRtf(kOldWordProcessorDocument);
    // The runs are the empty first paragraph's mark, the heading, its mark, the body and its mark.
    // The marks stand apart because \b0\fs20 and \cf0 come before \par and change the style.
    ASSERT_EQ(document.runs.size(), 5u);
    RtfCharStyle heading = RtfFace("Arial");
    heading.bold = true;
    heading.halfPoints = 28;
    EXPECT_EQ(document.runs[1], (RtfRun{"Sonne im Löwen", heading, RtfAlignment::Centre}));
    RtfCharStyle body = RtfFace("Arial");
    body.halfPoints = 20;
    // The colour table opens with an empty entry for index 0, so \cf1 picks the blue after it.
    body.colour = RtfColour::Rgb(0, 0, 128);
    EXPECT_EQ(document.runs[3].style, body);
    // \pard ended the centring that \qc had set for the heading.
    EXPECT_EQ(document.runs[3].alignment, RtfAlignment::Left);
}

// Closing the two nested groups at once brings back the style of a for d. \plain then resets
// everything, font face included, so f has the default style. Switching off an underline that is
// not on changes nothing, so f and g share one run.
TEST(RtfReader, CharacterFormattingFollowsGroupsAndPlain)
{
    const RtfDocument document = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
        R"(\f0 a{\b\i b{\ul\strike\cf1\fs40 c}}d\f1\b e\plain f\ulnone\ul0 g})");
    RtfCharStyle a = RtfFace("Arial");
    RtfCharStyle b = a;
    b.bold = b.italic = true;
    RtfCharStyle c = b;
    c.underline = c.strikeOut = true;
    c.colour = RtfColour::Rgb(255, 0, 0);
    c.halfPoints = 40;
    RtfCharStyle e = RtfFace("Courier New");
    e.bold = true;
    const std::vector<RtfRun> expected = {
        {"a", a, RtfAlignment::Left}, {"b", b, RtfAlignment::Left},
        {"c", c, RtfAlignment::Left}, {"d", a, RtfAlignment::Left},
        {"e", e, RtfAlignment::Left}, {"fg", RtfCharStyle{}, RtfAlignment::Left}};
    EXPECT_EQ(document.runs, expected);
}

// In the second paragraph \qc follows the word, yet the whole paragraph is centred, so alignment
// cannot be settled when text is first read. The last paragraph has no \par and takes the
// alignment in force at the end of the document.
TEST(RtfReader, AParagraphTakesTheAlignmentInForceAtItsEnd)
{
    const RtfDocument document = ReadRtf(
        R"({\rtf1\pard\qr rechts\par\pard mitte\qc\par\pard\qj Block\par\pard\qc{\b Schluss}})");
    RtfCharStyle bold;
    bold.bold = true;
    const std::vector<RtfRun> expected = {
        {"rechts\n", {}, RtfAlignment::Right}, {"mitte\n", {}, RtfAlignment::Centre},
        {"Block\n", {}, RtfAlignment::Justified}, {"Schluss", bold, RtfAlignment::Centre}};
    EXPECT_EQ(document.runs, expected);
}

// Font 0 stays selected throughout, and no second \f0 follows the new table. Text already read
// keeps Arial, while later text gets the face that number 0 now stands for.
TEST(RtfReader, AFontTableGivenAgainInTheTextChangesOnlyWhatFollows)
{
    const RtfDocument document = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 vorher {\fonttbl{\f0\fcharset0 Courier New;}}nachher})");
    ASSERT_EQ(document.runs.size(), 2u);
    EXPECT_EQ(document.runs[0], (RtfRun{"vorher ", RtfFace("Arial"), RtfAlignment::Left}));
    EXPECT_EQ(document.runs[1], (RtfRun{"nachher", RtfFace("Courier New"), RtfAlignment::Left}));
}

TEST(RtfReader, SymbolFontBytesStayGlyphCodes)
{
    // Bytes, raw or escaped, in a symbol font are glyph codes; \'e4 elsewhere is a letter,
    // and the program's own font counts as a symbol font even without its charset.
    struct Case { const char* rtf; std::u32string text; int charset; };
    // A glyph code is the byte plus 0xF000, so A, which is 0x41, becomes U+F041 and \'5c becomes
    // U+F05C. The second row leaves out the charset and still expects 2; the last shows the same
    // byte E4 as a letter in an ordinary font.
    const Case cases[] = {
        {R"({\rtf1{\fonttbl{\f1\fnil\fcharset2 Glyphwerk;}}{\f1 A\'e4\'5c}})", U"\uF041\uF0E4\uF05C", 2},
        {R"({\rtf1{\fonttbl{\f1 Glyphwerk;}}\f1\'41})", U"\uF041", 2},
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}\f1 a})", U"\uF061", 2},
        {R"({\rtf1{\fonttbl{\f1\fcharset0 Arial;}}\f1\'e4})", U"ä", 0},
    };
    for (const auto& c : cases) {
        const RtfDocument document = ReadRtf(c.rtf);
        ASSERT_EQ(document.runs.size(), 1u) << c.rtf;
        std::string utf8;
        // Runs hold UTF-8, so the expected code points are encoded before comparing.
        for (const char32_t u : c.text)
            AppendUtf8(utf8, u);
        EXPECT_EQ(document.runs[0].text, utf8) << c.rtf;
        EXPECT_EQ(document.runs[0].style.charset, c.charset) << c.rtf;
    }
}

TEST(RtfReader, HostileDocumentsEndInTime)
{
    // With 200000 groups open and ten closed, nesting depth must not exhaust the call stack and
    // missing braces must not lose the text.
    const std::string deep = std::string(200000, '{') + "tief" + std::string(10, '}');
    EXPECT_EQ(RtfToPlainText(deep), "tief");
    // Both numbers are too large for a 32-bit integer, and the \bin count runs far past the end of
    // the input. The text before it must remain.
    EXPECT_EQ(RtfToPlainText(R"({\rtf1 a{\b b{\fs99999999999999 c\bin99999999999}}})"), "abc");
    EXPECT_EQ(RtfToPlainText(R"({\rtf1 a}}}b{c})"), "a") << "the document ends at its last brace";
    EXPECT_EQ(RtfToPlainText(R"({\rtf1\uc99999999999 \u-99999999999 x\'4)"), "");
    // The length is given because a zero byte would otherwise end the string. The literal is split
    // after \x01, as c would be taken for another hex digit. Both control bytes vanish from the
    // text.
    EXPECT_EQ(RtfToPlainText(std::string("{\\rtf1 a\0b\x01" "c}", 13)), "abc");
}

}  // namespace
