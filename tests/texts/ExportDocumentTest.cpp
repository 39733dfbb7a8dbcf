// The interpretation export as one RTF document: sections in their order and by the mask,
// every stored character escaped, missing texts left out, failures reported.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CExportOptions.h"
#include "CExportRadixModel.h"
#include "ChartKind.h"
#include "GlyphSymbols.h"
#include "RtfReader.h"
#include "SettingValues.h"
#include "TextsTestSupport.h"

namespace {

using kztexts::MapTextSource;

// Braces balance and the document is one group: a stray "}" or a second header would
// end it early or leave text outside it.
bool IsOneRtfGroup(const std::string& rtf)
{
    // Depth counts the open groups: each unescaped brace moves it by one, and it may come back to
    // zero only on the last character.
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        // A backslash takes the next character with it, so the escaped braces of "\{fett\}" and
        // the second half of "\\" are not counted as structure.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        // The decrement runs for every closing brace, because it stands after the test for "}".
        // For "{a}b" the depth reaches 0 at index 2 while the size is 4, so the text behind the
        // group makes the check fail.
        if (rtf[i] == '}' && --depth == 0 && i + 1 != rtf.size())
            return false;
    }
    // Depth 0 alone would also accept a text without any braces. The header therefore has to stand
    // at index 0, and the search from index 1 must find no second one, as would happen if a stored
    // RTF text were pasted in whole.
    return depth == 0 && rtf.rfind("{\\rtf1", 0) == 0 &&
           rtf.find("{\\rtf1", 1) == std::string::npos;
}

// A small birth chart with fixed text numbers. Each id is three fields of three digits: object,
// sign or house or aspect, second object. Thus 001014000 is body 0 in the first sign (14 + 0) and
// 002040000 is body 1 in house 4 (36 + 4). Only the Sun has an aspect, so section counts can
// differ from each other.
ExportChart TwoBodyRadix()
{
    ExportChart chart;
    chart.textKind = 0;
    chart.titleLines = {"Geburts-Horoskopdeutung", "für", "Erika Muster"};
    // The sign line is in glyph codes. 0xC1 0xC2 are the digits 12, 0xCC the degree sign, 0xCD a
    // minute mark, two of them in a row the second mark, and 'P' the sign Aries, all between the
    // brackets 0x8A and 0x8B.
    ExportBody sun{0, {"001000000", "p"}, {"001014000", "p \x8a\xC1\xC2\xCC\xC3\xCD\xC4\xCD\xCD P\x8b"}, {{"001037000", "p"}},
                   {{"001028002", "p B 1"}}};
    ExportBody moon{1, {"002000000", "1"}, {"002015000", "1"}, {{"002040000", "1"}}, {}};
    chart.bodies = {sun, moon};
    return chart;
}

// Stores one title and one text for each of the nine ids that the chart above leads to, prologue
// 051 and epilogue 052 included. Both carry their id, so a test can tell from the output which
// record was written. The kind selects the table, and a chart finds them only if its textKind is
// the same.
void AddAllTexts(MapTextSource& texts, int kind)
{
    for (const char* id : {"051000000", "001000000", "001014000", "001037000", "001028002", "002000000",
                           "002015000", "002040000", "052000000"})
        texts.Add(kind, id, std::string("Titel ") + id, std::string("Text ") + id);
}

TEST(ExportDocument, RadixSectionsComeInTheirOrder)
{
    MapTextSource texts;
    AddAllTexts(texts, 0);
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportAll, texts);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(IsOneRtfGroup(result.rtf));
    // One prologue, two meanings, two signs, two houses, one aspect and one epilogue make nine.
    // The title page is no record and is not counted.
    EXPECT_EQ(result.recordCount, 9);

    const std::string plain = RtfToPlainText(result.rtf);
    const char* order[] = {"Geburts-Horoskopdeutung", "Erika Muster", "Titel 051000000",
                           "Text 051000000",          "Titel 001000000", "Titel 001014000",
                           "Titel 001037000",         "Titel 001028002", "Titel 002000000",
                           "Titel 002015000",         "Titel 002040000", "Titel 052000000",
                           "Text 052000000"};
    // Each search starts where the previous piece was found, so a piece that stands only earlier
    // in the document counts as missing. The pieces all differ, so none can be matched by its
    // predecessor.
    size_t at = 0;
    for (const char* piece : order) {
        const size_t found = plain.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " missing or out of order in\n" << plain;
        at = found;
    }
}

