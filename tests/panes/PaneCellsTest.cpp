// The aspectarium page's cells and the chart data page's rows and hot spots.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "AspectGridCells.h"
#include "CAstroCalc.h"
#include "CDao.h"
#include "ChartDataRows.h"
#include "ChartHighlight.h"
#include "ChartViewState.h"
#include "CKosmos.h"
#include "COleDateTime.h"
#include "CPerson.h"
#include "CRadix.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "PaneTestSupport.h"
#include "SwetestReference.h"

namespace {

using kztest::ChartSetup;

class PaneCells : public testing::Test, public ChartSetup {
protected:
    void SetUp() override { InitChart(); }
    std::string Key(const AspectGridCells& cells, int entry)
    {
        const auto k = cells.TextKey(entry);
        return CDao::MakeTextId(k[0], k[1], k[2]);
    }
};

TEST_F(PaneCells, TriangleCellsOfOneChart)
{
    SetAspects({{1, 0, 0}, {2, 2, 5}, {5, 3, 2}});
    doc.m_pLayOut->m_bShow[kShowAspectBase + 2] = 0;  // Quadrat off
    const AspectGridCells cells(doc, 20, 30);
    // Mond-Sonne stands in column 0, row 1: x 20..40, y 20..40.
    EXPECT_EQ(cells.CellAt(25, 30), (AspectGridCell{0, 1}));
    EXPECT_EQ(cells.EntryAt({0, 1}, true), 0);
    EXPECT_EQ(Key(cells, 0), "001026002");  // Sonne's number first
    // On a line, above the diagonal, left of the grid: no cell.
    EXPECT_FALSE(cells.CellAt(40, 30));
    EXPECT_FALSE(cells.CellAt(65, 30));
    EXPECT_FALSE(cells.CellAt(5, 30));
    // The hidden Quadrat is passed over for a click but found for the tip.
    EXPECT_EQ(cells.EntryAt({2, 5}, true), 2);
    EXPECT_EQ(cells.EntryAt({2, 5}, false), 1);
    EXPECT_EQ(cells.CellRect({2, 5}), (KzRect{60, 100, 80, 120}));
    EXPECT_EQ(Key(cells, -1), "051000000");
}

TEST_F(PaneCells, TransitCellsAndTipsNameTheMovingBodyFirst)
{
    ComputeTransit();
    // Natal Sonne (first) square moving Mars (second).
    SetAspects({{0, 2, 4}});
    const AspectGridCells cells(doc, 20, 30);
    // Column = natal Sonne, row = moving Mars: x 30 + 20..40, y 100..120.
    const auto cell = cells.CellAt(30 + 25, 105);
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, (AspectGridCell{0, 4}));
    EXPECT_EQ(cells.EntryAt(*cell, true), 0);
    EXPECT_EQ(Key(cells, 0), "005028001");
    EXPECT_EQ(cells.TipText(0, true), "Mars Quadrat Sonne");
    EXPECT_EQ(cells.TipText(0, false), "Quadrat  Mars - Sonne");
    // Only 13 moving rows.
    EXPECT_FALSE(cells.CellAt(30 + 25, 14 * 20 + 5));
}

TEST_F(PaneCells, ChoosingAFactorWritesTheHighlight)
{
    SetAspects({{0, 2, 4}, {1, 0, 0}});
    ChartViewState view;
    view.m_nSelectedAspect = 0;
    SetChartHighlight(doc, view, 3);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 3);
    EXPECT_EQ(doc.m_nSelectedBodyA, -1);
    SetChartHighlight(doc, view, MakeFactorCode(FactorKindAspect, 1, 0, 0));
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    EXPECT_EQ(doc.m_nSelectedBodyA, 1);
    EXPECT_EQ(doc.m_nSelectedAspectKind, 0);
    EXPECT_EQ(doc.m_nSelectedBodyB, 0);
    EXPECT_EQ(doc.m_nDesignerAspect, 0);
    EXPECT_EQ(view.m_nSelectedAspect, 1);
    SetChartHighlight(doc, view, MakeFactorCode(FactorKindSign, 1, 3, 0));
    EXPECT_EQ(view.m_nSelectedAspect, -1);
    EXPECT_EQ(doc.m_nSelectedBodyA, -1);
}

TEST_F(PaneCells, ChartDataRowsByKind)
{
    doc.m_pLayOut->m_bShow[2] = 0;  // Merkur hidden
    const ChartDataRows person(doc, false);
    const std::vector<int> rows = person.Rows();
    // Header, 13 bodies, separator, axes header, two axes, separator, houses header, 12.
    ASSERT_EQ(rows.size(), 1u + 13 + 1 + 1 + 2 + 1 + 1 + 12);
    EXPECT_EQ(rows[0], kRowBodiesHeader);
    // With Merkur hidden, Venus stands in the fourth row, not the fifth.
    EXPECT_EQ(ChartDataRows::RowOfBody(rows, 3), 3);
    EXPECT_EQ(rows[3], kRowBody + 3);
    EXPECT_EQ(ChartDataRows::RowOfBody(rows, 2), 0);
    EXPECT_EQ(ChartDataRows::RowOfBody(rows, -1), 0);
    EXPECT_EQ(rows.back(), kRowHouse + 11);
    EXPECT_TRUE(person.Cells(kRowBody + 2).empty());  // a hidden body draws nothing
    EXPECT_TRUE(person.Cells(kRowSeparator).empty());
    EXPECT_EQ(person.Cells(kRowHousesHeader).at(0).text, "Die Häuser");
    // Every body but the axes has its house column "... H. n".
    const auto sun = person.Cells(kRowBody + 0);
    ASSERT_EQ(sun.size(), 4u);
    EXPECT_NE(sun[3].text.find("H. " + std::to_string(person.HouseOfRow(0))), std::string::npos);
    EXPECT_EQ(person.Cells(kRowBody + 14).size(), 3u);

    ComputeTransit();
    const std::vector<int> transit = ChartDataRows(doc, false).Rows();
    // Transit: the moving bodies only, no axes, no houses.
    for (int item : transit) {
        EXPECT_NE(item, kRowAxesHeader);
        EXPECT_NE(item & 0xF000, kRowHouse);
        if ((item & 0xF000) == kRowBody) {
            EXPECT_LT(item & 0xFFF, 13);
        }
    }
}

