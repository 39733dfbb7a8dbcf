// The table and field helpers report each engine failure once, in German with what failed,
// why and the database's file, and the table builder never leaves a half-made table behind.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "CDaoTableBuilder.h"
#include "DaoHelpers.h"
#include "MessageCapture.h"
#include "dao/CDaoRecordset.h"

namespace fs = std::filesystem;

namespace {

// rfind starting at position 0 can match nowhere but at the very beginning, so the rest of the
// text is not searched. An empty prefix matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Runs the builder's steps in a row without looking at their results. If the database cannot be
// created, m_pDatabase stays null and both BuildTable calls run on it; the failure test below
// counts on them staying silent then.
class TextDatabaseBuilder : public CDaoTableBuilder {
public:
    void BuildTextTables(const std::string& path)
    {
        m_strFilePath = path;
        // The path may come with or without its extension: "/Freunde" ends up as "/Freunde.mdb",
        // while "/KZ98Texte.mdb" is kept as it is.
        DaoCreateDatabase(&m_pDatabase, m_strFilePath, dbVersion30 | dbEncrypt);
        BuildTable("AstroObjekte", {{"ObjectID", dbText}, {"Bezeichnung", dbText}, {"Typus", dbText}});
        BuildTable("AstroTexte", {{"TextID", dbText}, {"Titel", dbMemo}, {"Text", dbMemo}});
    }
};

class DaoHelpersTest : public testing::Test {
protected:
    void SetUp() override { m_dir = kztest::MakeTempDir("helpers"); }
    std::string m_dir;
};

TEST_F(DaoHelpersTest, BuilderMakesEachTableOnceWithoutMessages)
{
    kztest::MessageCapture boxes;
    TextDatabaseBuilder builder;
    builder.BuildTextTables(m_dir + "/Freunde");
    // ASSERT rather than EXPECT, because the following lines dereference the pointer.
    ASSERT_NE(builder.m_pDatabase, nullptr);
    EXPECT_EQ(builder.m_pDatabase->GetName(), m_dir + "/Freunde.mdb");
    EXPECT_EQ(builder.m_pDatabase->GetTableDefCount(), 2);

    CDaoTableDef td(builder.m_pDatabase);
    td.Open("AstroTexte");
    CDaoFieldInfo info;
    // Field indexes start at 0, so 2 is the third field given to BuildTable, after TextID and
    // Titel.
    td.GetFieldInfo(2, info);
    EXPECT_EQ(info.m_strName, "Text");
    EXPECT_EQ(info.m_nType, dbMemo);

    // A second build over the same database changes nothing and says nothing.
    builder.BuildTable("AstroTexte", {{"TextID", dbText}, {"Neu", dbLong}});
    // Opened again so that the count comes from the database after the second build. Three fields
    // mean the table was neither extended by "Neu" (that would be 4) nor replaced by the new list
    // (2).
    td.Open("AstroTexte");
    EXPECT_EQ(td.GetFieldCount(), 3);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(DaoHelpersTest, FieldDescriptionsGetTheSizeAndAttributesOfTheirType)
{
    CDaoTableBuilder builder;
    struct Case {
        short type;
        long size;
        long attributes;
    };
    // The types of fixed width expect their width in bytes and 33. The types without a fixed width
    // expect size 0, with 34 for text, memo and long binary and 32 for dbBinary.
    const Case cases[] = {
        {dbBoolean, 1, 33}, {dbByte, 1, 33},   {dbInteger, 2, 33}, {dbLong, 4, 33},
        {dbSingle, 4, 33},  {dbDouble, 8, 33}, {dbDate, 8, 33},    {dbCurrency, 8, 33},
        {dbText, 0, 34},    {dbMemo, 0, 34},   {dbLongBinary, 0, 34}, {dbBinary, 0, 32},
    };
    for (const Case& c : cases) {
        // One builder serves the whole loop, so it is reset before each type; otherwise a size or
        // attribute left by the previous case could hide a missing default.
        builder.ResetFieldInfo(TRUE);
        builder.SetFieldTypeDefaults(c.type);
        EXPECT_EQ(builder.m_fieldInfo.m_lSize, c.size) << c.type;
        EXPECT_EQ(builder.m_fieldInfo.m_lAttributes, c.attributes) << c.type;
    }
}

TEST_F(DaoHelpersTest, EachFailureIsShownOnceWithTheHelpersText)
{
    // The temporary stream is destroyed at the end of this statement, which closes the file, so it
    // is on disk before the builder runs.
    std::ofstream(m_dir + "/KZ98Texte.mdb") << "old";
    kztest::MessageCapture boxes;
    TextDatabaseBuilder failed;
    failed.BuildTextTables(m_dir + "/KZ98Texte.mdb");
    EXPECT_EQ(failed.m_pDatabase, nullptr);
    ASSERT_EQ(boxes.Count(), 1u);  // the later steps do nothing on a null database
    EXPECT_EQ(boxes.Messages()[0].text, "Das Anlegen der Datenbank ist nicht gelungen: eine Datei dieses Namens gibt "
                                        "es bereits.\nDatenbank: " + m_dir + "/KZ98Texte.mdb");
    // The mask keeps the bits for the buttons, so a change of icon does not break this check.
    EXPECT_EQ(boxes.Messages()[0].style & MB_BUTTONS_MASK, MB_OK);
    // Emptied so that the messages of the second half count from index 0.
    boxes.Clear();

    CDaoDatabase db;
    db.Create(m_dir + "/t.mdb");
    // The helper fills this pointer and the test owns the object from then on: it stays in use
    // after the append and is deleted further down.
    CDaoTableDef* td = nullptr;
    ASSERT_TRUE(DaoCreateTableDef(&db, &td, "Orte"));
    CDaoFieldInfo field;
    field.m_strName = "OrtsName";
    field.m_nType = dbText;
    ASSERT_TRUE(DaoCreateField(td, field));
    ASSERT_TRUE(DaoAppendTableDef(&db, td));
    // From here on the calls fail on purpose. Their order fixes the indexes m[0] to m[4] below, so
    // a call put in between shifts the expected texts.
    EXPECT_FALSE(DaoCreateField(td, field));
    EXPECT_FALSE(DaoDeleteField(td, "Nirgends"));
    CDaoTableDef* other = nullptr;
    // Differs from the existing "Orte" in case alone and is still refused. The message quotes the
    // name as it was asked for, "orte".
    EXPECT_FALSE(DaoCreateTableDef(&db, &other, "orte"));
    EXPECT_FALSE(DaoOpenTableDef(&db, &other, "Nirgends"));
    // Two failed calls were given this pointer and it is still null, so there is nothing to delete
    // for it.
    EXPECT_EQ(other, nullptr);
    CDaoTableDefInfo info;
    // The database holds one table, so index 5 is out of range. The two calls differ in the last
    // argument alone, and together they add a single message, m[4].
    EXPECT_FALSE(DaoGetTableInfo(&db, info, 5, FALSE));
    EXPECT_FALSE(DaoGetTableInfo(&db, info, 5, TRUE));
    // Deleting a table that does not exist adds no message: the five expected ones are all
    // accounted for by the calls before it.
    DaoDeleteTable(&db, "Nirgends");

    const std::string file = m_dir + "/t.mdb";
    const auto& m = boxes.Messages();
    // Stops the test on a wrong count, since the lines below index up to m[4].
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].text, "Ein Feld „OrtsName“ gibt es in der Tabelle „Orte“ bereits; es wurde nicht noch einmal "
                         "angelegt.\nDatenbank: " + file);
    EXPECT_EQ(m[1].text, "Das Entfernen des Feldes „Nirgends“ ist nicht gelungen: der Datei fehlt eine Tabelle oder "
                         "ein Feld, das Kairoscope braucht.\nDatenbank: " + file);
    EXPECT_EQ(m[2].text, "Eine Tabelle „orte“ gibt es in der Datenbank\n" + file +
                             "\nbereits; sie wurde nicht noch einmal angelegt.");
    EXPECT_TRUE(StartsWith(m[3].text, "Das Öffnen der Tabelle „Nirgends“ ist nicht gelungen: der Datei fehlt"))
        << m[3].text;
    EXPECT_TRUE(StartsWith(m[4].text, "Das Lesen einer Tabellenbeschreibung ist nicht gelungen: ")) << m[4].text;
    EXPECT_NE(m[4].text.find("Datenbank: " + file), std::string::npos) << m[4].text;
    delete td;

