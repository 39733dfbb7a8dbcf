// The calculator's own rules around the library: universal time, the cusp and body
// index conventions, house and sector placement, construction defaults and the exact
// aspect-time search. Library values themselves are checked in the reference test.
#include <cmath>
#include <string>

#include <climits>
#include <utility>

#include <gtest/gtest.h>

#include "CKosmosEx.h"
#include "CMath.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

// Frankfurt, 14 March 1975, 11:30 local time (zone +1).
void PrepareFrankfurt(CKosmosEx& k, int hour = 11, int minute = 30)
{
    k.SetHouseSystem('P');
    k.SetDateTime(1975, 3, 14, hour, minute, 0);
    k.SetTimeZone(1.0);
    k.SetLongitudeDeg(30960 / 3600.0);
    k.SetLatitudeDeg(182940 / 3600.0);
    k.Calculate();
}

// A calculator with one extra body (99) placed at a chosen distance from the Ascendant.
class PlacedBodyKosmos : public CKosmosEx {
public:
    static constexpr int kPlaced = 99;
    double fromAscendant = 0.0;

    double GetLongitude(int body, BOOL absolute, int coordinate) override
    {
        if (body != kPlaced)
            return CKosmosEx::GetLongitude(body, absolute, coordinate);
        return absolute ? fromAscendant + GetAsc() : fromAscendant;
    }
};

TEST(CKosmosEx, HalfPastMidnightWithZoneOneIsTheDayBeforeInUniversalTime)
{
    CKosmosEx k;
    k.SetDateTime(1990, 3, 1, 0, 30, 0);
    k.SetTimeZone(1.0);
    k.Calculate();
    // 28 February 1990, 23:30 UT: noon of 28 February is Julian day 2447951.0.
    EXPECT_NEAR(k.GetJulianDay(), 2447951.0 + 11.5 / 24.0, 1e-9);
    const COleDateTime moment = k.GetDate();
    EXPECT_EQ(moment.GetYear(), 1990);
    EXPECT_EQ(moment.GetMonth(), 2);
    EXPECT_EQ(moment.GetDay(), 28);
    EXPECT_EQ(moment.GetHour(), 23);
    EXPECT_EQ(moment.GetMinute(), 30);
    EXPECT_EQ(moment.GetSecond(), 0);

    // The moment is universal time now: calculating again applies the zone once more.
    k.Calculate();
    EXPECT_NEAR(k.GetJulianDay(), 2447951.0 + 10.5 / 24.0, 1e-9);
    EXPECT_EQ(k.GetDate().GetHour(), 22);
}

TEST(CKosmosEx, CuspIndexesWrapAroundTheTwelveHouses)
{
    CKosmosEx k;
    PrepareFrankfurt(k);
    for (BOOL relative : {FALSE, TRUE}) {
        EXPECT_EQ(k.GetCusp(0, relative), k.GetCusp(12, relative));
        EXPECT_EQ(k.GetCusp(-1, relative), k.GetCusp(12, relative));
        EXPECT_EQ(k.GetCusp(13, relative), k.GetCusp(1, relative));
        EXPECT_EQ(k.GetCusp(40, relative), k.GetCusp(1, relative));
    }
    // Relative TRUE takes the Ascendant off (the opposite sense of GetLongitude's flag).
    EXPECT_DOUBLE_EQ(k.GetCusp(10, TRUE), k.GetCusp(10, FALSE) - k.GetAsc());
    EXPECT_DOUBLE_EQ(k.GetCusp(1, TRUE), 0.0);  // Placidus: cusp 1 is the Ascendant
}

TEST(CKosmosEx, PointsThatAreNotLibraryBodies)
{
    CKosmosEx k;
    PrepareFrankfurt(k);
    EXPECT_EQ(k.GetLongitude(kBodyAscendant, TRUE, 0), k.GetAsc());
    EXPECT_EQ(k.GetLongitude(kBodyAscendant, FALSE, 0), 0.0);
    EXPECT_EQ(k.GetLongitude(kBodyMidheaven, TRUE, 0), k.GetMC());
    EXPECT_DOUBLE_EQ(k.GetLongitude(kBodyMidheaven, FALSE, 0), k.GetMC() - k.GetAsc());
    // Moon 9 degrees, Sun 353 degrees: the part of fortune is not brought into one turn.
    const double fortune = k.GetLongitude(kBodyFortune, TRUE, 0);
    EXPECT_LT(fortune, 0.0);
    EXPECT_NEAR(fortune, k.GetAsc() + k.GetLongitude(1, TRUE, 0) - k.GetLongitude(0, TRUE, 0),
                1e-9);
    // It is a longitude whatever coordinate is asked for.
    EXPECT_EQ(k.GetLongitude(kBodyFortune, TRUE, 1), fortune);
}

