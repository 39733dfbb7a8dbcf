// "bis:" of the forecast settings has one meaning: the last day the list shows. Whether the
// dialog opens on a period another range left in the document, a range is chosen, or a
// "bis:" is typed, the dates shown are what OK applies; the list then computed ends with
// that day, the document names it as the period's last day, and the dialog opened again
// shows the same dates.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartDocument.h"
#include "ForecastGrid.h"
#include "ForecastHeader.h"
#include "ForecastSettings.h"
#include "SettingValues.h"

namespace {

COleDateTime Date(int y, int m, int d, int h = 0, int min = 0) { return COleDateTime(y, m, d, h, min, 0); }

enum class Act { Opened, Chosen, Typed };

struct BisCase {
    const char* name;
    ForecastSettings::Dates stored;  // the document's period: start, the moment it ends, day
    int range;                       // the range shown in "Darstellung" (-1: the list's day)
    Act act;
    COleDateTime typed;              // "bis:" typed (Act::Typed)
    ForecastSettings::Dates shown;   // "von:", "bis:", "Atk. Tag:"
};
void PrintTo(const BisCase& c, std::ostream* out) { *out << c.name; }

// The now of the cases that choose a range; "Aktuelles Datum" is off.
const COleDateTime kNow(2023, 5, 17, 14, 25, 31);

class ForecastBis : public testing::TestWithParam<BisCase> {
protected:
    void SetUp() override
    {
        PrActualDay = 0;
        g_nForecastRange = 1;
    }
    void TearDown() override { SetUp(); }
    CChartDocument doc;
};

ForecastSettings::Dates Shown(CChartDocument& doc, const BisCase& c)
{
    switch (c.act) {
    case Act::Opened: return ForecastSettings::OfRange(c.range, ForecastSettings::DatesOf(doc));
    case Act::Chosen:
        ForecastSettings::SetMode(doc, c.range, kNow);
        return ForecastSettings::DatesOf(doc);
    case Act::Typed: {
        ForecastSettings::Dates typed = ForecastSettings::OfRange(c.range, ForecastSettings::DatesOf(doc));
        typed.to = c.typed;
        const std::vector<ForecastSettings::Field> changed{ForecastSettings::Field::To};
        return ForecastSettings::CoupleInOrder(c.range, typed, changed);
    }
    }
    return {};
}

TEST_P(ForecastBis, IsTheListsLastDay)
{
    const BisCase& c = GetParam();
    doc.m_dtPeriodStart = c.stored.from;
    doc.m_dtPeriodEnd = c.stored.to;
    doc.m_dtTransitMoment = c.stored.day;

    const ForecastSettings::Dates shown = Shown(doc, c);
    EXPECT_EQ(shown.from, c.shown.from);
    EXPECT_EQ(shown.to, c.shown.to);
    EXPECT_EQ(shown.day, c.shown.day);

    // OK: the document's period ends with "bis:", and the list of the range ends there.
    ForecastSettings::ApplyDates(doc, shown, c.range);
    EXPECT_EQ(doc.LastPeriodDay(), c.shown.to);
    ForecastGrid grid;
    ASSERT_TRUE(GetGridSize(c.range, DateOnly(doc.m_dtPeriodStart), grid));
    const COleDateTime listEnd = DateOnly(doc.m_dtPeriodStart) + COleDateTimeSpan(0, grid.PeriodHours(), 0, 0);
    EXPECT_EQ(listEnd - COleDateTimeSpan(1, 0, 0, 0), c.shown.to) << "the list's last day";
    EXPECT_EQ(CChartDocument::LastDayBefore(listEnd, doc.m_dtPeriodStart), c.shown.to)
        << "the period the list computes names the same last day";
    const auto cells = ForecastHeader(c.range, DateOnly(doc.m_dtPeriodStart), grid).Cells(doc.m_dtTransitMoment);
    ASSERT_FALSE(cells.empty());
    EXPECT_LE(DateOnly(cells.back().dtDate), c.shown.to) << "the last column begins by then";

    // Opened again, the dialog shows what it showed.
    const ForecastSettings::Dates again = ForecastSettings::OfRange(c.range, ForecastSettings::DatesOf(doc));
    EXPECT_EQ(again.from, shown.from);
    EXPECT_EQ(again.to, shown.to);
    EXPECT_EQ(again.day, shown.day);
}

// Periods as the document keeps them: from the start to the moment the period ends.
const ForecastSettings::Dates kEightDaysOfJuly{Date(2026, 7, 1), Date(2026, 7, 9), Date(2026, 7, 3)};
const ForecastSettings::Dates kDecember{Date(2026, 12, 1), Date(2027, 1, 1), Date(2026, 12, 5)};
const ForecastSettings::Dates kLeapYearFromFebruary{Date(2024, 2, 1), Date(2025, 2, 1), Date(2024, 6, 20)};
const ForecastSettings::Dates kMarch2028{Date(2028, 3, 1), Date(2028, 4, 1), Date(2028, 3, 10)};
const ForecastSettings::Dates kMay2027{Date(2027, 5, 1), Date(2027, 6, 1), Date(2027, 5, 1)};

INSTANTIATE_TEST_SUITE_P(
    ForecastBisTest, ForecastBis,
    testing::Values(
        // The list's one day: "bis:" is "von:".
        BisCase{"DayOpenedOnEightDays", kEightDaysOfJuly, kForecastDay, Act::Opened, {},
                {Date(2026, 7, 1), Date(2026, 7, 1), Date(2026, 7, 1)}},
        BisCase{"EightDaysOpenedOnItsOwn", kEightDaysOfJuly, kForecastEightDays, Act::Opened, {},
                {Date(2026, 7, 1), Date(2026, 7, 8), Date(2026, 7, 3)}},
        BisCase{"EightDaysOpenedOnAMonth", kDecember, kForecastEightDays, Act::Opened, {},
                {Date(2026, 12, 1), Date(2026, 12, 8), Date(2026, 12, 5)}},
        BisCase{"MonthOpenedOnEightDays", kEightDaysOfJuly, kForecastMonth, Act::Opened, {},
                {Date(2026, 7, 1), Date(2026, 7, 31), Date(2026, 7, 3)}},
        BisCase{"MonthOpenedOnAYear", kLeapYearFromFebruary, kForecastMonth, Act::Opened, {},
                {Date(2024, 2, 1), Date(2024, 2, 29), Date(2024, 2, 29)}},
        // 366 days from a leap year's March: the last is 1 March of the next year.
        BisCase{"YearOpenedOnAMonthOfALeapYear", kMarch2028, kForecastYear, Act::Opened, {},
                {Date(2028, 3, 1), Date(2029, 3, 1), Date(2028, 3, 10)}},
        // 365 days from May of a common year, though they hold 29 February.
        BisCase{"YearOpenedOnAMonthOfACommonYear", kMay2027, kForecastYear, Act::Opened, {},
                {Date(2027, 5, 1), Date(2028, 4, 29), Date(2027, 5, 1)}},
        BisCase{"EightDaysChosen", kDecember, kForecastEightDays, Act::Chosen, {},
                {Date(2023, 5, 1, 14, 25), Date(2023, 5, 8), Date(2023, 5, 1, 14, 25)}},
        BisCase{"MonthChosen", kEightDaysOfJuly, kForecastMonth, Act::Chosen, {},
                {Date(2023, 5, 1, 14, 25), Date(2023, 5, 31), kNow}},
        BisCase{"YearChosen", kDecember, kForecastYear, Act::Chosen, {},
                {Date(2023, 1, 1, 14, 25), Date(2023, 12, 31), kNow}},
        BisCase{"EightDaysTyped", kLeapYearFromFebruary, kForecastEightDays, Act::Typed, Date(2026, 12, 8),
                {Date(2026, 12, 1), Date(2026, 12, 8), Date(2026, 12, 8)}},
        BisCase{"MonthTyped", kDecember, kForecastMonth, Act::Typed, Date(2026, 7, 31),
                {Date(2026, 7, 1), Date(2026, 7, 31), Date(2026, 7, 31)}},
        BisCase{"YearTyped", kEightDaysOfJuly, kForecastYear, Act::Typed, Date(2026, 12, 31),
                {Date(2026, 1, 1), Date(2026, 12, 31), Date(2026, 12, 31)}},
        BisCase{"YearTypedInALeapYear", kEightDaysOfJuly, kForecastYear, Act::Typed, Date(2028, 12, 31),
                {Date(2028, 1, 1), Date(2028, 12, 31), Date(2028, 12, 31)}}),
    [](const testing::TestParamInfo<BisCase>& info) { return std::string(info.param.name); });

}  // namespace