    boxes.Clear();
    // Null pointers are answered with FALSE and without a message. That differs from a database
    // object that is merely not open, for which the last test expects TRUE.
    EXPECT_FALSE(DaoTableExists(nullptr, "Orte"));
    EXPECT_FALSE(DaoFieldExists(nullptr, "OrtsName"));
    EXPECT_FALSE(DaoCreateDatabase(nullptr, m_dir + "/x.mdb", 0));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(DaoHelpersTest, ATableWhoseFirstFieldFailsIsNotLeftBehind)
{
    kztest::MessageCapture boxes;
    CDaoTableBuilder builder;
    DaoCreateDatabase(&builder.m_pDatabase, m_dir + "/t.mdb", 0);
    // The dot makes the field name invalid. As it is the table's sole field, no table may remain,
    // and the missing table brings no second message.
    builder.BuildTable("Leer", {{"Bad.Name", dbText}});
    EXPECT_FALSE(DaoTableExists(builder.m_pDatabase, "Leer"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Das Anlegen des Feldes „Bad.Name“ ist nicht gelungen: der Name enthält ein "
                                        "Zeichen, das in der Datenbank nicht erlaubt ist.\nDatenbank: " + m_dir +
                                        "/t.mdb");

    // The next field begins the table afresh; the failed one is simply missing.
    builder.BuildTable("Teils", {{"Bad.Name", dbText}, {"Gut", dbText}});
    CDaoTableDef td(builder.m_pDatabase);
    td.Open("Teils");
    ASSERT_EQ(td.GetFieldCount(), 1);
    CDaoFieldInfo info;
    td.GetFieldInfo(0, info);
    EXPECT_EQ(info.m_strName, "Gut");
    // The messages were not cleared between the two builds: one bad field in "Leer" and one in
    // "Teils" make two.
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(DaoHelpersTest, ExistenceTestsAnswerYesWhenTheEngineFailsOtherwise)
{
    // A closed database makes the engine fail with another error than "not found": the
    // tests then answer TRUE, so nothing is built over a database that cannot be read.
    kztest::MessageCapture boxes;
    CDaoDatabase db;
    EXPECT_TRUE(DaoTableExists(&db, "Orte"));
    CDaoTableBuilder builder;
    // The object exists but was never created or opened. BuildTable therefore gets past a null
    // check, is told that the table exists, and leaves without a message.
    builder.m_pDatabase = new CDaoDatabase;
    builder.BuildTable("Orte", {{"OrtsName", dbText}});
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
