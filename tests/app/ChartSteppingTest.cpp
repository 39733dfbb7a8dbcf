// One tick of the chart stepping: a Radix or Synastrie moves the person's moment in use
// by a day across month, year and leap-day ends while the birth data stay as loaded; a
// Transit moves its moment by a day at the same time of day; the other kinds stay.
#include <gtest/gtest.h>

#include "CPerson.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ChartStepping.h"

namespace {

using namespace ChartStepping;

COleDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return COleDateTime(y, mo, d, h, mi, s);
}

MomentRecord Moment(int y, int mo, int d, int h, int mi)
{
    return {d, mo, y, h, mi, At(y, mo, d, h, mi), h + mi / 60.0, 0.0, 0.0};
}

struct SteppedDoc : CChartDocument {
    SteppedDoc(UINT kind, const MomentRecord& birth)
    {
        ChartKind = kind;
        m_pPerson->m_mrMoment = birth;
        m_pPerson->m_dtChart = m_pPerson->m_dtBirth = birth.dtValue;
        m_mrChart = birth;
        m_dtTransitMoment = At(2026, 12, 31, 22, 15, 40);
    }
};

TEST(ChartStepping, PersonMomentMovesByADayAcrossCalendarEnds)
{
    const struct {
        UINT kind;
        MomentRecord from;
        int days;
        COleDateTime to;
    } cases[] = {
        {kChartRadix, Moment(1998, 5, 31, 14, 30), +1, At(1998, 6, 1, 14, 30)},
        {kChartRadix, Moment(1999, 12, 31, 23, 59), +1, At(2000, 1, 1, 23, 59)},
        {kChartRadix, Moment(2000, 2, 28, 6, 0), +1, At(2000, 2, 29, 6, 0)},
        {kChartRadix, Moment(1900, 2, 28, 6, 0), +1, At(1900, 3, 1, 6, 0)},  // no 29 Feb 1900
        {kChartRadix, Moment(2000, 3, 1, 6, 0), -1, At(2000, 2, 29, 6, 0)},
        {kChartSynastrie, Moment(1960, 1, 1, 0, 5), -1, At(1959, 12, 31, 0, 5)},
    };
    for (const auto& c : cases) {
        SteppedDoc doc(c.kind, c.from);
        const COleDateTime birth = doc.m_pPerson->m_dtBirth;
        const Step step = StepChart(doc, c.days);
        EXPECT_EQ(step.moved, Moved::PersonMoment);
        EXPECT_EQ(step.moment, c.to) << c.to.Format("%d.%m.%Y");
        EXPECT_EQ(doc.m_pPerson->m_dtChart, c.to);
        // The chart computes from the document's moment: it took the same day.
        EXPECT_EQ(doc.m_mrChart.nDay, c.to.GetDay());
        EXPECT_EQ(doc.m_mrChart.nMonth, c.to.GetMonth());
        EXPECT_EQ(doc.m_mrChart.nYear, c.to.GetYear());
        EXPECT_EQ(doc.m_mrChart.nHour, c.to.GetHour());
        EXPECT_EQ(doc.m_pPerson->m_dtBirth, birth) << "the birth data stay as loaded";
        EXPECT_EQ(doc.m_dtTransitMoment, At(2026, 12, 31, 22, 15, 40));
    }
}

TEST(ChartStepping, TransitMomentMovesByADayAndKeepsItsTime)
{
    SteppedDoc doc(kChartTransit, Moment(1998, 5, 31, 14, 30));
    for (int i = 0; i < 3; ++i)
        StepChart(doc, +1);
    EXPECT_EQ(doc.m_dtTransitMoment, At(2027, 1, 3, 22, 15, 40));
    const Step back = StepChart(doc, -1);
    EXPECT_EQ(back.moved, Moved::TransitMoment);
    EXPECT_EQ(back.moment, At(2027, 1, 2, 22, 15, 40));
    EXPECT_EQ(doc.m_dtTransitMoment, back.moment);
    // The person's moment is not the Transit's to step.
    EXPECT_EQ(doc.m_pPerson->m_dtChart, At(1998, 5, 31, 14, 30));
}

