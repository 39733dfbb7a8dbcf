// The texts and codes of CAstroCalc: degree, glyph and distance texts, the header block
// of each chart kind, the house-system names and the numbers of the text tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ArcSeconds.h"
#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CKosmosEx.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "HouseSystem.h"
#include "StringTable.h"

namespace {

constexpr const char* kDegreeSign = "\xC2\xB0";  // "°" in UTF-8

std::string DegreeText(int degrees, int minutes, int seconds, const char* degreeSign)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d%s%02d'%02d''", degrees, degreeSign, minutes, seconds);
    return text;
}

// A difference of two stored values into -half .. +half a circle: stored values are not
// reduced into one circle, and no house is wider than half of it.
int FoldDifference(int d)
{
    d = IntoCircle(d);
    return d > kArcHalfCircle ? d - kArcCircle : d;
}

int UpIntoCircle(int value)
{
    while (value < 0)
        value += kArcCircle;
    return value;
}

// The offset brought down by whole signs: added to a stored value it gives that value's
// degree within its ecliptic sign.
int OffsetWithinSign(int offset)
{
    if (offset > kArcCircle)
        offset -= kArcCircle;
    while (offset > kArcSign)
        offset -= kArcSign;
    return offset;
}

std::string DateAndTime(const COleDateTime& value)
{
    if (value.GetStatus() != COleDateTime::valid)
        return " ";
    return CDateTime::DateString(value) + " " + CDateTime::TimeString(value);
}

// "008°36' O": three digits of degrees, two of minutes, and the side of the world.
std::string CoordinateText(int arcSeconds, char positive, char negative)
{
    const int value = std::abs(arcSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%03d%s%02d' %c", value / 3600, kDegreeSign,
                  value % 3600 / 60, arcSeconds < 0 ? negative : positive);
    return text;
}

// The distance into the next house of a body that HausGrenze moved there, counted from
// HausGrenze before that house's cusp; the text as it was otherwise.
std::string MovedOnDistance(const std::string& text, int longitude, const int* cusps)
{
    const int house = FindHouseAmongCusps(longitude, cusps);
    if (house < 1)
        return text;
    const int nextCusp = house == 12 ? cusps[0] : cusps[house];
    const int distance = IntoCircle(nextCusp - longitude);
    return distance < HausGrenze ? CAstroCalc::FormatDegrees(HausGrenze - distance) : text;
}

}  // namespace

std::string CAstroCalc::FormatDMS(int value, BOOL glyph)
{
    value = UpIntoCircle(value);
    int degrees = value / 3600;
    if (degrees >= 360)
        degrees -= 360;
    const char glyphDegree[] = {kGlyphDegree, '\0'};
    return DegreeText(degrees % 30, value % 3600 / 60, value % 3600 % 60,
                      glyph ? glyphDegree : kDegreeSign);
}

std::string CAstroCalc::FormatDegrees(int value)
{
    value = UpIntoCircle(value);
    int degrees = value / 3600;
    if (degrees >= 360)
        degrees -= 360;
    return DegreeText(degrees, value % 3600 / 60, value % 3600 % 60, kDegreeSign);
}

std::string CAstroCalc::GetPlanetDegreeText(int body) const
{
    return FormatDMS(GetDegreeInSign(body), FALSE);
}

std::string CAstroCalc::GetPlanetDegreeText2(int body) const
{
    return FormatDMS(GetDegreeInSign2(body), FALSE);
}

std::string CAstroCalc::GetPlanetSignDegreeText(int body) const
{
    return m_pDocument->m_pAstroCalc->GetPlanetDegreeText(body);
}

std::string CAstroCalc::GetPlanetSignDegreeText2(int body) const
{
    return m_pDocument->m_pAstroCalc->GetPlanetDegreeText2(body);
}

std::string CAstroCalc::GetCuspText(int cusp) const
{
    if (cusp < 0 || cusp > 12)
        return {};
    return FormatDMS(OffsetWithinSign(Offset()) + Cusps(false)[cusp], FALSE);
}

