#pragma once
// Moment, place and the Julian days of one calculation.
#include "COleDateTime.h"

class CPlaceEx {
public:
    // 0 switches from the Julian to the Gregorian calendar on 15 October 1582;
    // 1 is always Julian; every other value always Gregorian.
    enum CalendarMode { kAutomatic = 0, kJulian = 1, kGregorian = 2 };

    CPlaceEx();
    virtual ~CPlaceEx() = default;

    // The Julian days of the moment; afterwards the moment holds universal time.
    virtual void Calculate();
    virtual void SetDateTime(int year, int month, int day, int hour, int minute, int second);
    // An invalid value leaves the moment as it was.
    virtual void SetDate(const COleDateTime& value);

    void SetTimeZone(double hours) { m_dTimeZone = hours; }
    double GetTimeZone() const { return m_dTimeZone; }
    void SetLongitudeDeg(double degrees) { m_dLongitude = degrees; }
    void SetLatitudeDeg(double degrees) { m_dLatitude = degrees; }
    // Degrees, minutes and seconds; a negative part makes the whole angle negative.
    void SetLongitudeDMS(int degrees, int minutes, int seconds);
    void SetLatitudeDMS(int degrees, int minutes, int seconds);
    double GetLongitudeDeg() const { return m_dLongitude; }
    double GetLatitudeDeg() const { return m_dLatitude; }
    void SetCalendarMode(int mode) { m_nCalendarMode = mode; }
    int GetCalendarMode() const { return m_nCalendarMode; }

    double GetJulianDay() const { return m_dJulianDayUT; }
    double GetJulianDayET() const { return m_dJulianDayET; }

    // The moment as a date-time value; invalid outside the years 100 to 9999.
    COleDateTime GetDate() const;
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetDay() const { return m_nDay; }
    int GetHour() const { return m_nHour; }
    int GetMinute() const { return m_nMinute; }
    int GetSecond() const { return m_nSecond; }

    // 1 for the Gregorian calendar, 0 for the Julian, as the library expects it.
    int GetCalendarFlag() const;

protected:
    double m_dJulianDayET = 0.0;
    double m_dJulianDayUT = 0.0;

private:
    int m_nCalendarMode = kAutomatic;
    // The moment is kept in its calendar parts rather than as a date-time value, so
    // Julian-calendar leap days (29 February 1500) and years before 100 stay exact.
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    double m_dLongitude = 0.0;
    double m_dLatitude = 0.0;
    double m_dTimeZone = 0.0;
};
