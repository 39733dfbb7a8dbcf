// The forecast list without a window: the time grid of each range, the bars made from
// the transit engine's records and their packing into lines, the header's cells and
// clicks, the bar tooltips, and the settings' body masks and coupled dates.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDateTime.h"
#include "CTransitExtender.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "ForecastHeader.h"
#include "ForecastLines.h"
#include "ForecastSettings.h"
#include "PaneTestSupport.h"
#include "SettingValues.h"
#include "TransitPasses.h"
#include "ChartDocument.h"

namespace {

COleDateTime Date(int y, int m, int d, int h = 0) { return COleDateTime(y, m, d, h, 0, 0); }

struct Step {
    int moving, natal, aspect;
};

// A record of the engine at a moment with the given events.
CEphemeride Record(const COleDateTime& date, std::initializer_list<Step> steps)
{
    CEphemeride record{};
    record.dtDate = date;
    std::fill(std::begin(record.nFirstBody), std::end(record.nFirstBody), -1);
    std::fill(std::begin(record.nSecondBody), std::end(record.nSecondBody), -1);
    std::fill(std::begin(record.nAspect), std::end(record.nAspect), -1);
    int p = 0;
    for (const Step& s : steps) {
        record.nSecondBody[p] = s.moving;
        record.nFirstBody[p] = s.natal;
        record.nAspect[p] = s.aspect;
        ++record.nAspectCount[s.moving];
        ++p;
    }
    return record;
}

// One record a day from 1 March 2024, with the events of each day.
std::vector<CEphemeride> Days(std::initializer_list<std::initializer_list<Step>> days)
{
    std::vector<CEphemeride> records;
    for (const auto& steps : days)
        records.push_back(Record(Date(2024, 3, 1) + COleDateTimeSpan(static_cast<long>(records.size()), 0, 0, 0), steps));
    return records;
}

}  // namespace

TEST(ForecastGridTest, RangesGiveTheirCellsAndEngineSteps)
{
    struct Case {
        const char* what;
        int range;
        COleDateTime start;
        int gridLines, hoursPerCell;
        double stepHours;
        int steps;
    };
    const Case cases[] = {
        {"8 Tage", kForecastEightDays, Date(2024, 5, 17), 9, 24, 3.0, 64},
        {"1 Monat, February of a leap year", kForecastMonth, Date(2024, 2, 1), 30, 24, 24.0, 29},
        {"1 Monat, February", kForecastMonth, Date(2023, 2, 1), 29, 24, 24.0, 28},
        {"1 Monat, July", kForecastMonth, Date(2023, 7, 1), 32, 24, 24.0, 31},
        {"1 Jahr, leap year", kForecastYear, Date(2024, 1, 1), 13, 732, 48.0, 183},
        {"1 Jahr", kForecastYear, Date(2023, 1, 1), 13, 730, 48.0, 182},
        {"one day", kForecastDay, Date(2023, 1, 1), 25, 1, 1.0 / 60.0, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForecastGrid grid;
        ASSERT_TRUE(GetGridSize(c.range, c.start, grid));
        EXPECT_EQ(grid.nGridLines, c.gridLines);
        EXPECT_EQ(grid.nHoursPerCell, c.hoursPerCell);
        EXPECT_NEAR(ForecastTimeStep(c.range).GetTotalHours(), c.stepHours, 1e-9);
        EXPECT_EQ(ForecastStepCount(c.range, grid.PeriodHours() / 24), c.steps);
    }
    ForecastGrid grid{9, 24};
    EXPECT_FALSE(GetGridSize(3, Date(2024, 1, 1), grid));
    EXPECT_EQ(grid.nGridLines, 0);
    EXPECT_EQ(ForecastRangeOfSelection(-1), kForecastDay);
    EXPECT_EQ(ForecastRangeOfSelection(3), kForecastEightDays);
    EXPECT_EQ(GetColumnFormat(kForecastYear), "%b %y");
}

TEST(ForecastLinesTest, StepsThatContinueMergeIntoOneBar)
{
    const Step marsSquareSun{4, 0, 2};
    const Step venusTrineMoon{3, 1, 3};
    ForecastLines lines;
    lines.BuildLines(Days({{marsSquareSun}, {marsSquareSun, venusTrineMoon}, {marsSquareSun}, {}, {marsSquareSun}}));
    const auto& square = lines.PeriodsOf(4, 0, 2);
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[0].m_dtFrom, Date(2024, 3, 1));
    EXPECT_EQ(square[0].m_dtTo, Date(2024, 3, 4));  // third record's date + one step
    EXPECT_EQ(square[1].m_dtFrom, Date(2024, 3, 5));
    EXPECT_EQ(lines.PeriodsOf(3, 1, 3).size(), 1u);
    // The square's two periods do not meet, so they share a line.
    EXPECT_EQ(lines.LinesOf(4).size(), 1u);
    EXPECT_EQ(lines.LinesOf(4)[0].size(), 2u);

    // Steps of three hours, summed up, still continue each other.
    std::vector<CEphemeride> records;
    COleDateTime t = Date(2024, 3, 1);
    for (int i = 0; i < 64; ++i, t += COleDateTimeSpan(0, 3, 0, 0))
        records.push_back(Record(t, {marsSquareSun}));
    lines.BuildLines(records);
    ASSERT_EQ(lines.PeriodsOf(4, 0, 2).size(), 1u);
    EXPECT_NEAR(lines.PeriodsOf(4, 0, 2)[0].m_dtTo.Linear(), Date(2024, 3, 9).Linear(), 1e-6);
    EXPECT_TRUE(lines.PeriodsOf(3, 1, 3).empty()) << "a new build starts empty";
}

