/*
 * Places bodies and cusps in signs and houses, working in whole arc seconds on the document's
 * chart model. Sign functions add the zodiac offset and then count 30-degree steps; house
 * functions compare longitudes and cusps as stored, without the offset. A house is first searched
 * among the cusps and may then be moved on by a threshold. Results are not cached, so answers
 * follow the model, whose planet, house and zodiac objects must exist when they are asked for.
 */
#include "CAstroCalc.h"

#include <cstdlib>

#include "ArcSeconds.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "HouseLookup.h"

namespace {

bool IsBody(int body) { return body >= 0 && body < 16; }
bool IsCusp(int cusp) { return cusp >= 0 && cusp <= 12; }

// Whole signs below the value; a value exactly on a boundary stays in the earlier sign.
int CountSigns(int value)
{
    int sign = 0;
    // The comparison is strict: 108000 gives sign 0 and 108001 sign 1. A full circle of 1296000
    // therefore ends in sign 11, not 12.
    while (value > kArcSign) {
        value -= kArcSign;
        ++sign;
    }
    return sign;
}

int WithinSign(int value)
{
    // Strict like CountSigns, so the two agree on a boundary: 216000 is sign 1 with 108000 inside
    // it, not sign 2 with 0. A negative value passes through unchanged, so callers raise it first.
    while (value > kArcSign)
        value -= kArcSign;
    return value;
}

int CuspSign(int value)
{
    if (value > kArcCircle)
        value -= kArcCircle;
    const int sign = value < 0 ? 0 : CountSigns(value);
    return sign > 12 ? 12 : sign;
}

}  // namespace

namespace {

// Only the type changes: the values stay in arc seconds, which is why kArcCircle, not 360, goes
// with them as the length of the circle.
void CuspsAsDegrees(const int* cusps, double* out)
{
    for (int k = 0; k < 13; ++k)
        out[k] = cusps[k];
}

}  // namespace

int FindHouseAmongCusps(int longitude, const int* cusps)
{
    double wheel[13];
    CuspsAsDegrees(cusps, wheel);
    return HouseAmongCusps(longitude, wheel, kArcCircle);
}

// The distance to the cusp that ends the house is taken round the circle in the wheel's
// direction, so it is the same whichever side of the frame's zero point body and cusp
// were stored.
int ApplyHouseThreshold(int house, int longitude, const int* cusps, int threshold)
{
    // The -1 of a failed search passes through, which also keeps the cusp index below in range.
    if (house < 1 || house > 12)
        return house;
    double wheel[13];
    CuspsAsDegrees(cusps, wheel);
    // cusps[0] begins house 1 and ends house 12; house 3, for example, ends at cusps[3].
    const int nextCusp = house == 12 ? cusps[0] : cusps[house];
    const int ahead = CuspsRunBackwards(wheel, kArcCircle) ? longitude - nextCusp
                                                           : nextCusp - longitude;
    // With cusps running forward, a longitude of 1295000 and a next cusp at 1000 give -1294000,
    // which becomes 2000, so a threshold of 3600 moves the body on. A body exactly on the ending
    // cusp has distance 0 and moves on under any positive threshold.
    if (IntoCircle(ahead) < threshold)
        return house == 12 ? 1 : house + 1;
    return house;
}

int FindHouseWithThreshold(int longitude, const int* cusps)
{
    const int house = FindHouseAmongCusps(longitude, cusps);
    return ApplyHouseThreshold(house, longitude, cusps, HausGrenze);
}

CAstroCalc::CAstroCalc(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pAstroCalc = this;
}

CAstroCalc::~CAstroCalc()
{
    // The pointer may meanwhile belong to a newer calculator, which must keep it.
    if (m_pDocument && m_pDocument->m_pAstroCalc == this)
        m_pDocument->m_pAstroCalc = nullptr;
}

int CAstroCalc::Offset() const { return m_pDocument->m_pZodiak->ZodiacOffset(); }

const int* CAstroCalc::Longitudes(bool second) const
{
    const CPlanet& planet = *m_pDocument->m_pPlanet;
    return second ? planet.m_chart2.nLongitude : planet.m_chart1.nLongitude;
}

const int* CAstroCalc::Cusps(bool second) const
{
    const CHouse& house = *m_pDocument->m_pHouse;
    return second ? house.m_nCusps2 : house.m_nCusps;
}

int CAstroCalc::GetSign(int body) const
{
    if (!IsBody(body))
        return -1;
    int value = Longitudes(false)[body];
    if (value < 0)
        value += kArcCircle;
    value += Offset();
    if (value > kArcCircle)
        value -= kArcCircle;
    return CountSigns(value);
}

int CAstroCalc::GetSign2(int body) const
{
    if (!IsBody(body))
        return -1;
    int value = Longitudes(true)[body] + Offset();
    if (value > kArcCircle)
        value -= kArcCircle;
    if (value < 0)
        value += kArcCircle;
    return CountSigns(value);
}

