// The pages of the Synastrie, Transit and Sekundär-Direktionen printouts, read from their
// tables and display lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CAstroCalc.h"
#include "CPrintSynastrie.h"
#include "CPrintTransit.h"
#include "ChartPrintouts.h"
#include "ColorTables.h"
#include "HouseSystem.h"
#include "PrintTestSupport.h"
#include "PrintoutTestSupport.h"
#include "StringTable.h"

namespace kztest {
namespace {

// Column 1 of every row of a planets table: the bodies' names, in order.
std::vector<std::string> NamesIn(const CAdvancedGridCtrl& grid)
{
    std::vector<std::string> names;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (!grid.GetCellText(1, row).empty())
            names.push_back(grid.GetCellText(1, row));
    return names;
}

using TwoChartPrintout = PrintoutTest;

TEST_F(TwoChartPrintout, EveryChartKindGetsAPrintoutWithItsOwnCover)
{
    const std::pair<UINT, const char*> cases[] = {
        {kChartSynastrie, "Partnerschaftsdeutung - Synastrie"},
        {kChartTransit, "Tageshoroskopdeutung"},
        {kChartSekDirektion, "Sekundär-Direktionen"},
        {kChartPrognose, "Transitdeutung"},
        {kChartPrognose + 2, "Transitdeutung"},
    };
    for (const auto& [kind, title] : cases) {
        if (kind == kChartSynastrie)
            ComputeSynastrie();
        else
            ComputeTransit(kind == kChartSekDirektion ? kChartSekDirektion : kChartTransit);
        doc.ChartKind = kind;
        std::unique_ptr<CPrint> printout = CreateChartPrintout(kind, &host);
        ASSERT_TRUE(printout) << kind;
        printout->ApplyPageLayout(kA4Area);
        printout->m_pDoc = &chart;
        const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintCoverPage(); });
        ASSERT_FALSE(StringsOf(cover).empty()) << kind;
        EXPECT_EQ(StringsOf(cover)[0], title) << kind;
    }
}

class EveryBodyShown : public PrintoutTest {
protected:
    // Sixteen bodies of each person and, with system V, the Aszendent and Medium Coeli
    // rows besides: more than the usual 15 rows below the planets tables' headers.
    void SetUp() override
    {
        PrintoutTest::SetUp();
        g_strHouseSystem = "V";
        for (int body = 0; body < 16; ++body) {
            doc.m_pLayOut->m_bShow[body] = 1;
            doc.m_pLayOut->m_bShowSecond[body] = 1;
        }
        ComputeSynastrie();
    }
    void TearDown() override
    {
        g_strHouseSystem.assign(1, 'P');
        PrintoutTest::TearDown();
    }
};

TEST_F(EveryBodyShown, ThePlanetsInTheOtherHousesKeepEveryBody)
{
    auto printout = Make<CPrintSynastrie>();
    for (int chart = 0; chart < 2; ++chart) {
        CAdvancedGridCtrl grid;
        printout->FillPlanetsInHouses(grid, chart);
        std::vector<std::string> expected;
        for (int body = 0; body < 16; ++body)
            expected.push_back(LoadKzString(164 + body));
        expected.push_back(LoadKzString(164 + 14));
        expected.push_back(LoadKzString(164 + 15));
        EXPECT_EQ(NamesIn(grid), expected) << "chart " << chart;
    }
}

TEST_F(EveryBodyShown, TheSynastrieDataSheetKeepsEverySectionOnItsPage)
{
    auto printout = Make<CPrintSynastrie>();
    const CPageRecord sheet = Page(*printout, [](CPrint& p) { p.PrintDataSheetPage(); });
    const int bottom = printout->m_rcPage.top - CPrint::kPageRows * printout->m_nUnit;
    ASSERT_TRUE(HasText(sheet, "Weiblich:"));
    for (const PrintedText& t : TextsOf(sheet))
        EXPECT_GT(t.y - MeasurePageText(PageFont{t.face, -printout->m_nUnit, 400}, t.text).cy, bottom) << t.text;
    // Within the page frame.
    const int left = printout->m_rcPage.left;
    EXPECT_TRUE(TextsWithin(sheet, left, left + CPrint::kPageColumns * printout->m_nUnit));
}

