/*
 * Joins days, hours, minutes and seconds into one number of days and splits it again by integer
 * division of the rounded seconds.
 */
#include "COleDateTimeSpan.h"

#include <cmath>

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    m_span = days + (hours + (minutes + seconds / 60.0) / 60.0) / 24.0;
    m_status = valid;
}

long COleDateTimeSpan::TotalWholeSeconds() const
{
    return std::lround(m_span * 86400.0);
}

long COleDateTimeSpan::GetDays() const { return TotalWholeSeconds() / 86400; }
// The remainder keeps the dividend's sign: -1.25 days reads as -1 day and -6 hours.
long COleDateTimeSpan::GetHours() const { return (TotalWholeSeconds() / 3600) % 24; }
long COleDateTimeSpan::GetMinutes() const { return (TotalWholeSeconds() / 60) % 60; }
long COleDateTimeSpan::GetSeconds() const { return TotalWholeSeconds() % 60; }
