#pragma once
// The tables of the places database that describe places: Orte, the country table
// Laender_<language> and the continent table Kontinent_<language>, and the text form in
// which Orte keeps coordinates.
//
// Coordinates are signed arc seconds in the program (north and east positive) and fixed-
// width texts in Orte, without seconds: latitude "52N31" (two-digit degrees, N or S, two-
// digit minutes), longitude "013O24" (three-digit degrees, O for east or W, minutes).
// Because the widths are fixed, places of one hemisphere compare as texts in the order of
// their coordinates, which the radius search of the new-place dialog relies on.
// CTimeZone::ParseCoordinate reads the texts back.
#include <string>

class PlacesTables {
public:
    static constexpr const char* kPlaces = "Orte";
    static constexpr const char* kCountryPrefix = "Laender_";
    static constexpr const char* kContinentPrefix = "Kontinent_";

    // Places that users add are numbered from here on; the places that come with the
    // program keep their GeoNames numbers, which lie far below.
    static constexpr long kFirstUserPlaceNumber = 1000000000L;

    // "Laender_GER" for the program's language (string 7082), or for the code given.
    static std::string CountryTable(const std::string& language = {});
    static std::string ContinentTable(const std::string& language = {});

    // The stored text of a latitude or longitude in arc seconds; seconds are dropped
    // (52°31'50" is 52N31); the letter carries the sign.
    static std::string FormatCoordinate(long arcSeconds, bool longitude);
};
