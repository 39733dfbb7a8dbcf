// Dates and times in the order and separators of the user's locale. The locale is
// detected once per process, so each locale runs in a process of its own (CTest
// registers this file once per locale, with LC_ALL set and a filter).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "CDateTime.h"

namespace {

CDateTime Moment(int y, int m, int d, int h, int mi, int s = 0)
{
    return CDateTime(COleDateTime(y, m, d, h, mi, s));
}

TEST(CDateTimeRules, ProbeTextsOfSeveralLocales)
{
    struct Case {
        const char *date, *time;
        bool monthFirst;
        char dateSep, timeSep;
        bool twelve;
    } cases[] = {
        {"31.01.1998", "23:00:00", false, '.', ':', false},
        {"01/31/1998", "11:00:00 PM", true, '/', ':', true},
        {"1998-01-31", "23:00:00", true, '-', ':', false},
        {"31/01/1998", "23.00.00", false, '/', '.', false},
        {"19980131", "PM 11:00", true, '/', 'P', true},  // all digits keep the previous separator
    };
    for (const auto& c : cases) {
        const auto r = CDateTime::RulesFromProbes(c.date, c.time);
        EXPECT_EQ(r.monthFirst, c.monthFirst) << c.date;
        EXPECT_EQ(r.dateSeparator, c.dateSep) << c.date;
        EXPECT_EQ(r.timeSeparator, c.timeSep) << c.time;
        EXPECT_EQ(r.twelveHour, c.twelve) << c.time;
    }
}

TEST(CDateTimeGerman, DetectsOnceAtFirstQuery)
{
    EXPECT_EQ(CDateTime::DetectionCount(), 0);
    EXPECT_EQ(CDateTime::GetDateSeparator(), '.');  // a query before any object exists
    EXPECT_EQ(CDateTime::DetectionCount(), 1);
    EXPECT_EQ(CDateTime::GetTimeSeparator(), ':');
    EXPECT_FALSE(CDateTime::IsMonthFirst());
    EXPECT_FALSE(CDateTime::IsTwelveHour());
    CDateTime another;
    EXPECT_EQ(CDateTime::DetectionCount(), 1);
}

TEST(CDateTimeGerman, Texts)
{
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatDate(), "31.01.1998");
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatTime(), "23:05");
    EXPECT_EQ(Moment(987, 3, 4, 0, 0).FormatDate(), "04.03.0987");
    EXPECT_EQ(Moment(2000, 1, 1, 23, 59, 59).FormatTime(), "23:59");
    EXPECT_EQ(CDateTime::DateString(COleDateTime(2024, 2, 29, 0, 0, 0)), "29.02.2024");
    EXPECT_EQ(CDateTime::TimeString(COleDateTime(2024, 2, 29, 7, 3, 0)), "07:03");
    EXPECT_FALSE(CDateTime::UsesAmPmDesignator());

    CDateTime bad(COleDateTime(2000, 2, 30, 0, 0, 0));
    EXPECT_EQ(bad.FormatDate(), "-1.-1.-001");
    // What the lists and the person dialog show of it: nothing to misread.
    EXPECT_EQ(CDateTime::DateString(COleDateTime(2000, 2, 30, 0, 0, 0)), "");
    EXPECT_EQ(CDateTime::TimeString(COleDateTime(2000, 2, 30, 0, 0, 0)), "");
}

TEST(CDateTimeUS, Texts)
{
    EXPECT_TRUE(CDateTime::IsMonthFirst());
    EXPECT_EQ(CDateTime::GetDateSeparator(), '/');
    EXPECT_TRUE(CDateTime::IsTwelveHour());
    EXPECT_TRUE(CDateTime::UsesAmPmDesignator());
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatDate(), "01/31/1998");
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatTime(), "11:05 PM");
    EXPECT_EQ(Moment(1998, 1, 31, 0, 30).FormatTime(), "00:30 AM");
    EXPECT_EQ(Moment(1998, 1, 31, 12, 30).FormatTime(), "12:30 PM");  // noon is PM
    EXPECT_EQ(Moment(1998, 1, 31, 13, 5).FormatTime(), "01:05 PM");
}

TEST(CDateTimeUS, TextsReadBackToTheSameHour)
{
    for (int hour = 0; hour < 24; ++hour) {
        const std::string text = Moment(1998, 1, 31, hour, 7).FormatTime();
        COleDateTime back;
        ASSERT_TRUE(back.ParseDateTime(text, VAR_TIMEVALUEONLY)) << text;
        EXPECT_EQ(back.GetHour(), hour) << text;
    }
}

TEST(CDateTimeIso, YearFirstCountsAsMonthFirst)
{
    EXPECT_TRUE(CDateTime::IsMonthFirst());
    EXPECT_EQ(CDateTime::GetDateSeparator(), '-');
    EXPECT_EQ(Moment(1998, 1, 31, 0, 0).FormatDate(), "01-31-1998");
}

TEST(CDateTimePosix, CountsAsGerman)
{
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatDate(), "31.01.1998");
    EXPECT_EQ(Moment(1998, 1, 31, 23, 5).FormatTime(), "23:05");
}

}  // namespace
