// Radix charts computed through the chart model against swetest: every stored value is
// the library's degrees less the Ascendant, times 3600, truncated toward zero; the
// angles and cusps alike; the retrograde marks follow the sign of the daily motion; and
// the signs, houses (with the house-boundary threshold) and degree texts of bodies and
// cusps follow from the reference positions. Persons of both hemispheres east and west,
// one far north, in all six house systems.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

using kztest::Arc;
using kztest::BirthData;

constexpr int kCircle = 1296000;
constexpr int kSign = 108000;

// clang-format off
const BirthData kPersons[] = {
    {"Anna Weber", 1975, 3, 14, 7, 30, 1.0, 31260, 180420, "Frankfurt am Main", "Deutschland"},
    {"Lucía Fernández", 1982, 11, 2, 21, 15, -3.0, -210420, -124560, "Buenos Aires", "Argentinien"},
    {"James Mitchell", 1990, 6, 20, 4, 50, 10.0, 544320, -121920, "Sydney", "Australien"},
    {"Grace Lee", 2001, 9, 30, 23, 5, -4.0, -266400, 146580, "New York", "USA"},
    {"Sigrún Jónsdóttir", 1968, 1, 5, 0, 40, 0.0, -78960, 230940, "Reykjavík", "Island"},
    {"Jonas Berg", 2023, 4, 25, 12, 0, 2.0, 38700, 215700, "Oslo", "Norwegen"},
};
// clang-format on

const char kHouseSystems[] = {'P', 'K', 'R', 'C', 'V', 'E'};

const char* const kSignNames[] = {"Widder", "Stier",    "Zwilling", "Krebs",
                                  "Löwe",   "Jungfrau", "Waage",    "Skorpion",
                                  "Schütze", "Steinbock", "Wassermann", "Fische"};

int Wrap(int v)
{
    v %= kCircle;
    return v < 0 ? v + kCircle : v;
}

// The truncated arc seconds of a reference value, allowing for the last digit swetest
// prints when the value lies within a hair of a whole arc second.
void ExpectArc(int actual, double referenceDegrees, const std::string& what)
{
    const double exact = referenceDegrees * 3600.0;
    const int expected = static_cast<int>(exact);
    const double fraction = std::fabs(exact - std::trunc(exact));
    if (fraction < 1e-4 || fraction > 1.0 - 1e-4)
        EXPECT_NEAR(actual, expected, 1) << what;
    else
        EXPECT_EQ(actual, expected) << what;
}

// The stored values the reference implies: relative to the Ascendant, truncated.
struct ReferenceChart {
    int offset = 0;
    int longitude[16] = {};
    int cusps[13] = {};
    double speed[13] = {};
};

ReferenceChart FromReference(const kztest::SwetestResult& ref)
{
    ReferenceChart r;
    const double asc = ref.Value("Ascendant");
    r.offset = Arc(asc);
    for (int i = 0; i < 13; ++i) {
        r.longitude[i] = Arc(ref.Value(kztest::SwetestBodyName(i)) - asc);
        r.speed[i] = ref.Value(kztest::SwetestBodyName(i), 3);
    }
    r.longitude[13] = r.longitude[1] - r.longitude[0];
    r.longitude[14] = 0;
    r.longitude[15] = Arc(ref.Value("MC")) - r.offset;
    for (int k = 0; k < 13; ++k) {
        char row[16];
        std::snprintf(row, sizeof row, "house %2d", k % 12 + 1);
        r.cusps[k] = Arc(ref.Value(row)) - r.offset;
    }
    return r;
}

// A boundary belongs to the sign before it.
int SignOf(int ecliptic) { return ecliptic == 0 ? 0 : (ecliptic - 1) / kSign; }

std::string DegreeText(int ecliptic)
{
    const int inSign = ecliptic - SignOf(ecliptic) * kSign;
    char text[48];
    std::snprintf(text, sizeof text, "%02d°%02d'%02d''", inSign / 3600 % 30, inSign % 3600 / 60,
                  inSign % 60);
    return text;
}

// The house whose forward arc from its cusp reaches the body, then the next one when the
// body lies closer than the threshold before the cusp that ends it.
int HouseOf(int longitude, const int* cusps, int threshold)
{
    for (int h = 1; h <= 12; ++h) {
        const int width = Wrap(cusps[h] - cusps[h - 1]);
        const int into = Wrap(longitude - cusps[h - 1]);
        if (into <= width) {
            if (Wrap(cusps[h] - longitude) < threshold)
                return h % 12 + 1;
            return h;
        }
    }
    return -1;
}

