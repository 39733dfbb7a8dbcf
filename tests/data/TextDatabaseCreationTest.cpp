// Making a text database: the file with its eight tables in the shared data folder, and
// its group row; an existing file is left alone and a failed make leaves nothing behind.
#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoTableDef.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// CreateTextDatabase has an effect in two places, and the tests look at both: the file in the
// shared folder, and the group row in the persons database, which CountRows counts.
// MakeWithOneText prepares a database with one row, so that TextCount can later tell a kept file
// (1) from one made anew (0). The result is TRUE even when the file was there already, as long as
// its group exists afterwards; the user still gets a message about the file.
class TextDatabaseCreation : public PersonsDbTest {
protected:
    // A made text database that holds one text, as a user's would.
    void MakeWithOneText(const std::string& name)
    {
        // A failed ASSERT returns from this helper only; the test that called it runs on.
        ASSERT_TRUE(CAstroDataBase().CreateTextDatabase(name, FALSE));
        CDaoDatabase db;
        // The name is appended directly, so the folder string has to end with a separator.
        db.Open(GetSharedDataFolder() + name);
        db.Execute("INSERT INTO AstroTexte (TextID, Titel, Text) VALUES ('001002003', 'a', 'b')");
    }
    long TextCount(const std::string& name)
    {
        // A connection of its own reads what is really stored in the file.
        CDaoDatabase db;
        db.Open(GetSharedDataFolder() + name);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT TextID FROM AstroTexte");
        return rs.GetRecordCount();
    }
};

// Kept in sorted order, because the names found are sorted before the comparison. A new table has
// to be entered at its sorted place.
const std::vector<std::string> kTables = {"AstroObjekte", "AstroTexte", "Komposit_&_KombinTexte",
                                          "LunarTexte", "SekDirectionTexte", "SolarTexte",
                                          "SynastrieTexte", "TransitTexte"};

TEST_F(TextDatabaseCreation, ARelativeNameIsMadeInTheSharedFolderWithEightEmptyTables)
{
    // Taken before the call, so that the check below looks in the directory where a relative name
    // would otherwise have landed.
    const auto cwdBefore = std::filesystem::current_path();
    ASSERT_TRUE(CAstroDataBase().CreateTextDatabase("KZ98Texte.mdb", FALSE));
    const std::string path = GetSharedDataFolder() + "KZ98Texte.mdb";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(cwdBefore / "KZ98Texte.mdb"));

    CDaoDatabase db;
    db.Open(path);
    std::vector<std::string> names = db.ListTableNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, kTables);
    // Titel and Text are memo fields, since a DAO text field ends at 255 characters; the fields of
    // an object are short enough for plain text fields.
    const std::pair<const char*, std::vector<std::pair<std::string, short>>> layouts[] = {
        {"AstroObjekte", {{"ObjectID", dbText}, {"Bezeichnung", dbText}, {"Typus", dbText}}},
        {"TransitTexte", {{"TextID", dbText}, {"Titel", dbMemo}, {"Text", dbMemo}}}};
    for (const auto& [table, fields] : layouts) {
        CDaoTableDef def(&db);
        def.Open(table);
        // Stops the test before the loop uses the indexes 0 to 2 on a table with fewer fields.
        ASSERT_EQ(def.GetFieldCount(), 3) << table;
        for (int i = 0; i < 3; ++i) {
            CDaoFieldInfo info;
            def.GetFieldInfo(i, info);
            EXPECT_EQ(info.m_strName, fields[i].first);
            EXPECT_EQ(info.m_nType, fields[i].second);
        }
        EXPECT_EQ(def.GetRecordCount(), 0);
    }
    // The group is named after the file without its extension. Its Parent is exactly -1, while its
    // Child must lie below that, so a row with Child = -1 would not be counted.
    EXPECT_EQ(CountRows("Name = 'KZ98Texte' AND Folder = True AND Parent = -1 AND Child < -1"), 1);
}

