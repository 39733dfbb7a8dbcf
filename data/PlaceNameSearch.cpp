/*
 * Looks places up by name in two stages and returns them with their country. Find first asks for
 * the whole text; if that gives no row, it asks again with ever shorter beginnings and stops at
 * the first that matches. Both stages run the same statement and differ in the pattern they pass.
 */
#include "PlaceNameSearch.h"

#include "CTimeZone.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoRecordset.h"
#include "dao/CLikePattern.h"

namespace {

const char* const kChooserSql =
    "SELECT Orte.OrtsName, Laender_^.LandName, Orte.Laengengrad, Orte.Breitengrad, "
    "Orte.OrtsNummer FROM Orte INNER JOIN Laender_^ ON Orte.LandNummer = "
    "Laender_^.LandNummer WHERE (((Orte.OrtsName) like ?)) OR (((Orte.OrtsName) Like ?)) "
    "ORDER BY Orte.Laengengrad ASC;";

// Runs the statement with the name pattern and the pattern followed by more words.
void Query(CDaoDatabase& db, const std::string& pattern, std::vector<ChooserPlace>& places)
{
    std::string sql = kChooserSql;
    // The statement names the country table as Laender_^, so it has to pass through here before it
    // is opened.
    CTimeZone::ApplyLanguage(sql);
    CDaoRecordset rs(&db);
    // The values fill the two question marks in order. "Bad" and "Bad *" find "Bad Ems" but not
    // "Baden".
    rs.SetParameters({COleVariant(pattern), COleVariant(pattern + " *")});
    rs.Open(dbOpenDynaset, sql);
    for (; !rs.IsEOF(); rs.MoveNext())
        places.push_back({rs.GetFieldValue(0).AsText(), rs.GetFieldValue(1).AsText(),
                          rs.GetFieldValue(2).AsText(), rs.GetFieldValue(3).AsText(),
                          rs.GetFieldValue(4).AsLong()});
    rs.Close();
}

size_t CharacterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Cuts the last character, not the last byte of a German letter.
void CutLastCharacter(std::string& text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

int PlaceNameSearch::Find(CDaoDatabase& placesDb, const std::string& text, std::vector<ChooserPlace>& places)
{
    places.clear();
    Query(placesDb, CLikePattern::Literal(text), places);
    if (!places.empty())
        return static_cast<int>(places.size());
    // "Köln" is tried as "Köln" and "Köl"; "Kö" is too short and ends the loop. A text under three
    // characters skips it altogether.
    for (std::string beginning = text; CharacterCount(beginning) >= 3; CutLastCharacter(beginning)) {
        Query(placesDb, CLikePattern::Beginning(beginning), places);
        if (!places.empty())
            return kApproximate;
    }
    return kNothingFound;
}
