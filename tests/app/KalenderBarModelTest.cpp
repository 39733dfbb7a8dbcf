// What a pick in the calendar toolbar does to a chart: the moving chart's moment for
// Transit, Prognose and Sekundär-Direktionen (a Prognose day stays at midnight inside its
// forecast period), the person's moment for the kinds up to Synastrie.
#include <gtest/gtest.h>

#include "CPerson.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "KalenderBarModel.h"

namespace {

using namespace KalenderBarModel;

COleDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return COleDateTime(y, mo, d, h, mi, s);
}

COleDateTime InvalidMoment()
{
    COleDateTime t;
    t.SetStatus(COleDateTime::invalid);
    return t;
}

// A Prognose chart over 1 to 9 March 2026, shown on 3 March.
struct PrognoseDoc : CChartDocument {
    PrognoseDoc()
    {
        ChartKind = kChartPrognose;
        m_dtPeriodStart = At(2026, 3, 1);
        m_dtPeriodEnd = At(2026, 3, 9);
        m_dtTransitMoment = At(2026, 3, 3);
    }
};

// A day picked for a Prognose over 1 to 9 March (a list of 1 to 8 March) stays a day of
// the list, at midnight.
struct PrognosePick {
    const char* name;
    COleDateTime picked;
    COleDateTime before;  // the moment the chart had
    COleDateTime periodEnd;
    COleDateTime taken;
};

class PrognosePickTest : public testing::TestWithParam<PrognosePick> {};

TEST_P(PrognosePickTest, StaysADayOfTheListAtMidnight)
{
    const PrognosePick& c = GetParam();
    PrognoseDoc doc;
    doc.m_dtTransitMoment = c.before;
    doc.m_dtPeriodEnd = c.periodEnd;
    const COleDateTime shown = ChooseDate(doc, c.picked);
    EXPECT_EQ(doc.m_dtTransitMoment, c.taken);
    EXPECT_EQ(shown, c.taken);
    EXPECT_EQ(doc.m_dtTransitMoment.Format("%H:%M:%S"), "00:00:00");
}

INSTANTIATE_TEST_SUITE_P(
    KalenderBarModel, PrognosePickTest,
    testing::Values(
        PrognosePick{"AfterTheEndTakesTheLastDay", At(2026, 3, 20), At(2026, 3, 3), At(2026, 3, 9), At(2026, 3, 8)},
        // The period's end is the day after the list's last: no column shows it.
        PrognosePick{"TheEndItselfTakesTheLastDay", At(2026, 3, 9), At(2026, 3, 3), At(2026, 3, 9), At(2026, 3, 8)},
        PrognosePick{"TheLastDayStays", At(2026, 3, 8), At(2026, 3, 3), At(2026, 3, 9), At(2026, 3, 8)},
        PrognosePick{"BeforeTheStartTakesTheStart", At(2026, 2, 25), At(2026, 3, 3), At(2026, 3, 9), At(2026, 3, 1)},
        PrognosePick{"InsideTakesTheDay", At(2026, 3, 5, 17, 45), At(2026, 3, 3), At(2026, 3, 9), At(2026, 3, 5)},
        PrognosePick{"ATimeSlippedInIsDropped", At(2027, 1, 1), At(2026, 3, 3, 14, 30, 5), At(2026, 3, 9),
                     At(2026, 3, 8)},
        // A period whose end carries a time of day (a new document's period runs from now).
        PrognosePick{"AnEndWithATimeOfDayStillGivesMidnight", At(2026, 4, 2), At(2026, 3, 3), At(2026, 3, 9, 16, 20),
                     At(2026, 3, 8)}),
    [](const testing::TestParamInfo<PrognosePick>& info) { return std::string(info.param.name); });

TEST(KalenderBarModel, PrognoseTimePickKeepsMidnight)
{
    PrognoseDoc doc;
    EXPECT_EQ(ChooseTime(doc, 13, 5, 40), At(2026, 3, 3));
    EXPECT_EQ(doc.m_dtTransitMoment, At(2026, 3, 3));
}

TEST(KalenderBarModel, MovingChartsKeepTheOtherHalfOfTheMoment)
{
    for (const UINT kind : {kChartTransit, kChartSekDirektion}) {
        CChartDocument doc;
        doc.ChartKind = kind;
        doc.m_dtTransitMoment = At(2026, 12, 12, 14, 35, 20);
        EXPECT_EQ(ChooseDate(doc, At(1999, 2, 28)), At(1999, 2, 28, 14, 35, 20)) << kind;
        EXPECT_EQ(ChooseTime(doc, 6, 7, 8), At(1999, 2, 28, 6, 7, 8)) << kind;
        EXPECT_EQ(doc.m_dtTransitMoment, At(1999, 2, 28, 6, 7, 8)) << kind;
        // Neither chart moment nor the period belong to these kinds.
        EXPECT_EQ(doc.m_mrChart.nYear, 0) << kind;
    }
}

