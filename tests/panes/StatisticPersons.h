#pragma once
// A persons database of generated persons for the statistics search: birth moments
// between 1900 and 2020 at real places of the places database, in two groups, made in a
// fresh folder and installed as the persons database.
#include <string>
#include <vector>

namespace kztest {

struct GeneratedPerson {
    long id = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;  // local civil time
    double zone = 0.0;                                       // hours east of Greenwich
    std::string place;                                       // the birth place's name
    long longitude = 0, latitude = 0;                        // arc seconds, east and north positive
    bool male = false;
    std::string name, vorname, group;
};

std::vector<GeneratedPerson> MakeGeneratedPersons(const std::string& placesDb, int count, unsigned seed);
// A persons database of the given persons (their ids filled in), in a fresh folder named
// by the tag, installed as the persons database.
std::vector<GeneratedPerson> MakePersonsDatabase(std::vector<GeneratedPerson> persons, const std::string& tag);

// A persons database at path laid out as the program keeps its persons: the top group
// "Root" (number -1) holding `groups` groups "Gruppe 1", "Gruppe 2", ..., each holding
// `perGroup` generated persons born and living at real places of the places database
// (their place numbers set, so that a chart opens on the residence's zone). The ID of
// the first person of the first group.
long MakeGroupedPersonsDatabase(const std::string& placesDb, const std::string& path, int groups,
                                int perGroup, unsigned seed);

// The universal time of the person's birth as a Julian day.
double BirthJulianDay(const GeneratedPerson& p);
// The body's ecliptic longitude in degrees at the person's birth, from the Swiss
// Ephemeris called directly (body: SE_SUN, SE_MOON, ...); throws when the library fails.
double LibraryLongitude(int body, const GeneratedPerson& p);
// The house 1..12 whose cusp the body has passed and the next cusp not yet, with the
// library's Placidus cusps at the birth place.
int LibraryHouse(int body, const GeneratedPerson& p);

}  // namespace kztest
