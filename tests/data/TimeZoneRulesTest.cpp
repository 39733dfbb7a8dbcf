// The rule lookups on a small places database made by the test: which changeover row is
// in force at a moment, hand-overs between rules, the American code joining, and the
// place query with its fallback to local mean time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CRegistryDB.h"
#include "CTimeZone.h"
#include "MessageCapture.h"
#include "dao/CDaoDatabase.h"

namespace {

class TimeZoneRules : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = kztest::MakeTempDir("tzrules") + "/wTest.mdb";
        m_db.Create(m_path);
        for (const char* sql : {
                 "CREATE TABLE Orte (OrtsNummer COUNTER, LandNummer LONG, OrtsName TEXT(255), "
                 "TTNummer SHORT, Breitengrad TEXT(5), Laengengrad TEXT(6))",
                 "CREATE TABLE Laender_GER (LandNummer LONG, LandName TEXT(255), KontNummer LONG)",
                 "CREATE TABLE Kontinent_GER (KontinentNummer LONG, KontinentName TEXT(255))",
                 "CREATE TABLE Zeitzonen (ZZonenNummer LONG, ZZonenCode TEXT(20), "
                 "ZZonenText TEXT(255), PLUSMIN TEXT(1), ZUnterschied DATETIME)"}) {
            m_db.Execute(sql);
        }
        for (int c = 1; c <= 5; ++c)
            m_db.Execute("CREATE TABLE " + CTimeZone::GetChangeTableName(c) +
                         " (TTNummer SHORT, WDatum DATETIME, ZZonenNummer LONG, TTVerweis LONG)");
        Exec("INSERT INTO Kontinent_GER VALUES (4, 'Europa'), (2, 'Amerika'), (9, 'Nirgendwo')");
        Exec("INSERT INTO Laender_GER VALUES (276, 'Deutschland', 4), (840, 'Vereinigte Staaten', 2), "
             "(999, 'Niemandsland', 9)");
        Zone(1, "NZ", "+", "00:00:00");
        Zone(2, "ABC", "+", "01:00:00");
        Zone(3, "ABCS", "+", "02:00:00");
        Zone(4, "XST", "-", "05:00:00");
        Zone(5, "XDT", "-", "04:00:00");
        Zone(6, "DT", "-", "04:00:00");
        Zone(7, "ST", "-", "05:00:00");
        Zone(8, "YST", "-", "09:00:00");
        Zone(9, "IST", "+", "05:30:00");
    }

    void Exec(const std::string& sql) { m_db.Execute(sql); }

    void Zone(int number, const std::string& code, const std::string& sign, const std::string& time)
    {
        m_db.Execute("INSERT INTO Zeitzonen VALUES (?, ?, ?, ?, ?)",
                     {COleVariant(number), COleVariant(code), COleVariant(code + " zone"),
                      COleVariant(sign), COleVariant("1899-12-30 " + time)});
    }

    void Row(int continent, int rule, const std::string& when, int zone, int handOver = 0)
    {
        m_db.Execute("INSERT INTO " + CTimeZone::GetChangeTableName(continent) +
                         " VALUES (?, ?, ?, ?)",
                     {COleVariant(rule), COleVariant(when), COleVariant(zone), COleVariant(handOver)});
    }

    void Place(long number, long country, const std::string& name, int rule, const std::string& lat,
               const std::string& lon)
    {
        m_db.Execute("INSERT INTO Orte VALUES (?, ?, ?, ?, ?, ?)",
                     {COleVariant(number), COleVariant(country), COleVariant(name), COleVariant(rule),
                      COleVariant(lat), COleVariant(lon)});
    }

    std::string ZoneAt(int rule, int continent, const COleDateTime& when)
    {
        std::string text = "none";
        const int found = CTimeZone::GetZoneAtDate(&m_db, rule, continent, when, text);
        EXPECT_EQ(found, text == "none" ? 0 : 1);
        return text;
    }

    std::string m_path;
    CDaoDatabase m_db;
};