class ChartModelReference : public testing::Test {
protected:
    void SetUp() override
    {
        if (!kztest::SwetestAvailable())
            FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    }
    void TearDown() override
    {
        g_strHouseSystem.assign(1, 'P');
        HausGrenze = 0;
    }

    // A Radix of the person in the house system, and its reference.
    kztest::SwetestResult Compute(CChartDocument& doc, const BirthData& b, char system)
    {
        g_strHouseSystem = std::string(1, system);
        kztest::SetPerson(doc, b);
        doc.m_pLayOut->SetDefaults();
        kztest::ComputeRadix(doc);
        return kztest::Reference(b, system);
    }
};

TEST_F(ChartModelReference, StoredLongitudesAnglesAndCuspsInAllHouseSystems)
{
    for (const BirthData& b : kPersons) {
        for (char system : kHouseSystems) {
            SCOPED_TRACE(std::string(b.name) + ", house system " + system);
            CChartDocument doc;
            const auto ref = Compute(doc, b, system);
            SCOPED_TRACE(ref.commandLine);
            const double asc = ref.Value("Ascendant");
            const double mc = ref.Value("MC");
            const CHouse& house = *doc.m_pHouse;
            const int* lon = doc.m_pPlanet->m_chart1.nLongitude;

            ExpectArc(doc.m_pZodiak->ZodiacOffset(), asc, "zodiac offset");
            ExpectArc(house.m_nAscendant, asc, "Ascendant");
            ExpectArc(house.m_nMediumCoeli, mc, "Medium Coeli");
            EXPECT_EQ(house.m_nChartAscendant, house.m_nAscendant);
            EXPECT_EQ(house.m_nChartMediumCoeli, house.m_nMediumCoeli);
            for (int i = 0; i < 13; ++i)
                ExpectArc(lon[i], ref.Value(kztest::SwetestBodyName(i)) - asc,
                          kztest::SwetestBodyName(i));
            EXPECT_EQ(lon[13], lon[1] - lon[0]) << "Glückspunkt: Moon less Sun, not reduced";
            EXPECT_EQ(lon[14], 0) << "Aszendent";
            EXPECT_EQ(lon[15], Arc(mc) - Arc(asc)) << "Medium Coeli";
            for (int k = 0; k < 13; ++k) {
                char row[16];
                std::snprintf(row, sizeof row, "house %2d", k % 12 + 1);
                EXPECT_EQ(house.m_nCusps[k], Arc(ref.Value(row)) - Arc(asc)) << row;
            }
            EXPECT_EQ(doc.m_prChart.nHouseValue1, (Arc(asc) + 50) / 100);
            EXPECT_EQ(doc.m_prChart.nHouseValue2, house.m_nCusps[9]);

            // The person's sidereal time: the ARMC in hours, each part truncated.
            const double hours = ref.Value("ARMC") / 15.0;
            char st[16];
            std::snprintf(st, sizeof st, "%02d:%02d:%02d", static_cast<int>(hours),
                          static_cast<int>(std::fmod(hours * 60.0, 60.0)),
                          static_cast<int>(std::fmod(hours * 3600.0, 60.0)));
            EXPECT_EQ(doc.m_pPerson->m_strSiderealTime, st);
        }
    }
}

TEST_F(ChartModelReference, RetrogradeMarksFollowTheSignOfTheSpeed)
{
    int retrograde = 0;
    for (const BirthData& b : kPersons) {
        SCOPED_TRACE(b.name);
        CChartDocument doc;
        const ReferenceChart r = FromReference(Compute(doc, b, 'P'));
        const PositionSet& set = doc.m_pPlanet->m_chart1;
        for (int i = 0; i < 13; ++i) {
            const bool backwards = r.speed[i] < 0.0;
            retrograde += backwards;
            EXPECT_EQ(set.nRetrograde[i], backwards ? 1 : 0) << kztest::SwetestBodyName(i);
            EXPECT_EQ(set.strGlyph[i], std::string(1, kBodyGlyphs[i]) + (backwards ? "K" : ""))
                << kztest::SwetestBodyName(i);
        }
        EXPECT_EQ(set.strGlyph[12], "<K") << "the mean node always moves backwards";
        for (int i = 13; i < 16; ++i)
            EXPECT_EQ(set.strGlyph[i], std::string(1, kBodyGlyphs[i]));
        EXPECT_EQ(set.strGlyph[16], "]");
    }
    EXPECT_GT(retrograde, 10) << "the persons should include retrograde planets";
}