// The passes the list draws and the printed transit list lists: a transit that comes back
// is a pass of its own, the passes in the order they begin; a pass ends at the first step
// without it, and one held at the last step runs on and is listed with the period's last
// day, not with the moment the period ends.
TEST(TransitPassesTest, AComingBackTransitIsAPassOfItsOwnAndTheLastRunsOn)
{
    const Step square{4, 0, 2}, trine{3, 1, 3};
    const std::vector<TransitPass> passes =
        TransitPassesOf(Days({{square}, {square, trine}, {}, {trine}, {square, trine}}));
    struct Expected {
        int body, aspect;
        COleDateTime from, until;
        bool runsOn;
    };
    const Expected expected[] = {
        {4, 2, Date(2024, 3, 1), Date(2024, 3, 3), false},
        {3, 3, Date(2024, 3, 2), Date(2024, 3, 3), false},
        {3, 3, Date(2024, 3, 4), Date(2024, 3, 6), true},
        {4, 2, Date(2024, 3, 5), Date(2024, 3, 6), true},
    };
    ASSERT_EQ(passes.size(), std::size(expected));
    for (size_t i = 0; i < passes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(passes[i].body, expected[i].body);
        EXPECT_EQ(passes[i].aspect, expected[i].aspect);
        EXPECT_EQ(passes[i].from, expected[i].from);
        EXPECT_EQ(passes[i].until, expected[i].until);
        EXPECT_EQ(passes[i].runsOn, expected[i].runsOn);
    }
    // The list draws the same passes.
    ForecastLines lines;
    lines.BuildLines(Days({{square}, {square, trine}, {}, {trine}, {square, trine}}));
    EXPECT_EQ(lines.PeriodsOf(3, 1, 3).size(), 2u);
    EXPECT_TRUE(lines.PeriodsOf(3, 1, 3)[1].m_bRunsOn);

    CChartDocument doc;
    doc.m_dtPeriodStart = Date(2024, 3, 1);
    doc.m_dtPeriodEnd = Date(2024, 3, 6);
    EXPECT_EQ(ListedUntil(doc, Date(2024, 3, 3), false), Date(2024, 3, 3));
    EXPECT_EQ(ListedUntil(doc, Date(2024, 3, 6), true), Date(2024, 3, 5));
    EXPECT_EQ(ListedUntil(doc, Date(2024, 3, 4), true), Date(2024, 3, 5)) << "a year's last step ends before";
    EXPECT_EQ(ListedUntil(doc, Date(2024, 3, 6), false), Date(2024, 3, 5)) << "a stay to the period's end";
}

