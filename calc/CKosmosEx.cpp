/*
 * Computes the houses and body positions of one moment and place and derives sectors, houses and
 * aspect times from them. The constructor takes over the house system and the ephemeris path;
 * moment and place come next, then Calculate, whose cusps and Ascendant the relative longitudes,
 * sectors and house lookup read. Body positions are not kept here but asked for anew at each
 * request. The aspect search drives this same object through many moments, so the calculator no
 * longer holds its earlier moment afterwards.
 */
#include "CKosmosEx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <swephexp.h>

#include "CMath.h"
#include "COleDateTimeSpan.h"
#include "HouseLookup.h"
#include "HouseSystem.h"
#include "SharedFolder.h"

namespace {

// Handing the library a path closes and reopens its files, which costs more than a
// position; calculators are built per body, so the path goes over only when it changed.
void UseEphemerisPath()
{
    // The library keeps its files per thread.
    thread_local std::string pathInUse;
    std::string path = GetEphemerisPathList();
    if (path == pathInUse)
        return;
    swe_set_ephe_path(path.c_str());
    // Houses remembered under the old path may rest on its files. Both the path and the remembered
    // houses belong to the thread, so no other thread needs telling.
    CHouseEx::ForgetLastHouses();
    pathInUse = std::move(path);
}

// Library bodies of chart bodies 0 to 12: Sun to Pluto, then Chiron, the mean lunar
// apogee (Lilith) and the mean lunar node.
int LibraryBody(int body)
{
    switch (body) {
    case 10:
        return SE_CHIRON;
    case 11:
        return SE_MEAN_APOG;
    case 12:
        return SE_MEAN_NODE;
    default:
        // Numbers 0 to 9 are the same in the library. 13 to 15 would name other library bodies,
        // which is why GetLongitude answers those before coming here.
        return body;
    }
}

struct Sector {
    double degrees;
    int index;
};

// Split into 30-degree sectors from the Ascendant; an exact multiple of 30 other than
// 0 stays in the sector below, reading 30.
Sector SplitIntoSectors(double fromAscendant)
{
    Sector s{fromAscendant, 0};
    // An arc below 360 needs at most eleven steps, short of the bound: 95 gives index 3 and 5
    // degrees, 60 gives index 1 and 30 degrees.
    while (s.degrees > 30.0 && s.index < 15) {
        s.degrees -= 30.0;
        ++s.index;
    }
    return s;
}

}  // namespace

