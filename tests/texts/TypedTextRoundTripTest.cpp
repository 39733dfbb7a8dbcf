// What a user wrote comes back from the text database as the screen showed it, saved as
// "Text" or as "RTF": words that begin like RTF stay words, and letters set in the symbol
// font stay the symbols the font showed. Each road out is read where it lands: the record
// in the text database, the chart's export through an independent RTF reader (unrtf), and
// the HTML page.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CExportOptions.h"
#include "CHTMLPrepare.h"
#include "GlyphSymbols.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "StoredText.h"
#include "TextDatabaseSource.h"
#include "TextRecordStore.h"
#include "TextsTestSupport.h"
#include "data/RtfTestSupport.h"

namespace {

constexpr const char* kChironId = "013000000";
constexpr int kChiron = 10;

struct TypedText {
    const char* name;
    RtfDocument written;  // the text as the user wrote and formatted it
    bool plain;           // saved as "Text", else as "RTF"
    std::string shown;    // what the screen showed
};

void PrintTo(const TypedText& c, std::ostream* os) { *os << c.name; }

RtfDocument Words(const std::string& text)
{
    RtfDocument document;
    document.Append(text, RtfCharStyle{}, RtfAlignment::Left);
    return document;
}

// "p123" set in the symbol font between words: the Sun, Moon, Mercury and Venus.
RtfDocument SymbolsBetweenWords()
{
    RtfCharStyle glyphs;
    glyphs.faceName = kGlyphFaceName;
    RtfDocument document;
    document.Append("Zeichen ", RtfCharStyle{}, RtfAlignment::Left);
    document.Append("p123", glyphs, RtfAlignment::Left);
    document.Append("gesetzt.", RtfCharStyle{}, RtfAlignment::Left);
    return document;
}

const std::string kTypedLikeRtf = "{\\rtf1 \\par} Klammertext: Chiron heilt.";
const std::string kSymbols = "Zeichen \u2609\u263D\u263F\u2640gesetzt.";

class TypedTextRoundTrip : public kztexts::TextDatabaseTest, public testing::WithParamInterface<TypedText> {
protected:
    void SetUp() override
    {
        TextDatabaseTest::SetUp();
        // The body as the text window saves it: plain text as the screen showed it, or RTF.
        const RtfDocument& written = GetParam().written;
        m_saved = GetParam().plain ? StoredText::FromPlain(ShownText(written)) : WriteStoredRtf(written);
        const TextSaveResult result = TextRecordStore::Save(m_path, {0, kChironId, "Chiron", m_saved, false});
        ASSERT_TRUE(result.ok()) << result.error;
    }

    std::string m_saved;
};

TEST_P(TypedTextRoundTrip, TheRecordHoldsWhatWasWritten)
{
    TextDatabaseSource texts(m_path);
    const std::optional<TextRecord> stored = texts.Find(0, kChironId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, m_saved);
    EXPECT_EQ(IsRtfText(stored->text), !GetParam().plain) << stored->text;
    // The text window shows it as it was written: formatted from RTF, or the words.
    if (GetParam().plain)
        EXPECT_EQ(StoredText::Plain(stored->text), GetParam().shown);
    else
        EXPECT_EQ(ReadStoredRtf(stored->text), GetParam().written);
    EXPECT_EQ(StoredText::Shown(stored->text), GetParam().shown);
}

TEST_P(TypedTextRoundTrip, TheChartsExportHoldsItForOtherPrograms)
{
    ExportChart chart;
    chart.bodies = {ExportBody{kChiron, {kChironId, ":"}, {}, {}, {}}};
    TextDatabaseSource texts(m_path);
    const ExportResult result = CExportOptions::Build(chart, kExportMeaning, texts);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.recordCount, 1);
    // The title, Chiron's glyph line, the text.
    EXPECT_EQ(kztest::UnrtfCharacters(result.rtf), "Chiron\n\u26B7\n" + GetParam().shown) << result.rtf;
}

TEST_P(TypedTextRoundTrip, TheHtmlPageShowsIt)
{
    TextDatabaseSource texts(m_path);
    CHTMLPrepare pages(texts, PathOf("html"));
    const HtmlPageResult page = pages.WritePlanetPage(0, 13);
    ASSERT_TRUE(page.ok()) << page.error;
    std::ifstream in(page.path, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(html.find("<B>Chiron</B>"), std::string::npos) << html;
    EXPECT_NE(html.find(CHTMLPrepare::EscapeHtml(GetParam().shown) + "</FONT>"), std::string::npos) << html;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextRoundTrip,
    testing::Values(TypedText{"TypedLikeRtfSavedAsText", Words(kTypedLikeRtf), true, kTypedLikeRtf},
                    TypedText{"TypedLikeRtfSavedAsRtf", Words(kTypedLikeRtf), false, kTypedLikeRtf},
                    TypedText{"SymbolsSavedAsText", SymbolsBetweenWords(), true, kSymbols},
                    TypedText{"SymbolsSavedAsRtf", SymbolsBetweenWords(), false, kSymbols}),
    [](const testing::TestParamInfo<TypedText>& info) { return std::string(info.param.name); });

}  // namespace
