/*
 * Builds persons databases from seeded draws over sampled places, and works out birth positions
 * with the Swiss Ephemeris. The places are read first, and the persons drawn from them are then
 * written either in two fixed groups or in many, where the first group is copied to fill the
 * others. MakePersonsDatabase points g_strPersonsDb at its file, while MakeGroupedPersonsDatabase
 * leaves that global alone. The astronomy functions need no database: they start from the Julian
 * day of a GeneratedPerson.
 */
#include "StatisticPersons.h"

#include <cmath>
#include <filesystem>
#include <random>

#include <stdexcept>

#include <swephexp.h>
#include <unistd.h>

#include "CDaoDatabase.h"
#include "CDaoGebDataInfo.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "CRegistryDB.h"
#include "CTimeZone.h"
#include "PersonsTableLayout.h"

namespace kztest {

namespace {

struct Place {
    std::string name, country;
    long number, longitude, latitude;
};

// Every 97th place of the statement's rows: places of many countries without reading the
// whole table. With countries, the places are numbered as in the places database.
std::vector<Place> SomePlaces(const std::string& placesDb, bool withCountries)
{
    CDaoDatabase db;
    db.Open(placesDb, FALSE, TRUE);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, withCountries ? "SELECT Orte.OrtsName, Orte.Breitengrad, Orte.Laengengrad, "
                                            "Orte.OrtsNummer, Laender_GER.LandName FROM Orte INNER JOIN "
                                            "Laender_GER ON Orte.LandNummer = Laender_GER.LandNummer"
                                          : "SELECT Orte.OrtsName, Orte.Breitengrad, Orte.Laengengrad FROM Orte");
    std::vector<Place> places;
    // The counter runs over skipped rows too, so rows 0, 97, 194 ... are looked at. A place turned
    // down is not replaced by its neighbour, and the walk ends at 400 places or at the last row.
    for (int row = 0; !rs.IsEOF() && places.size() < 400; rs.MoveNext(), ++row) {
        if (row % 97 != 0)
            continue;
        const long lat = CTimeZone::ParseCoordinate(rs.GetFieldValue("Breitengrad").AsText());
        const long lon = CTimeZone::ParseCoordinate(rs.GetFieldValue("Laengengrad").AsText());
        // Beyond the polar circles some house systems give no cusps.
        if (std::labs(lat) >= 60 * 3600)
            continue;
        Place place{rs.GetFieldValue("OrtsName").AsText(), "", 0, lon, lat};
        if (withCountries) {
            place.country = rs.GetFieldValue("LandName").AsText();
            place.number = rs.GetFieldValue("OrtsNummer").AsLong();
        }
        places.push_back(place);
    }
    rs.Close();
    return places;
}

// The bounds given to pick (8 for the names, 2 for the groups) are the lengths of these arrays and
// must change with them.
const char* const kNames[] = {"Weber", "Fischer", "Schmidt", "Wagner", "Becker", "Hoffmann", "Krüger", "Zimmermann"};
const char* const kVornamen[] = {"Anna", "Jonas", "Lea", "Paul", "Marie", "Lukas", "Sophie", "Felix"};
const char* const kGroups[] = {"Freunde", "Familie"};

}  // namespace