// A natal chart born 31.05.1998 at 14:30: the pick moves the chart's moment and the
// person's moment in use together.
struct RadixDoc : CChartDocument {
    RadixDoc() : person(*m_pPerson)
    {
        ChartKind = kChartRadix;
        m_mrChart = {31, 5, 1998, 14, 30, At(1998, 5, 31, 14, 30), 14.5, 12.0, 3.25};
        person.m_mrMoment = m_mrChart;
        person.m_dtChart = At(1998, 5, 31, 14, 30);
        person.m_dtBirth = person.m_dtChart;
        m_dtTransitMoment = At(2026, 12, 12, 9, 0);
    }
    CPerson& person;  // the document's own
};

TEST(KalenderBarModel, PersonChartsTakeTheDateIntoChartAndPerson)
{
    for (const UINT kind : {kChartRadix, kChartSynastrie}) {
        RadixDoc doc;
        doc.ChartKind = kind;
        EXPECT_EQ(ChooseDate(doc, At(2000, 2, 29, 3, 3)), At(2000, 2, 29, 14, 30)) << kind;
        const MomentRecord& m = doc.m_mrChart;
        EXPECT_EQ(m.nDay, 29);
        EXPECT_EQ(m.nMonth, 2);
        EXPECT_EQ(m.nYear, 2000);
        EXPECT_EQ(m.nHour, 14);
        EXPECT_EQ(m.nMinute, 30);
        EXPECT_DOUBLE_EQ(m.dDecimalHour, 14.5);
        EXPECT_EQ(m.dSecond, 0.0);
        EXPECT_EQ(m.dHours, 0.0);
        EXPECT_EQ(doc.person.m_mrMoment.nDay, 29);
        EXPECT_EQ(doc.person.m_mrMoment.nYear, 2000);
        EXPECT_EQ(doc.person.m_dtChart, At(2000, 2, 29, 14, 30));
        EXPECT_EQ(doc.person.m_strSiderealTime, "14:30:00");
        // The birth data stay for the way back; the moving chart is untouched.
        EXPECT_EQ(doc.person.m_dtBirth, At(1998, 5, 31, 14, 30));
        EXPECT_EQ(doc.m_dtTransitMoment, At(2026, 12, 12, 9, 0));
    }
}

TEST(KalenderBarModel, PersonChartsTakeTheTimeWithoutSeconds)
{
    RadixDoc doc;
    EXPECT_EQ(ChooseTime(doc, 6, 45, 59), At(1998, 5, 31, 6, 45));
    EXPECT_EQ(doc.m_mrChart.nHour, 6);
    EXPECT_EQ(doc.m_mrChart.nMinute, 45);
    EXPECT_EQ(doc.m_mrChart.nDay, 31);
    EXPECT_DOUBLE_EQ(doc.m_mrChart.dDecimalHour, 6.75);
    EXPECT_EQ(doc.person.m_mrMoment.nHour, 6);
    EXPECT_EQ(doc.person.m_dtChart, At(1998, 5, 31, 6, 45));
    EXPECT_EQ(doc.person.m_strSiderealTime, "06:45:00");
}

// Nothing that is no moment reaches the chart.
TEST(KalenderBarModel, ImpossibleInputLeavesTheChartAsItWas)
{
    RadixDoc radix;
    EXPECT_EQ(ChooseTime(radix, 24, 0, 0), At(1998, 5, 31, 14, 30));
    EXPECT_EQ(ChooseDate(radix, InvalidMoment()), At(1998, 5, 31, 14, 30));
    EXPECT_EQ(radix.m_mrChart.nHour, 14);
    EXPECT_EQ(radix.m_mrChart.nDay, 31);

    CChartDocument transit;
    transit.ChartKind = kChartTransit;
    transit.m_dtTransitMoment = At(2026, 12, 12, 9, 0);
    EXPECT_EQ(ChooseTime(transit, 9, 60, 0), At(2026, 12, 12, 9, 0));
    EXPECT_EQ(ChooseDate(transit, InvalidMoment()), At(2026, 12, 12, 9, 0));
    EXPECT_EQ(transit.m_dtTransitMoment, At(2026, 12, 12, 9, 0));
}

TEST(KalenderBarModel, WhatTheBarShows)
{
    const COleDateTime t = At(2026, 3, 5, 17, 45, 10);
    const auto prognose = ShownFor(kChartPrognose, t);
    ASSERT_TRUE(prognose);
    EXPECT_EQ(prognose->date, t);
    EXPECT_EQ(prognose->time, At(2026, 3, 5));
    for (const UINT kind : {0u, kChartRadix, kChartTransit, kChartSekDirektion}) {
        const auto shown = ShownFor(kind, t);
        ASSERT_TRUE(shown) << kind;
        EXPECT_EQ(shown->date, t);
        EXPECT_EQ(shown->time, t);
    }
    EXPECT_FALSE(ShownFor(kChartTransit, InvalidMoment()));

    RadixDoc radix;
    EXPECT_EQ(MomentOf(radix), At(1998, 5, 31, 14, 30));
    radix.ChartKind = kChartTransit;
    EXPECT_EQ(MomentOf(radix), At(2026, 12, 12, 9, 0));
}