TEST_F(TwoChartPrintout, EachPersonsBodiesStandInTheOtherPersonsHouses)
{
    ComputeSynastrie();
    auto printout = Make<CPrintSynastrie>();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    CAdvancedGridCtrl person, partner;
    printout->FillPlanetsInHouses(person, 0);
    printout->FillPlanetsInHouses(partner, 1);
    // Row 3 is the Sonne in both tables.
    EXPECT_EQ(person.GetCellText(6, 3), std::to_string(calc.GetHouse(0)));
    EXPECT_EQ(partner.GetCellText(6, 3), std::to_string(calc.GetHouse2(0)));
    EXPECT_EQ(person.GetCellText(0, 0), "Die Planeten von  " + doc.m_pPerson->m_strName);
    EXPECT_EQ(person.GetCellText(0, 1), "in den Häusern von " + doc.m_pPartner->m_strName);
}

TEST_F(TwoChartPrintout, TheCrossAspectariumPutsTheAspectWherePersonAndPartnerMeet)
{
    ComputeSynastrie();
    // Sonne of the person Quadrat Mars of the partner; Mond of the person, hidden,
    // Trigon Venus of the partner.
    SetAspects({{0, 2, 4}, {1, 3, 3}});
    doc.m_pLayOut->m_bShow[1] = 0;
    auto printout = Make<CPrintSynastrie>();
    CAdvancedGridCtrl grid;
    printout->FillAspectarium(grid);
    EXPECT_EQ(grid.GetCellText(1, 5), LoadKzString(617 + 2));
    EXPECT_EQ(grid.GetCellText(2, 4), "");
    EXPECT_EQ(grid.GetCellText(1, 0), doc.m_pPartner->m_strName);
    EXPECT_EQ(grid.GetCellText(17, 17), doc.m_pPerson->m_strName);
}

TEST_F(TwoChartPrintout, TheTransitAspectariumReadsTheRadixBodyFirstAndTheMovingBodySecond)
{
    ComputeTransit();
    // Radix Venus Quadrat moving Saturn.
    SetAspects({{3, 2, 6}});
    auto printout = Make<CPrintTransit>();
    CAdvancedGridCtrl grid;
    printout->FillTransitAspectarium(grid);
    EXPECT_EQ(grid.GetCellText(3 + 1, 6 + 1), LoadKzString(617 + 2));
    EXPECT_EQ(grid.GetCellText(6 + 1, 3 + 1), "");
    EXPECT_EQ(grid.GetCellText(0, 0), "Transit");
}

TEST_F(TwoChartPrintout, TransitAndDirectionsNameTheirKindOnCoverAndDataSheet)
{
    struct Case {
        UINT kind;
        const char* cover;
        const char* header;
        const char* caption;
        const char* column;
    };
    const Case cases[] = {
        {kChartTransit, "Tageshoroskopdeutung", "Transit-Planeten in Zeichen und Häusern für Anna",
         "Transit Planetenstellungen am 01.05.2024", "Transit"},
        {kChartSekDirektion, "Sekundär-Direktionen", "Sekundär-Direktionen für Anna",
         "Dirigierte Planeten am 01.05.2024,  ", "Dirigierte Planeten"},
    };
    for (const Case& c : cases) {
        ComputeTransit(c.kind);
        auto printout = Make<CPrintTransit>();
        const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintCoverPage(); });
        EXPECT_EQ(StringsOf(cover)[0], c.cover);
        EXPECT_TRUE(HasText(cover, "für den 01.05.2024 12:00")) << c.kind;
        const CPageRecord sheet = Page(*printout, [](CPrint& p) { p.PrintDataSheetPage(); });
        const std::vector<std::string> texts = StringsOf(sheet);
        const std::string name = doc.m_pPerson->m_strName;
        std::string header = c.header;
        header.replace(header.find("Anna"), 4, name);
        EXPECT_TRUE(HasText(sheet, header)) << header;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.rfind(c.caption, 0) == 0; }))
            << c.caption;
        EXPECT_TRUE(HasText(sheet, c.column)) << c.column;
        EXPECT_TRUE(HasText(sheet, "Radix"));
        EXPECT_TRUE(TextsWithin(sheet, kA4Area.left, kA4Area.right));
    }
}

