// Month lengths against Python's calendar module (calendar.monthrange), century years
// included: 1700, 1800, 1900 and 2100 have a 28-day February, 1600, 2000 and 2400 not.
#include <gtest/gtest.h>

#include "COleDateTime.h"
#include "GregorianCalendar.h"

namespace {

const struct {
    int year;
    int days[12];
} kMonthLengths[] = {
    {1600, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {1700, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {1752, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {1800, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {1900, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2000, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2001, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2004, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2023, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2024, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2100, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    {2400, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
};

TEST(GregorianCalendar, MonthLengthsMatchTheReference)
{
    for (const auto& row : kMonthLengths)
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(DaysInMonth(month, row.year), row.days[month - 1])
                << month << "/" << row.year;
}

// The date value counts in the same calendar: the last day of each month exists, the
// day after it does not.
TEST(GregorianCalendar, DateValueAgreesOnTheLastDay)
{
    for (const auto& row : kMonthLengths)
        for (int month = 1; month <= 12; ++month) {
            const int last = row.days[month - 1];
            COleDateTime t;
            EXPECT_EQ(t.SetDate(row.year, month, last), 0) << last << "." << month << "." << row.year;
            EXPECT_NE(t.SetDate(row.year, month, last + 1), 0)
                << last + 1 << "." << month << "." << row.year;
        }
}

}  // namespace
