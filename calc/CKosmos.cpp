/*
 * Moves moment records through time and days, and works out glyph points and the list of shown
 * bodies for a chart. A time change is first turned into one minute count, then split into a time
 * of day and whole days, which the day loops carry through months and years; the shift to
 * universal time uses the same path. The point methods combine a stored longitude with a layout
 * radius and keep the result in the chart's position set, so the document's layout and planets
 * must exist before they are called.
 */
#include "CKosmos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "ArcSeconds.h"
#include "CKosmosEx.h"
#include "CLayOut.h"
#include "CPlanet.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "GregorianCalendar.h"

namespace {

constexpr long kMinutesPerDay = 24 * 60;

// Rounds down where plain division rounds toward zero, so a minute count below zero belongs to the
// day before: -30 over 1440 gives -1, not 0.
long FloorDiv(long a, long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// Puts a minute of the day (any value) into the record and moves the date by the
// whole days it holds beyond the day.
void SetMinuteOfDay(MomentRecord& moment, long minuteOfDay)
{
    const long days = FloorDiv(minuteOfDay, kMinutesPerDay);
    // Because the day count is rounded down, the rest lies within 0 to 1439 and yields a valid
    // hour and minute: -30 leaves 1410, which is 23:30 one day earlier.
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
    // The sign of the amounts does not matter here: -30 takes off half an hour just as 30 does.
    // AddTime follows the sign instead.
    SetMinuteOfDay(moment, MinuteOfDay(moment) - std::labs(hours) * 60L - std::labs(minutes));
}

void CKosmos::AddDays(MomentRecord& moment, int days)
{
    for (int i = 0; i < days; ++i) {
        // Going day by day uses the length of each month as it is reached. 31 December becomes day
        // 32, then 1 January of the next year. A count of zero or less changes nothing.
        if (++moment.nDay <= DaysInMonth(moment.nMonth, moment.nYear))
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
        // Month and year must be settled first, since they decide the length: 1 March goes back to
        // the last day of February in that same year.
        moment.nDay = DaysInMonth(moment.nMonth, moment.nYear);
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
    // Cut to whole minutes: a zone of 5.5 hours gives 330 to take off, -3.5 gives 210 to add.
    // SubtractTime ignores signs, so the direction has to be chosen here.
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
    // Only dHours is read, and each part is cut, not rounded: 14.765625 gives 14 hours, 885
    // minutes modulo 60 = 45 and 53156 seconds modulo 60 = 56.
    const double hours = moment.dHours;
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours),
                  static_cast<int>(hours * 60.0) % 60, static_cast<int>(hours * 3600.0) % 60);
    return text;
}

CKosmos::CKosmos(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pKosmos = this;
}

CKosmos::~CKosmos()
{
    // Another CKosmos may have registered with the document since; its pointer must outlive this
    // object.
    if (m_pDocument && m_pDocument->m_pKosmos == this)
        m_pDocument->m_pKosmos = nullptr;
}

double CKosmos::CalculateBodyAt(const PlaceRecord& place, const MomentRecord& moment, int body)
{
    // Calculate shifts the calculator's moment to universal time, so each call starts with a fresh
    // one.
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, moment, place);
    calculator.Calculate();
    return calculator.GetLongitude(body, TRUE, 0);
}

namespace {

KzPoint PointAt(int longitude, double radius)
{
    const double a = ArcSecondsToRadians(longitude);
    return {static_cast<int>(std::cos(a) * radius), static_cast<int>(std::sin(a) * radius)};
}

bool IsBody(int body) { return body >= 0 && body < 16; }
bool IsAngle(int body) { return body == kBodyAscendant || body == kBodyMidheaven; }

// Half the first chart's glyph size, as a whole number.
int HalfGlyph(const CLayOut& layout, int body)
{
    // The size is cut before halving, and the half is cut again: 25.9 becomes 25, then 12.
    return static_cast<int>(layout.m_dPlanetSize[body]) / 2;
}

}  // namespace

KzPoint CKosmos::CalculatePointSecond(int body)
{
    // A refused body yields a zero point and leaves its stored point as it was.
    if (!IsBody(body) || IsAngle(body))
        return {};
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    PositionSet& set = m_pDocument->m_pPlanet->m_chart2;
    const double radius = HalfGlyph(layout, body) + layout.m_dSecondRadius[body];
    return set.ptBody[body] = PointAt(set.nLongitude[body], radius);
}

KzPoint CKosmos::CalculatePoint(int body)
{
    if (!IsBody(body) || IsAngle(body))
        return {};
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    PositionSet& set = m_pDocument->m_pPlanet->m_chart1;
    const double radius = HalfGlyph(layout, body) + layout.m_dPlanetRadius[body];
    return set.ptBody[body] = PointAt(set.nLongitude[body], radius);
}

KzPoint CKosmos::CalculatePointOnRadius(int body)
{
    return CalculatePointOfSet(body, FALSE);
}

KzPoint CKosmos::CalculatePointOfSet(int body, BOOL second)
{
    if (!IsBody(body))
        return {};
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    CPlanet& planet = *m_pDocument->m_pPlanet;
    PositionSet& set = second ? planet.m_chart2 : planet.m_chart1;
    const double radius = second ? layout.m_dSecondRadius[body] : layout.m_dPlanetRadius[body];
    // Unlike the two methods above, this one also places the Ascendant and the Medium Coeli. All
    // of them write the same ptBody entry, so the last call decides what is stored.
    return set.ptBody[body] = PointAt(set.nLongitude[body], radius);
}

void CKosmos::CollectVisibleBodies()
{
    CPlanet& planet = *m_pDocument->m_pPlanet;
    // Clearing first keeps bodies of an earlier, longer list from staying behind: with only 2 and
    // 5 shown, the list reads 2, 5, -1 and so on.
    std::fill(std::begin(planet.m_nVisibleBodies), std::end(planet.m_nVisibleBodies), -1);
    int count = 0;
    for (int body = 0; body < 16; ++body)
        if (m_pDocument->m_pLayOut->IsBodyShown(body))
            planet.m_nVisibleBodies[count++] = body;
}

char CKosmos::GetSignGlyphChar(int sign)
{
    return static_cast<char>(sign + (g_bZodiacPictures ? 0x60 : 0x50));
}

std::string CKosmos::GetRecordName(int body) { return GetBodyName(body); }
