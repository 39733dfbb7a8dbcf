#include "CKosmos.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kMinutesPerDay = 24 * 60;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The calendar of the date-time value: February has 29 days in Gregorian leap years.
int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

long FloorDiv(long a, long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// Puts a minute of the day (any value) into the record and moves the date by the
// whole days it holds beyond the day.
void SetMinuteOfDay(MomentRecord& moment, long minuteOfDay)
{
    const long days = FloorDiv(minuteOfDay, kMinutesPerDay);
    const long rest = minuteOfDay - days * kMinutesPerDay;
    moment.nHour = static_cast<int>(rest / 60);
    moment.nMinute = static_cast<int>(rest % 60);
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    if (days > 0)
        CKosmos::AddDays(moment, static_cast<int>(days));
    else if (days < 0)
        CKosmos::SubtractDays(moment, static_cast<int>(-days));
}

long MinuteOfDay(const MomentRecord& moment) { return moment.nHour * 60L + moment.nMinute; }

}  // namespace

void CKosmos::AddTime(MomentRecord& moment, int hours, int minutes)
{
    SetMinuteOfDay(moment, MinuteOfDay(moment) + hours * 60L + minutes);
}

void CKosmos::SubtractTime(MomentRecord& moment, int hours, int minutes)
{
    SetMinuteOfDay(moment, MinuteOfDay(moment) - std::labs(hours) * 60L - std::labs(minutes));
}

void CKosmos::AddDays(MomentRecord& moment, int days)
{
    for (int i = 0; i < days; ++i) {
        if (++moment.nDay <= DaysInMonth(moment.nYear, moment.nMonth))
            continue;
        moment.nDay = 1;
        if (++moment.nMonth > 12) {
            moment.nMonth = 1;
            ++moment.nYear;
        }
    }
}

void CKosmos::SubtractDays(MomentRecord& moment, int days)
{
    for (int i = 0; i < days; ++i) {
        if (moment.nDay >= 2) {
            --moment.nDay;
            continue;
        }
        if (--moment.nMonth < 1) {
            moment.nMonth = 12;
            --moment.nYear;
        }
        moment.nDay = DaysInMonth(moment.nYear, moment.nMonth);
    }
}

COleDateTime CKosmos::ToOleDateTime(const MomentRecord& moment)
{
    return COleDateTime(moment.nYear, moment.nMonth, moment.nDay, moment.nHour, moment.nMinute,
                        0);
}

void CKosmos::ToUniversalTime(const MomentRecord& moment, MomentRecord& universal,
                              const PlaceRecord& place)
{
    universal = moment;
    const int zoneMinutes = static_cast<int>(place.dZoneHours * 60.0);
    if (zoneMinutes > 0)
        SubtractTime(universal, 0, zoneMinutes);
    else if (zoneMinutes < 0)
        AddTime(universal, 0, -zoneMinutes);
}

BOOL CKosmos::ParseDateTime(MomentRecord& moment, const std::string& text)
{
    COleDateTime value;
    COleDateTime::Parts p{};
    if (!value.ParseDateTime(text) || !value.GetParts(p))
        return FALSE;
    moment.nDay = p.day;
    moment.nMonth = p.month;
    moment.nYear = p.year;
    moment.nHour = p.hour;
    moment.nMinute = p.minute;
    moment.dDecimalHour = p.hour + p.minute / 60.0;
    return TRUE;
}

std::string CKosmos::FormatTime(const MomentRecord& moment)
{
    const double hours = moment.dHours;
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours),
                  static_cast<int>(hours * 60.0) % 60, static_cast<int>(hours * 3600.0) % 60);
    return text;
}