TEST(ForecastLinesTest, PacksFirstFitAndCountsHeight)
{
    // Mars: square to the Sun on days 0..1, trine to the Moon from day 2 (touching the
    // square's end), sextile to Venus on day 4. Saturn: one conjunction.
    const Step square{4, 0, 2}, trine{4, 1, 3}, sextile{4, 3, 4}, saturn{6, 9, 0};
    ForecastLines lines;
    lines.BuildLines(Days({{square}, {square, saturn}, {trine}, {trine}, {sextile}}));
    ASSERT_EQ(lines.LinesOf(4).size(), 2u);
    const auto& first = lines.LinesOf(4)[0];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].m_nSecond, 0);
    EXPECT_EQ(first[1].m_nSecond, 3) << "the sextile fits the first line after the square";
    ASSERT_EQ(lines.LinesOf(4)[1].size(), 1u);
    EXPECT_EQ(lines.LinesOf(4)[1][0].m_nAspect, 3) << "the touching trine goes to a line of its own";
    EXPECT_EQ(lines.LinesOf(6).size(), 1u);
    EXPECT_TRUE(lines.LinesOf(0).empty()) << "a body without events has no block";

    // Blocks of 2 and 1 lines: 50 + 45 + 25.
    EXPECT_EQ(lines.ContentHeight(), 120);
    EXPECT_EQ(lines.LineCount(), 3);
    bool first0 = false;
    int body = -1;
    EXPECT_EQ(lines.GetLineAt(1, &first0, &body), &lines.LinesOf(4)[1]);
    EXPECT_FALSE(first0);
    EXPECT_EQ(body, 4);
    EXPECT_EQ(lines.GetLineAt(2, &first0, &body), &lines.LinesOf(6)[0]);
    EXPECT_TRUE(first0);
    EXPECT_EQ(body, 6);
    EXPECT_EQ(lines.GetLineAt(3), nullptr);

    // An event with a body or aspect out of range is left out.
    lines.BuildLines(Days({{{4, 16, 0}, {4, 0, 11}}}));
    EXPECT_EQ(lines.LineCount(), 0);
    EXPECT_EQ(lines.ContentHeight(), 50);
}

TEST(ForecastLinesTest, OverlapCountsTouchingEnds)
{
    using L = ForecastLines;
    const std::vector<L::CLine> lines{{{Date(2024, 3, 5), Date(2024, 3, 8), 4, 0, 2}}};
    struct Case {
        int from, to;
        bool overlaps;
    };
    const Case cases[] = {{1, 4, false}, {1, 5, true}, {8, 9, true}, {9, 10, false}, {6, 7, true}, {1, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const L::CDateInfo period{Date(2024, 3, c.from), Date(2024, 3, c.to), false};
        EXPECT_EQ(L::LineOverlaps(lines, period, 0), c.overlaps);
        EXPECT_FALSE(L::LineOverlaps(lines, period, 1)) << "a line not made yet is free";
    }
}

TEST(ForecastHeaderTest, CellsLabelsAndClicks)
{
    ForecastGrid year;
    GetGridSize(kForecastYear, Date(2024, 2, 1), year);
    const ForecastHeader yearHeader(kForecastYear, Date(2024, 2, 1), year);
    const auto cells = yearHeader.Cells(Date(2024, 12, 24, 13));
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0].strLabel, "Feb");
    EXPECT_EQ(cells[1].strLabel, "Mär");
    EXPECT_EQ(cells[11].strLabel, "Jan");
    EXPECT_TRUE(cells[10].bHighlighted);
    EXPECT_FALSE(cells[11].bHighlighted);
    // A click on the year's cells steps by calendar months, not by February's 29 days.
    EXPECT_EQ(yearHeader.ClickMoment(1), Date(2024, 3, 1));
    EXPECT_EQ(yearHeader.ClickMoment(11), Date(2025, 1, 1));

    ForecastGrid week;
    GetGridSize(kForecastEightDays, Date(2024, 5, 17), week);
    const ForecastHeader weekHeader(kForecastEightDays, Date(2024, 5, 17), week);
    const int width = 30 + 8 * 50;
    EXPECT_EQ(weekHeader.CellAt(30, 5, width), 0);
    EXPECT_EQ(weekHeader.CellAt(30 + 3 * 50 + 10, 19, width), 3);
    EXPECT_EQ(weekHeader.CellAt(29, 5, width), -1) << "left of the header cells";
    EXPECT_EQ(weekHeader.CellAt(100, 20, width), -1) << "below the header";
    EXPECT_EQ(weekHeader.ClickMoment(3), Date(2024, 5, 20));
    EXPECT_EQ(weekHeader.Cells(Date(2024, 5, 20, 9))[3].bHighlighted, true);
    EXPECT_EQ(weekHeader.Cells(Date(2024, 6, 20))[3].bHighlighted, false) << "same day, other month";
    EXPECT_EQ(weekHeader.Cells(Date(2024, 6, 20))[3].strShortLabel, "20") << "a narrow cell shows the day";
    EXPECT_EQ(weekHeader.XOf(Date(2024, 5, 21), width), 30 + 4 * 50);

    ForecastGrid day;
    GetGridSize(kForecastDay, Date(2024, 5, 17), day);
    EXPECT_EQ(ForecastHeader(kForecastDay, Date(2024, 5, 17), day).ClickMoment(2).GetStatus(),
              COleDateTime::invalid);
}

