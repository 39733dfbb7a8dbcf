// What the dialogs decide without their windows: the new group's writing, the new-place
// dialog's button states, the open-chart list's columns, the residence zone written before
// a chart opens.
#include <filesystem>

#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoGebDataInfo.h"
#include "COpenChartModel.h"
#include "ChangeStamp.h"
#include "DeleteQuestion.h"
#include "NewGroupRequest.h"
#include "NewPlaceButtons.h"
#include "OpenChartColumns.h"
#include "CPersonForm.h"
#include "PlaceSummary.h"
#include "PersonRowFields.h"
#include "PersonsTestSupport.h"
#include "PlacesTestSupport.h"
#include "SharedFolder.h"
#include "StringTable.h"

namespace {

using kzpersons::PersonsDbTest;
namespace fs = std::filesystem;

class NewGroup : public PersonsDbTest {};

TEST_F(NewGroup, ANameAnotherGroupHasIsRefusedWhateverItsCase)
{
    AddGroup("Root", -1);
    AddGroup("Freunde", -2);
    AddGroup("Ärzte", -3);
    AddPerson("Familie", "Anna", -1);  // a person of that name is no group
    const long before = CountRows("1=1");

    for (const char* taken : {"Freunde", "freunde", "FREUNDE", "ärzte", "ÄRZTE", "root", "Root"}) {
        const auto out = NewGroupRequest::Run(m_personsPath, taken, true);
        EXPECT_FALSE(out.written) << taken;
        EXPECT_TRUE(out.groupName.empty()) << taken;
        EXPECT_NE(out.message.find("gibt es bereits"), std::string::npos) << taken << ": " << out.message;
    }
    for (const char* noFile : {"a/b", "..", "x\\y"}) {
        const auto out = NewGroupRequest::Run(m_personsPath, noFile, false);
        EXPECT_FALSE(out.written) << noFile;
        EXPECT_NE(out.message.find("Bitte ändern Sie das Feld „Gruppenname“."), std::string::npos) << noFile;
    }
    EXPECT_EQ(CountRows("1=1"), before);
    EXPECT_FALSE(fs::exists(GetSharedDataFolder() + "freunde.mdb"));

    const auto added = NewGroupRequest::Run(m_personsPath, "Familie", false);
    EXPECT_TRUE(added.written);
    EXPECT_EQ(added.groupName, "Familie");
    EXPECT_EQ(CountRows("Folder = True AND Name = 'Familie' AND Child = -4 AND Parent = -1"), 1);
}

TEST_F(NewGroup, TextDatabaseMadeFirstOrNothingWritten)
{
    AddGroup("Root", -1);
    const auto made = NewGroupRequest::Run(m_personsPath, "Freunde", true);
    ASSERT_TRUE(made.message.empty()) << made.message;
    EXPECT_EQ(made.textDbPath, GetSharedDataFolder() + "Freunde.mdb");
    EXPECT_TRUE(fs::exists(made.textDbPath));
    EXPECT_EQ(CountRows("Folder = True AND Name = 'Freunde'"), 1);

    // A text database of that name exists: said so, and no group row, no path.
    fs::copy_file(made.textDbPath, GetSharedDataFolder() + "Nachbarn.mdb");
    const auto exists = NewGroupRequest::Run(m_personsPath, "Nachbarn", true);
    EXPECT_EQ(exists.message, LoadKzString(844));
    EXPECT_TRUE(exists.textDbPath.empty());
    EXPECT_TRUE(exists.groupName.empty());
    EXPECT_EQ(CountRows("Name = 'Nachbarn'"), 0);

    // The program's own groups keep their texts: the row only.
    EXPECT_FALSE(NewGroupRequest::AllowsTextDatabase("Kinder"));
    EXPECT_TRUE(NewGroupRequest::AllowsTextDatabase("kinder"));
    const auto reserved = NewGroupRequest::Run(m_personsPath, "VIP", true);
    EXPECT_TRUE(reserved.written);
    EXPECT_TRUE(reserved.textDbPath.empty());
    EXPECT_FALSE(fs::exists(GetSharedDataFolder() + "VIP.mdb"));
}

TEST_F(NewGroup, MissingPersonsDatabaseIsReported)
{
    const auto out = NewGroupRequest::Run(m_common + "/pNirgends.mdb", "Freunde", false);
    EXPECT_FALSE(out.written);
    EXPECT_FALSE(out.message.empty());
}

TEST(NewPlaceButtonStates, FollowCountryZoneAndForm)
{
    NewPlaceButtons::State none;
    const NewPlaceButtons b0 = NewPlaceButtons::For(none);
    EXPECT_FALSE(b0.editing || b0.search || b0.save || b0.remove || b0.takeZone);

    NewPlaceButtons::State s;
    s.country = 276;
    s.continent = 4;
    s.radiusEmpty = false;
    s.listHasRows = true;
    struct Case {
        long timeTable, placeNumber;
        bool nameEmpty, complete, selection;
        bool save, remove, takeZone;
    } cases[] = {
        {-1, -1, false, true, false, false, false, false},  // no zone table yet
        {345, -1, false, true, true, true, false, true},
        {345, -1, true, true, true, false, false, true},    // no name
        {345, -1, false, false, true, false, false, true},  // coordinates not whole
        {345, 17, false, true, true, true, true, true},     // a loaded place
    };
    for (const Case& c : cases) {
        s.timeTable = c.timeTable;
        s.placeNumber = c.placeNumber;
        s.nameEmpty = c.nameEmpty;
        s.coordinatesComplete = c.complete;
        s.listSelection = c.selection;
        const NewPlaceButtons b = NewPlaceButtons::For(s);
        EXPECT_TRUE(b.editing);
        EXPECT_TRUE(b.search);
        EXPECT_EQ(b.save, c.save) << c.timeTable << c.nameEmpty << c.complete;
        EXPECT_EQ(b.remove, c.remove);
        EXPECT_EQ(b.takeZone, c.takeZone);
    }
    s.radiusEmpty = true;
    EXPECT_FALSE(NewPlaceButtons::For(s).search);
    s.listHasRows = false;  // an empty list has no zone to give
    s.takeZoneWasEnabled = true;
    EXPECT_FALSE(NewPlaceButtons::For(s).takeZone);
    s.continent = -1;  // a continent chosen: nothing to edit
    EXPECT_FALSE(NewPlaceButtons::For(s).editing);
}

// Beside a looked-up place the person dialog names its country and where it lies, in the
// coordinate edits' degrees and whole minutes; a place not found shows nothing.
TEST(PlaceSummaryText, CountryAndHemispheres)
{
    struct Case {
        long lon, lat;
        const char* shown;
    };
    const Case cases[] = {
        {16 * 3600 + 7 * 60 + 59, 48 * 3600 + 35 * 60, "Österreich, 16°07' O, 48°35' N"},
        {-(74 * 3600 + 0 * 60 + 21), -(3 * 3600 + 5 * 60), "Österreich, 74°00' W, 3°05' S"},
        {0, 0, "Österreich, 0°00' O, 0°00' N"},
    };
    for (const Case& c : cases) {
        PersonPlace place{"Königsberg", "Österreich", "Europa", c.lon, c.lat, "CET", "GMT+01h00m", 1.0, 1};
        EXPECT_EQ(PlaceSummary(place), c.shown);
    }
    PersonPlace typed;
    typed.name = "Königsberg";  // typed, not found
    EXPECT_EQ(PlaceSummary(typed), "");
}

TEST(OpenChartList, ColumnWidths)
{
    const auto w = OpenChartColumnWidths(600);
    EXPECT_EQ(w[0], 185);
    EXPECT_EQ(w[1], 100);
    EXPECT_EQ(w[2], 90);
    EXPECT_EQ(w[3], 100);
    EXPECT_EQ(w[4], 100);
}

class ResidenceZone : public PersonsDbTest {};

TEST_F(ResidenceZone, WrittenFromTheResidenceOrNothing)
{
    using Result = COpenChartModel::ZoneResult;
    g_strPlacesDb = kzplaces::PlacesDbPath();
    const long id = AddPerson("Muster", "Erika", -1);
    auto db = Persons();
    db->Execute("UPDATE Data SET WohnOrtNummer = 2761369, WohnTimeZone = 5 WHERE ID = ?", {COleVariant(id)});
    COpenChartModel model(*db);
    // Vienna in July 2026: CEST, two hours east (zdump Europe/Vienna: gmtoff=7200).
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 7, 1, 12, 0, 0)), Result::Stored);
    EXPECT_EQ(CountRows("ID = ? AND WohnTimeZone = 2", {COleVariant(id)}), 1);
    // The zone already stored is not written again: another reader of the file sees no change.
    auto reader = Persons();
    const long long before = DatabaseChangeStamp(*reader);
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 7, 2, 12, 0, 0)), Result::Stored);
    EXPECT_EQ(DatabaseChangeStamp(*reader), before);
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 1, 15, 12, 0, 0)), Result::Stored);
    EXPECT_NE(DatabaseChangeStamp(*reader), before);
    EXPECT_EQ(CountRows("ID = ? AND WohnTimeZone = 1", {COleVariant(id)}), 1);
    // Hamburg (9°59' E) before its first clock change: its own mean time, 39 min 56 s.
    db->Execute("UPDATE Data SET WohnOrtNummer = 2911298 WHERE ID = ?", {COleVariant(id)});
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(1890, 10, 3, 6, 5, 0)), Result::Stored);
    EXPECT_EQ(CountRows("ID = ? AND abs(WohnTimeZone - 2396.0 / 3600) < 1e-9", {COleVariant(id)}), 1);

    db->Execute("UPDATE Data SET WohnOrtNummer = 0 WHERE ID = ?", {COleVariant(id)});
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 7, 1, 12, 0, 0)), Result::Missing);
    EXPECT_EQ(CountRows("ID = ? AND abs(WohnTimeZone - 2396.0 / 3600) < 1e-9", {COleVariant(id)}), 1);
}