// A value that stays below zero is brought up by whole circles: the degree within the
// sign is never negative.
int CAstroCalc::GetDegreeInSign(int body) const
{
    if (!IsBody(body))
        return 0;
    int value = Longitudes(false)[body] + Offset();
    if (value > kArcCircle)
        value -= kArcCircle;
    while (value < 0)
        value += kArcCircle;
    return WithinSign(value);
}

int CAstroCalc::GetDegreeInSign2(int body) const
{
    if (!IsBody(body))
        return 0;
    int value = Longitudes(true)[body] + Offset();
    // A value above one circle needs no step of its own: WithinSign takes off whole signs, and a
    // circle is exactly twelve of them.
    while (value < 0)
        value += kArcCircle;
    return WithinSign(value);
}

int CAstroCalc::GetCuspSign(int cusp) const
{
    return IsCusp(cusp) ? CuspSign(Cusps(false)[cusp] + Offset()) : -1;
}

int CAstroCalc::GetCuspSign2(int cusp) const
{
    return IsCusp(cusp) ? CuspSign(Cusps(true)[cusp] + Offset()) : -1;
}

int CAstroCalc::GetHouse(int body) const
{
    // Body and cusps come from opposite charts here and in GetHouse2, while GetHouseOfPlanet and
    // GetHouseInSecondChart stay within one chart.
    return IsBody(body) ? FindHouseWithThreshold(Longitudes(false)[body], Cusps(true)) : -1;
}

int CAstroCalc::GetHouse2(int body) const
{
    return IsBody(body) ? FindHouseWithThreshold(Longitudes(true)[body], Cusps(false)) : -1;
}

int CAstroCalc::GetHouseOfPlanet(int body, int /*unused*/) const
{
    const int house = FindHouseOfPlanet(body, FALSE);
    // Leaves before the longitude is read, since a failed search can mean a body number outside
    // the array.
    if (house < 0)
        return -1;
    return ApplyHouseThreshold(house, Longitudes(false)[body], Cusps(false), HausGrenze);
}

int CAstroCalc::FindHouseOfPlanet(int body, BOOL second) const
{
    if (body < 0) {
        // The query changes the layout here, and GetHouseOfPlanet and GetHouseDistance do the same
        // for a negative body because they pass it on unchecked.
        m_pDocument->m_pLayOut->m_nSelectedBody = -1;
        return -1;
    }
    if (!IsBody(body))
        return -1;
    // Asking for the second chart in a kind without one falls back to the first chart's
    // longitudes. The cusps are the first chart's either way.
    const bool secondChart = second && HasSecondChart(m_pDocument->ChartKind);
    return FindHouseAmongCusps(Longitudes(secondChart)[body], Cusps(false));
}

int CAstroCalc::GetBodyCount() const { return HasMovingChart(m_pDocument->ChartKind) ? 13 : 14; }

int CAstroCalc::GetHouseInSecondChart(int body) const
{
    return IsBody(body) ? FindHouseAmongCusps(Longitudes(true)[body], Cusps(true)) : -1;
}

int CAstroCalc::GetCuspInSign(int cusp) const
{
    if (!IsCusp(cusp))
        return 0;
    int value = Cusps(false)[cusp] + Offset();
    while (value < 0)
        value += kArcCircle;
    return WithinSign(value);
}

int CAstroCalc::GetAscendant() const { return m_pDocument->m_pHouse->m_nAscendant; }

int CAstroCalc::NormalizeForText(int value)
{
    if (value < 0)
        value += kArcCircle + kArcHalfCircle;
    if (value > kArcCircle)
        value -= kArcCircle;
    return value;
}

// The distances below are 0 for a body in no house.
int CAstroCalc::GetHouseDistance(int body) const
{
    const int house = GetHouseOfPlanet(body);
    if (house < 1)
        return 0;
    return NormalizeForText(Longitudes(false)[body] - Cusps(false)[house - 1]);
}

int CAstroCalc::GetHouseDistance2(int body) const
{
    const int house = GetHouse2(body);
    // A house begins at the cusp one index lower, read from the same chart GetHouse2 searched. The
    // difference is signed and not brought into the circle: on forward cusps, a body that
    // HausGrenze moved on from 500 before the cusp gives -500.
    return house < 1 ? 0 : Longitudes(true)[body] - Cusps(false)[house - 1];
}

int CAstroCalc::GetHouseDistanceValue(int body) const
{
    const int house = GetHouse(body);
    // The cusps must be the second chart's, the ones GetHouse searched; otherwise house number and
    // distance would refer to different wheels.
    return house < 1 ? 0 : Longitudes(false)[body] - Cusps(true)[house - 1];
}