TEST(CKosmosEx, SignStarts)
{
    CKosmosEx k;
    PrepareFrankfurt(k);
    EXPECT_EQ(k.GetSignStart(0, FALSE), 0.0);
    EXPECT_EQ(k.GetSignStart(11, FALSE), 330.0);
    EXPECT_EQ(k.GetSignStart(12, FALSE), 0.0);
    EXPECT_EQ(k.GetSignStart(-1, FALSE), 0.0);
    EXPECT_DOUBLE_EQ(k.GetSignStart(3, TRUE), 90.0 - k.GetAsc());
}

TEST(CKosmosEx, HouseOfABodyCountsACuspInTheHouseThatEndsThere)
{
    PlacedBodyKosmos k;
    PrepareFrankfurt(k);
    for (int cusp = 1; cusp <= 12; ++cusp) {
        SCOPED_TRACE("cusp " + std::to_string(cusp));
        const double at = k.GetCusp(cusp, TRUE);
        const int houseBefore = cusp == 1 ? 12 : cusp - 1;

        // The houses are tried from 1 on with both ends, as in the chart texts: only a
        // body exactly on the Ascendant is in the house that begins there.
        k.fromAscendant = at;
        EXPECT_EQ(k.GetHouseOfBody(PlacedBodyKosmos::kPlaced), cusp == 1 ? 1 : houseBefore);

        k.fromAscendant = at + 0.5;
        EXPECT_EQ(k.GetHouseOfBody(PlacedBodyKosmos::kPlaced), cusp);
        EXPECT_NEAR(k.GetDistanceToCusp(PlacedBodyKosmos::kPlaced), 0.5, 1e-9);

        k.fromAscendant = at - 0.5 + 720.0;  // turns do not matter
        EXPECT_EQ(k.GetHouseOfBody(PlacedBodyKosmos::kPlaced), houseBefore);
    }
}

TEST(CKosmosEx, SectorsOfThirtyDegreesFromTheAscendant)
{
    struct Row {
        double fromAscendant;
        double degrees;
        int index;
    };
    const Row rows[] = {{0.0, 0.0, 0},   {12.5, 12.5, 0}, {30.0, 30.0, 0}, {45.0, 15.0, 1},
                        {60.0, 30.0, 1}, {359.0, 29.0, 11}, {-30.0, 30.0, 10}};
    PlacedBodyKosmos k;
    PrepareFrankfurt(k);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fromAscendant);
        k.fromAscendant = r.fromAscendant;
        EXPECT_NEAR(k.GetDegreeInAscSector(PlacedBodyKosmos::kPlaced), r.degrees, 1e-9);
        EXPECT_EQ(k.GetAscSectorIndex(PlacedBodyKosmos::kPlaced), r.index);
    }
}

TEST(CKosmosEx, ConstructionTakesTheHouseSystemAndResetsTheAspectSwitches)
{
    const std::string saved = g_strHouseSystem;
    g_strHouseSystem = "K";
    EXPECT_EQ(CKosmosEx().GetHouseSystem(), 'K');
    g_strHouseSystem = "";
    EXPECT_EQ(CKosmosEx().GetHouseSystem(), 'P');
    g_strHouseSystem = saved;

    for (int& on : g_nAspectSwitches)
        on = 1 - on;
    CKosmosEx k;
    const int expected[kAspectCount] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int a = 0; a < kAspectCount; ++a)
        EXPECT_EQ(g_nAspectSwitches[a], expected[a]) << "aspect " << a;
    EXPECT_EQ(k.GetEphemerisFlags(), 2);  // the library's own files, no speed
    EXPECT_EQ(k.GetOrbOf(0, 0), 8.0);
    EXPECT_EQ(k.GetOrbOf(15, 10), 8.0);
}

TEST(CKosmosEx, AnInvalidDateValueLeavesTheMomentAlone)
{
    CKosmosEx k;
    k.SetDateTime(1975, 3, 14, 11, 30, 0);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    k.SetDate(invalid);
    EXPECT_EQ(k.GetYear(), 1975);
    EXPECT_EQ(k.GetHour(), 11);
}

