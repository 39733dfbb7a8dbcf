#pragma once
// A chart's place: a birth place or a residence, with its coordinates and time zone.
#include <cstdint>
#include <string>

struct PlaceRecord {
    std::string strPlace;         // the place name (Geburtsort or Wohnort)
    std::string strCountry;       // Land or WohnLand
    std::int32_t nLongitude = 30960;   // arc seconds, east positive (8°36' E)
    std::int32_t nLatitude = 182940;   // arc seconds, north positive (50°49' N)
    std::int32_t nHouseValue1 = 61200; // written by the house calculation, never stored
    std::int32_t nHouseValue2 = 0;
    double dZoneHours = 1.0;      // offset of local time from Greenwich, east positive
    std::string strZone;          // the zone as text, e.g. "MEZ(GMT +01h 00m)"
};