TEST(ForecastHeaderTest, TooltipMarksBarsBeyondThePeriod)
{
    ForecastGrid month;
    GetGridSize(kForecastMonth, Date(2024, 2, 1), month);
    const ForecastHeader header(kForecastMonth, Date(2024, 2, 1), month);
    const std::string d1 = CDateTime::DateString(Date(2024, 2, 1));
    const std::string d5 = CDateTime::DateString(Date(2024, 2, 5));
    // A bar that goes on names the list's last day, as the printed list does.
    const std::string last = CDateTime::DateString(Date(2024, 2, 29));
    EXPECT_EQ(header.Tooltip({Date(2024, 2, 1), Date(2024, 2, 5), 4, 0, 2}),
              "Quadrat Mars Sonne  <-" + d1 + " - " + d5);
    EXPECT_EQ(header.Tooltip({Date(2024, 2, 5), Date(2024, 3, 1), 0, 1, 3}),
              "Trigon Sonne Mond  " + d5 + " - " + last + " ->");
    // A year's last step of two days ends a day before the list does: held there, the bar
    // still runs on.
    ForecastGrid year;
    GetGridSize(kForecastYear, Date(2023, 1, 1), year);
    const ForecastHeader yearHeader(kForecastYear, Date(2023, 1, 1), year);
    EXPECT_EQ(yearHeader.Tooltip({Date(2023, 5, 1), Date(2023, 12, 31), 0, 1, 3, true}),
              "Trigon Sonne Mond  " + CDateTime::DateString(Date(2023, 5, 1)) + " - " +
                  CDateTime::DateString(Date(2023, 12, 31)) + " ->");
}

class ForecastSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::copy(std::begin(kDefaultUserPlSettings), std::end(kDefaultUserPlSettings), UserPlSettings);
        PrActualDay = 0;
        g_nForecastRange = 1;
    }
    void TearDown() override { SetUp(); }
    CChartDocument doc;
};

TEST_F(ForecastSettingsTest, DefaultsAndBodyMasks)
{
    ForecastSettings settings;
    EXPECT_EQ(settings.Mode(), kForecastMonth);
    for (int body = 0; body < 13; ++body)
        EXPECT_EQ(settings.IsSelected(kForecastMonth, body), body != 1) << body;
    settings.ToggleBody(1);
    EXPECT_EQ(UserPlSettings[1], 8189) << "nothing is stored before OK";
    settings.StoreMasks();
    EXPECT_EQ(UserPlSettings[0], 8191);
    EXPECT_EQ(UserPlSettings[1], 8191);
    EXPECT_EQ(UserPlSettings[2], 8160);
    EXPECT_EQ(UserPlSettings[3], 8191);

    ApplyForecastBodyMask(doc, kForecastYear);
    for (int body = 0; body < 13; ++body)
        EXPECT_EQ(doc.m_pLayOut->m_bShowSecond[body], body >= 5) << body;
}