TEST(CKosmosEx, SteppingTheEphemerisDayMovesTheBodiesButNotTheMoment)
{
    CKosmosEx k, nextDay;
    PrepareFrankfurt(k);
    nextDay.SetDateTime(1975, 3, 15, 11, 30, 0);
    nextDay.SetTimeZone(1.0);
    nextDay.Calculate();
    const double houses = k.GetAsc();
    k.SetJulianDayET(k.GetJulianDayET() + 1.0);
    EXPECT_NEAR(k.GetLongitude(0, TRUE, 0), nextDay.GetLongitude(0, TRUE, 0), 1e-6);
    EXPECT_NEAR(k.GetLongitude(1, TRUE, 0), nextDay.GetLongitude(1, TRUE, 0), 1e-6);
    EXPECT_EQ(k.GetAsc(), houses);
    EXPECT_EQ(k.GetDay(), 14);

    k.SetJulianDayUT(2451545.0);
    EXPECT_EQ(k.GetJulianDay(), 2451545.0);
    EXPECT_NEAR(k.GetLongitude(0, TRUE, 0), nextDay.GetLongitude(0, TRUE, 0), 1e-6);
}

TEST(CKosmosEx, PlaceInDegreesMinutesAndSeconds)
{
    CKosmosEx k;
    k.SetLongitudeDMS(8, 36, 0);
    k.SetLatitudeDMS(50, 49, 12);
    EXPECT_DOUBLE_EQ(k.GetLongitudeDeg(), 8.6);
    EXPECT_DOUBLE_EQ(k.GetLatitudeDeg(), 50.82);
    k.SetLongitudeDMS(-58, 22, 48);  // Buenos Aires, west
    k.SetLatitudeDMS(0, -30, 0);     // half a degree south
    EXPECT_DOUBLE_EQ(k.GetLongitudeDeg(), -58.38);
    EXPECT_DOUBLE_EQ(k.GetLatitudeDeg(), -0.5);
}

TEST(CKosmosEx, AspectTimeFindsWhereTheMoonLeavesTheOrb)
{
    CKosmosEx k;
    PrepareFrankfurt(k);
    const double moonAtStart = k.GetLongitude(1, TRUE, 0);
    const COleDateTime start(1975, 3, 14, 11, 30, 0);
    // Conjunction with the Moon's own starting place; the orb is 8 degrees, so the
    // aspect ends when the Moon stands 8 degrees further on, about 15 hours later.
    const COleDateTime end = k.FindAspectTime(1, 0, 0, moonAtStart, 0.0, start);
    ASSERT_EQ(end.GetStatus(), COleDateTime::valid);

    CKosmosEx check;
    check.SetLongitudeDeg(30960 / 3600.0);
    check.SetLatitudeDeg(182940 / 3600.0);
    check.SetTimeZone(1.0);
    check.SetDate(end);
    check.Calculate();
    // The Moon moves about 0.55 arc minutes a minute: the search stops within minutes.
    EXPECT_NEAR(CMath::AngleDifference(check.GetLongitude(1, TRUE, 0), moonAtStart), 8.0, 0.05);
}

TEST(CKosmosEx, AspectTimeGivesUpOnAnAspectThatNeverEnds)
{
    CKosmosEx k;
    PrepareFrankfurt(k);
    // The Ascendant less the Ascendant is always 0: a conjunction with 0 for ever.
    const COleDateTime end = k.FindAspectTime(kBodyAscendant, 0, 0, 0.0);
    EXPECT_NE(end.GetStatus(), COleDateTime::valid);
}

TEST(CKosmosEx, SignedDegreesMinutesSeconds)
{
    EXPECT_EQ(FormatSignedDMS(5.5), "05°30'00''");
    EXPECT_EQ(FormatSignedDMS(350.0), "-10°00'00''");
    EXPECT_EQ(FormatSignedDMS(-0.5), "-00°30'00''");
    EXPECT_EQ(FormatSignedDMS(180.0), "180°00'00''");
    EXPECT_EQ(FormatSignedDMS(10.0 + 0.4 / 3600.0), "10°00'01''");  // seconds rounded up
}

TEST(CKosmosEx, WholeNumberTextsAndTheTestThatAlwaysHolds)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-7, "-7"}, {1296000, "1296000"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IntToText(value), text);
    EXPECT_EQ(ReturnTrue(), 1);
}

}  // namespace