std::string FormatSignedDMS(double degrees)
{
    double a = CMath::NormalizeAngle(degrees);
    if (a > 180.0)
        a -= 360.0;
    // Rounding goes upward on the signed value, so a negative angle shrinks: -0.4 seconds becomes
    // 0 and is written without a minus.
    const long seconds = static_cast<long>(std::ceil(a * 3600.0));
    const long whole = std::labs(seconds);
    // The sign is written apart so that angles between -1 and 0 degrees keep it.
    char text[48];
    std::snprintf(text, sizeof text, "%s%02ld°%02ld'%02ld''", seconds < 0 ? "-" : "",
                  whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

double DegToRad(double degrees) { return degrees * 6.283185292 / 360.0; }

COleDateTime GetNow(COleDateTime& now)
{
    now = COleDateTime::GetCurrentTime();
    return now;
}

std::string IntToText(int value) { return std::to_string(value); }

int ReturnTrue() { return 1; }

CKosmosEx::CKosmosEx()
{
    // With no setting the member keeps its default letter.
    if (!g_strHouseSystem.empty())
        m_cHouseSystem = g_strHouseSystem[0];
    UseEphemerisPath();
}

void CKosmosEx::Calculate()
{
    CPlaceEx::Calculate();
    // The houses need the Julian day that the base's Calculate has just produced, so this order
    // matters.
    SweHouses(GetJulianDay(), GetLatitudeDeg(), GetLongitudeDeg(), m_cHouseSystem);
}

void CKosmosEx::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    CPlaceEx::SetDateTime(year, month, day, hour, minute, second);
}

void CKosmosEx::SetDate(const COleDateTime& value) { CPlaceEx::SetDate(value); }

// The cusps and the Ascendant keep the values of the last Calculate.
void CKosmosEx::SetJulianDayET(double julianDay) { m_dJulianDayET = julianDay; }

void CKosmosEx::SetJulianDayUT(double julianDay) { m_dJulianDayUT = julianDay; }

double CKosmosEx::LibraryPosition(int libraryBody, int coordinate)
{
    return CalcBody(GetJulianDayET(), libraryBody, m_nEphemerisFlags, coordinate);
}

double CKosmosEx::GetLongitude(int body, BOOL absolute, int coordinate)
{
    double value = 0.0;
    switch (body) {
    case kBodyFortune: {
        const double moon = LibraryPosition(SE_MOON, 0);
        // The sum is not brought into one turn: Ascendant 300, Moon 200 and Sun 50 give 450. The
        // coordinate plays no part for this point or the two angles.
        value = GetAsc() + moon - LibraryPosition(SE_SUN, 0);
        break;
    }
    case kBodyAscendant:
        value = GetAsc();
        break;
    case kBodyMidheaven:
        value = GetMC();
        break;
    default:
        value = LibraryPosition(LibraryBody(body), coordinate);
        break;
    }
    // The Ascendant is taken off whatever the coordinate, so latitude and distance are to be asked
    // for with absolute TRUE.
    return absolute ? value : value - GetAsc();
}

bool CKosmosEx::GetLongitudeQuietly(int body, double& longitude)
{
    double values[6] = {};
    const bool computed = CalcBodyValuesQuietly(GetJulianDayET(), LibraryBody(body), m_nEphemerisFlags, values);
    // Written on failure too, so the return value must be tested before the longitude is used.
    longitude = values[0];
    return computed;
}

void CKosmosEx::NoteLongitudeOutcome(int body, bool computed) { NoteOutcome(LibraryBody(body), computed); }

CKosmosEx::Motion CKosmosEx::GetLongitudeAndSpeed(int body, BOOL absolute)
{
    double values[6] = {};
    // The speed flag is added for this call alone; with it the library puts the daily motion in
    // longitude into values[3].
    CalcBodyValues(GetJulianDayET(), LibraryBody(body), m_nEphemerisFlags | SEFLG_SPEED, values);
    return {absolute ? values[0] : values[0] - GetAsc(), values[3]};
}

double CKosmosEx::GetCusp(int house, BOOL relative)
{
    if (house < 1)
        house = 12;
    else if (house > 12)
        house = 1;
    return relative ? Cusp(house) - GetAsc() : Cusp(house);
}

double CKosmosEx::GetSignStart(int sign, BOOL relative)
{
    const double start = CZodiakEx::GetSignStart(sign);
    return relative ? start - GetAsc() : start;
}

double CKosmosEx::GetDegreeInAscSector(int body)
{
    // A relative longitude can be negative, so it is first brought into one turn: a body at 10
    // with the Ascendant at 350 gives -340, then 20 degrees in sector 0.
    return SplitIntoSectors(CMath::AngleDifference(GetLongitude(body, FALSE, 0), 0.0)).degrees;
}

int CKosmosEx::GetAscSectorIndex(int body)
{
    return SplitIntoSectors(CMath::AngleDifference(GetLongitude(body, FALSE, 0), 0.0)).index;
}

COleDateTime CKosmosEx::GetSiderealTime() const
{
    // Fifteen degrees of ARMC make one hour: 100.546875 gives 6.703125 hours, thus 6 hours, 42
    // minutes and 11 seconds.
    const double hours = Angle(2) / 15.0;
    const int h = static_cast<int>(hours);
    const double minutes = (hours - h) * 60.0;
    const int m = static_cast<int>(minutes);
    const int s = static_cast<int>((minutes - m) * 60.0);
    COleDateTime time;
    time.SetTime(h, m, s);
    return time;
}

CKosmosEx::HouseMatch CKosmosEx::FindHouse(int body)
{
    double cusps[13];
    // Entry k holds the cusp of house k + 1. The thirteenth asks for house 13, which GetCusp wraps
    // to cusp 1, so the twelfth house has an end as well.
    for (int k = 0; k < 13; ++k)
        cusps[k] = GetCusp(k + 1, TRUE);
    const double value = GetLongitude(body, FALSE, 0);
    const int house = HouseAmongCusps(value, cusps, 360.0);
    // The empty match carries house -1 and distance 0.0, so a distance of 0.0 alone does not prove
    // that a house was found.
    if (house < 0)
        return {};
    return {house, ArcIntoHouse(value, cusps, house, 360.0)};
}

int CKosmosEx::GetHouseOfBody(int body) { return FindHouse(body).house; }

double CKosmosEx::GetDistanceToCusp(int body) { return FindHouse(body).distance; }

COleDateTime CKosmosEx::FindAspectTime(int bodyA, int bodyB, int aspect, double fixedLongitude,
                                       std::optional<double> reference,
                                       std::optional<COleDateTime> start)
{
    // A body that never leaves the aspect (the Ascendant against itself) would double
    // the step for ever; no real passage through an orb lasts this long.
    constexpr long kLongestStep = 1L << 24;  // minutes, about 32 years
    // The wider orb of the two bodies counts.
    const double orb = std::max(GetOrbOf(bodyA, aspect), GetOrbOf(bodyB, aspect));
    COleDateTime moment = start ? *start : GetDate();
    int remembered = aspect;
    bool forward = true;
    bool changeSeen = false;
    long step = 1;
    for (;;) {
        // Calculate leaves the calculator in universal time, so the untouched local moment is set
        // again each round; otherwise the zone would be applied repeatedly.
        SetDate(moment);
        Calculate();
        // A given reference stays fixed, while the Ascendant is read anew for each moment tried.
        const double lon = GetLongitude(bodyA, TRUE, 0) - (reference ? *reference : GetAsc());
        const int found = FindAspectOfAngles(lon, fixedLongitude, orb, nullptr);
        if (forward && found != remembered) {
            remembered = found;
            forward = false;
            changeSeen = true;
            step /= 2;
        } else if (!forward && found == aspect) {
            forward = true;
            step /= 2;
        } else if (!changeSeen && found == remembered) {
            // While the aspect holds, the stride doubles before each move: 2, 4, then 8 minutes,
            // which is 2, 6 and 14 minutes after the start.
            step *= 2;
        }
        // A start already outside the aspect ends here in the first round: step 1 halves to 0 and
        // the start itself is returned.
        if (step == 0)
            return moment;
        // The span counts in days, hence the division by 1440 minutes.
        const COleDateTimeSpan span(static_cast<double>(step) / 1440.0);
        moment = forward ? moment + span : moment - span;
        if (step > kLongestStep || moment.GetStatus() != COleDateTime::valid) {
            // Callers must check the status, since the value returned here is no result.
            moment.SetStatus(COleDateTime::invalid);
            return moment;
        }
    }
}