TEST_F(TwoChartPrintout, TheTransitChartPageShowsRadixTablesLeftAndMovingTablesRight)
{
    ComputeTransit();
    auto printout = Make<CPrintTransit>();
    const CPageRecord page = Page(*printout, [](CPrint& p) { p.PrintChartPage(); });
    EXPECT_TRUE(TextsWithin(page, kA4Area.left, kA4Area.right));
    // The moving chart's degree of the Sonne stands right of the page's middle, the
    // radix's left of it.
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const int middle = (kA4Area.left + kA4Area.right) / 2;
    bool radix = false, moving = false;
    for (const PrintedText& t : TextsOf(page)) {
        radix |= t.text == calc.GetPlanetDegreeText(0) && t.x < middle;
        moving |= t.text == calc.GetPlanetDegreeText2(0) && t.x > middle;
    }
    EXPECT_TRUE(radix);
    EXPECT_TRUE(moving);
}

}  // namespace
// Each glyph of a data sheet printed in black and white with the colour it was drawn in.
std::vector<std::pair<std::string, COLORREF>> GlyphInks(const CPageRecord& page)
{
    std::vector<std::pair<std::string, COLORREF>> inks;
    COLORREF colour = 0;
    PageFont font;
    for (const PageCommand& c : page.Commands()) {
        if (c.kind == PageCommand::Kind::TextColor)
            colour = c.colour;
        else if (c.kind == PageCommand::Kind::Font)
            font = c.font;
        else if (c.kind == PageCommand::Kind::Text && font.face == kPageGlyphFace)
            inks.emplace_back(c.text, colour);
    }
    return inks;
}

// In black and white the synastry's data sheet is black throughout; the moving-chart
// printouts print every body glyph (planets table, aspectarium, weightings) grey, and
// keep the colours of the planets table's sign glyphs and of the aspect legend.
TEST_F(TwoChartPrintout, InBlackAndWhiteTheMovingChartsGlyphsAreGreyAndItsLegendKeepsItsColours)
{
    const DWORD blackWhite = PrintOption::kDefault & ~PrintOption::kColour;
    ComputeSynastrie();
    auto synastry = Make<CPrintSynastrie>(blackWhite);
    for (const auto& [glyph, colour] : GlyphInks(Page(*synastry, [](CPrint& p) { p.PrintDataSheetPage(); })))
        EXPECT_EQ(colour, 0u) << glyph;

    for (const UINT kind : {kChartTransit, kChartSekDirektion}) {
        ComputeTransit(kind);
        auto printout = Make<CPrintTransit>(blackWhite);
        const auto inks = GlyphInks(Page(*printout, [](CPrint& p) { p.PrintDataSheetPage(); }));
        std::set<COLORREF> legend, signs;
        int bodies = 0;
        for (const auto& [glyph, colour] : inks) {
            const auto body = std::string(kBodyGlyphs).find(glyph);
            if (glyph.size() == 1 && body != std::string::npos && body < 16) {
                ++bodies;
                EXPECT_EQ(colour, PrintColorOf(g_crPlanetColors[body], blackWhite, 2)) << kind << " body " << body;
            }
            for (int x = 0; x < 11; ++x)
                if (glyph == LoadKzString(617 + x) && colour == g_crAspectColors[x])
                    legend.insert(colour);
            if (glyph.size() == 1 && glyph[0] >= 0x50 && glyph[0] < 0x5C && colour == g_crSignColors[glyph[0] - 0x50])
                signs.insert(colour);
        }
        EXPECT_GT(bodies, 40) << kind;
        std::set<COLORREF> aspectColours(g_crAspectColors, g_crAspectColors + 11);
        EXPECT_EQ(legend, aspectColours) << kind;
        EXPECT_FALSE(signs.empty()) << kind;
    }
}