TEST(ExportDocument, MaskChoosesSectionsAndMissingTextsAreLeftOut)
{
    MapTextSource texts;
    AddAllTexts(texts, 0);
    // Each row names a text that must appear and one that belongs to a section left out. Houses
    // with the epilogue give 2 + 1 records, aspects give only the Sun's one, and the title page
    // alone gives none.
    const struct {
        int mask;
        int records;
        const char* present;
        const char* absent;
    } cases[] = {
        {kExportSigns, 2, "Titel 001014000", "Titel 001000000"},
        {kExportHouses | kExportEpilogue, 3, "Titel 052000000", "Titel 051000000"},
        {kExportAspects, 1, "Titel 001028002", "Erika Muster"},
        {kExportTitlePage, 0, "Erika Muster", "Titel"},
    };
    for (const auto& c : cases) {
        const ExportResult result = CExportOptions::Build(TwoBodyRadix(), c.mask, texts);
        const std::string plain = RtfToPlainText(result.rtf);
        EXPECT_EQ(result.recordCount, c.records) << c.mask;
        EXPECT_NE(plain.find(c.present), std::string::npos) << c.mask;
        EXPECT_EQ(plain.find(c.absent), std::string::npos) << c.mask;
    }

    // The same chart over another kind's table finds nothing, and says nothing either.
    ExportChart solar = TwoBodyRadix();
    // The texts were stored under kind 0, so kind 1 has no match for any id. A text that is not
    // there is no error: the result stays ok and is still a complete RTF document.
    solar.textKind = 1;
    const ExportResult empty = CExportOptions::Build(solar, kExportAll & ~kExportTitlePage, texts);
    EXPECT_TRUE(empty.ok());
    EXPECT_EQ(empty.recordCount, 0);
    EXPECT_TRUE(IsOneRtfGroup(empty.rtf));
}

TEST(ExportDocument, StoredAndListTextsAreEscapedWhole)
{
    MapTextSource texts;
    texts.Add(0, "001000000", "Sonne {fett} \\b", "Erste Zeile ä\nZweite Zeile }{");
    // The previous version's texts are Windows-1252.
    texts.Add(0, "002000000", "Mond im Fr\xfchling", "Gef\xfchle");
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportMeaning, texts);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(IsOneRtfGroup(result.rtf)) << result.rtf;
    // Undoing the C++ escapes, the RTF holds "Sonne \{fett\} \\b". Unescaped, the braces would
    // open a group and "\b" would switch the rest to bold.
    EXPECT_NE(result.rtf.find("Sonne \\{fett\\} \\\\b"), std::string::npos);
    EXPECT_NE(result.rtf.find("Erste Zeile \\'e4\\par"), std::string::npos);
    // Reading the RTF back shows that escaping loses nothing: the braces return as typed, and
    // UTF-8 and Windows-1252 input both come out as UTF-8.
    const std::string plain = RtfToPlainText(result.rtf);
    EXPECT_NE(plain.find("Zweite Zeile }{"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Mond im Frühling"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Gefühle"), std::string::npos) << plain;

    ExportChart forecast;
    forecast.textKind = 6;
    forecast.titleLines = {"Transitdeutung"};
    forecast.transitHouseLines = {"Transit Sonne im 4. Haus vom 01.03.2026 bis 20.03.2026",
                                  "Transit Mond im 5. Haus – März"};
    // The source has no texts of kind 6, so what is found here comes from the chart's own list
    // lines and the fixed heading. Both must have their umlauts escaped too.
    const ExportResult list = CExportOptions::Build(forecast, kExportTitlePage | kExportHouses, texts);
    EXPECT_NE(list.rtf.find("M\\'e4rz"), std::string::npos) << list.rtf;
    EXPECT_NE(list.rtf.find("Die transitierenden Planeten in den Radixh\\'e4usern"), std::string::npos);
}