// The glyphs' hot spots lie where the glyphs stand; the house's spans the house column
// (distance and "H. n") as the row's font draws it: a wider font reaches further right.
TEST_F(PaneCells, HotSpotsOfABodyRow)
{
    const ChartDataRows rows(doc, false);
    const std::string houseText = rows.Cells(kRowBody + 4).at(3).text;
    for (const int perByte : {4, 9}) {
        SCOPED_TRACE(perByte);
        const auto spots = rows.HotSpotsOf(4, [perByte](const std::string& t) { return perByte * static_cast<int>(t.size()); });
        const int end = 150 + perByte * static_cast<int>(houseText.size());
        EXPECT_EQ(spots.houseFrom, 150);
        EXPECT_EQ(spots.houseTo, end);
        const struct { int x; bool hit; RowSpot spot; } cases[] = {
            {1, true, RowSpot::Body},    {19, true, RowSpot::Body},   {20, false, RowSpot::Body},
            {111, true, RowSpot::Sign},  {130, false, RowSpot::Body}, {151, true, RowSpot::House},
            {end - 1, true, RowSpot::House}, {150, false, RowSpot::Body}, {end, false, RowSpot::Body},
            {0, false, RowSpot::Body}};
        for (const auto& c : cases) {
            RowSpot spot = RowSpot::Body;
            EXPECT_EQ(ChartDataRows::HotSpotAt(c.x, spots, spot), c.hit) << c.x;
            if (c.hit) {
                EXPECT_EQ(spot, c.spot) << c.x;
            }
        }
    }
    // The axes have no house column: no house hot spot.
    const auto axis = rows.HotSpotsOf(14, [](const std::string& t) { return 7 * static_cast<int>(t.size()); });
    RowSpot spot = RowSpot::Body;
    for (int x = 130; x < 400; ++x)
        EXPECT_FALSE(ChartDataRows::HotSpotAt(x, axis, spot)) << x;
}

// The chart data page's house column of a Lunar return: each body's distance past the
// cusp of the house the row names, as swetest works it out for the return's moment and
// place. The houses are those the chart was drawn with, also after the year's returns
// were searched again for the list.
TEST_F(PaneCells, LunarRowsMeasureFromTheReturnsOwnCusps)
{
    if (!kztest::SwetestAvailable())
        GTEST_SKIP() << "swetest is not installed";
    doc.m_pPerson->UpdateDateFields();
    doc.m_pRadix->CalcLunarYear(1, 2024);
    const MomentRecord found = doc.m_pKosmos->m_mrLunarReturns[3];
    ASSERT_GT(found.nDay, 0);
    doc.ChartKind = kChartLunar;
    doc.m_pRadix->CalcLunar(found.nMonth, found.nYear, found.nDay);
    const MomentRecord r = doc.m_mrLunarReturn;
    doc.m_pRadix->CalcLunarYear(1, 2024);  // the chart toolbar's list, searched afresh

    // The return's local time at the residence, in universal time.
    const COleDateTime ut = COleDateTime(r.nYear, r.nMonth, r.nDay, r.nHour, r.nMinute, 0) -
                            COleDateTimeSpan(doc.m_pPerson->m_prResidence.dZoneHours / 24.0);
    kztest::SwetestQuery query;
    query.date = ut.Format("%d.%m.%Y") + "greg";
    query.ut = ut.Format("%H:%M:00");
    query.longitude = doc.m_pPerson->m_prResidence.nLongitude / 3600.0;
    query.latitude = doc.m_pPerson->m_prResidence.nLatitude / 3600.0;
    query.houseSystem = doc.m_pAstroCalc->GetHouseSystemLetter();
    const auto reference = kztest::RunSwetest(query);
    ASSERT_TRUE(reference) << "swetest did not run for " << query.date << " " << query.ut;

    const ChartDataRows rows(doc, false);
    for (int body = 0; body < 10; ++body) {
        const auto cells = rows.Cells(kRowBody + body);
        ASSERT_EQ(cells.size(), 4u) << body;
        const std::string& text = cells[3].text;  // "dd°mm'ss''   H. n"
        const int house = std::stoi(text.substr(text.rfind(' ') + 1));
        const double shown = CAstroCalc::ParseDMS(text.substr(0, text.find(' '))) / 3600.0;
        const std::string cusp = std::string("house ") + (house < 10 ? " " : "") + std::to_string(house);
        double expected = reference->Value(kztest::SwetestBodyName(body)) - reference->Value(cusp);
        expected -= 360.0 * std::floor(expected / 360.0);
        EXPECT_LT(shown, 40.0) << body << ": " << text;
        EXPECT_NEAR(shown, expected, 2.0 / 60.0) << body << ": " << text << " against " << query.date << " " << query.ut;
    }
}

}  // namespace