TEST_F(TextDatabaseCreation, ASecondCreationLeavesTheFileAndTheGroupAsTheyWere)
{
    MakeWithOneText("Freunde.mdb");
    // The capture starts after the first creation, so the one message counted belongs to the
    // second.
    kztest::MessageCapture capture;
    EXPECT_TRUE(CAstroDataBase().CreateTextDatabase("Freunde.mdb", FALSE));
    ASSERT_EQ(capture.Count(), 1u);
    // rfind with position 0 can match only at the very beginning: it gives 0 if the message starts
    // with this text and npos otherwise. The path after it varies with the temporary folder and is
    // checked separately.
    EXPECT_EQ(capture.Messages()[0].text.rfind("Das Anlegen der Datenbank ist nicht gelungen: eine Datei dieses "
                                               "Namens gibt es bereits.\nDatenbank: ", 0), 0u)
        << capture.Messages()[0].text;
    EXPECT_NE(capture.Messages()[0].text.find("Freunde.mdb"), std::string::npos);
    EXPECT_EQ(TextCount("Freunde.mdb"), 1);  // the user's texts are still there
    // One row, not two: the second creation finds the group and adds no duplicate.
    EXPECT_EQ(CountRows("Name = 'Freunde'"), 1);
}

// A text database that is there without its group (copied in by hand, or its group
// deleted) gets the group; the file keeps its texts.
TEST_F(TextDatabaseCreation, AnExistingFileWithoutItsGroupGetsTheGroup)
{
    MakeWithOneText("Kollegen.mdb");
    {
        // The inner block ends this connection before CreateTextDatabase works on the persons
        // database again.
        CDaoDatabase persons;
        persons.Open(g_strPersonsDb);
        persons.Execute("DELETE FROM Data WHERE Name = 'Kollegen'");
    }
    // Proves that the deletion took effect, so the row counted further down can only come from the
    // second creation.
    ASSERT_EQ(CountRows("Name = 'Kollegen'"), 0);
    kztest::MessageCapture capture;
    EXPECT_TRUE(CAstroDataBase().CreateTextDatabase("Kollegen.mdb", FALSE));
    EXPECT_EQ(capture.Count(), 1u);  // the create reports the existing file
    EXPECT_EQ(CountRows("Name = 'Kollegen' AND Folder = True AND Parent = -1"), 1);
    EXPECT_EQ(TextCount("Kollegen.mdb"), 1);
}

TEST_F(TextDatabaseCreation, AFailedCreationLeavesNoFileAndNoGroup)
{
    kztest::MessageCapture capture;
    // An absolute path is not moved into the shared folder, and since its directory does not
    // exist, the file cannot be made.
    EXPECT_FALSE(CAstroDataBase().CreateTextDatabase("/nicht/vorhanden/Gruppe.mdb", FALSE));
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_FALSE(std::filesystem::exists("/nicht/vorhanden/Gruppe.mdb"));
    // "Gruppe" is the title this path would have given. A group without its file must not remain.
    EXPECT_EQ(CountRows("Name = 'Gruppe'"), 0);
}

TEST_F(TextDatabaseCreation, HelperNames)
{
    EXPECT_EQ(CAstroDataBase::MakeAdbName("Kinder"), "Kinder.adb");
    // Both the folder and the extension are dropped; a bare name comes back unchanged.
    EXPECT_EQ(CAstroDataBase::FileTitle("/a/b/KZ98Texte.mdb"), "KZ98Texte");
    EXPECT_EQ(CAstroDataBase::FileTitle("Kinder"), "Kinder");
    // Only a relative name is joined to the shared folder. An absolute one, as in the last check,
    // stays as it is.
    EXPECT_EQ(CAstroDataBase::ResolveTextDatabasePath("Kinder.adb"),
              GetSharedDataFolder() + "Kinder.adb");
    EXPECT_EQ(CAstroDataBase::ResolveTextDatabasePath("/x/Kinder.adb"), "/x/Kinder.adb");
}

}  // namespace
