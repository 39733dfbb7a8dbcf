// A stored text comes back as it was stored, character for character and paragraph for
// paragraph, on every road it travels: read and written again as RTF, shown in the text
// view, saved and shown again (twice, as RTF and as plain text, which keeps what the
// screen showed: a symbol set in the symbol font as that symbol), put into the chart's
// export, and written from the text view into an RTF file for other programs, which an
// independent reader (unrtf) reads as the view showed it.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CExportOptions.h"
#include "CRichConnect.h"
#include "CRichView.h"
#include "RichViewWindow.h"
#include "MessageCapture.h"
#include "RichTextRuns.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "StoredText.h"
#include "TextEncoding.h"
#include "WxTestLoop.h"
#include "../TextsTestSupport.h"
#include "data/RtfTestSupport.h"

namespace {

constexpr const char* kSunId = "001000000";

struct StoredCase {
    const char* name;
    std::string title;     // as the database holds it
    std::string text;
    std::string shown;     // the text part as the view holds it (glyph codes at U+F000 + code)
    std::string exported;  // the text part as the screen shows it and other programs read it
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

const std::string kFonts = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                           "{\\f1\\fnil\\fcharset2 Glyphwerk;}{\\f2\\fnil\\fcharset0 Glyphwerk;}}";

const StoredCase kTexts[] = {
    // Letters set in the symbol font show as its glyphs (opposition, square), as its
    // glyph codes do.
    {"NoBreakSpaces", "{\\rtf1 Sonne\\~im\\~Widder\\par}",
     kFonts + "\\f0 Ein\\~Wort, {\\f2 A\\'a0B}, {\\f1\\'41\\u160?\\'42}\\par}",
     "Ein\u00A0Wort, A\u00A0B, \uF041\u00A0\uF042", "Ein\u00A0Wort, \u260D\u00A0\u25A1, \u260D\u00A0\u25A1"},
    {"TypographicQuotes", "\x84Zitat\x93",
     kFonts + "\\f0 \\'84Herz\\'93 \\'91klein\\'92 {\\f2\\'84\\'93} {\\f1\\'40\\u8222?\\u8220?}\\par}",
     "\u201EHerz\u201C \u2018klein\u2019 \u201E\u201C \uF040\u201E\u201C",
     "\u201EHerz\u201C \u2018klein\u2019 \u201E\u201C \u260C\u201E\u201C"},
    {"UmlautsInSymbolRuns", "{\\rtf1 M\\'e4rz\\par}",
     kFonts + "\\f0 Vor {\\f2 \\'e4\\'f6\\'fc\\'df\\'c4} {\\f1\\'70\\u228?\\u246?\\'31}\\par}",
     "Vor äöüßÄ \uF070äö\uF031", "Vor äöüßÄ \u2609äö\u263D"},
    {"TrailingEmptyParagraphs", "{\\rtf1 Ende\\par}", "{\\rtf1 abc\\par\\par\\par}", "abc\n\n",
     "abc\n\n"},
    {"PlainTrailingLineEnds", "Titel", "Zeile\r\n\r\nnach\r\n\r\n", "Zeile\n\nnach\n\n", "Zeile\n\nnach\n\n"},
    // Empty lines the user put between the title and the text, beyond the one the view
    // shows there.
    {"LeadingEmptyParagraphs", "Titel", "{\\rtf1 \\par\\par Nach zwei Leerzeilen\\par}", "\n\nNach zwei Leerzeilen",
     "\n\nNach zwei Leerzeilen"},
    {"PlainLeadingEmptyLine", "Titel", "\r\nNach einer Leerzeile", "\nNach einer Leerzeile", "\nNach einer Leerzeile"},
    {"CentredBoldLine", "{\\rtf1\\pard\\qc Mitte\\par}", "{\\rtf1\\pard\\qc\\b Fett und mittig\\b0\\par}",
     "Fett und mittig", "Fett und mittig"},
    // The Sun, Moon, Mercury and Venus typed as "p123" and set in the symbol font, between
    // words and a digit the font has no glyph for.
    {"LettersSetInTheSymbolFont", "Venus", kFonts + "\\f0 Zeichen {\\f2 p123} und {\\f2 0} Grad\\par}",
     "Zeichen p123 und 0 Grad", "Zeichen \u2609\u263D\u263F\u2640 und 0 Grad"},
    // Words typed at the start of a text that begin like RTF, kept as words in either form.
    {"TypedLikeRtfStoredAsRtf", "Chiron", "{\\rtf1 \\{\\\\rtf1 \\\\par\\} Klammertext: Chiron heilt.\\par}",
     "{\\rtf1 \\par} Klammertext: Chiron heilt.", "{\\rtf1 \\par} Klammertext: Chiron heilt."},
    {"TypedLikeRtfStoredAsText", "{Chiron}", "\xEF\xBB\xBF{\\rtf1 \\par} Klammertext:\r\nChiron heilt.",
     "{\\rtf1 \\par} Klammertext:\nChiron heilt.", "{\\rtf1 \\par} Klammertext:\nChiron heilt."},
    {"Alignments", "{\\rtf1\\pard\\qr Rechts\\par}",
     "{\\rtf1\\pard\\qc\\b Fett\\b0\\par\\pard links\\par\\pard\\qr\\i rechts\\par}", "Fett\nlinks\nrechts",
     "Fett\nlinks\nrechts"},
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Title(const StoredCase& c)
{
    return IsRtfText(c.title) ? ReadStoredRtf(c.title).Text() : StoredText::Plain(c.title);
}

std::string Shown(const StoredCase& c) { return Title(c) + "\n\n" + c.shown; }

// What the screen shows, as a plain save keeps it.
std::string ShownAsSymbols(const StoredCase& c) { return Title(c) + "\n\n" + c.exported; }

class StoredTextRoundTrip : public testing::TestWithParam<StoredCase> {
protected:
    static void SetUpTestSuite() { s_view = kztest::OpenRichViewWindow(); }
    static void TearDownTestSuite() { s_view->GetParent()->Destroy(); }

    void SetUp() override { m_texts.Add(0, kSunId, GetParam().title, GetParam().text); }

    CRichView& View() { return *s_view; }
    void Load() { View().LoadText(m_texts, 0, kSunId); }
    std::string Value() { return View().GetValue().utf8_string(); }

    static CRichView* s_view;
    kztexts::MapTextSource m_texts;
};

CRichView* StoredTextRoundTrip::s_view = nullptr;

TEST_P(StoredTextRoundTrip, ReadWrittenAndReadAgainAsRtf)
{
    if (!IsRtfText(GetParam().text))
        GTEST_SKIP() << "stored as plain text";
    const RtfDocument read = ReadStoredRtf(GetParam().text);
    EXPECT_EQ(read.Text(), GetParam().shown);
    const std::string written = WriteStoredRtf(read);
    EXPECT_EQ(ReadStoredRtf(written), read) << written;
    EXPECT_EQ(ReadRtf(WriteRtf(ReadRtf(GetParam().text))), ReadRtf(GetParam().text));
}

TEST_P(StoredTextRoundTrip, SavedAndShownAgainInTheTextView)
{
    Load();
    ASSERT_EQ(Value(), Shown(GetParam()));
    const RtfDocument shown = RichTextRuns::Read(View());
    // Each paragraph shows in the alignment and weight it was stored in.
    for (const std::string& value : {GetParam().title, GetParam().text}) {
        if (!IsRtfText(value))
            continue;
        for (const RtfRun& stored : ReadStoredRtf(value).runs) {
            const std::string words = stored.text.substr(0, stored.text.find('\n'));
            if (words.empty())
                continue;
            const auto run = std::find_if(shown.runs.begin(), shown.runs.end(),
                                          [&](const RtfRun& r) { return r.text.find(words) != std::string::npos; });
            ASSERT_NE(run, shown.runs.end()) << words;
            EXPECT_EQ(static_cast<int>(run->alignment), static_cast<int>(stored.alignment)) << words;
            EXPECT_EQ(run->style.bold, stored.style.bold) << words;
        }
    }
    for (const bool plain : {false, true}) {
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(std::string(plain ? "plain" : "RTF") + ", save " + std::to_string(round));
            const TextSaveRequest saved = View().MakeSaveRequest(plain);
            EXPECT_EQ(IsRtfText(saved.text), !plain);
            m_texts.Add(0, kSunId, saved.title, saved.text);
            Load();
            EXPECT_EQ(Value(), plain ? ShownAsSymbols(GetParam()) : Shown(GetParam()));
            if (!plain) {
                EXPECT_EQ(RichTextRuns::Read(View()), shown) << saved.text;
            }
        }
        // The plain rounds start from the formatted text again.
        m_texts.Add(0, kSunId, GetParam().title, GetParam().text);
        Load();
    }
}

TEST_P(StoredTextRoundTrip, ExportedForOtherPrograms)
{
    // The chart's export: the title, the Sun's glyph line, the text as the view shows it.
    ExportChart chart;
    chart.bodies = {ExportBody{0, {kSunId, "p"}, {}, {}, {}}};
    const ExportResult result = CExportOptions::Build(chart, kExportMeaning, m_texts);
    ASSERT_TRUE(result.ok()) << result.error;
    const std::string title = Shown(GetParam()).substr(0, Shown(GetParam()).find("\n\n"));
    EXPECT_EQ(ReadStoredRtf(result.rtf).Text(), title + "\n\u2609\n" + GetParam().exported + "\n") << result.rtf;

    // The text view's RTF file: standard symbols, no bytes that only the program's font
    // can show.
    Load();
    const std::string path = kztest::MakeTempDir("roundtrip") + "/Deutung.rtf";
    ASSERT_EQ(CRichConnect::ExportFile(View(), kRichFormatRtf, wxString::FromUTF8(path)), 0);
    const std::string file = FileText(path);
    EXPECT_EQ(file.find("\\fcharset2"), std::string::npos) << file;
    EXPECT_EQ(ReadStoredRtf(file).Text(), title + "\n\n" + GetParam().exported) << file;
    // An independent reader sees the same characters, symbols and braces included (it
    // drops the empty lines at the end).
    const auto words = [](std::string text) {
        while (text.ends_with('\n'))
            text.pop_back();
        return text;
    };
    EXPECT_EQ(kztest::UnrtfCharacters(file), words(title + "\n\n" + GetParam().exported)) << file;
    EXPECT_EQ(kztest::UnrtfCharacters(result.rtf), words(title + "\n\u2609\n" + GetParam().exported)) << result.rtf;

    // The text file: the same characters, in Windows lines.
    const std::string txt = kztest::MakeTempDir("roundtrip") + "/Deutung.txt";
    ASSERT_EQ(CRichConnect::ExportFile(View(), kRichFormatText, wxString::FromUTF8(txt)), 0);
    std::string lines;
    for (const char c : title + "\n\n" + GetParam().exported)
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(FileText(txt), lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredTextRoundTrip, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

}  // namespace
