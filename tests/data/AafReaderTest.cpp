// Birth data in the AAF exchange format: the line pairs, their fields, and the person
// rows they become.
#include <gtest/gtest.h>

#include <fstream>

#include "CAAF.h"
#include "CDaoGebDataInfo.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// Fixture for the tests of Import, which takes a path and stores its rows in the persons database.
// The ParseLine tests run on a bare CAAF and need neither.
class AafReader : public PersonsDbTest {
protected:
    // Binary mode keeps line ends and single bytes such as \xE1 exactly as given. The temporary
    // stream closes at the end of its statement, so the file is complete before its path is
    // returned.
    std::string WriteAaf(const std::string& content)
    {
        const std::string path = kztest::MakeTempDir("aaf") + "/personen.aaf";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST(AafLines, ANameLineAndItsCoordinateLineMakeOneRecord)
{
    CAAF aaf;
    // The letter after the year does not spoil the date: 14.3.1879g still gives 14 March 1879.
    aaf.ParseLine("#A93:Einstein,Albert,m,14.3.1879g,11:30,Ulm,D,");
    EXPECT_EQ(aaf.GetCount(), 0);  // coordinates still missing
    aaf.ParseLine("#B93:2407422.938,48n24,9e59,1he00,0hw00");
    ASSERT_EQ(aaf.GetCount(), 1);
    const CAafRecord r = aaf.GetRecords()[0];
    EXPECT_EQ(r.strName, "Einstein");
    EXPECT_EQ(r.strFirstName, "Albert");
    EXPECT_TRUE(r.bMale);
    EXPECT_EQ(r.dtBirth, COleDateTime(1879, 3, 14, 11, 30, 0));
    EXPECT_EQ(r.strPlace, "Ulm");
    EXPECT_EQ(r.strCountry, "D");
    EXPECT_EQ(r.strLatitude, "48n24");
    // Longitude degrees are filled up to three digits, latitude degrees to two, so 9e59 reads
    // 009e59.
    EXPECT_EQ(r.strLongitude, "009e59");
    // Positions are whole seconds of arc: 48 degrees 24 minutes are 2904 minutes, or 174240
    // seconds.
    EXPECT_EQ(r.nLatitude, (48 * 60 + 24) * 60);
    EXPECT_EQ(r.nLongitude, (9 * 60 + 59) * 60);
    EXPECT_DOUBLE_EQ(r.dZone, 1.0);
}

TEST(AafLines, FieldsNeedTheirClosingComma)
{
    CAAF aaf;
    aaf.ParseLine("#A93:Goethe,Johann Wolfgang,m,28.8.1749,12:00,Frankfurt am Main,D");
    aaf.ParseLine("#B93:*,50n07,8e41,0he34:44,");
    ASSERT_EQ(aaf.GetCount(), 1);
    const CAafRecord r = aaf.GetRecords()[0];
    EXPECT_EQ(r.strCountry, "");  // no comma after it: not taken
    EXPECT_EQ(r.strFirstName, "JohannWolfgang");  // blanks go, as the format wants
    EXPECT_EQ(r.strPlace, "FrankfurtamMain");
    // 34 minutes 44 seconds are 2084 seconds, about 0.5789 hours. That has no exact binary value,
    // hence the tolerance.
    EXPECT_NEAR(r.dZone, (34 * 60 + 44) / 3600.0, 1e-12);
}

TEST(AafLines, HemispheresAndZoneSigns)
{
    // Each row holds three raw fields, then the texts and numbers expected from them. South and
    // west count negative, for the zone as well: 74w00 gives -266400 seconds and 5hw00 gives -5
    // hours. Capital letters are accepted and come back small.
    const struct {
        const char* lat; const char* lon; const char* zone;
        const char* latText; const char* lonText; int latSec; int lonSec; double hours;
    } cases[] = {
        {"33s52", "151e12", "10he00", "33s52", "151e12", -(33 * 60 + 52) * 60,
         (151 * 60 + 12) * 60, 10.0},
        {"40n42", "74w00", "5hw00", "40n42", "074w00", (40 * 60 + 42) * 60, -74 * 3600, -5.0},
        {"51N30", "0W11", "0hE00", "51n30", "000w11", (51 * 60 + 30) * 60, -11 * 60, 0.0},
        // Without a letter the text holds minutes only.
        {"30:15", "45", "3h_30", "00n30", "000n45", 30 * 60 + 15, 45 * 60, 3.5},
    };
    for (const auto& c : cases) {
        // A fresh reader for each row keeps the count at 1 and the record under test at index 0.
        CAAF aaf;
        aaf.ParseLine("#A93:X,Y,f,1.1.2000,0:00,Ort,L,");
        aaf.ParseLine(std::string("#B93:0,") + c.lat + "," + c.lon + "," + c.zone + ",");
        ASSERT_EQ(aaf.GetCount(), 1) << c.lat;
        const CAafRecord r = aaf.GetRecords()[0];
        EXPECT_EQ(r.strLatitude, c.latText);
        EXPECT_EQ(r.strLongitude, c.lonText);
        EXPECT_EQ(r.nLatitude, c.latSec) << c.lat;
        EXPECT_EQ(r.nLongitude, c.lonSec) << c.lon;
        EXPECT_DOUBLE_EQ(r.dZone, c.hours) << c.zone;
        EXPECT_FALSE(r.bMale);
    }
}

TEST(AafLines, LongFieldsDoNotOverrunTheirRecord)
{
    CAAF aaf;
    const std::string longName(500, 'x');
    aaf.ParseLine("#A93:" + longName + ",A,m,1.1.2000,0:00,Ort,L,");
    aaf.ParseLine("#B93:0,48n24,9e59,1he00,");
    ASSERT_EQ(aaf.GetCount(), 1);
    EXPECT_EQ(aaf.GetRecords()[0].strName, longName);
    // Coordinates beyond the globe make the entry unreadable rather than wrap around.
    // So do zone offsets of more than a day, which would overflow when made seconds.
    const struct {
        // Latitude and longitude together, with the comma between them, so one string fills two
        // fields of the line.
        const char* coordinates;
        // The large offsets are picked to pass the 32-bit limit of 2147483647 once made seconds:
        // 596524 hours are 2147486400, and 35791395 minutes are 2147483700. The limit itself is
        // one day inclusive, so 24hw00 passes and 25he00 does not.
        const char* zone;
        bool readable;
    } rows[] = {
        {"123456789n59,9e59", "1he00", false}, {"91n00,9e59", "1he00", false},
        {"48n60,9e59", "1he00", false},        {"48n24,181e00", "1he00", false},
        {"90n00:01,9e59", "1he00", false},     {"90n00,180e00", "1he00", true},
        {"90s00,180w00", "1he00", true},       {"48n24,9e59", "596524he00", false},
        {"48n24,9e59", "1he35791395", false},  {"48n24,9e59", "1he00:99999999", false},
        {"48n24,9e59", "24hw00", true},        {"48n24,9e59", "25he00", false},
    };
    // One reader serves all rows, and the record with the long name is already in it. A readable
    // row adds 1 and a refused one adds 0, so the count ends at 4.
    int count = 1;
    for (const auto& r : rows) {
        aaf.ParseLine("#A93:Fern,A,m,1.1.2000,0:00,Ort,L,");
        aaf.ParseLine(std::string("#B93:0,") + r.coordinates + "," + r.zone + ",");
        count += r.readable;
        EXPECT_EQ(aaf.GetCount(), count) << r.coordinates << " " << r.zone;
    }
    // Index 0 is the long name and refused rows take no index, so index 1 is 90n00,180e00. Both
    // limits belong to the valid range, while one second more, 90n00:01, is refused.
    const CAafRecord pole = aaf.GetRecords()[1];
    EXPECT_EQ(pole.nLatitude, 90 * 3600);
    EXPECT_EQ(pole.nLongitude, 180 * 3600);
}

TEST(AafLines, CoordinatesWithoutANameLineAreIgnored)
{
    CAAF aaf;
    aaf.ParseLine("#B93:0,48n24,9e59,1he00,");
    aaf.ParseLine("irgendein Text");
    EXPECT_EQ(aaf.GetCount(), 0);
}

TEST_F(AafReader, AFileWithoutPairsAddsNoRow)
{
    // The result 0 says that the file was read, not how many rows came of it; imports that store
    // rows answer 0 too.
    EXPECT_EQ(CAAF().Import(WriteAaf("Kommentar\n\n#Z99:nichts\n")), 0);
    EXPECT_EQ(CountRows("1 = 1"), 0);
}

TEST_F(AafReader, AMissingFileAnswersMinusOne)
{
    // Nothing has written this file, and -1 sets that case apart from a file that merely holds no
    // usable entry.
    EXPECT_EQ(CAAF().Import(GetSharedDataFolder() + "fehlt.aaf"), -1);
}

TEST_F(AafReader, EveryPairBecomesAPersonRowWithItsOwnCoordinates)
{
    // Pairs straight after one another, and the last pair at the very end of the file.
    const std::string path = WriteAaf(
        "#A93:Einstein,Albert,m,14.3.1879,11:30,Ulm,D,\n"
        "#B93:0,48n24,9e59,0he40,\n"
        "#A93:O'Brien,M\xE1ire,f,2.2.1950,06:05,Ca'Foscari,I,\n"
        "#B93:0,45n26,12e20,1he00,\n"
        "#A93:Mozart,Wolfgang Amadeus,m,27.1.1756,20:00,Salzburg,A,\n"
        "#B93:0,47n48,13e02,0he52,");
    EXPECT_EQ(CAAF().Import(path), 0);

    CDaoGebDataInfo rs;
    // Sorting by birth date gives 1756, 1879, 1950, which is not the order in the file; the
    // expected rows below must stand in this order.
    rs.m_strSort = "Geburtsdatum";
    rs.Open();
    // The sex is stored as a DAO truth value, -1 for m and 0 for f. The zone becomes a text, so
    // 0he52 is expected as (GMT +00h 52m).
    struct { const char* name; const char* first; int lat; int lon; long mw; const char* zone; } expected[] = {
        {"Mozart", "WolfgangAmadeus", (47 * 60 + 48) * 60, (13 * 60 + 2) * 60, -1, "(GMT +00h 52m)"},
        {"Einstein", "Albert", (48 * 60 + 24) * 60, (9 * 60 + 59) * 60, -1, "(GMT +00h 40m)"},
        {"O'Brien", "Máire", (45 * 60 + 26) * 60, (12 * 60 + 20) * 60, 0, "(GMT +01h 00m)"}};
    for (const auto& e : expected) {
        // A missing row must end the test here, before its fields are read.
        ASSERT_FALSE(rs.IsEOF()) << e.name;
        EXPECT_EQ(rs.m_Name, e.name);
        // The file holds á as the single byte E1, its Windows-1252 code, so this comparison also
        // covers the conversion on import.
        EXPECT_EQ(rs.m_Vorname, e.first);
        EXPECT_EQ(rs.m_Lat, e.lat) << e.name;
        EXPECT_EQ(rs.m_Lang, e.lon) << e.name;
        EXPECT_EQ(rs.m_WohnLat, e.lat) << e.name;
        EXPECT_EQ(rs.m_MW, e.mw) << e.name;
        EXPECT_EQ(rs.m_ZeitZone, e.zone);
        EXPECT_EQ(rs.m_Folder, FALSE);
        EXPECT_EQ(rs.m_Parent, -1);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(CountRows("Folder = False AND MW = False"), 1);
    // Passing the place as a parameter keeps its apostrophe out of the SQL text, and the match
    // shows it was stored as written.
    EXPECT_EQ(CountRows("Geburtsort = ?", {COleVariant("Ca'Foscari")}), 1);
}

TEST_F(AafReader, IncompleteEntriesAreReportedByName)
{
    // Four of the five entries fail, each in its own way: no coordinate line before the next name,
    // an impossible date, a latitude beyond 90 degrees, and a name line at the end of the file.
    // Only Gut is complete.
    const std::string path = WriteAaf(
        "#A93:Ohne,Koordinaten,m,1.1.1900,12:00,Ort,D,\n"
        "#A93:Kaputt,Datum,m,32.13.1900,12:00,Ort,D,\n"
        "#B93:0,48n24,9e59,1he00,\n"
        "#A93:Gut,Gerda,f,1.1.1900,12:00,Ort,D,\n"
        "#B93:0,48n24,9e59,1he00,\n"
        "#A93:Weit,Weg,m,1.1.1900,12:00,Ort,D,\n"
        "#B93:0,95n00,9e59,1he00,\n"
        "#A93:Am,Ende,m,1.1.1900,12:00,Ort,D,\n");
    // Must exist before Import runs, or the message would not be caught.
    kztest::MessageCapture capture;
    EXPECT_EQ(CAAF().Import(path), 0);
    ASSERT_EQ(capture.Count(), 1u);
    const std::string& text = capture.Messages()[0].text;
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix.
    EXPECT_EQ(text.rfind("4 Einträge der AAF-Datei wurden nicht übernommen", 0), 0u) << text;
    for (const char* name : {"Koordinaten Ohne", "Datum Kaputt", "Weg Weit", "Ende Am"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // Unreadable entries cost only themselves; the good one is stored. A database failure, tested
    // below, drops the whole import.
    EXPECT_EQ(CountRows("1 = 1"), 1);
    EXPECT_EQ(CountRows("Name = 'Gut'"), 1);
}

TEST_F(AafReader, ADatabaseFailureStoresNothingAndSaysSo)
{
    {
        // The trigger lets Eins in and aborts on Zwei, so the failure comes when one row has
        // already been inserted. The block drops this handle before Import starts.
        auto db = Persons();
        db->Execute("CREATE TRIGGER nein BEFORE INSERT ON Data WHEN NEW.Name = 'Zwei' "
                    "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
    }
    const std::string path = WriteAaf(
        "#A93:Eins,A,m,1.1.1900,12:00,Ort,D,\n#B93:0,48n24,9e59,1he00,\n"
        "#A93:Zwei,B,m,1.1.1900,12:00,Ort,D,\n#B93:0,48n24,9e59,1he00,\n");
    kztest::MessageCapture capture;
    // Even a failed save answers 0; the caller learns of it through the message alone.
    EXPECT_EQ(CAAF().Import(path), 0);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("nicht gespeichert"), std::string::npos);
    EXPECT_EQ(CountRows("1 = 1"), 0);  // not even the first row
}

// A birth place longer than its column: refused whole, in German, naming the person and
// the field, with no sentence of the data layer's own.
TEST_F(AafReader, ATooLongBirthPlaceIsNamedInGerman)
{
    // The first pair is valid, so a count of 0 at the end shows that one overlong field holds back
    // the whole file.
    const std::string path = WriteAaf(
        "#A93:Eins,A,m,1.1.1900,12:00,Ort,D,\n#B93:0,48n24,9e59,1he00,\n"
        "#A93:Lang,Berta,f,1.1.1900,12:00," + std::string(300, 'o') + ",D,\n#B93:0,48n24,9e59,1he00,\n");
    kztest::MessageCapture capture;
    EXPECT_EQ(CAAF().Import(path), 0);
    ASSERT_EQ(capture.Count(), 1u);
    const std::string& text = capture.Messages()[0].text;
    EXPECT_NE(text.find("„Berta Lang“: das Feld „Geburtsort“ fasst höchstens 255 Zeichen, der Text hat 300"),
              std::string::npos) << text;
    for (const char* english : {"The field", "too small", "characters given"})
        EXPECT_EQ(text.find(english), std::string::npos) << text;
    EXPECT_EQ(CountRows("1 = 1"), 0);
}

}  // namespace
