// Every part of the program that counts days in a month, in one program, as the main
// program links them: the date value, the chart's day stepping and the forecast's grid
// and month arithmetic. Two functions of one name and one signature in two libraries
// made an unoptimised build call one of them for both, and every month had 30 days there.
// Month lengths as Python's calendar.monthrange gives them.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "CKosmos.h"
#include "COleDateTime.h"
#include "ForecastGrid.h"
#include "GregorianCalendar.h"
#include "MomentRecord.h"

namespace {

struct Month {
    int year, month, days;
};

class MonthLengths : public testing::TestWithParam<Month> {};

TEST_P(MonthLengths, AgreeInEveryPartOfTheProgram)
{
    const Month m = GetParam();
    EXPECT_EQ(DaysInMonth(m.month, m.year), m.days);

    // The date value: the last day exists, the day after it does not.
    COleDateTime date;
    EXPECT_EQ(date.SetDate(m.year, m.month, m.days), 0);
    EXPECT_NE(date.SetDate(m.year, m.month, m.days + 1), 0);

    // The chart's stepping: a day after the last is the first of the next month, a day
    // before the first of the next month is the last.
    MomentRecord last{};
    last.nYear = m.year;
    last.nMonth = m.month;
    last.nDay = m.days;
    MomentRecord next = last;
    CKosmos::AddDays(next, 1);
    EXPECT_EQ(next.nDay, 1);
    EXPECT_EQ(next.nMonth, m.month % 12 + 1);
    CKosmos::SubtractDays(next, 1);
    EXPECT_EQ(next.nDay, m.days);
    EXPECT_EQ(next.nMonth, m.month);

    // The forecast: a month's grid has a cell per day; the last day of the month before,
    // a month on, is the same day of this month or its last.
    ForecastGrid grid;
    ASSERT_TRUE(GetGridSize(kForecastMonth, COleDateTime(m.year, m.month, 1, 0, 0, 0), grid));
    EXPECT_EQ(grid.Cells(), m.days);
    const int beforeYear = m.month == 1 ? m.year - 1 : m.year, before = m.month == 1 ? 12 : m.month - 1;
    const int beforeDays = DaysInMonth(before, beforeYear);
    const COleDateTime later = AddCalendarMonths(COleDateTime(beforeYear, before, beforeDays, 12, 0, 0), 1);
    EXPECT_EQ(later.GetDay(), std::min(m.days, beforeDays));
    EXPECT_EQ(later.GetMonth(), m.month);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthLengths,
                         testing::Values(Month{1950, 1, 31}, Month{1950, 2, 28}, Month{2024, 2, 29},
                                         Month{2000, 2, 29}, Month{1900, 2, 28}, Month{2023, 4, 30},
                                         Month{2023, 12, 31}),
                         [](const testing::TestParamInfo<Month>& info) {
                             return std::to_string(info.param.year) + "_" + std::to_string(info.param.month);
                         });

}  // namespace
