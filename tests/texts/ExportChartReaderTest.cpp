// What the export reads of a computed chart: the shown bodies with the text numbers of
// their sign, house and aspects, the title page, and the forecast's transit lists.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDao.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "ChartKind.h"
#include "ChartTestSupport.h"
#include "ExportChartReader.h"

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
    for (const ExportBody& b : chart.bodies)
        if (b.body >= 13) {
            EXPECT_TRUE(b.houses.empty() && b.aspects.empty()) << b.body;
        }
}

}  // namespace