// The universal-time Julian day, to the minute, at which the body's speed first changes
// its sign after the start: found with the library, day by day and then by halves.
double StationAfter(int body, double start)
{
    const auto speed = [body](double jd) {
        double v[6];
        char error[256];
        swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, v, error);
        return v[3];
    };
    double a = start;
    while (std::signbit(speed(a)) == std::signbit(speed(a + 1.0)))
        a += 1.0;
    double b = a + 1.0;
    while (b - a > 0.5 / 1440.0) {
        const double m = (a + b) / 2.0;
        (std::signbit(speed(m)) == std::signbit(speed(a)) ? a : b) = m;
    }
    return std::round(b * 1440.0) / 1440.0;
}

// A planet within hours of its station moves less than an arc second a day: the mark
// must still show the motion at the chart's own moment, whichever body came before.
TEST_F(ChartModelReference, RetrogradeMarksAnHourBeforeAndAfterAStation)
{
    swe_set_ephe_path("/usr/share/libswe/ephe");
    const double from = swe_julday(2022, 6, 1, 0.0, SE_GREG_CAL);
    for (const int body : {SE_MERCURY, SE_MARS, SE_PLUTO}) {
        const double station = StationAfter(body, from);
        int before = -1;
        for (const double hours : {-1.0, 1.0}) {
            int y, mo, d;
            double hourOfDay;
            swe_revjul(station + hours / 24.0 + 1e-7, SE_GREG_CAL, &y, &mo, &d, &hourOfDay);
            const int minuteOfDay = static_cast<int>(hourOfDay * 60.0);
            const BirthData b{"Station", y, mo, d, minuteOfDay / 60, minuteOfDay % 60,
                              0.0, 31260, 180420, "Frankfurt am Main", "Deutschland"};
            SCOPED_TRACE(std::string(kztest::SwetestBodyName(body)) + " " + std::to_string(y) +
                         "-" + std::to_string(mo) + "-" + std::to_string(d) + " " +
                         std::to_string(b.hour) + ":" + std::to_string(b.minute) + " UT");
            CChartDocument doc;
            const ReferenceChart r = FromReference(Compute(doc, b, 'P'));
            EXPECT_LT(std::fabs(r.speed[body]), 0.01) << "not at a station";
            const int flag = doc.m_pPlanet->m_chart1.nRetrograde[body];
            EXPECT_EQ(flag, r.speed[body] < 0.0 ? 1 : 0);
            if (before >= 0) {
                EXPECT_NE(flag, before) << "the station lies between the two charts";
            }
            before = flag;
        }
    }
}

TEST_F(ChartModelReference, SignsHousesAndDegreeTextsWithTheHouseBoundaryThreshold)
{
    int moved = 0;
    for (const BirthData& b : kPersons) {
        for (char system : {'P', 'K', 'E'}) {
            SCOPED_TRACE(std::string(b.name) + ", house system " + system);
            CChartDocument doc;
            const ReferenceChart r = FromReference(Compute(doc, b, system));
            const CAstroCalc& calc = *doc.m_pAstroCalc;
            for (int i = 0; i < 16; ++i) {
                SCOPED_TRACE(i);
                const int ecliptic = Wrap(r.longitude[i] + r.offset);
                EXPECT_EQ(calc.GetSign(i), SignOf(ecliptic));
                EXPECT_EQ(calc.GetDegreeInSign(i), ecliptic - SignOf(ecliptic) * kSign);
                EXPECT_EQ(calc.GetPlanetDegreeText(i) + " " +
                              doc.m_pZodiak->m_strSignName[calc.GetSign(i)],
                          DegreeText(ecliptic) + " " + kSignNames[SignOf(ecliptic)]);
                for (int threshold : {0, 3600, 18000}) {
                    HausGrenze = threshold;
                    const int expected = HouseOf(r.longitude[i], r.cusps, threshold);
                    EXPECT_EQ(calc.GetHouseOfPlanet(i, 1), expected) << "threshold " << threshold;
                    moved += expected != HouseOf(r.longitude[i], r.cusps, 0);
                }
                HausGrenze = 0;
            }
            for (int k = 0; k < 12; ++k) {
                SCOPED_TRACE("cusp " + std::to_string(k + 1));
                const int ecliptic = Wrap(r.cusps[k] + r.offset);
                EXPECT_EQ(calc.GetCuspSign(k), SignOf(ecliptic));
                EXPECT_EQ(calc.GetCuspText(k), DegreeText(ecliptic));
            }
        }
    }
    EXPECT_GT(moved, 5) << "the thresholds should move some bodies into the next house";
}

