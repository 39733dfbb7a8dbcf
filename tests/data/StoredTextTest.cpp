// A text kept as plain text reads back as it was typed, also where it begins like RTF, and
// every value stored before reads as it did: RTF as RTF, plain text as plain text.
#include <string>

#include <gtest/gtest.h>

#include "RtfReader.h"
#include "StoredText.h"

namespace {

constexpr const char* kMark = "\xEF\xBB\xBF";

struct TypedText {
    const char* name;
    std::string typed;
    std::string stored;  // the value a plain save writes
};

void PrintTo(const TypedText& c, std::ostream* os) { *os << c.name; }

class PlainSave : public testing::TestWithParam<TypedText> {};

TEST_P(PlainSave, IsStoredAsPlainTextAndReadBackAsTyped)
{
    const std::string stored = StoredText::FromPlain(GetParam().typed);
    EXPECT_EQ(stored, GetParam().stored);
    EXPECT_FALSE(IsRtfText(stored)) << stored;
    EXPECT_EQ(StoredText::Plain(stored), GetParam().typed);
    EXPECT_EQ(StoredText::Shown(stored), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainSave,
    testing::Values(TypedText{"Words", "Sonne im Widder", "Sonne im Widder"},
                    TypedText{"Nothing", "", ""},
                    // Only what begins as RTF does needs the mark: a brace alone is no RTF.
                    TypedText{"OpeningBrace", "{Anmerkung} Text", "{Anmerkung} Text"},
                    TypedText{"RtfInTheMiddle", "Text {\\rtf1 \\par}", "Text {\\rtf1 \\par}"},
                    TypedText{"BeginsLikeRtf", "{\\rtf1 \\par} Klammertext:", std::string(kMark) + "{\\rtf1 \\par} Klammertext:"},
                    TypedText{"BeginsLikeRtfAlone", "{\\rtf", std::string(kMark) + "{\\rtf"},
                    // A text that begins with the mark keeps it: the mark is taken off once.
                    TypedText{"BeginsWithTheMark", std::string(kMark) + "x", std::string(kMark) + kMark + "x"},
                    TypedText{"Umlauts", "Größe und Wärme", "Größe und Wärme"}),
    [](const testing::TestParamInfo<TypedText>& info) { return std::string(info.param.name); });

struct EarlierValue {
    const char* name;
    std::string stored;
    std::string shown;
};

void PrintTo(const EarlierValue& c, std::ostream* os) { *os << c.name; }

class EarlierValues : public testing::TestWithParam<EarlierValue> {};

TEST_P(EarlierValues, ReadAsTheyWereWritten)
{
    EXPECT_EQ(StoredText::Shown(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EarlierValues,
    testing::Values(
        EarlierValue{"Rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 Sonne im L\\'f6wen\\par}", "Sonne im Löwen"},
        EarlierValue{"RtfWithBraces", "{\\rtf1 \\{\\\\rtf1\\} Klammer\\par}", "{\\rtf1} Klammer"},
        EarlierValue{"PlainUtf8", "Der Mond im Stier", "Der Mond im Stier"},
        EarlierValue{"PlainWindows1252", "Gef\xFChle im M\xE4rz", "Gefühle im März"},
        EarlierValue{"PlainWithLineEnds", "eins\r\nzwei", "eins\r\nzwei"},
        // The symbol font's glyphs read as the symbols the screen shows: its glyph codes,
        // and letters set in it ("p" the Sun, "1" the Moon) where it has a glyph for them.
        EarlierValue{"GlyphCodes", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Glyphwerk;}}Sonne {\\f1\\'70\\'51}\\par}",
                     "Sonne \u2609\u2649"},
        EarlierValue{"LettersInTheSymbolFont",
                     "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset0 Glyphwerk;}}\\f0 Zeichen {\\f1 p1 x\\'e4} Ende\\par}",
                     "Zeichen \u2609\u263D x\u00e4 Ende"}),
    [](const testing::TestParamInfo<EarlierValue>& info) { return std::string(info.param.name); });

}  // namespace