TEST_F(ResidenceZone, ReadOnlyArchiveKeepsTheZoneForTheRunOnly)
{
    using Result = COpenChartModel::ZoneResult;
    g_strPlacesDb = kzplaces::PlacesDbPath();
    const long id = AddPerson("Muster", "Erika", -1);
    Persons()->Execute("UPDATE Data SET WohnOrtNummer = 2761369, WohnTimeZone = 5 WHERE ID = ?", {COleVariant(id)});
    const auto residenceHours = [&](CDaoDatabase& db) {
        CDaoGebDataInfo rs(&db);
        rs.SetFilter("ID = ?", {COleVariant(id)});
        rs.Open();
        PlaceRecord place;
        ReadResidence(rs, place);
        return place.dZoneHours;
    };
    {
        CDaoDatabase readOnly;
        readOnly.Open(m_personsPath, FALSE, TRUE);
        COpenChartModel model(readOnly);
        std::optional<CDaoException> why;
        EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 7, 1, 12, 0, 0), &why), Result::NotStored);
        ASSERT_TRUE(why.has_value());
        EXPECT_EQ(CountRows("ID = ? AND WohnTimeZone = 5", {COleVariant(id)}), 1);
        // The chart reads the zone worked out, not the stale one.
        EXPECT_DOUBLE_EQ(residenceHours(readOnly), 2.0);
    }
    // Once the row is written, its own value holds again.
    auto db = Persons();
    COpenChartModel model(*db);
    EXPECT_EQ(model.UpdateResidenceZone(id, COleDateTime(2026, 1, 15, 12, 0, 0)), Result::Stored);
    EXPECT_DOUBLE_EQ(residenceHours(*db), 1.0);
}

// "Löschen" names the person and the windows that close with them, or the group.
TEST(DeleteQuestion, NamesWhatGoesAndTheWindowsThatClose)
{
    const struct {
        std::string name;
        int charts;
        std::string expected;
    } cases[] = {
        {"Albert Einstein", 0, "Soll „Albert Einstein“ aus der Personen-Datenbank gelöscht werden?"},
        {"Albert Einstein", 1,
         "Soll „Albert Einstein“ aus der Personen-Datenbank gelöscht werden?\n\n"
         "Das geöffnete Horoskop dieser Person wird geschlossen."},
        {"100% Müller", 3,
         "Soll „100% Müller“ aus der Personen-Datenbank gelöscht werden?\n\n"
         "Die 3 geöffneten Horoskope dieser Person werden geschlossen."},
        {"", 0, "Soll die Person ohne Namen aus der Personen-Datenbank gelöscht werden?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeleteQuestion::ForPerson(c.name, c.charts), c.expected);
    EXPECT_EQ(DeleteQuestion::ForGroup("VIP"), "Soll die leere Gruppe „VIP“ gelöscht werden?");
}

}  // namespace
