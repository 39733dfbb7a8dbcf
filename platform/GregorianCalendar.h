#pragma once
// Month lengths of the Gregorian calendar, the one the date-time value counts in: a year
// divisible by 100 is a leap year only when it is also divisible by 400 (1900 and 2100
// are not, 2000 is).

constexpr bool IsGregorianLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days of month 1..12 of that year; 31 for a month outside 1..12.
constexpr int DaysInMonth(int month, int year)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    return month == 2 && IsGregorianLeapYear(year) ? 29 : kDays[month - 1];
}