TEST_F(ForecastSettingsTest, CoupledDates)
{
    // A new range on 17 May 2023 starts a period in the document at once.
    const COleDateTime now(2023, 5, 17, 14, 25, 31);
    ForecastSettings::SetMode(doc, kForecastYear, now);
    EXPECT_EQ(doc.m_dtPeriodStart, COleDateTime(2023, 1, 1, 14, 25, 0));
    EXPECT_EQ(doc.m_dtPeriodEnd, COleDateTime(2024, 1, 1, 14, 25, 0));
    EXPECT_EQ(doc.LastPeriodDay(), Date(2023, 12, 31));
    EXPECT_EQ(doc.m_dtTransitMoment, now);
    ForecastSettings::SetMode(doc, kForecastEightDays, now);
    EXPECT_EQ(doc.m_dtPeriodStart, COleDateTime(2023, 5, 1, 14, 25, 0));
    EXPECT_EQ(doc.m_nStepCount, 8);
    PrActualDay = 1;
    ForecastSettings::SetMode(doc, kForecastMonth, now);
    EXPECT_EQ(doc.m_dtPeriodStart, COleDateTime(2023, 5, 17, 14, 25, 0));
    EXPECT_EQ(doc.m_dtPeriodEnd, COleDateTime(2023, 6, 17, 14, 25, 0));

    auto dates = ForecastSettings::FromChanged(kForecastMonth, Date(2024, 2, 10));
    EXPECT_EQ(dates.to, Date(2024, 3, 9));
    EXPECT_EQ(dates.day, Date(2024, 2, 10));
    // The list of a year from a leap year's March has 366 days.
    EXPECT_EQ(ForecastSettings::FromChanged(kForecastYear, Date(2028, 3, 1)).to, Date(2029, 3, 1));

    // "bis:" 9 May is the last day: the period ends when 10 May begins.
    ForecastSettings::ApplyDates(doc, {Date(2024, 5, 1), Date(2024, 5, 9), Date(2024, 5, 3)}, kForecastYear);
    EXPECT_EQ(doc.m_dtPeriodEnd, Date(2024, 5, 10));
    EXPECT_EQ(doc.LastPeriodDay(), Date(2024, 5, 9));
    EXPECT_EQ(doc.m_nForecastSelection, kForecastYear);
    EXPECT_EQ(doc.m_pLayOut->m_bShowSecond[0], 0);
}

