/*
 * Builds the lists and statements behind the place dialog and changes rows of the table Orte. The
 * methods are static and share no state; each works on the database handed to it. SearchBox turns
 * a coordinate and a distance into coordinate texts, which SearchParameters puts in order for
 * SearchStatement. Save tells adding from changing by the place number, while InUse looks into the
 * persons database, not the places one.
 */
#include "CPlaceEditor.h"

#include <algorithm>
#include <cmath>

#include "CDaoRecordset.h"
#include "CGermanCollation.h"
#include "PlacesTables.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_RADIUS_SEARCH_SQL = 7078;
constexpr unsigned IDS_NEW_PLACE_SQL = 7080;
constexpr unsigned IDS_EDIT_PLACE_SQL = 7081;
constexpr unsigned IDS_TREE_SQL = 7083;
constexpr unsigned IDS_LANGUAGE_CODE = 7082;

// Stable, so names that compare equal keep the order in which the query delivered them.
template <class Node>
void SortGerman(std::vector<Node>& nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
        return CGermanCollation::Compare(a.name, b.name) < 0;
    });
}
}  // namespace

// Scans the statement once and copies into a new text, so a language code that was put in is not
// searched again.
std::string CPlaceEditor::WithLanguage(const std::string& sql)
{
    const std::string code = LoadKzString(IDS_LANGUAGE_CODE);
    std::string out;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql.compare(i, 2, "%s") == 0) {
            out += code;
            ++i;
        } else {
            out += sql[i];
        }
    }
    return out;
}

std::vector<ContinentNode> CPlaceEditor::CountryTree(CDaoDatabase& placesDb)
{
    std::vector<ContinentNode> tree;
    CDaoRecordset rs(&placesDb);
    rs.Open(dbOpenSnapshot, WithLanguage(LoadKzString(IDS_TREE_SQL)));
    // The rows come ordered by continent number; each run of one number is a continent.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const long continent = rs.GetFieldValue("KontNummer").AsLong();
        // Comparing with the last node alone is enough while the rows arrive in runs. This is also
        // why sorting waits until all rows are read: it would move the node that is being filled.
        if (tree.empty() || tree.back().continent != continent)
            tree.push_back({rs.GetFieldValue("KontinentName").AsText(), continent, {}});
        tree.back().countries.push_back(
            {rs.GetFieldValue("LandName").AsText(), rs.GetFieldValue("LandNummer").AsLong()});
    }
    for (ContinentNode& node : tree)
        SortGerman(node.countries);
    SortGerman(tree);
    return tree;
}

// For 18 km at the equator this gives 18 / 1.85 * 60 = 583.8, rounded up to 584 arc seconds; at 60
// degrees the cosine of about 0.5 makes it 1167. The cosine is the same north and south, so the
// sign of the latitude does not matter.
long CPlaceEditor::RadiusExtent(long latitude, long km)
{
    // A degree of latitude is taken as 60 nautical miles of 1.85 km, and the box widened by
    // the shrinking of the longitude degrees at that latitude (whole degrees).
    const long degrees = latitude / 3600;
    return static_cast<long>(std::ceil((km / 1.85) / std::cos(degrees * 6.28 / 360.0) * 60.0));
}

PlaceBox CPlaceEditor::SearchBox(long longitude, long latitude, long km)
{
    const long extent = RadiusExtent(latitude, km);
    // The half width takes the sign of the coordinate, so "low" is the bound nearer to zero. With
    // an extent of 584, longitude -36000 gives -35708 as low and -36292 as high.
    const long hLon = longitude < 0 ? -(extent / 2) : extent / 2;
    const long hLat = latitude < 0 ? -(extent / 2) : extent / 2;
    return {PlacesTables::FormatCoordinate(latitude - hLat, false),
            PlacesTables::FormatCoordinate(latitude + hLat, false),
            PlacesTables::FormatCoordinate(longitude - hLon, true),
            PlacesTables::FormatCoordinate(longitude + hLon, true)};
}

std::string CPlaceEditor::SearchStatement() { return LoadKzString(IDS_RADIUS_SEARCH_SQL); }

CDaoParameters CPlaceEditor::SearchParameters(long country, const PlaceBox& box)
{
    // The values are bound by position: country, both latitudes, then both longitudes, low before
    // high each time.
    return {COleVariant(country), COleVariant(box.latLow), COleVariant(box.latHigh),
            COleVariant(box.lonLow), COleVariant(box.lonHigh)};
}

long CPlaceEditor::Save(CDaoDatabase& placesDb, const EditedPlace& place)
{
    CDaoRecordset rs(&placesDb);
    const bool add = place.number == -1;
    // The adding statement is parameterised by country, the changing one by place number.
    rs.SetParameters({COleVariant(add ? place.country : place.number)});
    std::string sql = LoadKzString(add ? IDS_NEW_PLACE_SQL : IDS_EDIT_PLACE_SQL);
    // The caller needs the new row's number, which the adding statement does not select.
    if (add)
        sql.insert(sql.find(" FROM "), ", Orte.OrtsNummer");
    rs.Open(dbOpenDynaset, sql);
    if (add)
        rs.AddNew();
    else if (rs.IsEOF())
        return -1;
    else
        rs.Edit();
    rs.SetFieldValue("LandNummer", COleVariant(place.country));
    rs.SetFieldValue("OrtsName", COleVariant(place.name));
    rs.SetFieldValue("TTNummer", COleVariant(place.timeTable));
    rs.SetFieldValue("Breitengrad", COleVariant(PlacesTables::FormatCoordinate(place.latitude, false)));
    rs.SetFieldValue("Laengengrad", COleVariant(PlacesTables::FormatCoordinate(place.longitude, true)));
    // For a new row the number is read between AddNew and Update, while the new record is still
    // the one in the edit buffer.
    const long number = add ? rs.GetFieldValue("OrtsNummer").AsLong() : place.number;
    rs.Update();
    return number;
}

bool CPlaceEditor::InUse(CDaoDatabase& persons, long number)
{
    CDaoRecordset rs(&persons);
    rs.SetParameters({COleVariant(number), COleVariant(number)});
    rs.Open(dbOpenSnapshot,
            "SELECT ID FROM Data WHERE Folder = False AND (WohnOrtNummer = ? OR GebOrtNumber = ?)");
    return !rs.IsEOF();
}

// Does not look at the persons itself; a caller that must keep used places has to ask InUse first.
bool CPlaceEditor::Delete(CDaoDatabase& placesDb, long number)
{
    placesDb.Execute("DELETE FROM Orte WHERE OrtsNummer = ?", {COleVariant(number)});
    return placesDb.GetRecordsAffected() > 0;
}

long CPlaceEditor::TimeTableOf(CDaoDatabase& placesDb, long number)
{
    CDaoRecordset rs(&placesDb);
    rs.SetParameters({COleVariant(number)});
    rs.Open(dbOpenSnapshot, "SELECT TTNummer FROM Orte WHERE OrtsNummer = ?");
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsLong();
}
