#include "CPlaceEx.h"

#include <cstdlib>

#include <swephexp.h>

CPlaceEx::CPlaceEx()
{
    SetDate(COleDateTime::GetCurrentTime());
}

void CPlaceEx::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    m_nHour = hour;
    m_nMinute = minute;
    m_nSecond = second;
}

void CPlaceEx::SetDate(const COleDateTime& value)
{
    COleDateTime::Parts p{};
    if (!value.GetParts(p))
        return;
    SetDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

namespace {

// West and south are negative: the sign of any part is the sign of the whole, so
// -8 degrees 30 minutes is -8.5 and not -7.5.
double FromDMS(int degrees, int minutes, int seconds)
{
    const double sign = degrees < 0 || minutes < 0 || seconds < 0 ? -1.0 : 1.0;
    return sign * (std::abs(degrees) + std::abs(minutes) / 60.0 + std::abs(seconds) / 3600.0);
}

}  // namespace

void CPlaceEx::SetLongitudeDMS(int degrees, int minutes, int seconds)
{
    m_dLongitude = FromDMS(degrees, minutes, seconds);
}

void CPlaceEx::SetLatitudeDMS(int degrees, int minutes, int seconds)
{
    m_dLatitude = FromDMS(degrees, minutes, seconds);
}

int CPlaceEx::GetCalendarFlag() const
{
    switch (m_nCalendarMode) {
    case kAutomatic:
        return m_nYear * 10000 + m_nMonth * 100 + m_nDay >= 15821015 ? SE_GREG_CAL : SE_JUL_CAL;
    case kJulian:
        return SE_JUL_CAL;
    default:
        return SE_GREG_CAL;
    }
}

void CPlaceEx::Calculate()
{
    const int calendar = GetCalendarFlag();
    // The hour may fall below 0 or pass 24; the library carries it into the date.
    const double universalHour =
        m_nHour + m_nMinute / 60.0 + m_nSecond / 3600.0 - m_dTimeZone;
    const double ut = swe_julday(m_nYear, m_nMonth, m_nDay, universalHour, calendar);
    m_dJulianDayUT = ut;
    m_dJulianDayET = ut + swe_deltat(ut);

    // The moment becomes universal time to the nearest second. Rounding on the Julian
    // day rather than on the hour lets 23:59:59.7 roll over into the next date.
    int year = 0, month = 0, day = 0;
    double hour = 0.0;
    swe_revjul(ut + 0.5 / 86400.0, calendar, &year, &month, &day, &hour);
    SetDateTime(year, month, day, static_cast<int>(hour), static_cast<int>(hour * 60.0) % 60,
                static_cast<int>(hour * 3600.0) % 60);
}

COleDateTime CPlaceEx::GetDate() const
{
    COleDateTime value;
    value.SetDateTime(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond);
    return value;
}
