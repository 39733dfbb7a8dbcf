#pragma once
// Which controls of the new-place dialog may be used: editing needs a country, saving also
// a zone table and a whole name and coordinates, deleting a loaded place, searching a
// radius.
#include <string>

struct NewPlaceButtons {
    struct State {
        long country = -1, continent = -1, timeTable = -1, placeNumber = -1;
        bool nameEmpty = true;
        bool coordinatesComplete = false;  // "DDD°MM" and "DD°MM"
        bool radiusEmpty = true;
        bool listHasRows = false;
        bool listSelection = false;        // a row with a text is selected
        bool takeZoneWasEnabled = false;
    };

    bool editing = false;   // name, coordinates, hemispheres, radius
    bool search = false;
    bool save = false;
    bool remove = false;
    bool takeZone = false;

    static NewPlaceButtons For(const State& s);
};
