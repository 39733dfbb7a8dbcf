// The interpretation export as one RTF document: sections in their order and by the mask,
// every stored character escaped, missing texts left out, failures reported.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "CExportOptions.h"
#include "CExportRadixModel.h"
#include "ChartKind.h"
#include "RtfPlainText.h"
#include "SettingValues.h"
#include "TextsTestSupport.h"

namespace {

using kztexts::MapTextSource;

// Braces balance and the document is one group: a stray "}" or a second header would
// end it early or leave text outside it.
bool IsOneRtfGroup(const std::string& rtf)
{
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}' && --depth == 0 && i + 1 != rtf.size())
            return false;
    }
    return depth == 0 && rtf.rfind("{\\rtf1", 0) == 0 &&
           rtf.find("{\\rtf1", 1) == std::string::npos;
}

ExportChart TwoBodyRadix()
{
    ExportChart chart;
    chart.textKind = 0;
    chart.titleLines = {"Geburts-Horoskopdeutung", "für", "Erika Muster"};
    ExportBody sun{0, {"001000000", "p"}, {"001014000", "p \x8a\xC1\xC2 P\x8b"}, {{"001037000", "p"}},
                   {{"001028002", "p B 1"}}};
    ExportBody moon{1, {"002000000", "1"}, {"002015000", "1"}, {{"002040000", "1"}}, {}};
    chart.bodies = {sun, moon};
    return chart;
}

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
    EXPECT_EQ(result.recordCount, 9);

    const std::string plain = RtfToPlainText(result.rtf);
    const char* order[] = {"Geburts-Horoskopdeutung", "Erika Muster", "Titel 051000000",
                           "Text 051000000",          "Titel 001000000", "Titel 001014000",
                           "Titel 001037000",         "Titel 001028002", "Titel 002000000",
                           "Titel 002015000",         "Titel 002040000", "Titel 052000000",
                           "Text 052000000"};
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
    texts.Add(0, "001014000", "{\\rtf1\\ansi Sonne im St\\'fcrmer\\par}", "Der Text.");
    const ExportResult result = CExportOptions::Build(TwoBodyRadix(), kExportMeaning | kExportSigns, texts);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(IsOneRtfGroup(result.rtf)) << result.rtf;
    EXPECT_NE(result.rtf.find("Sonne \\{fett\\} \\\\b"), std::string::npos);
    EXPECT_NE(result.rtf.find("Erste Zeile \\'e4\\par"), std::string::npos);
    const std::string plain = RtfToPlainText(result.rtf);
    EXPECT_NE(plain.find("Zweite Zeile }{"), std::string::npos) << plain;
    // A title stored as RTF comes in as its text, and stands without the glyph line.
    EXPECT_NE(plain.find("Sonne im Stürmer"), std::string::npos) << plain;
    EXPECT_EQ(result.rtf.find("\\'8a\\'c1\\'c2"), std::string::npos);

    // Symbol-font bytes are written byte by byte, never read as UTF-8.
    EXPECT_EQ(CExportOptions::EscapeGlyphs("p \x8a\xC5\x8B{"), "p \\'8a\\'c5\\'8b\\{");

    ExportChart forecast;
    forecast.textKind = 6;
    forecast.titleLines = {"Transitdeutung"};
    forecast.transitHouseLines = {"Transit Sonne im 4. Haus vom 01.03.2026 bis 20.03.2026",
                                  "Transit Mond im 5. Haus – März"};
    const ExportResult list = CExportOptions::Build(forecast, kExportTitlePage | kExportHouses, texts);
    EXPECT_NE(list.rtf.find("M\\'e4rz"), std::string::npos) << list.rtf;
    EXPECT_NE(list.rtf.find("Die transitierenden Planeten in den Radixh\\'e4usern"), std::string::npos);
}

TEST(ExportDocument, ForecastTitlePageWithoutListsAddsNothingAfterIt)
{
    MapTextSource texts;
    ExportChart forecast;
    forecast.textKind = 6;
    forecast.titleLines = {"Transitdeutung", "für", "Erika Muster"};
    forecast.transitHouseLines = {"Transit Sonne im 4. Haus"};
    forecast.transitAspectLines = {"Transit Sonne in Konjunktion mit Radix Mond"};

    const ExportResult titleOnly = CExportOptions::Build(forecast, kExportTitlePage, texts);
    ASSERT_TRUE(titleOnly.ok());
    EXPECT_TRUE(IsOneRtfGroup(titleOnly.rtf)) << titleOnly.rtf;
    const std::string plain = RtfToPlainText(titleOnly.rtf);
    EXPECT_EQ(plain.find("Transit Sonne"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Liste der Transit Aspekte"), std::string::npos) << plain;

    // With the lists, and later each body's transit texts headed by their date ranges.
    forecast.bodies.push_back({0, {"001000000", "p"}, {"001014000", "p"},
                               {{"001040000", "vom 01.03.2026 bis 20.03.2026", false}}, {}});
    texts.Add(6, "001040000", "Transit Sonne im 4. Haus", "Zeit für Haus und Familie.");
    const ExportResult both =
        CExportOptions::Build(forecast, kExportTitlePage | kExportHouses | kExportAspects, texts);
    EXPECT_TRUE(IsOneRtfGroup(both.rtf));
    const std::string withLists = RtfToPlainText(both.rtf);
    const size_t list = withLists.find("Transit Sonne im 4. Haus");
    const size_t aspects = withLists.find("Liste der Transit Aspekte");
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
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.rtf.empty());
    EXPECT_NE(result.error.find("/daten/kz40ger.adb"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("nichts exportiert"), std::string::npos) << result.error;
}

TEST(ExportDialogModel, MaskRules)
{
    ExportOptions = 127;
    CExportRadixModel model(kChartRadix, "Radix");
    EXPECT_EQ(model.Caption(), "Export: Radix");
    EXPECT_TRUE(model.IsAllChecked());
    model.SetSection(4, false);
    EXPECT_FALSE(model.IsAllChecked());
    EXPECT_EQ(model.Mask(), 127 & ~(1 << 4));
    EXPECT_TRUE(model.Confirm());
    EXPECT_EQ(ExportOptions, 127 & ~(1 << 4));

    model.SetAll(false);
    EXPECT_FALSE(model.CanConfirm());
    EXPECT_FALSE(model.Confirm());
    EXPECT_EQ(ExportOptions, 127 & ~(1 << 4));  // an empty choice is never stored
    model.SetSection(0, true);
    EXPECT_TRUE(model.CanConfirm());
    model.SetAll(true);
    EXPECT_TRUE(model.IsAllChecked());

    // A stored mask with bits beyond the seven boxes still lets "Alles" tick.
    ExportOptions = 0xFFFF;
    EXPECT_TRUE(CExportRadixModel(kChartRadix, "Radix").IsAllChecked());

    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartSynastrie), "Planeten ASC/MC in den Zeichen");
    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartTransit), "Planeten in den Zeichen");
    EXPECT_EQ(CExportRadixModel::SectionCaption(3, kChartSekDirektion), "Planeten in den Zeichen");
    ExportOptions = 127;
}

}  // namespace
