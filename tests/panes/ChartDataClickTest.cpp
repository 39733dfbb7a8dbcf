// Which factor a click on the chart data page's person list names: the column of the row
// it lands in decides, whichever row was selected before, and the factor's text number
// follows from the sign and the house the row shows.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CDao.h"
#include "ChartDataRows.h"
#include "ChartKind.h"
#include "PaneTestSupport.h"

namespace {

constexpr int kSonne = 0, kMond = 1, kVenus = 3, kMars = 4, kAszendent = 14, kMediumCoeli = 15;

// Where on the row the click lands, found from the row's cells as they are drawn.
enum class Column { BodyGlyph, Degree, SignGlyph, BeforeHouse, HouseDistance, HouseLabel, PastRowEnd };
// What the click names.
enum class Names { Body, Sign, House, Nothing };

struct ClickCase {
    const char* name;
    UINT kind;
    int item;  // the row's item data
    Column column;
    Names names;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

// A stand-in for the row's font: every byte of a text six pixels wide.
int Measure(const std::string& text) { return 6 * static_cast<int>(text.size()); }

// The text object number of a body.
int BodyObject(int body)
{
    constexpr int objects[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11, 53, 49, 50};
    return objects[body];
}

class ChartDataClick : public testing::TestWithParam<ClickCase>, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        InitChart();
        kztest::ComputeKind(*this, GetParam().kind);
    }

    int XOf(const ChartDataRows& rows, const ClickCase& c) const
    {
        const auto cells = rows.Cells(c.item);
        if ((c.item & 0xF000) != kRowBody)
            return 115;
        const bool house = cells.size() > 3;
        const std::string houseText = house ? cells[3].text : std::string();
        switch (c.column) {
        case Column::BodyGlyph: return cells[0].x + 4;
        case Column::Degree: return cells[1].x + 12;
        case Column::SignGlyph: return cells[2].x + 6;
        case Column::BeforeHouse: return 140;
        case Column::HouseDistance: return 156;
        case Column::HouseLabel: return 150 + Measure(houseText.substr(0, houseText.rfind("H. "))) + 3;
        case Column::PastRowEnd: return 150 + Measure(houseText) + 20;
        }
        return -1;
    }

    std::string KeyOf(ChartFactorCode factor) const
    {
        const auto k = FactorTextKey(factor, doc.ChartKind);
        return CDao::MakeTextId(k[0], k[1], k[2]);
    }

    // The sign and the house the row shows: the moving chart's in the transit kinds, and a
    // Synastrie places the person's bodies in the partner's houses.
    int ShownSign(int body) const
    {
        const CAstroCalc& calc = *doc.m_pAstroCalc;
        return HasMovingChart(doc.ChartKind) ? calc.GetSign2(body) : calc.GetSign(body);
    }
    int ShownHouse(int body) const
    {
        const CAstroCalc& calc = *doc.m_pAstroCalc;
        if (HasMovingChart(doc.ChartKind))
            return calc.GetHouse2(body);
        return doc.ChartKind == kChartSynastrie ? calc.GetHouse(body) : calc.GetHouseOfPlanet(body, 1);
    }
};

TEST_P(ChartDataClick, NamesTheFactorOfTheColumnAndItsText)
{
    const ClickCase& c = GetParam();
    const ChartDataRows rows(doc, false);
    const ChartFactorCode factor = rows.FactorAt(c.item, XOf(rows, c), Measure);
    const int body = c.item & 0xFFF;
    switch (c.names) {
    case Names::Nothing:
        EXPECT_EQ(factor, kNoFactor);
        return;
    case Names::Body:
        EXPECT_EQ(factor, body);
        EXPECT_EQ(KeyOf(factor), CDao::MakeTextId(BodyObject(body), 0, 0));
        return;
    case Names::Sign: {
        const int sign = ShownSign(body);
        ASSERT_GE(sign, 0);
        EXPECT_EQ(factor, MakeFactorCode(FactorKindSign, body, sign, 0));
        EXPECT_EQ(KeyOf(factor), CDao::MakeTextId(BodyObject(body), 14 + sign, 0));
        return;
    }
    case Names::House: {
        const int house = ShownHouse(body);
        ASSERT_GE(house, 1);
        // The house the row shows is the one clicked: the number after "H.".
        const std::string text = rows.Cells(c.item).at(3).text;
        EXPECT_EQ(text.substr(text.rfind("H. ")), "H. " + std::to_string(house));
        EXPECT_EQ(factor, MakeFactorCode(FactorKindHouse, body, house, 0));
        EXPECT_EQ(KeyOf(factor), CDao::MakeTextId(BodyObject(body), 36 + house, 0));
        return;
    }
    }
}

const ClickCase kClicks[] = {
    {"RadixSonneHouseLabel", kChartRadix, kRowBody + kSonne, Column::HouseLabel, Names::House},
    {"RadixMondSignGlyph", kChartRadix, kRowBody + kMond, Column::SignGlyph, Names::Sign},
    {"RadixVenusBodyGlyph", kChartRadix, kRowBody + kVenus, Column::BodyGlyph, Names::Body},
    {"RadixVenusDegree", kChartRadix, kRowBody + kVenus, Column::Degree, Names::Body},
    {"RadixVenusSignGlyph", kChartRadix, kRowBody + kVenus, Column::SignGlyph, Names::Sign},
    {"RadixVenusBetweenSignAndHouse", kChartRadix, kRowBody + kVenus, Column::BeforeHouse, Names::Body},
    {"RadixVenusHouseDistance", kChartRadix, kRowBody + kVenus, Column::HouseDistance, Names::House},
    {"RadixVenusHouseLabel", kChartRadix, kRowBody + kVenus, Column::HouseLabel, Names::House},
    {"RadixVenusPastTheRowsEnd", kChartRadix, kRowBody + kVenus, Column::PastRowEnd, Names::Body},
    {"RadixAszendentSignGlyph", kChartRadix, kRowBody + kAszendent, Column::SignGlyph, Names::Sign},
    // The axes have no house column: where the bodies show theirs, the axis names itself.
    {"RadixAszendentWhereBodiesShowTheHouse", kChartRadix, kRowBody + kAszendent, Column::HouseDistance, Names::Body},
    {"RadixMediumCoeliBodyGlyph", kChartRadix, kRowBody + kMediumCoeli, Column::BodyGlyph, Names::Body},
    {"SynastrieMarsSignGlyph", kChartSynastrie, kRowBody + kMars, Column::SignGlyph, Names::Sign},
    {"SynastrieMarsHouseLabel", kChartSynastrie, kRowBody + kMars, Column::HouseLabel, Names::House},
    {"TransitMarsSignGlyph", kChartTransit, kRowBody + kMars, Column::SignGlyph, Names::Sign},
    {"TransitMarsHouseDistance", kChartTransit, kRowBody + kMars, Column::HouseDistance, Names::House},
    {"TransitMarsDegree", kChartTransit, kRowBody + kMars, Column::Degree, Names::Body},
    {"BodiesHeading", kChartRadix, kRowBodiesHeader, Column::SignGlyph, Names::Nothing},
    {"AxesHeading", kChartRadix, kRowAxesHeader, Column::SignGlyph, Names::Nothing},
    {"HousesHeading", kChartRadix, kRowHousesHeader, Column::SignGlyph, Names::Nothing},
    {"Separator", kChartRadix, kRowSeparator, Column::SignGlyph, Names::Nothing},
    {"HouseRow", kChartRadix, kRowHouse + 3, Column::SignGlyph, Names::Nothing},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChartDataClick, testing::ValuesIn(kClicks),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
