// The date value against day counts of the day-count convention (30 Dec 1899 = 0).
#include <gtest/gtest.h>

#include "COleDateTime.h"

namespace {

// A calendar moment and its day count: whole days from the epoch, with the time of day as the
// fraction.
struct DayCase {
    int y, m, d, h, mi, s;
    double value;
};

// Before the epoch the sign belongs to the whole days only: 29 December 06:00 is day -1 with a
// fraction of 0.25, stored as -1.25 and not as -0.75.
TEST(COleDateTime, DayCountsOfKnownDates)
{
    // Values as spreadsheets and the Windows date type give them.
    const DayCase cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1998, 1, 31, 0, 0, 0, 35826.0},
        {2000, 2, 29, 18, 0, 0, 36585.75},
        {1899, 12, 29, 6, 0, 0, -1.25},   // before the epoch the fraction still runs forward
        {1800, 1, 1, 12, 0, 0, -36522.5},
        {100, 1, 1, 0, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        COleDateTime dt(c.y, c.m, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(dt.GetStatus(), COleDateTime::valid) << c.y;
        EXPECT_DOUBLE_EQ(dt.GetValue(), c.value) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(dt.GetYear(), c.y);
        EXPECT_EQ(dt.GetMonth(), c.m);
        EXPECT_EQ(dt.GetDay(), c.d);
        EXPECT_EQ(dt.GetHour(), c.h);
    }
}

// The first and last days of the range with any time of day: made from their parts or from
// their stored day count (as a field value reads them), they are the same valid moment; a
// count a moment beyond either end is not.
TEST(COleDateTime, TheRangesEndsHoldWithAnyTimeOfDay)
{
    // Noon on the first day is stored as -657434.5, numerically below that day's midnight of
    // -657434.0, yet valid. A plain comparison with the midnight value would refuse it.
    const int ends[][6] = {{100, 1, 1, 0, 0, 0},       {100, 1, 1, 12, 0, 0}, {100, 1, 1, 23, 59, 59},
                           {9999, 12, 31, 0, 0, 0},    {9999, 12, 31, 12, 30, 0}, {9999, 12, 31, 23, 59, 59}};
    for (const auto& e : ends) {
        const COleDateTime made(e[0], e[1], e[2], e[3], e[4], e[5]);
        ASSERT_EQ(made.GetStatus(), COleDateTime::valid) << e[0] << " " << e[3];
        const COleDateTime read(made.GetValue());
        ASSERT_EQ(read.GetStatus(), COleDateTime::valid) << e[0] << " " << e[3] << ": " << made.GetValue();
        EXPECT_EQ(read.GetYear(), e[0]);
        EXPECT_EQ(read.GetDay(), e[2]);
        EXPECT_EQ(read.GetHour(), e[3]);
        EXPECT_EQ(read.GetMinute(), e[4]);
    }
    // 31 December 99, 06:00 and 1 January 10000, 00:00.
    for (const double beyond : {-657435.25, 2958466.0})
        EXPECT_EQ(COleDateTime(beyond).GetStatus(), COleDateTime::invalid) << beyond;
}

// 1999 has no 29 February, so SetDateTime returns 1 and the parts read -1. Each value in the list
// below breaks one limit: month 13, hour 24, year 99, minute 60.
TEST(COleDateTime, InvalidValuesReadMinusOne)
{
    COleDateTime dt;
    EXPECT_EQ(dt.SetDateTime(1999, 2, 29, 0, 0, 0), 1);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.GetYear(), -1);
    EXPECT_EQ(dt.GetMonth(), -1);
    EXPECT_EQ(dt.GetDay(), -1);
    EXPECT_EQ(dt.GetHour(), -1);
    for (auto bad : {COleDateTime(2000, 13, 1, 0, 0, 0), COleDateTime(2000, 1, 1, 24, 0, 0),
                     COleDateTime(99, 1, 1, 0, 0, 0), COleDateTime(2000, 1, 1, 0, 60, 0)})
        EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, ArithmeticAcrossTheEpochAndMonthEnds)
{
    // 1.125 less a quarter day is 0.875, which is 30 December 21:00. Taking off another day must
    // give -1.875; plain subtraction would leave -0.125, which reads as 30 December 03:00.
    COleDateTime dt(1899, 12, 31, 3, 0, 0);
    dt -= COleDateTimeSpan(0, 6, 0, 0);
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), "1899-12-30 21:00:00");
    dt -= COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), "1899-12-29 21:00:00");
    EXPECT_LT(dt, COleDateTime(1899, 12, 30, 0, 0, 0));

    COleDateTime leap(2024, 2, 28, 23, 30, 0);
    leap += COleDateTimeSpan(0, 1, 0, 0);
    EXPECT_EQ(leap.Format("%d.%m.%Y %H:%M"), "29.02.2024 00:30");

    // The leap day makes this two days and twelve hours. GetHours gives the 12 left over after
    // whole days, not the total of 60.
    const COleDateTimeSpan span = COleDateTime(2024, 3, 1, 12, 0, 0) - COleDateTime(2024, 2, 28, 0, 0, 0);
    EXPECT_DOUBLE_EQ(span.GetTotalDays(), 2.5);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 12);
}

TEST(COleDateTime, RoundsToTheNearestSecond)
{
    // 86399.6 seconds round up to a full day, so the carry must reach the date: 1 February 00:00,
    // not 31 January 23:59:59.
    COleDateTime dt(35826.0 + (86399.6 / 86400.0));
    EXPECT_EQ(dt.GetDay(), 1);
    EXPECT_EQ(dt.GetMonth(), 2);
    EXPECT_EQ(dt.GetHour(), 0);
}

// Days run from 1 for Sunday to 7 for Saturday. The 1880 date has the day count -7118, so the
// weekday must also come out right for negative counts.
TEST(COleDateTime, DayOfWeek)
{
    EXPECT_EQ(COleDateTime(1899, 12, 30, 0, 0, 0).GetDayOfWeek(), 7);  // Saturday
    EXPECT_EQ(COleDateTime(2026, 12, 12, 0, 0, 0).GetDayOfWeek(), 7);
    EXPECT_EQ(COleDateTime(1880, 7, 4, 0, 0, 0).GetDayOfWeek(), 1);    // Sunday
    EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
}

TEST(COleDateTime, ParsesGermanTexts)
{
    COleDateTime dt;
    ASSERT_TRUE(dt.ParseDateTime("31.01.1998 23:05"));
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M"), "1998-01-31 23:05");
    // A time alone lands on day 0, hence the year 1899.
    ASSERT_TRUE(dt.ParseDateTime("07:30", VAR_TIMEVALUEONLY));
    EXPECT_EQ(dt.GetHour(), 7);
    EXPECT_EQ(dt.GetYear(), 1899);
    // The two-digit year 03 is read as 2003.
    ASSERT_TRUE(dt.ParseDateTime("01.02.03", VAR_DATEVALUEONLY));
    EXPECT_EQ(dt.GetYear(), 2003);

    // A failed parse must leave the earlier value untouched, whether the text is a well-formed but
    // impossible date, no date at all or empty.
    const COleDateTime kept = dt;
    EXPECT_FALSE(dt.ParseDateTime("31.02.1998"));
    EXPECT_FALSE(dt.ParseDateTime("abc"));
    EXPECT_FALSE(dt.ParseDateTime(""));
    EXPECT_EQ(dt, kept);
}

}  // namespace
