// Zones of real places in the places database the build made, against what the tzdata
// of this system (zdump) says was in force.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "CTimeZone.h"
#include "PlacesTestSupport.h"
#include "dao/CDaoDatabase.h"

namespace {

// GeoNames numbers of the places (OrtsNummer).
constexpr long kBerlin = 2950159;
constexpr long kNewYork = 5128581;
constexpr long kKolkata = 1275004;
constexpr long kSydney = 2147714;
constexpr long kLisbon = 2267057;

class TimeZonePlacesDb : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string path = kzplaces::PlacesDbPath();
        ASSERT_TRUE(std::filesystem::exists(path))
            << path << " is missing: build the target kz_places_db first";
        s_db = new CDaoDatabase;
        s_db->Open(path, FALSE, TRUE);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    static std::string ZoneOf(long place, const COleDateTime& when)
    {
        std::string zone;
        CTimeZone::QueryPlace(s_db, place, when, zone);
        return zone;
    }

    static CDaoDatabase* s_db;
};

CDaoDatabase* TimeZonePlacesDb::s_db = nullptr;

TEST_F(TimeZonePlacesDb, SpotChecks)
{
    ASSERT_NE(s_db, nullptr);
    const struct {
        long place;
        COleDateTime when;
        const char* zone;
    } cases[] = {
        {kBerlin, COleDateTime(1990, 7, 15, 14, 30, 0), "CEST(GMT +02h 00m)"},
        {kBerlin, COleDateTime(1990, 1, 15, 14, 30, 0), "CET(GMT +01h 00m)"},
        // Before 1 April 1893 Berlin kept its own mean time; 13°24' east is 53 minutes.
        {kBerlin, COleDateTime(1880, 6, 1, 12, 0, 0), "LMT (GMT + 00h 53m)"},
        // The double summer time of 1947.
        {kBerlin, COleDateTime(1947, 6, 1, 12, 0, 0), "CEMT(GMT +03h 00m)"},
        {kNewYork, COleDateTime(1990, 7, 15, 12, 0, 0), "EDT(GMT -04h 00m)"},
        {kNewYork, COleDateTime(1990, 1, 15, 12, 0, 0), "EST(GMT -05h 00m)"},
        {kKolkata, COleDateTime(1990, 7, 15, 12, 0, 0), "IST(GMT +05h 30m)"},
        {kSydney, COleDateTime(2005, 12, 15, 12, 0, 0), "AEDT(GMT +11h 00m)"},
        {kSydney, COleDateTime(2005, 6, 15, 12, 0, 0), "AEST(GMT +10h 00m)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when.Format("%Y-%m-%d %H:%M"));
        EXPECT_EQ(ZoneOf(c.place, c.when), c.zone) << c.place;
    }
}

TEST_F(TimeZonePlacesDb, BerlinFirstChangeAtMidnightOfApril1893)
{
    ASSERT_NE(s_db, nullptr);
    EXPECT_EQ(ZoneOf(kBerlin, COleDateTime(1893, 3, 31, 23, 59, 0)), "LMT (GMT + 00h 53m)");
    EXPECT_EQ(ZoneOf(kBerlin, COleDateTime(1893, 4, 1, 0, 0, 0)), "CET(GMT +01h 00m)");
}

// Every day of 1992 to 1996 at noon and at 01:30, when Portugal went over to Central
// European time and back, as zdump tells the days.
TEST_F(TimeZonePlacesDb, LisbonFollowsItsChangesOf1992To1996)
{
    ASSERT_NE(s_db, nullptr);
    const kzplaces::ZdumpZone lisbon(kzplaces::ZdumpZone::Run({"Europe/Lisbon"}));
    ASSERT_FALSE(lisbon.Empty());
    int compared = 0;
    for (COleDateTime day(1992, 1, 1, 0, 0, 0); day < COleDateTime(1997, 1, 1, 0, 0, 0);
         day += COleDateTimeSpan(1, 0, 0, 0)) {
        for (int hour : {1, 12}) {
            const COleDateTime when(day.GetYear(), day.GetMonth(), day.GetDay(), hour, 30, 0);
            int gmtoff = 0;
            std::string abbr;
            const long long local = kzplaces::CivilSeconds(when.GetYear(), when.GetMonth(),
                                                           when.GetDay(), hour, 30, 0);
            if (lisbon.At(local, gmtoff, abbr) != kzplaces::ZdumpZone::Answer::Unique)
                continue;
            const int size = std::abs(gmtoff);
            char expected[64];
            std::snprintf(expected, sizeof expected, "%s(GMT %c%02dh %02dm)", abbr.c_str(),
                          gmtoff < 0 ? '-' : '+', size / 3600, size % 3600 / 60);
            EXPECT_EQ(ZoneOf(kLisbon, when), expected) << when.Format("%Y-%m-%d %H:%M");
            ++compared;
        }
    }
    EXPECT_GT(compared, 3600);
    // The two ends of the Central European years, as a reader of the history expects them.
    EXPECT_EQ(ZoneOf(kLisbon, COleDateTime(1992, 7, 1, 12, 0, 0)), "WEST(GMT +01h 00m)");
    EXPECT_EQ(ZoneOf(kLisbon, COleDateTime(1993, 1, 15, 12, 0, 0)), "CET(GMT +01h 00m)");
    EXPECT_EQ(ZoneOf(kLisbon, COleDateTime(1994, 7, 1, 12, 0, 0)), "CEST(GMT +02h 00m)");
    EXPECT_EQ(ZoneOf(kLisbon, COleDateTime(1996, 12, 1, 12, 0, 0)), "WET(GMT +00h 00m)");
}

}  // namespace
