/*
 * Keeps a length of time as one signed number, so sums and comparisons work on it directly,
 * without the split sign that COleDateTime needs. The status is a mark beside the number:
 * COleDateTime's subtraction sets it when an operand is not valid, and the comparisons here do not
 * read it.
 */
#pragma once
// A span of time in days (a double), as the program's date arithmetic uses it.

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    // Explicit, so that a bare number is not silently taken for days.
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    void SetDateTimeSpan(long days, int hours, int minutes, int seconds);
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus s) { m_status = s; }

    // The totals give the whole span in one unit, unrounded: 1.5 days is 36 total hours, but
    // GetHours() gives 12.
    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
    double GetTotalSeconds() const { return m_span * 24.0 * 3600.0; }
    // Whole parts, each rounded to the nearest second first; sign follows the span.
    long GetDays() const;
    long GetHours() const;
    long GetMinutes() const;
    long GetSeconds() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& o) const { return COleDateTimeSpan(m_span + o.m_span); }
    COleDateTimeSpan operator-(const COleDateTimeSpan& o) const { return COleDateTimeSpan(m_span - o.m_span); }
    COleDateTimeSpan operator-() const { return COleDateTimeSpan(-m_span); }
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& o) { m_span += o.m_span; return *this; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& o) { m_span -= o.m_span; return *this; }
    // Compares the doubles exactly, so spans reached by different sums may differ in the last
    // bits.
    bool operator==(const COleDateTimeSpan& o) const { return m_span == o.m_span; }
    bool operator<(const COleDateTimeSpan& o) const { return m_span < o.m_span; }
    bool operator>(const COleDateTimeSpan& o) const { return m_span > o.m_span; }
    bool operator<=(const COleDateTimeSpan& o) const { return m_span <= o.m_span; }
    bool operator>=(const COleDateTimeSpan& o) const { return m_span >= o.m_span; }

private:
    long TotalWholeSeconds() const;
    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};
