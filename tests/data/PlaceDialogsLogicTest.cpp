// The logic behind the place dialogs: the paged place list, the place chooser's search and
// the new-place dialog's search box, over small places databases made here and the real one.
#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CPlaceEditor.h"
#include "CPlaceSearch.h"
#include "CSmartPager.h"
#include "MessageCapture.h"
#include "PersonsTestSupport.h"
#include "PlacesTestSupport.h"

namespace {

// A places database with the tables the dialogs read and the given places in country 1.
std::unique_ptr<CDaoDatabase> MakePlaces(const std::vector<std::pair<std::string, std::string>>& places)
{
    // The counter gives each database of this process its own file name: w1.mdb, w2.mdb and so on.
    static int n = 0;
    const std::string path = kztest::MakeTempDir("places") + "/w" + std::to_string(++n) + ".mdb";
    auto db = std::make_unique<CDaoDatabase>();
    db->Create(path);
    // AUTOINCREMENT numbers the places from 1 in the order of the list, and tests rely on that:
    // the second place given is number 2.
    db->Execute("CREATE TABLE Orte (OrtsNummer INTEGER PRIMARY KEY AUTOINCREMENT, LandNummer INTEGER, "
                "OrtsName VARCHAR(255) COLLATE GERMAN_CI, TTNummer SMALLINT, "
                "Breitengrad VARCHAR(5) COLLATE GERMAN_CI, Laengengrad VARCHAR(6) COLLATE GERMAN_CI)");
    db->Execute("CREATE TABLE Laender_GER (LandNummer INTEGER PRIMARY KEY, "
                "LandName VARCHAR(255) COLLATE GERMAN_CI, KontNummer INTEGER)");
    db->Execute("INSERT INTO Laender_GER VALUES (1, 'Deutschland', 4)");
    db->BeginTrans();
    for (const auto& [name, lon] : places)
        db->Execute("INSERT INTO Orte (LandNummer, OrtsName, TTNummer, Breitengrad, Laengengrad) "
                    "VALUES (1, ?, 1, '50N00', ?)",
                    {COleVariant(name), COleVariant(lon)});
    db->CommitTrans();
    return db;
}

// With 70 rows to a page, 150 rows make three pages: rows 0 to 69, 70 to 139 and a short one, 140
// to 149. Requery counts the rows but loads no page, and Row answers null for a row whose page is
// not loaded.
TEST(SmartPager, PagesOfSeventyAndTheScrollArithmetic)
{
    std::vector<std::pair<std::string, std::string>> places;
    for (int i = 0; i < 150; ++i) {
        char name[16];
        // The padded number keeps text order equal to number order, so that row 149 is "Ort149";
        // unpadded, "Ort99" would sort behind it.
        std::snprintf(name, sizeof name, "Ort%03d", i);
        places.push_back({name, "010O00"});
    }
    auto db = MakePlaces(places);
    CSmartPager pager(db.get());
    ASSERT_TRUE(pager.Requery("SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte ORDER BY Orte.OrtsName"));
    EXPECT_EQ(pager.RowCount(), 150);
    EXPECT_EQ(pager.PageCount(), 3);
    EXPECT_EQ(pager.LoadedPageCount(), 0);

    // End: row 149, after the pages of rows 99 and 149 only.
    const long end = pager.ScrollPosition(CSmartPager::Scroll::Bottom, 0);
    EXPECT_EQ(end, 149);
    // Row 99 lies in page 99 / 70 = 1 and row 149 in page 149 / 70 = 2, so page 0 stays unread.
    pager.LoadAround(end);
    EXPECT_FALSE(pager.IsPageLoaded(0));
    EXPECT_TRUE(pager.IsPageLoaded(1));
    EXPECT_TRUE(pager.IsPageLoaded(2));
    ASSERT_NE(pager.Row(149), nullptr);
    EXPECT_EQ(pager.Row(149)->text, "Ort149");
    EXPECT_EQ(pager.Row(0), nullptr);

    using S = CSmartPager::Scroll;
    // A page step moves seven rows: 140 + 7 is 147, while 145 + 7 is 152 and is cut to the last
    // row, 149. Upwards, 5 - 7 is cut to row 0 and 20 - 7 gives 13.
    EXPECT_EQ(pager.ScrollPosition(S::PageDown, 140), 147);
    EXPECT_EQ(pager.ScrollPosition(S::PageDown, 145), 149);
    EXPECT_EQ(pager.ScrollPosition(S::PageUp, 5), 0);
    EXPECT_EQ(pager.ScrollPosition(S::PageUp, 20), 13);
    EXPECT_EQ(pager.ScrollPosition(S::LineDown, 149), 149);
    EXPECT_EQ(pager.ScrollPosition(S::LineUp, 0), 0);
    EXPECT_EQ(pager.ScrollPosition(S::Top, 80), 0);
    EXPECT_EQ(pager.ScrollPosition(S::Thumb, 0, 500), 149);
}

// The list shows the rows of the loaded pages without gaps. With pages 0 and 2 loaded, entries 0
// to 69 are the rows of the same number, and entry 70 is row 140, the first of page 2. The two
// conversions have to undo each other.
TEST(SmartPager, ListIndexesSkipPagesNotLoaded)
{
    std::vector<std::pair<std::string, std::string>> places;
    for (int i = 0; i < 150; ++i)
        places.push_back({"Ort" + std::to_string(1000 + i), "010O00"});
    auto db = MakePlaces(places);
    CSmartPager pager(db.get());
    pager.Requery("SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte ORDER BY Orte.OrtsName");
    pager.LoadPage(0);
    pager.LoadPage(2);
    EXPECT_EQ(pager.ListIndexToRow(70), 140);
    EXPECT_EQ(pager.ListIndexToRow(69), 69);
    EXPECT_EQ(pager.RowToListIndex(140), 70);
    EXPECT_EQ(pager.RowToListIndex(69), 69);
}

// The names sort as they are listed here, which gives the row numbers expected below: Bottrop is
// row 2, Köln row 4, Star*Stadt row 5.
TEST(SmartPager, PrefixSearchFallsBackToShorterBeginnings)
{
    auto db = MakePlaces({{"Aachen", "006O05"}, {"Bonn", "007O06"}, {"Bottrop", "006O55"},
                          {"Bremen", "008O48"}, {"Köln", "006O57"}, {"Star*Stadt", "010O00"},
                          {"Starnberg", "011O20"}});
    CSmartPager pager(db.get());
    // Before any result the search goes to row 0 and reads nothing.
    EXPECT_EQ(pager.FindPrefix("Bo"), 0);
    EXPECT_EQ(pager.LoadedPageCount(), 0);

    pager.Requery("SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte ORDER BY Orte.OrtsName");
    EXPECT_EQ(pager.FindPrefix("Bot"), 2);
    // "Botxyz" begins no name, so it is shortened from its end until "Bot" finds row 2. "Zz" finds
    // nothing even as "Z", which leaves the answer at row 0.
    EXPECT_EQ(pager.FindPrefix("Botxyz"), 2);
    EXPECT_EQ(pager.FindPrefix("köl"), 4);
    EXPECT_EQ(pager.FindPrefix("Zz"), 0);
    // Typed wildcards are letters: "Star*" finds the place with the star, not Starnberg.
    EXPECT_EQ(pager.FindPrefix("Star*"), 5);

    // A result without rows: an empty list.
    EXPECT_FALSE(pager.Requery("SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte WHERE OrtsNummer < 0"));
    EXPECT_EQ(pager.RowCount(), 0);
    EXPECT_EQ(pager.PageCount(), 0);
}

// Fill first takes the names that equal the text or go on after it with a blank, and returns their
// number. If there are none, it tries shorter beginnings and returns Approximate or NotFound.
// "Berlinx" comes down to "Berlin", which as a beginning fits Berlingerode too. "Ba*" finds
// nothing although "Bad" begins with "Ba": two letters are too short a beginning.
TEST(PlaceSearch, ExactNamesThenShorterBeginnings)
{
    auto db = MakePlaces({{"Bad", "008O00"}, {"Bad Homburg", "008O37"}, {"München", "011O34"}, {"Frankfurt am Main", "008O41"},
                          {"Berlin", "013O24"}, {"Berlingerode", "010O14"}});
    CPlaceSearch search;
    struct Case {
        const char* text;
        int result;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Bad Homburg", 1, {"Bad Homburg"}},
        {"münchen", 1, {"München"}},
        {"Bad", 2, {"Bad", "Bad Homburg"}},           // ordered by longitude text
        {"Frankfurt", 1, {"Frankfurt am Main"}},      // the first word of a longer name
        {"Berlin", 1, {"Berlin"}},
        {"Berlinx", CPlaceSearch::Approximate, {"Berlingerode", "Berlin"}},
        {"Münchem", CPlaceSearch::Approximate, {"München"}},
        {"Xy", CPlaceSearch::NotFound, {}},
        {"Ba*", CPlaceSearch::NotFound, {}},          // no wildcard from the user
        {"", CPlaceSearch::NotFound, {}},
    };
    // One search object serves all cases, so each Fill has to replace the rows of the one before:
    // "Xy" must leave an empty list after "Münchem" found a row.
    for (const Case& c : cases) {
        EXPECT_EQ(search.Fill(*db, c.text), c.result) << c.text;
        std::vector<std::string> names;
        for (const PlaceChoiceRow& row : search.Rows())
            names.push_back(row.name);
        EXPECT_EQ(names, c.names) << c.text;
    }
    search.Fill(*db, "Bad Homburg");
    // Bad Homburg was given second and so has number 2. "Bad" finds two rows, hence no single
    // match, which is reported as -1.
    EXPECT_EQ(search.SingleMatch(), 2);
    EXPECT_EQ(search.Rows().front().country, "Deutschland");
    search.Fill(*db, "Bad");
    EXPECT_EQ(search.SingleMatch(), -1);
}

TEST(PlaceSearch, RealPlacesDatabase)
{
    CDaoDatabase db;
    db.Open(kzplaces::PlacesDbPath());
    CPlaceSearch search;
    EXPECT_EQ(search.Fill(db, "Köln"), 1);
    EXPECT_EQ(search.SingleMatch(), 2886242);
    EXPECT_GE(search.Fill(db, "münchen"), 1);
    bool munich = false;
    for (const PlaceChoiceRow& row : search.Rows())
        munich |= row.number == 2867714;
    EXPECT_TRUE(munich);
}

TEST(PlaceEditor, RadiusBoxAroundACoordinate)
{
    // Coordinates are arc seconds, north and east positive. The expected bounds lie half the
    // extent of 5265 to each side: 2632 seconds are 43'52", so the longitude 13°24' gives
    // 12°40'08" and 14°07'52", written without seconds as 012O40 and 014O07.
    const long lat = 52 * 3600 + 31 * 60;
    EXPECT_EQ(CPlaceEditor::RadiusExtent(lat, 100), 5265);
    const PlaceBox box = CPlaceEditor::SearchBox(13 * 3600 + 24 * 60, lat, 100);
    EXPECT_EQ(box.latLow, "51N47");
    EXPECT_EQ(box.latHigh, "53N14");
    EXPECT_EQ(box.lonLow, "012O40");
    EXPECT_EQ(box.lonHigh, "014O07");
    // South and west: the lower bound is the one nearer the equator and the meridian.
    const PlaceBox south = CPlaceEditor::SearchBox(-(70 * 3600 + 40 * 60), -(33 * 3600 + 52 * 60), 100);
    // Nearer the equator the same radius gives a smaller extent, here 32 minutes and some seconds
    // to each side: 33°52' becomes 33°19' and 34°24'.
    EXPECT_EQ(south.latLow, "33S19");
    EXPECT_EQ(south.latHigh, "34S24");
    EXPECT_EQ(south.lonLow, "070W07");
    EXPECT_EQ(south.lonHigh, "071W12");
    // No radius: a box of one point.
    const PlaceBox point = CPlaceEditor::SearchBox(0, 0, 0);
    EXPECT_EQ(point.latLow, "00N00");
    EXPECT_EQ(point.lonHigh, "000O00");
}

// Umlauts sort with their base letters: Ägypten before Algerien, Österreich between Oman and
// Polen. By character code Österreich would come after Zypern.
TEST(PlaceEditor, CountryTreeInGermanOrder)
{
    auto db = MakePlaces({});
    db->Execute("CREATE TABLE Kontinent_GER (KontinentNummer INTEGER PRIMARY KEY, "
                "KontinentName VARCHAR(255) COLLATE GERMAN_CI)");
    // Neither the order of insertion (4, 1, 2) nor that of the numbers (1, 2, 4) is the expected
    // one, so the test passes by sorting the names alone.
    db->Execute("INSERT INTO Kontinent_GER VALUES (4, 'Europa'), (1, 'Afrika'), (2, 'Übersee')");
    db->Execute("INSERT INTO Laender_GER VALUES (2, 'Österreich', 4), (3, 'Dänemark', 4), "
                "(4, 'Polen', 4), (5, 'Oman', 4), (6, 'Zypern', 4), (7, 'Ägypten', 1), "
                "(8, 'Algerien', 1), (9, 'Tschad', 2)");
    const std::vector<ContinentNode> tree = CPlaceEditor::CountryTree(*db);
    std::string shown;
    for (const ContinentNode& continent : tree) {
        shown += continent.name + ":";
        for (const CountryNode& country : continent.countries)
            shown += " " + country.name + "=" + std::to_string(country.country);
        shown += "; ";
    }
    EXPECT_EQ(shown, "Afrika: Ägypten=7 Algerien=8; Europa: Dänemark=3 Deutschland=1 Oman=5 "
                     "Österreich=2 Polen=4 Zypern=6; Übersee: Tschad=9; ");
    EXPECT_EQ(tree[1].continent, 4);
}

// Adding, changing, deleting: the stored texts drop the seconds, a change keeps the row's
// number, and a place that a person's birth place or residence names is reported in use.
class PlaceEditorRows : public kzpersons::PersonsDbTest {};

TEST_F(PlaceEditorRows, SaveChangeDeleteAndInUse)
{
    auto places = MakePlaces({{"Altort", "010O00"}});
    EditedPlace place;
    place.country = 1;
    place.timeTable = 345;
    place.name = "Neudorf";
    place.latitude = -(33 * 3600 + 52 * 60 + 50);  // seconds are not stored
    place.longitude = -(70 * 3600 + 40 * 60);
    // With no number set, Save adds a row and returns the number it got. The later calls carry a
    // number and mean an existing row.
    const long number = CPlaceEditor::Save(*places, place);
    ASSERT_GT(number, 0);
    const auto row = [&](long n) {
        CDaoRecordset rs(places.get());
        rs.SetParameters({COleVariant(n)});
        rs.Open(dbOpenSnapshot, "SELECT OrtsName, LandNummer, TTNummer, Breitengrad, Laengengrad "
                                "FROM Orte WHERE OrtsNummer = ?");
        return rs.IsEOF() ? std::string("none")
                          : rs.GetFieldValue(0).AsText() + "|" + rs.GetFieldValue(1).AsText() + "|" +
                                rs.GetFieldValue(2).AsText() + "|" + rs.GetFieldValue(3).AsText() + "|" +
                                rs.GetFieldValue(4).AsText();
    };
    // 33°52'50" south is stored as 33S52: the seconds are cut off, not rounded up to 53.
    EXPECT_EQ(row(number), "Neudorf|1|345|33S52|070W40");
    EXPECT_EQ(CPlaceEditor::TimeTableOf(*places, number), 345);

    place.number = number;
    place.name = "Neudorf am See";
    place.latitude = 0;
    place.longitude = 0;
    EXPECT_EQ(CPlaceEditor::Save(*places, place), number);
    EXPECT_EQ(row(number), "Neudorf am See|1|345|00N00|000O00");
    place.number = 999999;  // a place that is not stored is not written
    EXPECT_EQ(CPlaceEditor::Save(*places, place), -1);

    auto persons = Persons();
    EXPECT_FALSE(CPlaceEditor::InUse(*persons, number));
    const long birth = AddPerson("Muster", "Erika", -1);
    persons->Execute("UPDATE Data SET GebOrtNumber = ? WHERE ID = ?", {COleVariant(number), COleVariant(birth)});
    EXPECT_TRUE(CPlaceEditor::InUse(*persons, number));
    // The birth place goes back to 0, so that the residence alone can make InUse answer true.
    persons->Execute("UPDATE Data SET GebOrtNumber = 0, WohnOrtNummer = ? WHERE ID = ?",
                     {COleVariant(number), COleVariant(birth)});
    EXPECT_TRUE(CPlaceEditor::InUse(*persons, number));

    // The person still names this place, yet it is deleted: Delete gets the places database alone,
    // so a caller has to ask InUse beforehand. A second Delete finds no row and returns false.
    EXPECT_TRUE(CPlaceEditor::Delete(*places, number));
    EXPECT_EQ(row(number), "none");
    EXPECT_FALSE(CPlaceEditor::Delete(*places, number));
    EXPECT_EQ(CPlaceEditor::TimeTableOf(*places, number), -1);
    EXPECT_NE(row(1), "none");  // the other place stays
}

}  // namespace