TEST_F(TimeZoneRules, RowInForceIsTheLatestAtOrBeforeTheMoment)
{
    Row(4, 10, "1990-04-01 02:00:00", 3);
    Row(4, 10, "1989-10-01 03:00:00", 2);
    Row(4, 10, "1990-10-01 03:00:00", 2);
    Row(4, 10, "1893-04-01 00:00:00", 2);
    const struct {
        COleDateTime when;
        const char* zone;
    } cases[] = {
        {COleDateTime(1990, 7, 15, 14, 30, 0), "ABCS(GMT +02h 00m)"},
        {COleDateTime(1990, 12, 1, 0, 0, 0), "ABC(GMT +01h 00m)"},
        // Exactly at a changeover the new zone applies; a second before, the old one.
        {COleDateTime(1990, 4, 1, 2, 0, 0), "ABCS(GMT +02h 00m)"},
        {COleDateTime(1990, 4, 1, 1, 59, 59), "ABC(GMT +01h 00m)"},
        {COleDateTime(1990, 10, 1, 3, 0, 0), "ABC(GMT +01h 00m)"},
        {COleDateTime(1900, 1, 1, 0, 0, 0), "ABC(GMT +01h 00m)"},
        {COleDateTime(1893, 3, 31, 23, 59, 0), "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when.Format("%Y-%m-%d %H:%M:%S"));
        EXPECT_EQ(ZoneAt(10, 4, c.when), c.zone);
    }
    // A moment that is no date finds nothing instead of failing in the query.
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(ZoneAt(10, 4, invalid), "none");
    EXPECT_EQ(ZoneAt(10, 2, invalid), "none");
    // Another rule of the same table, and the same rule in another continent's table.
    EXPECT_EQ(ZoneAt(11, 4, COleDateTime(1990, 7, 15, 0, 0, 0)), "none");
    EXPECT_EQ(ZoneAt(10, 3, COleDateTime(1990, 7, 15, 0, 0, 0)), "none");
}

TEST_F(TimeZoneRules, HandOversAreFollowedToTheDecidingRow)
{
    // Rule 20 hands over to 12 from 1950 on, which hands over to 13 from 1980 on. The
    // hand-over rows name IST, which must never be the answer.
    Row(4, 20, "1900-01-01 00:00:00", 2);
    Row(4, 20, "1950-01-01 00:00:00", 9, 12);
    Row(4, 12, "1900-01-01 00:00:00", 1);
    Row(4, 12, "1980-01-01 00:00:00", 9, 13);
    Row(4, 13, "1900-01-01 00:00:00", 2);
    Row(4, 13, "1985-05-01 00:00:00", 3);
    EXPECT_EQ(ZoneAt(20, 4, COleDateTime(1940, 1, 1, 0, 0, 0)), "ABC(GMT +01h 00m)");
    EXPECT_EQ(ZoneAt(20, 4, COleDateTime(1960, 1, 1, 0, 0, 0)), "NZ(GMT +00h 00m)");
    EXPECT_EQ(ZoneAt(20, 4, COleDateTime(1982, 1, 1, 0, 0, 0)), "ABC(GMT +01h 00m)");
    EXPECT_EQ(ZoneAt(20, 4, COleDateTime(1990, 1, 1, 0, 0, 0)), "ABCS(GMT +02h 00m)");
    // A hand-over to a rule that has no row yet at the moment finds nothing.
    Row(4, 30, "1900-01-01 00:00:00", 9, 31);
    Row(4, 31, "1950-01-01 00:00:00", 2);
    EXPECT_EQ(ZoneAt(30, 4, COleDateTime(1920, 1, 1, 0, 0, 0)), "none");
}

TEST_F(TimeZoneRules, HandOverCircleEndsAsNotFound)
{
    Row(4, 40, "1900-01-01 00:00:00", 9, 41);
    Row(4, 41, "1900-01-01 00:00:00", 9, 42);
    Row(4, 42, "1900-01-01 00:00:00", 9, 40);
    Row(4, 43, "1900-01-01 00:00:00", 9, 43);
    Row(2, 40, "1900-01-01 00:00:00", 4, 41);
    Row(2, 41, "1900-01-01 00:00:00", 4, 40);
    const COleDateTime when(1990, 1, 1, 0, 0, 0);
    EXPECT_EQ(ZoneAt(40, 4, when), "none");
    EXPECT_EQ(ZoneAt(43, 4, when), "none");
    EXPECT_EQ(ZoneAt(40, 2, when), "none");
    // A place on such a rule falls back to mean time.
    Place(7, 276, "Kreisstadt", 40, "50N00", "010O00");
    std::string zone;
    CTimeZone::QueryPlace(&m_db, 7, when, zone);
    EXPECT_EQ(zone, "LMT (GMT + 00h 40m)");
}

TEST_F(TimeZoneRules, AmericanZonesJoinTheLetterWithSharedSummerRules)
{
    // Rule 50: the place's own standard time XST; from 1967 on the shared rule 60 with
    // the generic codes decides. Rule 51 hands over to a rule with a full code.
    Row(2, 50, "1883-11-18 12:00:00", 4);
    Row(2, 50, "1967-01-01 00:00:00", 4, 60);
    Row(2, 60, "1900-01-01 00:00:00", 7);
    Row(2, 60, "1990-04-01 02:00:00", 6);
    Row(2, 60, "1990-10-28 02:00:00", 7);
    Row(2, 51, "1900-01-01 00:00:00", 8, 61);
    Row(2, 61, "1900-01-01 00:00:00", 9);
    Row(2, 52, "1900-01-01 00:00:00", 6);
    const struct {
        int rule;
        COleDateTime when;
        const char* zone;
    } cases[] = {
        {50, COleDateTime(1950, 7, 1, 0, 0, 0), "XST(GMT -05h 00m)"},
        {50, COleDateTime(1990, 7, 15, 14, 30, 0), "XDT(GMT -04h 00m)"},
        {50, COleDateTime(1990, 12, 1, 0, 0, 0), "XST(GMT -05h 00m)"},
        // Any other code at the end of the hand-overs stands alone.
        {51, COleDateTime(1990, 7, 15, 0, 0, 0), "IST(GMT +05h 30m)"},
        // A generic code on the place's own row joins with its own first letter: "DDT"
        // is no zone.
        {52, COleDateTime(1990, 7, 15, 0, 0, 0), "none"},
        {50, COleDateTime(1880, 1, 1, 0, 0, 0), "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        std::string text = "none";
        EXPECT_EQ(CTimeZone::GetAmericanZoneAtDate(&m_db, c.rule, 2, c.when, text),
                  std::string(c.zone) == "none" ? 0 : 1);
        EXPECT_EQ(text, c.zone);
        // Continent 2 is handed to the American lookup.
        EXPECT_EQ(ZoneAt(c.rule, 2, c.when), c.zone);
    }
}

TEST_F(TimeZoneRules, QueryPlaceWritesEveryOutItIsGiven)
{
    Row(4, 10, "1893-04-01 00:00:00", 2);
    Row(4, 10, "1990-04-01 02:00:00", 3);
    Place(2950159, 276, "Berlin", 10, "52N31", "013O24");
    std::string zone, name, country, continent;
    long lon = 0, lat = 0;
    CTimeZone::QueryPlace(&m_db, 2950159, COleDateTime(1990, 7, 15, 14, 30, 0), zone, &name,
                          &lon, &lat, &country, &continent);
    EXPECT_EQ(zone, "ABCS(GMT +02h 00m)");
    EXPECT_EQ(name, "Berlin");
    EXPECT_EQ(lon, 13 * 3600 + 24 * 60);
    EXPECT_EQ(lat, 52 * 3600 + 31 * 60);
    EXPECT_EQ(country, "Deutschland");
    EXPECT_EQ(continent, "Europa");

    // Before the first changeover: mean time of the place's own longitude, also when the
    // caller asked for nothing but the zone.
    zone.clear();
    CTimeZone::QueryPlace(&m_db, 2950159, COleDateTime(1880, 6, 1, 12, 0, 0), zone);
    EXPECT_EQ(zone, "LMT (GMT + 00h 53m)");
}

TEST_F(TimeZoneRules, QueryPlaceOfAnUnknownPlaceWritesNothing)
{
    Place(1, 276, "Berlin", 10, "52N31", "013O24");
    std::string zone = "unchanged", name = "unchanged";
    long lon = 77;
    CTimeZone::QueryPlace(&m_db, 12345, COleDateTime(1990, 1, 1, 0, 0, 0), zone, &name, &lon);
    EXPECT_EQ(zone, "unchanged");
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(lon, 77);
}

TEST_F(TimeZoneRules, ContinentWithoutTableGivesMeanTime)
{
    Row(4, 10, "1893-04-01 00:00:00", 2);
    Place(3, 999, "Westende", 10, "10S05", "075W00");
    std::string zone;
    long lon = 0;
    CTimeZone::QueryPlace(&m_db, 3, COleDateTime(1990, 1, 1, 0, 0, 0), zone, nullptr, &lon);
    EXPECT_EQ(zone, "LMT (GMT - 05h 00m)");
    EXPECT_EQ(lon, -75 * 3600);
    EXPECT_EQ(ZoneAt(10, 9, COleDateTime(1990, 1, 1, 0, 0, 0)), "none");
}

TEST_F(TimeZoneRules, PlaceNamesWithQuotesComeBackAsStored)
{
    Row(4, 10, "1893-04-01 00:00:00", 2);
    const char* const names[] = {"L'Aquila", "Poselok \"Klyazminskoe\"", "O'Brien's Hill; DROP TABLE Orte"};
    long number = 100;
    for (const char* n : names)
        Place(++number, 276, n, 10, "42N21", "013O23");
    number = 100;
    for (const char* n : names) {
        std::string zone, name;
        CTimeZone::QueryPlace(&m_db, ++number, COleDateTime(2000, 1, 1, 0, 0, 0), zone, &name);
        EXPECT_EQ(name, n);
        EXPECT_EQ(zone, "ABC(GMT +01h 00m)");
    }
}

TEST_F(TimeZoneRules, QueryPlaceWithoutDatabaseOpensThePlacesDatabase)
{
    Row(4, 10, "1893-04-01 00:00:00", 2);
    Place(5, 276, "Kassel", 10, "51N19", "009O29");
    m_db.Close();
    const std::string saved = g_strPlacesDb;
    g_strPlacesDb = m_path;
    std::string zone, name;
    CTimeZone::QueryPlace(nullptr, 5, COleDateTime(2000, 1, 1, 0, 0, 0), zone, &name);
    g_strPlacesDb = saved;
    EXPECT_EQ(zone, "ABC(GMT +01h 00m)");
    EXPECT_EQ(name, "Kassel");
    // The database was closed again: it can be opened and written at once.
    CDaoDatabase again;
    again.Open(m_path);
    again.Execute("DELETE FROM Orte");
}

TEST_F(TimeZoneRules, MissingPlacesDatabaseReachesTheCaller)
{
    const std::string saved = g_strPlacesDb;
    g_strPlacesDb = m_path + ".missing";
    std::string zone;
    EXPECT_THROW(CTimeZone::QueryPlace(nullptr, 1, COleDateTime(2000, 1, 1, 0, 0, 0), zone),
                 CDaoException);
    g_strPlacesDb = saved;
    EXPECT_EQ(zone, "");
}

}  // namespace