// The bar's limits are dates: each whole date before 20 December 1700 is refused, each
// one from then on taken (the years before the Gregorian reform in Britain among them), up
// to the last day of the calendar, whatever its day and month numbers.
struct DateTaken {
    const char* name;
    COleDateTime date;
    bool taken;
};

class DatePickerLimitTest : public testing::TestWithParam<DateTaken> {};

TEST_P(DatePickerLimitTest, ComparesWholeDates)
{
    EXPECT_EQ(DatePickerTakes(GetParam().date), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    KalenderBarModel, DatePickerLimitTest,
    testing::Values(DateTaken{"NewYear1700", At(1700, 1, 1), false},
                    DateTaken{"LastMinuteBeforeTheFirstDate", At(1700, 12, 19, 23, 59), false},
                    DateTaken{"NewYearsEve1699", At(1699, 12, 31), false},
                    DateTaken{"TheFirstDate", At(1700, 12, 20), true},
                    DateTaken{"NewYear1701", At(1701, 1, 1), true},
                    DateTaken{"BeforeTheReformInBritain", At(1752, 9, 13), true},
                    DateTaken{"AfterTheReformInBritain", At(1752, 9, 14), true},
                    DateTaken{"Today", At(2026, 3, 9), true},
                    DateTaken{"TheLastDateLate", At(9999, 12, 31, 23, 59), true},
                    DateTaken{"NoDate", InvalidMoment(), false}),
    [](const testing::TestParamInfo<DateTaken>& info) { return std::string(info.param.name); });

TEST(KalenderBarModel, TheRefusalNamesBothLimitsAndTheDateKept)
{
    EXPECT_EQ(DateRefusedMessage(At(1700, 12, 20, 14, 5)),
              "Datum: nur Daten vom 20.12.1700 bis zum 31.12.9999 sind möglich; das Horoskop behält sein Datum "
              "20.12.1700.");
}

TEST(KalenderBarModel, TimerCommandNeedsAChartWithAMoment)
{
    const struct {
        UINT kind;
        bool designer;
        int open;
        bool text;
        bool enabled;
    } cases[] = {
        {kChartRadix, false, 1, false, true},      {kChartSynastrie, false, 2, false, true},
        {kChartTransit, false, 1, false, true},    {kChartPrognose, false, 1, false, true},
        {kChartSekDirektion, false, 1, false, true}, {kChartSolar, false, 1, false, false},
        {kChartLunar, false, 1, false, false},     {kChartKombin, false, 1, false, false},
        {kChartKomposit, false, 1, false, false},  {kChartRadix, true, 1, false, false},
        {kChartRadix, false, 0, false, false},     {kChartTransit, false, 1, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerCommandEnabled(c.kind, c.designer, c.open, c.text), c.enabled)
            << c.kind << " designer " << c.designer << " open " << c.open << " text " << c.text;
}

}  // namespace

namespace {

// The chart toolbar shows the date of a Transit or Prognose and the life year of a
// Sekundär-Direktionen: one day after the birth is one year of life.
TEST(KalenderBarModel, ChartBarShowsTheDateOrTheLifeYear)
{
    const COleDateTime birth = At(1950, 6, 1, 12, 0);
    const struct {
        UINT kind;
        COleDateTime moment;
        bool date, lifeYear;
        int index;
    } cases[] = {
        {kChartTransit, At(2026, 1, 1), true, false, -1},
        {kChartPrognose, At(2026, 1, 1), true, false, -1},
        {kChartRadix, At(2026, 1, 1), false, false, -1},
        {kChartSekDirektion, At(1950, 7, 11, 12, 0), false, true, 40},
        {kChartSekDirektion, At(1950, 7, 11, 11, 59), false, true, 39},
        {kChartSekDirektion, birth, false, true, 0},
        {kChartSekDirektion, At(1950, 5, 30), false, true, -1},
        {kChartSekDirektion, InvalidMoment(), false, true, -1},
    };
    for (const auto& c : cases) {
        const ChartBarMoment shown = ChartBarMomentFor(c.kind, birth, c.moment);
        EXPECT_EQ(shown.date, c.date) << c.kind;
        EXPECT_EQ(shown.lifeYear, c.lifeYear) << c.kind;
        EXPECT_EQ(shown.lifeYearIndex, c.index) << c.kind << " " << c.moment.Format("%d.%m.%Y %H:%M");
    }
}

}  // namespace