std::string CAstroCalc::GetCuspText2(int cusp) const
{
    if (cusp < 0 || cusp > 12)
        return {};
    return FormatDMS(OffsetWithinSign(Offset()) + Cusps(true)[cusp], FALSE);
}

std::string CAstroCalc::GetSignGlyph(int body) const
{
    return std::string(1, CKosmos::GetSignGlyphChar(GetSign(body)));
}

std::string CAstroCalc::GetSignGlyph2(int body) const
{
    return std::string(1, CKosmos::GetSignGlyphChar(GetSign2(body)));
}

std::string CAstroCalc::GetCuspSignGlyph(int cusp) const
{
    return std::string(1, CKosmos::GetSignGlyphChar(GetCuspSign(cusp)));
}

std::string CAstroCalc::GetCuspSignGlyph2(int cusp) const
{
    return std::string(1, CKosmos::GetSignGlyphChar(GetCuspSign2(cusp)));
}

std::string CAstroCalc::GetHouseDistanceText(int body) const
{
    const int house = GetHouse(body);
    if (house < 1)
        return {};
    // Only a body HausGrenze moved on stands before the cusp; it counts from HausGrenze
    // before it. A body just past the cusp stands that far into the house, as in the
    // one-chart kinds, not HausGrenze further.
    const int d = FoldDifference(Longitudes(false)[body] - Cusps(true)[house - 1]);
    return FormatDegrees(d < 0 ? d + HausGrenze : d);
}

std::string CAstroCalc::GetHouseDistanceText2(int body) const
{
    const int house = GetHouse2(body);
    if (house < 1)
        return {};
    const int difference = FoldDifference(Longitudes(true)[body] - Cusps(false)[house - 1]);
    const int d = std::abs(difference);
    return FormatDegrees(difference < 0 && d < HausGrenze ? difference + HausGrenze : d);
}

// Outside Komposit the distance is measured against the houses of the chart's moment
// and place as they are now. They are worked out by a calculator of this function's own,
// so the chart's cusps, angles and sidereal time stay as the chart passes left them.
std::string CAstroCalc::GetPlanetHouseDistanceText(int body) const
{
    if (body < 0 || body >= 16)
        return {};
    const int longitude = Longitudes(false)[body];
    if (m_pDocument->ChartKind == kChartKomposit) {
        const int* cusps = Cusps(false);
        const int house = FindHouseAmongCusps(longitude, cusps);
        if (house < 1)
            return {};
        return MovedOnDistance(FormatDegrees(longitude - cusps[house - 1]), longitude, cusps);
    }
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, m_pDocument->m_mrChart, m_pDocument->m_prChart);
    calculator.Calculate();
    const int ascendant = ToArcSeconds(calculator.GetAsc());
    int cusps[13];
    for (int k = 0; k <= 12; ++k)
        cusps[k] = ToArcSeconds(calculator.GetCusp(k + 1, FALSE)) - ascendant;
    double fromAscendant = calculator.GetLongitude(body, FALSE, 0);
    if (fromAscendant < 0.0)
        fromAscendant += 360.0;
    const int house = FindHouseAmongCusps(longitude, cusps);
    if (house < 1)
        return {};
    int cusp = cusps[house - 1];
    if (cusp < 0)
        cusp += kArcCircle;
    const std::string text = FormatDegrees(ToArcSeconds(fromAscendant) - cusp);
    return MovedOnDistance(text, longitude, cusps);
}

int CAstroCalc::GetBodyOfGlyph(char glyph)
{
    if (glyph == '\0')
        return -1;
    const char* found = std::strchr(kBodyGlyphs, glyph);
    return found ? static_cast<int>(found - kBodyGlyphs) : -1;
}