// Each draw is a statement of its own, so the draws come in a fixed order and a seed gives the
// same persons again from the same places.
std::vector<GeneratedPerson> MakeGeneratedPersons(const std::string& placesDb, int count, unsigned seed)
{
    const std::vector<Place> places = SomePlaces(placesDb, false);
    std::mt19937 random(seed);
    // Gives 0 to upper - 1; upper must be at least 1, so the list of places may not be empty.
    auto pick = [&random](int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(random); };
    std::vector<GeneratedPerson> persons;
    for (int i = 0; i < count; ++i) {
        GeneratedPerson p;
        const Place& place = places[pick(static_cast<int>(places.size()))];
        p.year = 1900 + pick(121);
        p.month = 1 + pick(12);
        // Day 28 at most, so that the date exists in every month, February included.
        p.day = 1 + pick(28);
        p.hour = pick(24);
        p.minute = pick(60);
        p.place = place.name;
        p.longitude = place.longitude;
        p.latitude = place.latitude;
        // One hour is 15 degrees, or 54000 arc seconds: 48240 (13.4 degrees east) gives 0.89 and
        // so zone 1, -266400 (74 degrees west) gives -4.93 and so zone -5.
        p.zone = std::round(place.longitude / 54000.0);
        p.male = pick(2) == 1;
        p.name = kNames[pick(8)];
        p.vorname = kVornamen[pick(8)] + std::to_string(i);
        p.group = kGroups[pick(2)];
        persons.push_back(p);
    }
    return MakePersonsDatabase(std::move(persons), std::to_string(seed));
}

std::vector<GeneratedPerson> MakePersonsDatabase(std::vector<GeneratedPerson> persons, const std::string& tag)
{
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("kz_statistic_" + std::to_string(::getpid()) + "_" + tag))
                                .string();
    // The same tag in the same process names the same folder, so an earlier database there is
    // deleted with all its contents.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/pStatistik.mdb";
    CDaoDatabase db;
    db.Create(path);
    CreatePersonsTable(db);
    {
        CDaoTransaction all(db);
        CDaoGebDataInfo rs(&db);
        rs.Open();
        for (int g = 0; g < 2; ++g) {
            rs.AddNew();
            rs.m_Folder = TRUE;
            rs.m_Parent = 0;
            // The persons' m_Parent refers to this number: Freunde is 1, Familie 2.
            rs.m_Child = g + 1;
            rs.m_Name = kGroups[g];
            rs.Update();
        }
        for (GeneratedPerson& p : persons) {
            rs.AddNew();
            // Taken between AddNew and Update, and stored through the reference, so that the
            // returned persons carry their ids.
            p.id = rs.m_ID;
            rs.m_Folder = FALSE;
            rs.m_Parent = p.group == kGroups[1] ? 2 : 1;
            rs.m_Child = 0;
            rs.m_Name = p.name;
            rs.m_Vorname = p.vorname;
            rs.m_Geburtsdatum.SetDate(p.year, p.month, p.day);
            rs.m_Zeit.SetTime(p.hour, p.minute, 0);
            rs.m_Geburtsort = rs.m_Wohnort = p.place;
            rs.m_Lang = rs.m_WohnLang = p.longitude;
            rs.m_Lat = rs.m_WohnLat = p.latitude;
            rs.m_TimeZone = rs.m_WohnTimeZone = p.zone;
            rs.m_MW = p.male ? -1 : 0;
            rs.Update();
        }
        rs.Close();
        all.Commit();
    }
    db.Close();
    g_strPersonsDb = path;
    return persons;
}

