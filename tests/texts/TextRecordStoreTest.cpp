// Saving a shown text into its text table: changed, added, deleted when emptied, in one
// transaction, and a failing database named in German with nothing written.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "DatabaseFaultsTestSupport.h"
#include "ProgramState.h"
#include "TextDatabaseSource.h"
#include "TextRecordStore.h"
#include "TextsTestSupport.h"

namespace {

class TextStore : public kztexts::TextDatabaseTest {
protected:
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
        EXPECT_NE(result.error.find("„Neu“"), std::string::npos) << "named by its title: " << result.error;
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

// Two copies read the Sun in Taurus; B saves first, then A. A is asked only when B's save
// changed the record, with the title and B's change named; "Nein" keeps what B changed and
// writes the rest of A's text.
TEST_F(TextStore, ARecordAnotherCopyChangedIsNotOverwrittenUnasked)
{
    struct Case {
        const char* name;
        std::optional<TextRecord> byB;  // the record after B's save; nullopt: B deleted it
        RowChangedAnswer answer;
        const char* question;           // part of A's question; nullptr: none asked
        std::optional<TextRecord> stored;
    };
    const TextRecord read{"Sonne im Stier", "Beständig."};
    const TextRecord byA{"Sonne im Stier", "Beständig und treu."};
    const Case cases[] = {
        {"B unchanged", read, RowChangedAnswer::KeepTheirs, nullptr, byA},
        {"same edit", byA, RowChangedAnswer::KeepTheirs, nullptr, byA},
        {"text, Nein", TextRecord{read.title, "Beständig, genussvoll."}, RowChangedAnswer::KeepTheirs,
         "Text: „Beständig.“ → „Beständig, genussvoll.“", TextRecord{read.title, "Beständig, genussvoll."}},
        {"text, Ja", TextRecord{read.title, "Beständig, genussvoll."}, RowChangedAnswer::Overwrite,
         "Text: „Beständig.“ → „Beständig, genussvoll.“", byA},
        {"title, Nein", TextRecord{"{\\rtf1 Sonne im Stier (2)}", read.text}, RowChangedAnswer::KeepTheirs,
         "Titel: „Sonne im Stier“ → „Sonne im Stier (2)“",
         TextRecord{"{\\rtf1 Sonne im Stier (2)}", byA.text}},
        {"deleted, Nein", std::nullopt, RowChangedAnswer::KeepTheirs, "gelöscht", std::nullopt},
        {"deleted, Ja", std::nullopt, RowChangedAnswer::Overwrite, "gelöscht", byA},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Save(0, read.title, read.text).ok());
        const auto loaded = Read(0, "001014000");
        ASSERT_TRUE(loaded);
        if (c.byB)
            ASSERT_TRUE(Save(0, c.byB->title, c.byB->text).ok());
        else
            ASSERT_TRUE(Save(0, "", "", true).ok());
        std::vector<std::string> questions;
        const TextSaveResult result = TextRecordStore::Save(m_path, {0, "001014000", byA.title, byA.text, false},
                                                            &loaded, [&](const std::string& q) {
            questions.push_back(q);
            return c.answer;
        });
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
        const auto stored = Read(0, "001014000");
        if (!c.question) {
            EXPECT_TRUE(questions.empty()) << c.name;
        } else {
            ASSERT_EQ(questions.size(), 1u) << c.name;
            EXPECT_NE(questions[0].find("„Sonne im Stier"), std::string::npos) << c.name << ": " << questions[0];
            EXPECT_NE(questions[0].find(c.question), std::string::npos) << c.name << ": " << questions[0];
        }
        ASSERT_EQ(stored.has_value(), c.stored.has_value()) << c.name;
        ASSERT_EQ(result.stored.has_value(), c.stored.has_value()) << c.name;
        if (stored) {
            EXPECT_EQ(stored->title, c.stored->title) << c.name;
            EXPECT_EQ(stored->text, c.stored->text) << c.name;
            EXPECT_EQ(result.stored->text, c.stored->text) << c.name << ": what the view shows next";
        }
        EXPECT_EQ(result.keptTheirs, c.question && c.answer == RowChangedAnswer::KeepTheirs) << c.name;
    }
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

// The question names the field that changed with the part of both versions where they
// differ, however far into the text; a change of formatting alone is said to be one.
struct OtherCopysChange {
    const char* name;
    std::string read;  // the text as this copy read it
    std::string byB;   // the text as the other copy saved it
    const char* line;  // the question's line about the text
};

void PrintTo(const OtherCopysChange& c, std::ostream* os) { *os << c.name; }

class TextStoreQuestion : public TextStore, public testing::WithParamInterface<OtherCopysChange> {};

TEST_P(TextStoreQuestion, ShowsWhereTheOtherCopysTextDiffers)
{
    const TextRecord read{"Sonne im Schützen", GetParam().read};
    ASSERT_TRUE(Save(0, read.title, read.text).ok());
    const std::optional<TextRecord> loaded = Read(0, "001014000");
    ASSERT_TRUE(Save(0, read.title, GetParam().byB).ok());
    std::string question;
    const TextSaveResult result =
        TextRecordStore::Save(m_path, {0, "001014000", read.title, read.text + " Von A.", false}, &loaded,
                              [&](const std::string& q) {
                                  question = q;
                                  return RowChangedAnswer::KeepTheirs;
                              });
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_NE(question.find(std::string("\n") + GetParam().line + "\n"), std::string::npos) << question;
    EXPECT_EQ(question.find("Titel:"), std::string::npos) << question;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextStoreQuestion,
    testing::Values(
        OtherCopysChange{"AfterTheFirstSixtyCharacters",
                         "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantasievolle Reisen.",
                         "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantastische Reisen.",
                         "Text: „…sie liebt fantasievolle Reisen.“ → „…sie liebt fantastische Reisen.“"},
        OtherCopysChange{"OnlyTheFormatting", "Die Sonne im Schützen.",
                         "{\\rtf1 Die Sonne im {\\b Sch\\'fctzen}.\\par}",
                         "Text: „Die Sonne im Schützen.“ (geändert sind nur Formatierung oder Zeilenumbrüche)"}),
    [](const testing::TestParamInfo<OtherCopysChange>& info) { return std::string(info.param.name); });

}  // namespace