TEST(ChartStepping, KindsWithoutASteppedMomentStay)
{
    for (UINT kind : {kChartSolar, kChartLunar, kChartKombin, kChartKomposit, kChartPrognose,
                      kChartSekDirektion}) {
        SteppedDoc doc(kind, Moment(1998, 5, 31, 14, 30));
        EXPECT_EQ(StepChart(doc, +1).moved, Moved::Nothing) << kind;
        EXPECT_EQ(doc.m_dtTransitMoment, At(2026, 12, 31, 22, 15, 40)) << kind;
        EXPECT_EQ(doc.m_pPerson->m_dtChart, At(1998, 5, 31, 14, 30)) << kind;
        EXPECT_FALSE(StepCommandEnabled(kind)) << kind;
    }
    for (UINT kind : {kChartRadix, kChartSynastrie, kChartTransit})
        EXPECT_TRUE(StepCommandEnabled(kind)) << kind;
}

TEST(ChartStepping, AnInvalidMomentStays)
{
    SteppedDoc transit(kChartTransit, Moment(1998, 5, 31, 14, 30));
    transit.m_dtTransitMoment.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(StepChart(transit, +1).moved, Moved::Nothing);
}

// A step goes no further than the dates the calendar bar takes, 20.12.1700 to 31.12.9999:
// refused, the chart keeps its moment and the step names it. A chart before 1700 already
// (a birth in the 17th century) steps towards the bar's dates only.
struct BoundStep {
    const char* name;
    UINT kind;
    COleDateTime from;  // the person's moment, or the transit moment
    int days;
    COleDateTime to;    // the moment after the step; `from` when refused
    bool refused;
};

class StepAtTheBarsDates : public testing::TestWithParam<BoundStep> {};

TEST_P(StepAtTheBarsDates, StopsThere)
{
    const BoundStep& c = GetParam();
    const COleDateTime& f = c.from;
    SteppedDoc doc(c.kind, Moment(f.GetYear(), f.GetMonth(), f.GetDay(), f.GetHour(), f.GetMinute()));
    const bool transit = c.kind == kChartTransit;
    if (transit)
        doc.m_dtTransitMoment = c.from;
    const Step step = StepChart(doc, c.days);
    EXPECT_EQ(step.moved, c.refused ? Moved::Refused : transit ? Moved::TransitMoment : Moved::PersonMoment);
    EXPECT_EQ(step.moment, c.to);
    if (transit) {
        EXPECT_EQ(doc.m_dtTransitMoment, c.to);
        return;
    }
    EXPECT_EQ(doc.m_pPerson->m_dtChart, c.to);
    // The moment the chart computes from went along, or stayed whole.
    EXPECT_EQ(doc.m_pPerson->m_mrMoment.nDay, c.to.GetDay());
    EXPECT_EQ(doc.m_pPerson->m_mrMoment.nYear, c.to.GetYear());
    EXPECT_EQ(doc.m_mrChart.nDay, c.to.GetDay());
    EXPECT_EQ(doc.m_mrChart.nYear, c.to.GetYear());
}

INSTANTIATE_TEST_SUITE_P(
    ChartStepping, StepAtTheBarsDates,
    testing::Values(
        BoundStep{"TransitBackFromTheFirstDate", kChartTransit, At(1700, 12, 20, 14, 30), -1, At(1700, 12, 20, 14, 30), true},
        BoundStep{"TransitBackOntoTheFirstDate", kChartTransit, At(1700, 12, 21, 0, 10), -1, At(1700, 12, 20, 0, 10), false},
        BoundStep{"TransitForwardFromTheLastDate", kChartTransit, At(9999, 12, 31, 9, 0), +1, At(9999, 12, 31, 9, 0), true},
        BoundStep{"TransitForwardOntoTheLastDate", kChartTransit, At(9999, 12, 30, 23, 0), +1, At(9999, 12, 31, 23, 0), false},
        BoundStep{"RadixBackFromTheFirstDate", kChartRadix, At(1700, 12, 20, 6, 0), -1, At(1700, 12, 20, 6, 0), true},
        BoundStep{"SynastrieForwardFromTheLastDate", kChartSynastrie, At(9999, 12, 31, 12, 0), +1, At(9999, 12, 31, 12, 0), true},
        BoundStep{"RadixBornEarlierStepsTowardsTheFirstDate", kChartRadix, At(1650, 6, 1, 8, 0), +1, At(1650, 6, 2, 8, 0), false},
        BoundStep{"RadixBornEarlierStepsNoFurtherAway", kChartRadix, At(1650, 6, 1, 8, 0), -1, At(1650, 6, 1, 8, 0), true},
        BoundStep{"RadixOntoTheFirstDateFromTheDayBefore", kChartRadix, At(1700, 12, 19, 23, 30), +1, At(1700, 12, 20, 23, 30), false}),
    [](const testing::TestParamInfo<BoundStep>& info) { return std::string(info.param.name); });

}  // namespace
