// The calculator against swetest: Julian days, delta T, cusps, angles and body
// longitudes, latitudes and distances for the same moment and place. swetest is given universal time worked out
// by hand from the local time and zone in the table, so the Julian days are checked
// too. Angles agree to 0.001"; Julian days to 1e-9 days (swetest prints nine decimals).
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "CKosmosEx.h"
#include "MessageCapture.h"
#include "SwetestReference.h"

namespace {

using kztest::AngleGap;
using kztest::kMilliArcSecond;

struct Case {
    const char* name;
    int year, month, day, hour, minute, second;  // local civil time
    double zone;                                 // hours east of Greenwich
    int longitude, latitude;                     // arc seconds, east and north positive
    int calendarMode;
    const char* calendar;                        // swetest's calendar for the date below
    int utYear, utMonth, utDay, utHour, utMinute, utSecond;  // the same moment in UT
};

// clang-format off
const Case kCases[] = {
    {"Florence, Julian calendar", 1420, 6, 10, 5, 12, 0, 1.0, 40500, 157560, 0, "jul",
     1420, 6, 10, 4, 12, 0},
    {"Julian leap day that the Gregorian calendar lacks", 1500, 2, 29, 10, 0, 0, 1.0, 40500,
     157560, 0, "jul", 1500, 2, 29, 9, 0, 0},
    {"Sydney", 1750, 8, 15, 18, 20, 10, 10.0, 544320, -121920, 0, "greg",
     1750, 8, 15, 8, 20, 10},
    {"Vienna, 00:30 local is the day before in UT", 1900, 1, 1, 0, 30, 0, 1.0, 58920, 173520, 0,
     "greg", 1899, 12, 31, 23, 30, 0},
    {"Buenos Aires", 1975, 3, 14, 7, 30, 0, -3.0, -210180, -124560, 0, "greg",
     1975, 3, 14, 10, 30, 0},
    {"60 degrees north, leap day", 2024, 2, 29, 23, 45, 30, 1.0, 38700, 216000, 0, "greg",
     2024, 2, 29, 22, 45, 30},
    {"New York, into the next year", 2399, 12, 31, 22, 15, 0, -5.0, -266400, 146580, 0, "greg",
     2400, 1, 1, 3, 15, 0},
    {"London, always Julian", 1900, 3, 1, 12, 0, 0, 0.0, -459, 185426, 1, "jul",
     1900, 3, 1, 12, 0, 0},
    {"Delhi, always Gregorian", 1420, 6, 10, 12, 0, 0, 5.5, 278100, 103680, 2, "greg",
     1420, 6, 10, 6, 30, 0},
};
// clang-format on

const char kHouseSystems[] = {'P', 'K', 'R', 'C', 'V', 'E'};

void Prepare(CKosmosEx& k, const Case& c, char houseSystem)
{
    k.SetHouseSystem(houseSystem);
    k.SetCalendarMode(c.calendarMode);
    k.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    k.SetTimeZone(c.zone);
    k.SetLongitudeDeg(c.longitude / 3600.0);
    k.SetLatitudeDeg(c.latitude / 3600.0);
    k.Calculate();
}

kztest::SwetestResult Reference(const Case& c, char houseSystem)
{
    char date[48], time[16];
    std::snprintf(date, sizeof date, "%d.%d.%d%s", c.utDay, c.utMonth, c.utYear, c.calendar);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", c.utHour, c.utMinute, c.utSecond);
    kztest::SwetestQuery q;
    q.date = date;
    q.ut = time;
    q.longitude = c.longitude / 3600.0;
    q.latitude = c.latitude / 3600.0;
    q.houseSystem = houseSystem;
    auto result = kztest::RunSwetest(q);
    if (!result)
        throw std::runtime_error("swetest gave no answer for " + std::string(c.name));
    return *result;
}

class CKosmosExReference : public testing::Test {
protected:
    void SetUp() override
    {
        if (!kztest::SwetestAvailable())
            FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
    }
};

TEST_F(CKosmosExReference, JulianDaysDeltaTAndTheUniversalMoment)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto ref = Reference(c, 'P');
        SCOPED_TRACE(ref.commandLine);
        CKosmosEx k;
        Prepare(k, c, 'P');
        EXPECT_NEAR(k.GetJulianDay(), ref.julianDayUT, 1e-9);
        EXPECT_NEAR(k.GetJulianDayET(), ref.julianDayTT, 1e-9);
        EXPECT_NEAR((k.GetJulianDayET() - k.GetJulianDay()) * 86400.0, ref.Value("Delta T"), 1e-4);
        // After Calculate the calculator's moment is universal time.
        EXPECT_EQ(k.GetYear(), c.utYear);
        EXPECT_EQ(k.GetMonth(), c.utMonth);
        EXPECT_EQ(k.GetDay(), c.utDay);
        EXPECT_EQ(k.GetHour(), c.utHour);
        EXPECT_EQ(k.GetMinute(), c.utMinute);
        EXPECT_EQ(k.GetSecond(), c.utSecond);
    }
}

