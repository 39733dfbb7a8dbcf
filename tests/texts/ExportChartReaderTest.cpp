// What the export reads of a computed chart: the shown bodies with the text numbers of
// their sign, house and aspects, the title page, and the forecast's transit lists.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDao.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "COrbisDoc.h"
#include "CTransitExtender.h"
#include "ChartKind.h"
#include "ChartTestSupport.h"
#include "ExportChartReader.h"
#include "TransitPasses.h"

namespace {

int NumberAt(const std::string& id, int index) { return std::stoi(id.substr(3 * index, 3)); }

class ExportReading : public testing::Test {
protected:
    static void SetUpTestSuite() { COrbisDoc::LoadOrbTables(nullptr, -1, 0); }
};

TEST_F(ExportReading, RadixBodiesSignsHousesAndAspects)
{
    CChartDocument doc;
    doc.InitLayout(FALSE);
    doc.m_pLayOut->m_bShow[3] = 0;
    kztest::SetPerson(doc, kztest::kAnna);
    kztest::ComputeRadix(doc);  // Venus hidden in the chart: left out of the export

    const ExportChart chart = ExportChartReader::Read(doc);
    EXPECT_EQ(chart.textKind, 0);
    ASSERT_GE(chart.titleLines.size(), 3u);
    EXPECT_EQ(chart.titleLines[0], "Geburts-Horoskopdeutung");
    EXPECT_EQ(chart.titleLines[2], "Anna Weber");
    EXPECT_EQ(chart.titleLines[6], "Frankfurt am Main");

    std::set<int> bodies;
    int aspects = 0;
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    for (const ExportBody& b : chart.bodies) {
        bodies.insert(b.body);
        const int object = CAstroCalc::GetTextObjectId(0, b.body);
        EXPECT_EQ(b.meaning.textId, CDao::MakeTextId(object, 0, 0));
        EXPECT_EQ(b.sign.textId, CDao::MakeTextId(object, 14 + calc.GetSign(b.body), 0));
        EXPECT_NE(b.sign.line.find('\x8a'), std::string::npos);
        ASSERT_EQ(b.houses.size(), 1u) << b.body;
        EXPECT_EQ(NumberAt(b.houses[0].textId, 1), 36 + calc.GetHouseOfPlanet(b.body)) << b.body;
        // The house line is in the symbol font: no plain digit is left in it.
        EXPECT_EQ(b.houses[0].line.find_first_of("0123456789", 1), std::string::npos);
        for (const ExportEntry& a : b.aspects) {
            EXPECT_EQ(NumberAt(a.textId, 0), object);
            const int aspectObject = NumberAt(a.textId, 1);
            EXPECT_TRUE((aspectObject >= 26 && aspectObject <= 35) || aspectObject == 55) << a.textId;
            ++aspects;
        }
    }
    EXPECT_EQ(bodies.size(), 15u);
    EXPECT_EQ(bodies.count(3), 0u);
    int expected = 0;
    for (int k = 0; k < doc.m_nAspectCount; ++k)
        expected += doc.m_pAspect->m_nBodyA[k] != 3;
    EXPECT_EQ(aspects, expected);
    EXPECT_GT(aspects, 0);
}

// A chart moved with the calendar bar two months past the birth (as the bar moves it: the
// chart's moment and the person's moment in use, the birth data kept): its positions are
// those of the moved moment, and the title page names that moment after the birth data.
// Unmoved, the title page names the birth only. Synastrie moves the person as Radix does.
TEST_F(ExportReading, TitlePageNamesTheMomentAMovedChartShows)
{
    const struct {
        UINT kind;
        bool moved;
    } cases[] = {{kChartRadix, true}, {kChartRadix, false}, {kChartSynastrie, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.moved ? " moved" : " at birth"));
        CChartDocument doc;
        doc.ChartKind = c.kind;
        doc.InitLayout(FALSE);
        kztest::SetPerson(doc, kztest::kAnna);
        kztest::SetPartner(doc, kztest::kLucia);
        if (c.moved) {
            doc.m_mrChart.nMonth = 5;
            doc.m_pPerson->m_dtChart = COleDateTime(1975, 5, 14, 7, 30, 0);
        }
        kztest::ComputeRadix(doc);

        const ExportChart chart = ExportChartReader::Read(doc);
        const std::vector<std::string>& lines = chart.titleLines;
        const auto forTheDay = std::find(lines.begin(), lines.end(), "für den");
        ASSERT_FALSE(chart.bodies.empty());
        ASSERT_EQ(chart.bodies[0].body, 0);
        // The Radix's sign texts are those of its own positions.
        const int sunSign = c.kind == kChartRadix ? NumberAt(chart.bodies[0].sign.textId, 1) : 0;
        // The birth data stay the person's: born on 14 March.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "14.03.1975"), lines.end());
        if (c.moved) {
            if (c.kind == kChartRadix) {
                EXPECT_EQ(sunSign, 14 + 1) << "the Sun of 14 May stands in Stier";
            }
            ASSERT_NE(forTheDay, lines.end());
            ASSERT_NE(forTheDay + 1, lines.end());
            EXPECT_EQ(*(forTheDay + 1), "14.05.1975 07:30");
            // Named with the person, before the partner.
            if (c.kind == kChartSynastrie) {
                EXPECT_LT(forTheDay - lines.begin(),
                          std::find(lines.begin(), lines.end(), "Lucía Fernández") - lines.begin());
            }
        } else {
            EXPECT_EQ(sunSign, 14 + 11) << "the Sun of 14 March stands in Fische";  // Radix only
            EXPECT_EQ(forTheDay, lines.end());
        }
    }
}