namespace {

// The covers that name more than the person (both partners, or the moment of the moving
// chart) print their chart's Sun sign as large as the natal cover does, in the room
// between their last line and the page's foot. The fixture's person is born on 14 March
// (Sun in Pisces), the partner on 2 November (Sun in Scorpio).
struct NamesCoverCase {
    const char* name;
    UINT kind;
    const char* glyphs;
};
void PrintTo(const NamesCoverCase& c, std::ostream* out) { *out << c.name; }

class NamesCover : public PrintoutTest, public testing::WithParamInterface<NamesCoverCase> {
protected:
    void Compute(UINT kind)
    {
        if (kind == kChartTransit || kind == kChartSekDirektion)
            ComputeTransit(kind);
        else if (kind == kChartPrognose)
            ComputePrognose(8);
        else
            ComputeKind(kind);
    }
};

TEST_P(NamesCover, PrintsTheSunSignGlyphWholeBelowItsLastLine)
{
    const NamesCoverCase& c = GetParam();
    Compute(c.kind);
    g_dwPrintOptions = PrintOption::kDefault;
    std::unique_ptr<CPrint> printout = CreateChartPrintout(c.kind, &host);
    ASSERT_TRUE(printout);
    printout->ApplyPageLayout(kA4Area);
    printout->m_pDoc = &chart;
    const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintCoverPage(); });

    std::vector<TextBox> lines;
    std::vector<PageCommand> glyphs;
    PageFont font, glyphFont;
    for (const PageCommand& command : cover.Commands()) {
        if (command.kind == PageCommand::Kind::Font)
            font = command.font;
        if (command.kind == PageCommand::Kind::Text && font.face == kPageGlyphFace) {
            glyphs.push_back(command);
            glyphFont = font;
        }
    }
    for (const TextBox& box : TextBoxesOf(cover))
        if (box.face != kPageGlyphFace)
            lines.push_back(box);
    ASSERT_EQ(glyphs.size(), 1u) << "no sign glyph on the cover";
    const PageCommand& glyph = glyphs[0];
    EXPECT_EQ(glyph.text, c.glyphs);
    // As large as on the natal cover: the room below the lines holds it whole.
    const int u = printout->m_nUnit;
    EXPECT_EQ(glyphFont.height, -644) << "600 of 27 units of " << u;
    const PageRect& page = printout->m_rcPage;
    EXPECT_EQ(glyph.x1, (page.left + page.right) / 2);
    // Its letters fill the em around its middle.
    const int em = std::abs(glyphFont.height);
    const int glyphTop = glyph.y1 + em / 2, glyphBottom = glyph.y1 - em / 2;
    ASSERT_FALSE(lines.empty());
    int lowestLine = lines[0].box.bottom;
    for (const TextBox& line : lines)
        lowestLine = std::min(lowestLine, line.box.bottom);
    EXPECT_LT(glyphTop, lowestLine) << "the glyph overprints the cover's lines";
    EXPECT_GE(glyphBottom, page.bottom) << "the glyph leaves the page";
    // The title stands in the middle between the frame's lines, above the glyph.
    const TextBox& title = lines.front();
    EXPECT_NEAR(title.box.left - page.left, page.right - title.box.right, 2) << title.text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, NamesCover,
                         testing::Values(NamesCoverCase{"Kombin", kChartKombin, "["},
                                         NamesCoverCase{"Komposit", kChartKomposit, "["},
                                         NamesCoverCase{"Synastrie", kChartSynastrie, "[ W"},
                                         NamesCoverCase{"Transit", kChartTransit, "["},
                                         NamesCoverCase{"SekDirektion", kChartSekDirektion, "["},
                                         NamesCoverCase{"Prognose", kChartPrognose, "["}),
                         [](const testing::TestParamInfo<NamesCoverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kztest