// An older text whose Windows-1252 bytes happen to form UTF-8 sequences ("\xDF\x93" would
// be U+07D3) is still read as Windows-1252 as a whole.
TEST(ExportDocument, OlderTextsAreWindows1252WhereTheyLookLikeUtf8)
{
    MapTextSource texts;
    // The literals are split after \x84 because a hex escape takes every hex digit that follows,
    // and the "F" of "Fuß" is one. 0x84 cannot begin a UTF-8 character, so the string as a whole
    // is not valid UTF-8, although its last two bytes alone would be.
    texts.Add(0, "001000000", "\x84" "Fu\xDF\x93", "Der \x84" "Fu\xDF\x93 der Sonne");
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportMeaning, texts);
    ASSERT_TRUE(result.ok());
    // The whole output is compared: title, the glyph line 'p' as the Sun symbol, then the text.
    // The Moon adds nothing, not even its glyph line, since it has no stored text.
    EXPECT_EQ(RtfToPlainText(result.rtf), "\u201EFu\u00DF\u201C\n\u2609\nDer \u201EFu\u00DF\u201C der Sonne\n")
        << result.rtf;
}

// The runs of the export that hold the piece, with their style.
std::vector<RtfRun> RunsHolding(const RtfDocument& document, const std::string& piece)
{
    // A piece that is split over two runs is not found, so a result of size 1 also says that the
    // piece lies within a single style.
    std::vector<RtfRun> found;
    for (const RtfRun& run : document.runs)
        if (run.text.find(piece) != std::string::npos)
            found.push_back(run);
    return found;
}

bool HoldsPrivateUse(const std::string& utf8)
{
    // U+E000..U+F8FF is EE 80 80 .. EF A3 BF in UTF-8.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        // Plain char may be signed, and a byte such as 0xEE would then be negative and never equal
        // the constant.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        // The second byte decides for 0xEF: up to 0xA3 it is private use, while 0xA4 begins
        // U+F900. Continuation bytes lie below 0xC0, so neither lead value can be matched in the
        // middle of a character.
        if (lead == 0xEE || (lead == 0xEF && next <= 0xA3))
            return true;
    }
    return false;
}