std::string CAstroCalc::ToGlyphText(const std::string& text)
{
    std::string glyphs;
    glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9')
            glyphs += static_cast<char>(0xC0 + (c - '0'));
        else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB0)
            glyphs += static_cast<char>(0xCC), ++i;  // the degree sign in UTF-8
        else if (c == 0xB0)
            glyphs += static_cast<char>(0xCC);
        else if (c == '\'')
            glyphs += static_cast<char>(0xCD);
        else if (c == '"')
            glyphs += static_cast<char>(0xCE);
        else if (c == '(')
            glyphs += static_cast<char>(0x5C);
        else if (c == ')')
            glyphs += static_cast<char>(0x5F);
        else if (c == 'H')
            glyphs += static_cast<char>(0x5E);
        else
            glyphs += static_cast<char>(c);
    }
    return glyphs;
}

int CAstroCalc::GetTextObjectId(int kind, int index)
{
    constexpr int kBiquintilTextObject = 55;
    static const int kBodies[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11, 53, 49, 50, 51, 52, 54};
    switch (kind) {
    case 0:
        return index >= 0 && index < 19 ? kBodies[index] : 0;
    case 1:
        // The Biquintil came last and 36 was taken by house index 0, so it has the first
        // number that no body, sign, house or aspect uses.
        if (index == 10)
            return kBiquintilTextObject;
        return index >= 0 && index < 10 ? 26 + index : 0;
    case 2:
        return index >= 0 && index <= 12 ? 36 + index : 0;
    case 3:
        return index >= 0 && index <= 11 ? 14 + index : 0;
    default:
        return 0;
    }
}

int CAstroCalc::GetChartKindIndex(UINT chartKind)
{
    if (chartKind >= 32777 && chartKind <= 32789)
        return 2;
    switch (chartKind) {
    case kChartSolar:
        return 1;
    case kChartLunar:
        return 2;
    case kChartTransit:
        return 3;
    case kChartSynastrie:
        return 4;
    case kChartKombin:
    case kChartKomposit:
        return 5;
    case kChartPrognose:
        return 6;
    case kChartSekDirektion:
        return 7;
    default:
        return 0;
    }
}

int CAstroCalc::MapKindIndex(int index)
{
    static const int kTables[7] = {0, 1, 2, 5, 4, 3, 7};
    return index >= 0 && index < 7 ? kTables[index] : 0;
}

char CAstroCalc::GetHouseSystemLetter()
{
    return g_strHouseSystem.empty() ? 'P' : g_strHouseSystem[0];
}

std::string CAstroCalc::GetHouseSystemName() { return GetHouseSystemName(GetHouseSystemLetter()); }

std::string CAstroCalc::GetHouseSystemName(char letter)
{
    // The six systems of the settings, then Porphyry, which only a fallback uses.
    static const char kLetters[] = "PKRCVEO";
    const char* found = letter != '\0' ? std::strchr(kLetters, letter) : nullptr;
    if (!found)
        return {};
    std::string name = LoadKzString(640 + static_cast<unsigned>(found - kLetters));
    return name.substr(0, name.find_first_of("\r\n"));
}

std::string CAstroCalc::GetChartHouseSystemName() const
{
    const CHouse* house = m_pDocument ? m_pDocument->m_pHouse : nullptr;
    return house ? GetHouseSystemName(house->m_cHouseSystem) : GetHouseSystemName();
}

int CAstroCalc::GetHouseSystemCode()
{
    switch (GetHouseSystemLetter()) {
    case 'C':
    case 'K':
    case 'P':
    case 'R':
        return 12;
    case 'E':
        return 13;
    case 'V':
        return 14;
    default:
        return 0;
    }
}

COleDateTime CAstroCalc::MakeDateTime(const MomentRecord& moment)
{
    return COleDateTime(moment.nYear, moment.nMonth, moment.nDay, moment.nHour, moment.nMinute, 0);
}

MomentRecord CAstroCalc::ToMomentRecord(const COleDateTime& value)
{
    MomentRecord moment;
    moment.nDay = value.GetDay();
    moment.nMonth = value.GetMonth();
    moment.nYear = value.GetYear();
    moment.nHour = value.GetHour();
    moment.nMinute = value.GetMinute();
    return moment;
}