long MakeGroupedPersonsDatabase(const std::string& placesDb, const std::string& path, int groups,
                                int perGroup, unsigned seed)
{
    const std::vector<Place> places = SomePlaces(placesDb, true);
    std::mt19937 random(seed);
    auto pick = [&random](int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(random); };
    std::filesystem::remove(path);
    CDaoDatabase db;
    db.Create(path);
    CreatePersonsTable(db);
    long first = 0;
    {
        CDaoTransaction all(db);
        const char* const kGroupRow = "INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, ?, ?, ?)";
        db.Execute(kGroupRow, {COleVariant(0L), COleVariant(-1L), COleVariant(std::string("Root"))});
        // Groups hang under Root by Parent -1 and are numbered downwards: Gruppe 1 is -2, Gruppe 2
        // is -3.
        for (int g = 0; g < groups; ++g)
            db.Execute(kGroupRow, {COleVariant(-1L), COleVariant(-2L - g), COleVariant("Gruppe " + std::to_string(g + 1))});
        CDaoGebDataInfo rs(&db);
        rs.Open();
        // The first group's persons are made one by one, the others' copied from them.
        for (int i = 0; i < perGroup; ++i) {
            const Place& place = places[pick(static_cast<int>(places.size()))];
            rs.AddNew();
            if (i == 0)
                first = rs.m_ID;
            rs.m_Parent = -2;
            rs.m_Name = kNames[pick(8)];
            rs.m_Vorname = kVornamen[pick(8)] + std::to_string(i);
            rs.m_Geburtsdatum.SetDate(1900 + pick(121), 1 + pick(12), 1 + pick(28));
            rs.m_Zeit.SetTime(pick(24), pick(60), 0);
            rs.m_Geburtsort = rs.m_Wohnort = place.name;
            rs.m_Land = rs.m_WohnLand = place.country;
            rs.m_GebOrtNumber = rs.m_WohnOrtNummer = place.number;
            rs.m_Lang = rs.m_WohnLang = place.longitude;
            rs.m_Lat = rs.m_WohnLat = place.latitude;
            rs.m_TimeZone = rs.m_WohnTimeZone = std::round(place.longitude / 54000.0);
            rs.m_MW = pick(2) == 1 ? -1 : 0;
            rs.Update();
        }
        rs.Close();
        all.Commit();
    }
    // One list names both the target and the source columns, so they match by position. ID is not
    // in it, and Folder, Parent and Child are written separately.
    const char* const kCopied =
        "Name, Vorname, Geburtsdatum, Zeit, Geburtsort, Land, Kontinent, Partner, ZeitZone, Lang, Lat, "
        "TimeZone, WohnOrtNummer, Wohnort, WohnLand, WohnKontinent, WohnLang, WohnLat, WohnZeitZone, "
        "WohnTimeZone, GebOrtNumber, MW";
    // Copies get Parent -3, -4 ... and so never match the Parent = -2 of a later round: with 3
    // groups of 100 persons, two rounds copy the same 100 and give 300.
    for (int g = 1; g < groups; ++g)
        db.Execute(std::string("INSERT INTO Data (Folder, Parent, Child, ") + kCopied + ") SELECT Folder, ?, Child, " +
                       kCopied + " FROM Data WHERE Parent = -2 AND Folder = False",
                   {COleVariant(-2L - g)});
    db.Close();
    return first;
}

double BirthJulianDay(const GeneratedPerson& p)
{
    // Taking off the zone may leave an hour below 0 or above 24, which the library carries into
    // the neighbouring day: 0:30 in zone 1 gives -0.5, that is 23:30 the day before.
    return swe_julday(p.year, p.month, p.day, p.hour + p.minute / 60.0 - p.zone, SE_GREG_CAL);
}

double LibraryLongitude(int body, const GeneratedPerson& p)
{
    double x[6];
    char error[256] = "";
    if (swe_calc_ut(BirthJulianDay(p), body, SEFLG_SWIEPH, x, error) < 0)
        throw std::runtime_error(error);
    return x[0];
}

int LibraryHouse(int body, const GeneratedPerson& p)
{
    // The library fills cusps 1 to 12 and leaves index 0 unused, hence 13 entries.
    double cusps[13], angles[10];
    swe_houses_ex(BirthJulianDay(p), 0, p.latitude / 3600.0, p.longitude / 3600.0, 'P', cusps, angles);
    const double longitude = LibraryLongitude(body, p);
    for (int house = 1; house <= 12; ++house) {
        // Adding 360 before the remainder keeps arcs across 0 degrees positive: cusps at 350 and
        // 20 give a span of 30, and a body at 5 lies 15 past the first, so inside. House 12 ends
        // at cusp 1.
        const double span = std::fmod(cusps[house == 12 ? 1 : house + 1] - cusps[house] + 360.0, 360.0);
        if (std::fmod(longitude - cusps[house] + 360.0, 360.0) < span)
            return house;
    }
    return 0;
}

}  // namespace kztest
