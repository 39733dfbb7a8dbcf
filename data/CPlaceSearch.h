#pragma once
// What the place chooser finds for a typed name: first the places named exactly so (or
// so followed by a blank and further words), then, while nothing is found, the places
// whose names begin with the text less one more character at its end, down to three
// characters. The rows come in the order of their longitude texts. The typed text is
// matched as it stands: "*" or "?" in it are letters, not wildcards.
#include <string>
#include <vector>

class CDaoDatabase;

struct PlaceChoiceRow {
    std::string name;
    std::string country;
    std::string longitude;  // the stored texts, "013O24" and "52N31"
    std::string latitude;
    long number = 0;        // OrtsNummer
};

class CPlaceSearch {
public:
    enum Result { NotFound = -1, Approximate = 2 };

    // NotFound; 1 (or the count) when the whole name found places; Approximate when
    // a shorter beginning found them. Database errors throw.
    int Fill(CDaoDatabase& placesDb, const std::string& text);

    const std::vector<PlaceChoiceRow>& Rows() const { return m_rows; }
    // The single exact match the chooser takes without showing itself, or -1.
    long SingleMatch() const { return m_result == 1 ? m_rows.front().number : -1; }

private:
    bool Query(CDaoDatabase& db, const std::string& first, const std::string& second);

    std::vector<PlaceChoiceRow> m_rows;
    int m_result = NotFound;
};