TEST(ExportDocument, StoredFormattingAndGlyphLinesAreKept)
{
    MapTextSource texts;
    // A title saved as RTF, and a text with a bold and an italic word, a colour, a centred
    // paragraph and a glyph the author set in the symbol font.
    texts.Add(0, "001014000", "{\\rtf1\\ansi Sonne in den Fischen\\par}",
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Glyphwerk;}}{\\colortbl;\\red200\\green0\\blue0;}"
              "\\f0 Ein {\\b fettes} und ein {\\i kursives} Wort,\\par\\qc {\\cf1 rot} {\\f1 p} M\\'e4rz\\par}");
    texts.Add(0, "001000000", "Sonne", "Plain.");
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportMeaning | kExportSigns, texts);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(IsOneRtfGroup(result.rtf)) << result.rtf;
    const RtfDocument document = ReadRtf(result.rtf);

    const auto bold = RunsHolding(document, "fettes");
    // Exactly one run with bold on and italic off shows that the style begins and ends with its
    // own group and does not spill over to the neighbouring words.
    ASSERT_EQ(bold.size(), 1u) << result.rtf;
    EXPECT_TRUE(bold[0].style.bold);
    EXPECT_FALSE(bold[0].style.italic);
    EXPECT_EQ(bold[0].style.faceName, "Arial");
    const auto italic = RunsHolding(document, "kursives");
    ASSERT_EQ(italic.size(), 1u);
    EXPECT_TRUE(italic[0].style.italic);
    EXPECT_FALSE(italic[0].style.bold);
    const auto red = RunsHolding(document, "rot");
    ASSERT_EQ(red.size(), 1u);
    // Colour index 1 is the first entry after the empty automatic one in the stored table. The
    // export has to carry the table's value over, not just the index.
    EXPECT_EQ(red[0].style.colour, RtfColour::Rgb(200, 0, 0));
    EXPECT_EQ(red[0].alignment, RtfAlignment::Centre);

    // The title saved as RTF keeps the factor's position line under it, written as
    // standard symbols and digits: the Sun, its degree and its sign.
    const std::string plain = document.PlainText();
    const size_t title = plain.find("Sonne in den Fischen\n");
    ASSERT_NE(title, std::string::npos) << plain;
    // "Sonne in den Fischen" and its line break are 21 characters, so title + 21 demands that the
    // position line follows directly, with nothing between.
    EXPECT_EQ(plain.find("\u2609 [12\u00b03\u20324\u2033 \u2648]", title), title + 21) << plain;
    EXPECT_NE(plain.find("\u2609 M\u00e4rz"), std::string::npos) << plain;
    EXPECT_FALSE(HoldsPrivateUse(plain)) << plain;
    // Symbols name the glyph font, digits and marks the text face.
    for (const RtfRun& run : RunsHolding(document, "\u2648"))
        EXPECT_EQ(run.style.faceName, kGlyphFaceName);
    // Symbols and digits share one line but not one font, so the export has to split that line
    // into runs. The digits were glyph codes in the chart and must not keep the glyph font once
    // they are ordinary characters.
    for (const RtfRun& run : RunsHolding(document, "12"))
        EXPECT_NE(run.style.faceName, kGlyphFaceName);
    // Written as ordinary text of that face, so no reader takes the symbols for bytes.
    EXPECT_NE(result.rtf.find("\\fcharset0 Glyphwerk;"), std::string::npos) << result.rtf;
    EXPECT_EQ(result.rtf.find("\\fcharset2"), std::string::npos) << result.rtf;
}

TEST(ExportDocument, GlyphCodesAsStandardText)
{
    const struct {
        unsigned char code;
        const char* text;
        bool symbol;
    } cases[] = {
        {'p', "\u2609", true},   {'1', "\u263D", true},  {'?', "\u2297", true},  {'=', "AC", false},
        {0x50, "\u2648", true},  {0x5B, "\u2653", true}, {0x6B, "\u2653", true}, {'C', "\u25B3", true},
        {'J', "Q", false},       {0xC0, "0", false},      {0xC9, "9", false},      {0xCC, "\u00B0", false},
        {0xCE, "\u2033", false}, {0x8A, "[", false},      {0x5E, "H", false},      {0x01, "", false},
    };
    // Signs, bodies and aspects count as symbols, while digits, marks and letter names such as
    // "AC" do not. Two codes may share a text, as 0x5B and 0x6B do, and a code without a meaning
    // gives an empty text.
    for (const auto& c : cases) {
        // The cast makes a failure print the code as a number; streamed as an unsigned char it
        // would appear as a raw character.
        EXPECT_EQ(GlyphCodeText(c.code), c.text) << int(c.code);
        EXPECT_EQ(IsGlyphSymbolCode(c.code), c.symbol) << int(c.code);
    }
}

