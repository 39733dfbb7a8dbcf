#pragma once
// The place chooser's search by name, as the chooser runs it: the places named by the
// whole text, or by the text followed by a blank and further words; when there are none,
// the places whose names begin with the text, then with one character less each time,
// down to the first three characters. The rows come in the order of their longitude
// texts. What the user typed is matched literally: "*" finds a place named "*", not
// every place.
#include <string>
#include <vector>

class CDaoDatabase;

struct ChooserPlace {
    std::string name;
    std::string country;
    std::string longitude;  // the stored texts
    std::string latitude;
    long number = 0;
};

class PlaceNameSearch {
public:
    static constexpr int kNothingFound = -1;
    static constexpr int kApproximate = 2;

    // kNothingFound, kApproximate when only a beginning of the text matched, else the
    // number of places the whole text found (1: the chooser takes it without asking).
    static int Find(CDaoDatabase& placesDb, const std::string& text, std::vector<ChooserPlace>& places);
};
