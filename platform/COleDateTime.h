#pragma once
// The program's date-time value: days since 30 December 1899 as a double, with a status.
// A negative value counts whole days backwards while its fraction is still the time of
// day forwards (-1.25 is 29 December 1899, 06:00). Years 100 to 9999, proleptic
// Gregorian calendar. An invalid value reads -1 for every component.
#include <string>

#include "COleDateTimeSpan.h"

// Flags of ParseDateTime.
constexpr unsigned long VAR_TIMEVALUEONLY = 0x1;
constexpr unsigned long VAR_DATEVALUEONLY = 0x2;

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    explicit COleDateTime(double days) : m_dt(days) { CheckRange(); }
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    static COleDateTime GetCurrentTime();

    // 0 on success; an impossible date or time makes the value invalid and returns 1.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus s) { m_status = s; }
    double GetValue() const { return m_dt; }
    operator double() const { return m_dt; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 Sunday ... 7 Saturday
    int GetDayOfYear() const;  // 1 ... 366

    // Reads a date and/or time typed in the user's locale order (see CDateTime).
    bool ParseDateTime(const std::string& text, unsigned long flags = 0);
    // strftime-style text of the value; empty for an invalid value.
    std::string Format(const char* format) const;

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    bool operator==(const COleDateTime& o) const { return m_status == o.m_status && m_dt == o.m_dt; }
    bool operator!=(const COleDateTime& o) const { return !(*this == o); }
    bool operator<(const COleDateTime& o) const { return Linear() < o.Linear(); }
    bool operator>(const COleDateTime& o) const { return Linear() > o.Linear(); }
    bool operator<=(const COleDateTime& o) const { return Linear() <= o.Linear(); }
    bool operator>=(const COleDateTime& o) const { return Linear() >= o.Linear(); }

    // The broken-down value, rounded to the nearest second; false when invalid.
    struct Parts { int year, month, day, hour, minute, second, dayOfWeek, dayOfYear; };
    bool GetParts(Parts& parts) const;

    // Days since 30 December 1899 counted straight through (no split sign convention).
    double Linear() const;
    static double FromLinear(double linear);

private:
    void CheckRange();
    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