TEST(ExportDocument, ForecastTitlePageWithoutListsAddsNothingAfterIt)
{
    MapTextSource texts;
    ExportChart forecast;
    forecast.textKind = 6;
    forecast.titleLines = {"Transitdeutung", "für", "Erika Muster"};
    forecast.transitHouseLines = {"Transit Sonne im 4. Haus"};
    forecast.transitAspectLines = {"Transit Sonne in Konjunktion mit Radix Mond"};

    // The chart has both lists filled, but the mask holds neither houses nor aspects, so the lists
    // must stay out together with their headings.
    const ExportResult titleOnly = CExportOptions::Build(forecast, kExportTitlePage, texts);
    ASSERT_TRUE(titleOnly.ok());
    EXPECT_TRUE(IsOneRtfGroup(titleOnly.rtf)) << titleOnly.rtf;
    const std::string plain = RtfToPlainText(titleOnly.rtf);
    EXPECT_EQ(plain.find("Transit Sonne"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Liste der Transit Aspekte"), std::string::npos) << plain;

    // With the lists, and later each body's transit texts headed by their date ranges.
    forecast.bodies.push_back({0, {"001000000", "p"}, {"001014000", "p"},
                               {{"001040000", "vom 01.03.2026 bis 20.03.2026", false}}, {}});
    // The title is deliberately the same as the list line, so the sentence has to appear twice:
    // once in the list and once above the body's own text.
    texts.Add(6, "001040000", "Transit Sonne im 4. Haus", "Zeit für Haus und Familie.");
    const ExportResult both =
        CExportOptions::Build(forecast, kExportTitlePage | kExportHouses | kExportAspects, texts);
    EXPECT_TRUE(IsOneRtfGroup(both.rtf));
    const std::string withLists = RtfToPlainText(both.rtf);
    const size_t list = withLists.find("Transit Sonne im 4. Haus");
    const size_t aspects = withLists.find("Liste der Transit Aspekte");
    // Searching from the aspect heading on skips the list's copy and finds the record. If the
    // heading were absent, the search would start at npos and return npos, which the assertion
    // below catches.
    const size_t record = withLists.find("Transit Sonne im 4. Haus", aspects);
    EXPECT_LT(withLists.find("Erika Muster"), list);
    EXPECT_LT(list, aspects);
    ASSERT_NE(record, std::string::npos) << withLists;
    EXPECT_LT(record, withLists.find("vom 01.03.2026 bis 20.03.2026"));
    EXPECT_LT(withLists.find("vom 01.03.2026 bis 20.03.2026"), withLists.find("Zeit für Haus"));
}

TEST(ExportDocument, UnreadableDatabaseIsReportedNotExported)
{
    MapTextSource texts;
    texts.failing = true;
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportAll, texts);
    // A source that cannot be read is different from one without a matching text: it fails the
    // whole export, leaves no partial RTF behind, and names the database in the message.
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.rtf.empty());
    EXPECT_NE(result.error.find("/daten/kz40ger.adb"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("nichts exportiert"), std::string::npos) << result.error;
}

TEST(ExportDialogModel, MaskRules)
{
    // The mask is a global that the model takes up when it is built, so it has to be set first.
    // 127 has bits 0 to 6 set, one for each section.
    ExportOptions = 127;
    CExportRadixModel model(kChartRadix, "Radix");
    EXPECT_EQ(model.Caption(), "Export: Radix");
    EXPECT_TRUE(model.IsAllChecked());
    model.SetSection(4, false);
    EXPECT_FALSE(model.IsAllChecked());
    // Clearing section 4 takes 16 from 127 and leaves 111. Confirm then writes this mask back to
    // the global.
    EXPECT_EQ(model.Mask(), 127 & ~(1 << 4));
    EXPECT_TRUE(model.Confirm());
    EXPECT_EQ(ExportOptions, 127 & ~(1 << 4));

    model.SetAll(false);
    EXPECT_FALSE(model.CanConfirm());
    EXPECT_FALSE(model.Confirm());
    // Confirm refuses an empty mask and leaves the global at the 111 stored before, so the next
    // dialog still opens with a usable choice.
    EXPECT_EQ(ExportOptions, 127 & ~(1 << 4));  // an empty choice is never stored
    model.SetSection(0, true);
    EXPECT_TRUE(model.CanConfirm());
    model.SetAll(true);
    EXPECT_TRUE(model.IsAllChecked());

    // A stored mask with bits beyond the seven boxes still lets "Alles" tick.
    ExportOptions = 0xFFFF;
    EXPECT_TRUE(CExportRadixModel(kChartRadix, "Radix").IsAllChecked());

    // The caption of one section depends on the chart kind: Synastrie names the axes as well,
    // Transit and SekDirektion only the planets.
    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartSynastrie), "Planeten ASC/MC in den Zeichen");
    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartTransit), "Planeten in den Zeichen");
    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartSekDirektion), "Planeten in den Zeichen");
    // Puts the global back to all sections, so that tests running later in the same process do not
    // inherit 0xFFFF.
    ExportOptions = 127;
}

}  // namespace
