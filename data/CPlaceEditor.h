#pragma once
// What the new-place dialog decides and writes: the search box around a coordinate, and
// adding, changing and deleting a place of the places table. A place that persons use is
// not deleted.
#include <string>
#include <vector>

#include "COleVariant.h"

class CDaoDatabase;

struct PlaceBox {
    std::string latLow, latHigh;  // stored text forms, "51N47"
    std::string lonLow, lonHigh;
};

struct EditedPlace {
    long number = -1;   // OrtsNummer; -1 for a new place
    long country = -1;  // LandNummer
    long timeTable = -1;  // TTNummer
    std::string name;
    long latitude = 0;  // arc seconds
    long longitude = 0;
};

struct CountryNode {
    std::string name;  // LandName
    long country = -1;  // LandNummer
};

struct ContinentNode {
    std::string name;  // KontinentName
    long continent = -1;  // KontNummer
    std::vector<CountryNode> countries;
};

class CPlaceEditor {
public:
    // The statement with every %s replaced by the program's language code ("GER").
    static std::string WithLanguage(const std::string& sql);
    // The continents with their countries, both in German order (Dänemark before
    // Deutschland, Österreich among the O). Throws on database errors.
    static std::vector<ContinentNode> CountryTree(CDaoDatabase& placesDb);

    // The width of the search box in arc seconds for a radius in km at that latitude.
    static long RadiusExtent(long latitude, long km);
    static PlaceBox SearchBox(long longitude, long latitude, long km);
    // The statement and its values that list the places of a country within the box.
    static std::string SearchStatement();
    static CDaoParameters SearchParameters(long country, const PlaceBox& box);

    // Adds (number -1) or changes the place; returns its number. Throws on database errors.
    static long Save(CDaoDatabase& placesDb, const EditedPlace& place);
    // Whether a person's birth place or residence is the place.
    static bool InUse(CDaoDatabase& persons, long number);
    // Deletes the place; FALSE when there is no such place.
    static bool Delete(CDaoDatabase& placesDb, long number);
    // The place's changeover table number; -1 when the place is not stored.
    static long TimeTableOf(CDaoDatabase& placesDb, long number);
};