TEST_F(ExportReading, ForecastListsHouseStaysAndAspectEvents)
{
    CChartDocument doc;
    doc.ChartKind = kChartPrognose;
    doc.InitLayout(FALSE);
    kztest::SetPerson(doc, kztest::kAnna);
    doc.m_dtPeriodStart = COleDateTime(2026, 3, 1, 0, 0, 0);
    doc.m_dtPeriodEnd = COleDateTime(2026, 3, 31, 0, 0, 0);
    doc.m_tsTimeStep = COleDateTimeSpan(1, 0, 0, 0);
    doc.m_nStepCount = 30;
    doc.m_dtTransitMoment = doc.m_dtPeriodStart;

    const ExportChart chart = ExportChartReader::Read(doc);
    EXPECT_EQ(chart.textKind, 6);
    EXPECT_EQ(chart.titleLines.front(), "Transitdeutung");
    // Thirty days from 1 March: "bis" names the last of them, not the moment they end.
    EXPECT_EQ(chart.titleLines.back(), "30.03.2026");
    ASSERT_FALSE(chart.transitHouseLines.empty());
    ASSERT_FALSE(chart.transitAspectLines.empty());
    EXPECT_EQ(chart.transitHouseLines.front().rfind("Transit Sonne im ", 0), 0u)
        << chart.transitHouseLines.front();
    // A stay or aspect that runs on to the period's end is listed with its last day, not
    // with the moment the period ends; the others end within it.
    int runOn = 0;
    for (const auto* lines : {&chart.transitHouseLines, &chart.transitAspectLines})
        for (const std::string& line : *lines) {
            EXPECT_EQ(line.find("31.03.2026"), std::string::npos) << line;
            runOn += line.size() > 14 && line.compare(line.size() - 14, 14, "bis 30.03.2026") == 0;
        }
    EXPECT_GT(runOn, 1) << "the slow bodies hold their houses and aspects to the end";

    // The Moon goes round the whole wheel in a month: its house texts carry date ranges.
    const ExportBody* moon = nullptr;
    for (const ExportBody& b : chart.bodies)
        if (b.body == 1)
            moon = &b;
    ASSERT_NE(moon, nullptr);
    ASSERT_GE(moon->houses.size(), 10u);
    for (const ExportEntry& h : moon->houses) {
        EXPECT_FALSE(h.lineIsGlyphs);
        EXPECT_EQ(h.line.rfind("vom ", 0), 0u) << h.line;
        EXPECT_GE(NumberAt(h.textId, 1), 37);
        EXPECT_LE(NumberAt(h.textId, 1), 48);
    }
    // The Moon comes back to its aspects within the month (a square waxing, a square
    // waning): the list has a line per pass, and each transit's one text a range per pass.
    int moonPasses = 0, ranges = 0, twice = 0;
    for (const TransitPass& pass : TransitPassesOf(doc.m_pTransit->m_records))
        moonPasses += pass.body == 1;
    const auto moonLines = std::count_if(chart.transitAspectLines.begin(), chart.transitAspectLines.end(),
                                         [](const std::string& l) { return l.rfind("Transit Mond in ", 0) == 0; });
    EXPECT_EQ(moonLines, moonPasses);
    std::set<std::string> ids;
    for (const ExportEntry& a : moon->aspects) {
        const auto n = std::count(a.line.begin(), a.line.end(), '\n') + 1;
        ranges += n;
        twice += n > 1;
        EXPECT_TRUE(ids.insert(a.textId).second) << a.textId << " has one text";
    }
    EXPECT_EQ(ranges, moonPasses);
    EXPECT_GT(twice, 0) << "some transit of the Moon comes back";
    for (const ExportBody& b : chart.bodies)
        if (b.body >= 13) {
            EXPECT_TRUE(b.houses.empty() && b.aspects.empty()) << b.body;
        }
}

}  // namespace