TEST_F(ChartModelReference, DistanceOfEachBodyFromTheCuspOfItsHouse)
{
    for (const BirthData& b : kPersons) {
        SCOPED_TRACE(b.name);
        CChartDocument doc;
        const ReferenceChart r = FromReference(Compute(doc, b, 'P'));
        const int cuspsBefore[2] = {doc.m_pHouse->m_nCusps[3], doc.m_pHouse->m_nAscendant};
        const auto ref = kztest::Reference(b, 'P');
        const double asc = ref.Value("Ascendant");
        for (int i = 0; i < 16; ++i) {
            // The body from the Ascendant in degrees, taken up a circle when negative and
            // only then truncated; measured from the cusp of the house of its stored value.
            double degrees = 0.0;
            if (i < 13)
                degrees = ref.Value(kztest::SwetestBodyName(i)) - asc;
            else if (i == 13)
                degrees = ref.Value("Moon") - ref.Value("Sun");
            else if (i == 15)
                degrees = ref.Value("MC") - asc;
            if (degrees < 0.0)
                degrees += 360.0;
            const int house = HouseOf(r.longitude[i], r.cusps, 0);
            const int distance = Wrap(Arc(degrees) - Wrap(r.cusps[house - 1]));
            char text[48];
            std::snprintf(text, sizeof text, "%02d°%02d'%02d''", distance / 3600,
                          distance % 3600 / 60, distance % 60);
            EXPECT_EQ(doc.m_pAstroCalc->GetPlanetHouseDistanceText(i), text) << i;
        }
        EXPECT_EQ(doc.m_pHouse->m_nCusps[3], cuspsBefore[0]);
        EXPECT_EQ(doc.m_pHouse->m_nAscendant, cuspsBefore[1]);
    }
}

TEST_F(ChartModelReference, DistanceTextLeavesTheChartsOwnHousesAlone)
{
    // After a Synastrie the chart moment is the partner's while the houses are the
    // person's. The text measures against the houses of that moment at the chart's place,
    // and the chart keeps its own cusps, angles, sidereal time and house values.
    const BirthData& person = kPersons[0];
    const BirthData other = {"Lucía Fernández", 1982, 11, 2, 21, 15, person.zone,
                             person.longitude, person.latitude, "", ""};
    CChartDocument doc;
    const ReferenceChart own = FromReference(Compute(doc, person, 'P'));
    const auto ref = kztest::Reference(other, 'P');
    const ReferenceChart then = FromReference(ref);
    doc.m_mrChart.nYear = other.year;
    doc.m_mrChart.nMonth = other.month;
    doc.m_mrChart.nDay = other.day;
    doc.m_mrChart.nHour = other.hour;
    doc.m_mrChart.nMinute = other.minute;

    const int ascendant = doc.m_pHouse->m_nAscendant;
    const int midheaven = doc.m_pHouse->m_nMediumCoeli;
    const std::vector<int> cusps(doc.m_pHouse->m_nCusps, doc.m_pHouse->m_nCusps + 13);
    const std::string sidereal = doc.m_pPerson->m_strSiderealTime;
    const PlaceRecord place = doc.m_prChart;
    for (int i : {0, 1, 4, 9}) {
        double degrees = ref.Value(kztest::SwetestBodyName(i)) - ref.Value("Ascendant");
        if (degrees < 0.0)
            degrees += 360.0;
        const int house = HouseOf(own.longitude[i], then.cusps, 0);
        const int distance = Wrap(Arc(degrees) - Wrap(then.cusps[house - 1]));
        char text[48];
        std::snprintf(text, sizeof text, "%02d°%02d'%02d''", distance / 3600,
                      distance % 3600 / 60, distance % 60);
        EXPECT_EQ(doc.m_pAstroCalc->GetPlanetHouseDistanceText(i), text) << i;
    }
    EXPECT_EQ(doc.m_pHouse->m_nAscendant, ascendant);
    EXPECT_EQ(doc.m_pHouse->m_nMediumCoeli, midheaven);
    EXPECT_EQ(std::vector<int>(doc.m_pHouse->m_nCusps, doc.m_pHouse->m_nCusps + 13), cusps);
    EXPECT_EQ(doc.m_pPerson->m_strSiderealTime, sidereal);
    EXPECT_EQ(doc.m_prChart.nHouseValue1, place.nHouseValue1);
    EXPECT_EQ(doc.m_prChart.nHouseValue2, place.nHouseValue2);
}

}  // namespace