// Several fields typed before any was coupled: the one changed last wins, whatever the
// order of the fields on the dialog.
TEST_F(ForecastSettingsTest, TheFieldChangedLastWins)
{
    using F = ForecastSettings::Field;
    const ForecastSettings::Dates typed{Date(2027, 6, 10), Date(2027, 5, 31), Date(2027, 7, 20)};
    const struct {
        const char* what;
        std::vector<F> order;
        ForecastSettings::Dates expected;
    } cases[] = {
        {"von:, then bis:", {F::From, F::To}, {Date(2027, 5, 1), Date(2027, 5, 31), Date(2027, 5, 31)}},
        {"bis:, then von:", {F::To, F::From}, {Date(2027, 6, 10), Date(2027, 7, 9), Date(2027, 6, 10)}},
        {"von:, then Atk. Tag:", {F::From, F::Day}, {Date(2027, 6, 10), Date(2027, 7, 9), Date(2027, 7, 9)}},
        {"Atk. Tag:, then bis:", {F::Day, F::To}, {Date(2027, 5, 1), Date(2027, 5, 31), Date(2027, 5, 31)}},
        {"nothing changed", {}, typed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ForecastSettings::Dates dates = ForecastSettings::CoupleInOrder(kForecastMonth, typed, c.order);
        EXPECT_EQ(dates.from, c.expected.from);
        EXPECT_EQ(dates.to, c.expected.to);
        EXPECT_EQ(dates.day, c.expected.day);
    }
}

// The three dates after a change of one field, a range and its list: "bis:" is the last
// day of the list of the range from "von:", the current day one of its days. A typed
// "bis:" is the list's last day and becomes the current day.
struct CoupledCase {
    const char* name;
    int range;
    ForecastSettings::Field field;
    COleDateTime typed;
    ForecastSettings::Dates shown;
};

class ForecastSettingsCoupling : public ForecastSettingsTest, public testing::WithParamInterface<CoupledCase> {};

TEST_P(ForecastSettingsCoupling, ShowsTheListsPeriod)
{
    using F = ForecastSettings::Field;
    const CoupledCase& c = GetParam();
    // Before the change: a month's list of June 2027, the 10th marked.
    const ForecastSettings::Dates before{Date(2027, 6, 1), Date(2027, 6, 30), Date(2027, 6, 10)};
    ForecastSettings::Dates typed = before;
    (c.field == F::From ? typed.from : c.field == F::To ? typed.to : typed.day) = c.typed;
    const std::vector<F> changed{c.field};
    const ForecastSettings::Dates dates = ForecastSettings::CoupleInOrder(c.range, typed, changed);
    EXPECT_EQ(dates.from, c.shown.from);
    EXPECT_EQ(dates.to, c.shown.to);
    EXPECT_EQ(dates.day, c.shown.day);
    // The list computed from "von:" has "bis:" as its last day, and marks the current day.
    ForecastGrid grid;
    ASSERT_TRUE(GetGridSize(c.range, dates.from, grid));
    EXPECT_EQ(dates.from + COleDateTimeSpan(0, grid.PeriodHours() - 24, 0, 0), dates.to);
    int marked = 0;
    for (const auto& cell : ForecastHeader(c.range, dates.from, grid).Cells(dates.day))
        marked += cell.bHighlighted ? 1 : 0;
    EXPECT_EQ(marked, 1) << "one column of the list holds the current day";
}

using F = ForecastSettings::Field;
INSTANTIATE_TEST_SUITE_P(
    ForecastSettingsTest, ForecastSettingsCoupling,
    testing::Values(
        CoupledCase{"MonthFromInFebruary", kForecastMonth, F::From, Date(2024, 2, 10),
                    {Date(2024, 2, 10), Date(2024, 3, 9), Date(2024, 2, 10)}},
        CoupledCase{"MonthToLastOfMay", kForecastMonth, F::To, Date(2027, 5, 31),
                    {Date(2027, 5, 1), Date(2027, 5, 31), Date(2027, 5, 31)}},
        // No month's list ends with 30 May: April's from 30 April ends with 29 May, shown as "bis:".
        CoupledCase{"MonthToWhereNoMonthEnds", kForecastMonth, F::To, Date(2027, 5, 30),
                    {Date(2027, 4, 30), Date(2027, 5, 29), Date(2027, 5, 29)}},
        CoupledCase{"EightDaysTo", kForecastEightDays, F::To, Date(2027, 5, 31),
                    {Date(2027, 5, 24), Date(2027, 5, 31), Date(2027, 5, 31)}},
        CoupledCase{"YearTo", kForecastYear, F::To, Date(2024, 5, 31),
                    {Date(2023, 6, 2), Date(2024, 5, 31), Date(2024, 5, 31)}},
        CoupledCase{"YearFromInALeapYear", kForecastYear, F::From, Date(2028, 3, 1),
                    {Date(2028, 3, 1), Date(2029, 3, 1), Date(2028, 3, 1)}},
        CoupledCase{"DayAfterTheListTakesItsLastDay", kForecastMonth, F::Day, Date(2027, 7, 1),
                    {Date(2027, 6, 1), Date(2027, 6, 30), Date(2027, 6, 30)}},
        CoupledCase{"DayBeforeTheListTakesItsFirstDay", kForecastMonth, F::Day, Date(2027, 5, 20),
                    {Date(2027, 6, 1), Date(2027, 6, 30), Date(2027, 6, 1)}},
        CoupledCase{"DayInsideStays", kForecastMonth, F::Day, Date(2027, 6, 30, 13),
                    {Date(2027, 6, 1), Date(2027, 6, 30), Date(2027, 6, 30, 13)}}),
    [](const testing::TestParamInfo<CoupledCase>& info) { return std::string(info.param.name); });

// The period each choice of "Darstellung" starts, by "Aktuelles Datum": from today or from
// the first of the month or year, at the time of day chosen, up to the last day of its
// list ("bis:"); the current day is today where the list has it, else its first day.
struct RangeCase {
    const char* name;
    int range;
    bool fromToday;
    COleDateTime now;
    ForecastSettings::Dates period;
};

class ForecastSettingsRange : public ForecastSettingsTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(ForecastSettingsRange, StartsThePeriodItsListHas)
{
    const RangeCase& c = GetParam();
    PrActualDay = c.fromToday ? 1 : 0;
    ForecastSettings::SetMode(doc, c.range, c.now);
    EXPECT_EQ(doc.m_dtPeriodStart, c.period.from);
    EXPECT_EQ(doc.LastPeriodDay(), c.period.to);
    EXPECT_EQ(ForecastSettings::DatesOf(doc).to, c.period.to);
    EXPECT_EQ(doc.m_dtTransitMoment, c.period.day);
    // The list then computed has the same period: its last day is "bis:".
    ForecastGrid grid;
    ASSERT_TRUE(GetGridSize(c.range, DateOnly(doc.m_dtPeriodStart), grid));
    EXPECT_EQ(DateOnly(doc.m_dtPeriodStart) + COleDateTimeSpan(0, grid.PeriodHours() - 24, 0, 0), c.period.to);
    EXPECT_EQ(doc.m_nStepCount, static_cast<int>(grid.PeriodDays()));
}

INSTANTIATE_TEST_SUITE_P(
    ForecastSettingsTest, ForecastSettingsRange,
    testing::Values(
        // 17 May: eight days from the first end before today, which is not a day of the list.
        RangeCase{"EightDaysFromTheFirst", kForecastEightDays, false, COleDateTime(2023, 5, 17, 14, 25, 31),
                  {COleDateTime(2023, 5, 1, 14, 25, 0), Date(2023, 5, 8), COleDateTime(2023, 5, 1, 14, 25, 0)}},
        RangeCase{"EightDaysFromTheFirstOnTheEighth", kForecastEightDays, false, COleDateTime(2023, 5, 8, 9, 0, 0),
                  {COleDateTime(2023, 5, 1, 9, 0, 0), Date(2023, 5, 8), COleDateTime(2023, 5, 8, 9, 0, 0)}},
        RangeCase{"EightDaysFromToday", kForecastEightDays, true, COleDateTime(2023, 5, 17, 14, 25, 31),
                  {COleDateTime(2023, 5, 17, 14, 25, 0), Date(2023, 5, 24), COleDateTime(2023, 5, 17, 14, 25, 31)}},
        RangeCase{"MonthFromTheFirstOfFebruary", kForecastMonth, false, COleDateTime(2024, 2, 29, 8, 0, 0),
                  {COleDateTime(2024, 2, 1, 8, 0, 0), Date(2024, 2, 29), COleDateTime(2024, 2, 29, 8, 0, 0)}},
        RangeCase{"MonthFromToday", kForecastMonth, true, COleDateTime(2023, 5, 17, 14, 25, 31),
                  {COleDateTime(2023, 5, 17, 14, 25, 0), Date(2023, 6, 16), COleDateTime(2023, 5, 17, 14, 25, 31)}},
        RangeCase{"YearFromNewYear", kForecastYear, false, COleDateTime(2023, 5, 17, 14, 25, 31),
                  {COleDateTime(2023, 1, 1, 14, 25, 0), Date(2023, 12, 31), COleDateTime(2023, 5, 17, 14, 25, 31)}},
        // A leap year's list has 366 days: its last day is 31 December.
        RangeCase{"YearFromNewYearOfALeapYear", kForecastYear, false, COleDateTime(2028, 12, 31, 22, 0, 0),
                  {COleDateTime(2028, 1, 1, 22, 0, 0), Date(2028, 12, 31), COleDateTime(2028, 12, 31, 22, 0, 0)}},
        // A year's list from a common year has 365 days, though it holds 29 February.
        RangeCase{"YearFromToday", kForecastYear, true, COleDateTime(2027, 5, 1, 10, 0, 0),
                  {COleDateTime(2027, 5, 1, 10, 0, 0), Date(2028, 4, 29), COleDateTime(2027, 5, 1, 10, 0, 0)}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// A year's list begun in mid-month marks the cell whose days hold the current day, also
// in the last weeks, which fall in the month the list began in.
struct MarkedCell {
    const char* name;
    COleDateTime day;
    int cell;  // -1: no cell, the day lies after the list
};

class YearHeaderMark : public testing::TestWithParam<MarkedCell> {};

TEST_P(YearHeaderMark, MarksTheCellOfTheDay)
{
    ForecastGrid year;
    GetGridSize(kForecastYear, Date(2027, 5, 15), year);
    const auto cells = ForecastHeader(kForecastYear, Date(2027, 5, 15), year).Cells(GetParam().day);
    ASSERT_EQ(cells.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(cells[i].bHighlighted, i == GetParam().cell) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(ForecastHeaderTest, YearHeaderMark,
                         testing::Values(MarkedCell{"FirstDay", Date(2027, 5, 15), 0},
                                         MarkedCell{"LastDayOfTheFirstCell", Date(2027, 6, 14), 0},
                                         MarkedCell{"FirstDayOfTheSecondCell", Date(2027, 6, 15), 1},
                                         MarkedCell{"InTheLastCell", Date(2028, 4, 20), 11},
                                         MarkedCell{"LastDayInTheFirstCellsMonth", Date(2028, 5, 13), 11},
                                         MarkedCell{"TheListsEnd", Date(2028, 5, 14), -1}),
                         [](const testing::TestParamInfo<MarkedCell>& info) { return std::string(info.param.name); });

// The list's bars over a month of a reference person are the engine's own aspect events.
TEST(ForecastComputationTest, BarsAgreeWithTheEnginesEvents)
{
    kztest::ChartSetup setup;
    setup.InitChart();
    CChartDocument& doc = setup.doc;
    doc.m_dtPeriodStart = Date(2024, 2, 1);
    doc.m_dtTransitMoment = Date(2024, 2, 10);
    ASSERT_TRUE(::ComputeForecast(doc, kForecastMonth));
    EXPECT_EQ(doc.m_dtPeriodEnd, Date(2024, 3, 1));
    ASSERT_EQ(doc.m_pTransit->m_records.size(), 29u);

    ForecastLines lines;
    lines.BuildLines(doc.m_pTransit->m_records);
    int events = 0;
    for (int body = 0; body < 13; ++body) {
        doc.m_pTransit->CollectEvents(body);
        const TransitEventTable& t = doc.m_pTransit->GetEvents();
        int kinds = 0;
        for (int natal = 0; natal < 16; ++natal)
            for (int aspect = 0; aspect < 11; ++aspect)
                kinds += lines.PeriodsOf(body, natal, aspect).empty() ? 0 : 1;
        EXPECT_EQ(kinds, doc.m_pTransit->GetEventCount()) << "body " << body;
        for (int e = 0; e < doc.m_pTransit->GetEventCount(); ++e) {
            SCOPED_TRACE(testing::Message() << "body " << body << " event " << e);
            ASSERT_EQ(t.nMovingBody[e], body);
            const auto& periods = lines.PeriodsOf(body, t.nNatalBody[e], t.nAspect[e]);
            ASSERT_FALSE(periods.empty());
            EXPECT_EQ(periods[0].m_dtFrom, t.dtStart[e]);
            EXPECT_NEAR(periods[0].m_dtTo.Linear(), t.dtEnd[e].Linear(), 1e-6);
            ++events;
        }
    }
    EXPECT_GT(events, 10) << "a month of transits holds aspects";
    EXPECT_TRUE(lines.LinesOf(1).empty()) << "the month range leaves out the Moon";
}

// Settings made at 14:37 leave that time in the period's start: the engine still samples
// from midnight, where the list's first cell begins, so a transit that held before the
// start begins its bar there and says so.
TEST(ForecastComputationTest, APeriodSetInTheAfternoonStartsAtMidnight)
{
    kztest::ChartSetup setup;
    setup.InitChart();
    CChartDocument& doc = setup.doc;
    doc.m_dtPeriodStart = COleDateTime(2024, 2, 1, 14, 37, 0);
    doc.m_dtTransitMoment = doc.m_dtPeriodStart;
    ASSERT_TRUE(::ComputeForecast(doc, kForecastMonth));
    ASSERT_FALSE(doc.m_pTransit->m_records.empty());
    EXPECT_EQ(doc.m_pTransit->m_records.front().dtDate, Date(2024, 2, 1));
    EXPECT_EQ(doc.m_dtPeriodEnd, Date(2024, 3, 1));

    ForecastGrid grid;
    ASSERT_TRUE(GetGridSize(kForecastMonth, DateOnly(doc.m_dtPeriodStart), grid));
    const ForecastHeader header(kForecastMonth, DateOnly(doc.m_dtPeriodStart), grid);
    EXPECT_EQ(header.Cells(doc.m_dtTransitMoment).front().dtDate, Date(2024, 2, 1));

    ForecastLines lines;
    lines.BuildLines(doc.m_pTransit->m_records);
    int before = 0, after = 0;
    for (int i = 0; const auto* line = lines.GetLineAt(i); ++i)
        for (const auto& bar : *line) {
            const std::string tip = header.Tooltip(bar);
            if (bar.m_dtFrom == Date(2024, 2, 1)) {
                ++before;
                EXPECT_NE(tip.find("  <-"), std::string::npos) << tip;
            }
            if (bar.m_dtTo == Date(2024, 3, 1)) {
                ++after;
                EXPECT_NE(tip.find(" ->"), std::string::npos) << tip;
            }
        }
    EXPECT_GT(before, 0) << "the slow bodies' aspects hold on the first day";
    EXPECT_GT(after, 0);
}