TEST_F(CKosmosExReference, CuspsAndAnglesInAllSixHouseSystems)
{
    for (const Case& c : kCases) {
        for (char system : kHouseSystems) {
            SCOPED_TRACE(std::string(c.name) + ", house system " + system);
            const auto ref = Reference(c, system);
            SCOPED_TRACE(ref.commandLine);
            CKosmosEx k;
            Prepare(k, c, system);
            const double asc = ref.Value("Ascendant");
            const double mc = ref.Value("MC");
            EXPECT_LT(AngleGap(k.GetAsc(), asc), kMilliArcSecond);
            EXPECT_LT(AngleGap(k.GetMC(), mc), kMilliArcSecond);
            for (int h = 1; h <= 12; ++h) {
                char row[16];
                std::snprintf(row, sizeof row, "house %2d", h);
                const double cusp = ref.Value(row);
                EXPECT_LT(AngleGap(k.GetCusp(h, FALSE), cusp), kMilliArcSecond) << row;
                EXPECT_NEAR(k.GetCusp(h, TRUE), cusp - asc, kMilliArcSecond) << row;
            }
            EXPECT_LT(AngleGap(k.GetLongitude(kBodyAscendant, TRUE, 0), asc), kMilliArcSecond);
            EXPECT_LT(AngleGap(k.GetLongitude(kBodyMidheaven, TRUE, 0), mc), kMilliArcSecond);

            // Sidereal time: the ARMC in hours, minutes and seconds, each truncated.
            const double hours = ref.Value("ARMC") / 15.0;
            const COleDateTime st = k.GetSiderealTime();
            EXPECT_EQ(st.GetHour(), static_cast<int>(hours));
            EXPECT_EQ(st.GetMinute(), static_cast<int>(std::fmod(hours * 60.0, 60.0)));
            EXPECT_EQ(st.GetSecond(), static_cast<int>(std::fmod(hours * 3600.0, 60.0)));
        }
    }
}

TEST_F(CKosmosExReference, BodyLongitudesAbsoluteAndFromTheAscendant)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto ref = Reference(c, 'P');
        SCOPED_TRACE(ref.commandLine);
        const double asc = ref.Value("Ascendant");
        for (int body = 0; body <= 12; ++body) {
            CKosmosEx k;  // one calculator per body, as the chart passes build them
            Prepare(k, c, 'P');
            const double lon = ref.Value(kztest::SwetestBodyName(body));
            EXPECT_LT(AngleGap(k.GetLongitude(body, TRUE, 0), lon), kMilliArcSecond)
                << kztest::SwetestBodyName(body);
            EXPECT_NEAR(k.GetLongitude(body, FALSE, 0), lon - asc, kMilliArcSecond)
                << kztest::SwetestBodyName(body);
            const double latitude = ref.Value(kztest::SwetestBodyName(body), 1);
            EXPECT_NEAR(k.GetLongitude(body, TRUE, 1), latitude, kMilliArcSecond);
            const double distance = ref.Value(kztest::SwetestBodyName(body), 2);
            // The library's own Chiron varies by up to 5e-9 AU (and 0.0005") with the
            // asteroid file it read before, which differs between this process and swetest.
            EXPECT_NEAR(k.GetLongitude(body, TRUE, 2), distance, 1e-8);
        }
        // The part of fortune is Ascendant + Moon - Sun, not brought into one turn.
        CKosmosEx k;
        Prepare(k, c, 'P');
        const double fortune = asc + ref.Value("Moon") - ref.Value("Sun");
        EXPECT_NEAR(k.GetLongitude(kBodyFortune, TRUE, 0), fortune, kMilliArcSecond);
        EXPECT_NEAR(k.GetLongitude(kBodyFortune, FALSE, 0), fortune - asc, kMilliArcSecond);
    }
}

TEST_F(CKosmosExReference, CalendarSwitchesOn15October1582)
{
    // 14 October 1582 never happened in the Gregorian calendar: taken as Julian it is
    // the day after 4 October and nine days after 15 October Gregorian.
    const Case julian = {"14 Oct 1582", 1582, 10, 14, 12, 0, 0, 0.0, 0, 0, 0, "jul",
                         1582, 10, 14, 12, 0, 0};
    const Case gregorian = {"15 Oct 1582", 1582, 10, 15, 12, 0, 0, 0.0, 0, 0, 0, "greg",
                            1582, 10, 15, 12, 0, 0};
    for (const Case* c : {&julian, &gregorian}) {
        SCOPED_TRACE(c->name);
        const auto ref = Reference(*c, 'P');
        CKosmosEx k;
        Prepare(k, *c, 'P');
        EXPECT_NEAR(k.GetJulianDay(), ref.julianDayUT, 1e-9) << ref.commandLine;
    }
    CKosmosEx a, b;
    Prepare(a, julian, 'P');
    Prepare(b, gregorian, 'P');
    EXPECT_DOUBLE_EQ(a.GetJulianDay() - b.GetJulianDay(), 9.0);
}

}  // namespace