int CAstroCalc::ParseDMS(const std::string& text)
{
    const std::size_t degree = text.find(kDegreeSign);
    const std::size_t minute = text.find('\'', degree == std::string::npos ? 0 : degree);
    if (degree == std::string::npos || minute == std::string::npos || text.size() < 2)
        return 0;
    const std::size_t afterDegree = degree + std::strlen(kDegreeSign);
    const long long degrees = std::strtoll(text.substr(0, degree).c_str(), nullptr, 10);
    const long long minutes =
        std::strtoll(text.substr(afterDegree, minute - afterDegree).c_str(), nullptr, 10);
    const std::size_t secondsEnd = text.size() - 2;
    const long long seconds =
        secondsEnd > minute
            ? std::strtoll(text.substr(minute + 1, secondsEnd - minute - 1).c_str(), nullptr, 10)
            : 0;
    // An angle of the circle or nothing: a damaged text must not overflow.
    if (degrees < -360 || degrees > 360 || minutes < 0 || minutes >= 60 || seconds < 0 ||
        seconds >= 60)
        return 0;
    return static_cast<int>(degrees * 3600 + minutes * 60 + seconds);
}

std::string CAstroCalc::BuildHeaderText(UINT chartKind) const
{
    const CPerson* person = m_pDocument->m_pPerson;
    CPartner* partner = m_pDocument->m_pPartner;
    if (!person || !partner || chartKind < kChartRadix || chartKind > kChartSekDirektion)
        return {};
    const PlaceRecord& place = person->m_prBirth;
    const std::string personBlock = person->m_strName + "\n" + DateAndTime(person->m_dtChart) +
                                    ", " + place.strPlace + ", " + place.strCountry;
    switch (chartKind) {
    case kChartRadix:
        return "\n" + personBlock + "\n" + LoadKzString(7114) + ": " + person->m_strSiderealTime;
    case kChartSolar:
        return "\n" + person->m_strName + "\n" + LoadKzString(131) + ": " +
               DateAndTime(MakeDateTime(person->m_mrMoment)) + ", " + place.strPlace + "\n" +
               place.strCountry;
    case kChartLunar: {
        const int row = m_pDocument->m_nLunarReturnIndex;
        const COleDateTime moment = row >= 0 && row < 16
                                        ? MakeDateTime(m_pDocument->m_pKosmos->m_mrLunarReturns[row])
                                        : COleDateTime(0, 0, 0, 0, 0, 0);
        return "\n" + person->m_strName + "\n" + LoadKzString(132) + ": " + DateAndTime(moment) +
               ", " + place.strPlace + "\n" + place.strCountry;
    }
    case kChartKombin: {
        // The houses of a Kombin stand at the place midway between the two birth places.
        const PlaceRecord& other = partner->m_prBirth;
        return person->m_strName + "\n" + partner->m_strName + "\n" +
               CoordinateText((place.nLongitude + other.nLongitude) / 2, 'O', 'W') + ", " +
               CoordinateText((place.nLatitude + other.nLatitude) / 2, 'N', 'S') + "\n" +
               DateAndTime(person->m_dtChart);
    }
    case kChartKomposit:
    case kChartSynastrie: {
        partner->m_dtChart = MakeDateTime(partner->m_mrMoment);
        const PlaceRecord& other = partner->m_prBirth;
        return personBlock + "\n" + partner->m_strName + "\n" + DateAndTime(partner->m_dtChart) +
               ", " + other.strPlace + ", " + other.strCountry;
    }
    case kChartTransit:
    case kChartPrognose:
        return "\n" + personBlock + "\n" + DateAndTime(m_pDocument->m_dtTransitMoment);
    default:  // Sekundär-Direktionen
        return "\n" + personBlock + "\n" + DateAndTime(m_pDocument->m_dtTransitMoment) + " " +
               LoadKzString(825) + " " + std::to_string(m_pDocument->m_nLifeYearIndex + 1);
    }
}
