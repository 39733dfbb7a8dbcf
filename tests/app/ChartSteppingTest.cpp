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

TEST(ChartStepping, AMomentThatCannotMoveStays)
{
    // An invalid transit moment, and a person at the calendar's last day.
    SteppedDoc transit(kChartTransit, Moment(1998, 5, 31, 14, 30));
    transit.m_dtTransitMoment.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(StepChart(transit, +1).moved, Moved::Nothing);
    SteppedDoc last(kChartRadix, Moment(9999, 12, 31, 12, 0));
    EXPECT_EQ(StepChart(last, +1).moved, Moved::Nothing);
    EXPECT_EQ(last.m_pPerson->m_mrMoment.nYear, 9999);
    EXPECT_EQ(last.m_pPerson->m_mrMoment.nDay, 31);
}

}  // namespace
