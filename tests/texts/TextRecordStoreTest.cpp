// Saving a shown text into its text table: changed, added, deleted when emptied, in one
// transaction, and a failing database named in German with nothing written.
#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "DatabaseFaultsTestSupport.h"
#include "ProgramState.h"
#include "TextDatabaseSource.h"
#include "TextRecordStore.h"
#include "TextsTestSupport.h"

namespace {

class TextStore : public kztexts::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        CAstroDataBase creator;
        creator.m_strFilePath = m_path = PathOf("kz40ger.adb");
        ASSERT_TRUE(creator.CreateTextTables());
    }

    std::optional<TextRecord> Read(int kind, const std::string& id)
    {
        TextDatabaseSource source(m_path);
        return source.Find(kind, id);
    }

    long Rows(const std::string& table)
    {
        CDaoDatabase db;
        db.Open(m_path);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
        return rs.GetRecordCount();
    }

    TextSaveResult Save(int kind, const std::string& title, const std::string& text, bool empty = false)
    {
        return TextRecordStore::Save(m_path, {kind, "001014000", title, text, empty});
    }

    std::string m_path;
};

TEST_F(TextStore, AddThenChangeThenDeleteOneRecord)
{
    // Without a chart window the save goes to the global text database.
    g_strTxtDbName = m_path;
    ASSERT_EQ(CurrentTextDatabasePath(), m_path);
    EXPECT_EQ(TextRecordStore::Save(CurrentTextDatabasePath(),
                                    {0, "001014000", "Sonne im Widder", "Tatkraft.", false})
                  .action,
              TextSaveAction::Added);
    g_strTxtDbName.clear();
    EXPECT_EQ(Save(0, "Sonne im Widder", "Tatkraft und Mut.").action, TextSaveAction::Updated);
    EXPECT_EQ(Rows("AstroTexte"), 1);
    const auto stored = Read(0, "001014000");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, "Sonne im Widder");
    EXPECT_EQ(stored->text, "Tatkraft und Mut.");

    EXPECT_EQ(Save(0, "", "", true).action, TextSaveAction::Deleted);
    EXPECT_FALSE(Read(0, "001014000"));
    // An empty view whose number has no record changes nothing.
    const TextSaveResult again = Save(0, "", "", true);
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.action, TextSaveAction::Nothing);
}

TEST_F(TextStore, EachKindWritesItsOwnTableAndLongTextsStayWhole)
{
    // Far beyond a fixed work buffer and any preallocated field size.
    const std::string longText(120000, 'x');
    ASSERT_TRUE(Save(6, "{\\rtf1 Transit}", longText).ok());
    ASSERT_TRUE(Save(1, "Solar", "kurz").ok());
    EXPECT_EQ(Rows("TransitTexte"), 1);
    EXPECT_EQ(Rows("SolarTexte"), 1);
    EXPECT_EQ(Rows("AstroTexte"), 0);
    const auto transit = Read(3, "001014000");  // kinds 3 and 6 share the table
    ASSERT_TRUE(transit);
    EXPECT_EQ(transit->title, "{\\rtf1 Transit}");
    EXPECT_EQ(transit->text, longText);
}

TEST_F(TextStore, FailingDatabaseIsNamedAndKeepsItsRecord)
{
    ASSERT_TRUE(Save(0, "Alt", "alter Text").ok());
    const std::string before = kzfaults::FileChecksum(m_path);
    {
        kzfaults::ReadOnlyFile readOnly(m_path);
        if (!readOnly.Ok())
            GTEST_SKIP() << "the file cannot be made read-only here";
        const TextSaveResult result = Save(0, "Neu", "neuer Text");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.action, TextSaveAction::Nothing);
        EXPECT_NE(result.error.find(m_path), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("schreibgeschützt"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("001014000"), std::string::npos) << result.error;
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_path), before);
    EXPECT_EQ(Read(0, "001014000")->text, "alter Text");
}

// A save that fails after its transaction began is undone whole, and the open database
// goes on: the next save through it reaches the file, the failed one does not.
TEST_F(TextStore, AFailedSaveIsUndoneAndTheNextOneStays)
{
    CDaoDatabase database;
    database.Open(m_path);
    database.Execute("CREATE TRIGGER nein AFTER INSERT ON AstroTexte WHEN NEW.TextID = '001014000' "
                     "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
    const TextSaveResult refused =
        TextRecordStore::Save(database, m_path, {0, "001014000", "Sonne im Widder", "Tatkraft.", false});
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find(m_path), std::string::npos) << refused.error;
    EXPECT_EQ(database.GetTransactionDepth(), 0) << "the failed save left its transaction open";

    const TextSaveResult saved =
        TextRecordStore::Save(database, m_path, {0, "002015000", "Mond im Stier", "Ruhe.", false});
    EXPECT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.action, TextSaveAction::Added);

    // Read through a connection of its own: what is in the file.
    EXPECT_FALSE(Read(0, "001014000"));
    const auto stored = Read(0, "002015000");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, "Ruhe.");
}

TEST_F(TextStore, MissingFileIsReportedAndNotCreated)
{
    const std::string missing = PathOf("fehlt.adb");
    const TextSaveResult result = TextRecordStore::Save(missing, {0, "001000000", "T", "x", false});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(missing), std::string::npos) << result.error;
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A file without text tables is no text database, and says so.
    {
        CDaoDatabase other;
        other.Create(PathOf("andere.mdb"));
    }
    const TextSaveResult wrong =
        TextRecordStore::Save(PathOf("andere.mdb"), {0, "001000000", "T", "x", false});
    EXPECT_NE(wrong.error.find("keine Text-Datenbank"), std::string::npos) << wrong.error;
}

}  // namespace
