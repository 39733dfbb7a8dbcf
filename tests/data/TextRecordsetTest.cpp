// Interpretation texts by kind and text number, from the right text database, as plain
// text whether they are stored plain or as RTF.
#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDao.h"
#include "ChartDocState.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// A text is read in steps: SelectText sets the kind and the three numbers, Open or Requery fetches
// the row, and the plain getters turn the stored value into readable text. Which database serves
// is decided by global state, namely g_strTxtDbName, the active chart provider and g_nOpenCharts.
// CDao opens its database in the constructor, so a test must set that state before it builds one.
// The TextNumbers tests need no database, as they call static helpers only.
class TextRecordset : public PersonsDbTest {
protected:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        m_texts = MakeTextDatabase("kz40ger.adb");
        // Set anew for every test, because some of them clear or replace this global.
        g_strTxtDbName = m_texts;
    }

    std::string MakeTextDatabase(const std::string& name)
    {
        CAstroDataBase creator;
        creator.m_strFilePath = GetSharedDataFolder() + name;
        // EXPECT and not ASSERT, since gtest's ASSERT macros can only be used in functions that
        // return void.
        EXPECT_TRUE(creator.CreateTextTables());
        return creator.m_strFilePath;
    }

    void AddText(const std::string& path, const std::string& table, const std::string& id,
                 const COleVariant& title, const COleVariant& text)
    {
        CDaoDatabase db;
        db.Open(path);
        // A table name cannot be a query parameter, so it is joined in; the brackets are needed
        // for the "&" in Komposit_&_KombinTexte. The values go in as parameters, so an apostrophe
        // as in the RTF code \'fc needs no escaping and a null title can be stored.
        db.Execute("INSERT INTO [" + table + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(id), title, text});
    }

    std::string m_texts;
};

TEST(TextNumbers, ThreeNumbersMakeNineDigits)
{
    // Three digits are the least width of each number, not a limit: 12, 345 and 1000 give "012" +
    // "345" + "1000", ten digits in all.
    const struct { int a, b, c; const char* id; } cases[] = {
        {1, 2, 3, "001002003"}, {0, 0, 0, "000000000"}, {12, 345, 1000, "0123451000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CDao::MakeTextId(c.a, c.b, c.c), c.id);
        EXPECT_EQ(g_strLastTextId, c.id);  // the text editor gets the last one built
    }
    EXPECT_EQ(CDao::MakeTextIdFilter(1, 2, 3), "TextID = '001002003'");
}

TEST(TextNumbers, EachKindReadsItsTable)
{
    // The position in this list is the kind. Kinds 3 and 6 share TransitTexte.
    const char* tables[] = {"AstroTexte",     "SolarTexte",           "LunarTexte",
                            "TransitTexte",   "SynastrieTexte",       "Komposit_&_KombinTexte",
                            "TransitTexte",   "SekDirectionTexte"};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(CDao::GetTableName(kind), tables[kind]) << kind;
    // A kind without a table of its own, above or below the range, falls back to the table of kind
    // 0.
    EXPECT_EQ(CDao::GetTableName(9), "AstroTexte");
    EXPECT_EQ(CDao::GetTableName(-1), "AstroTexte");
}

TEST_F(TextRecordset, ATextIsFoundByItsNumberAndReadPlain)
{
    AddText(m_texts, "AstroTexte", "001002003",
            COleVariant(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\f0 Sonne\par})"),
            COleVariant(R"({\rtf1\ansi Die Sonne im St\'fcrmer\par Zweite Zeile\par})"));
    AddText(m_texts, "AstroTexte", "001002004", COleVariant("Sonne"), COleVariant("schlicht"));
    // The same number as in AstroTexte above, so only the kind can tell the two texts apart.
    AddText(m_texts, "Komposit_&_KombinTexte", "001002003", COleVariant("Komposit"),
            COleVariant("Text des Komposits"));

    // In the first text \'fc becomes "ü" and the \par between the lines a line feed, while the
    // closing \par leaves no empty line at the end.
    struct { int kind, c; const char* title; const char* text; } cases[] = {
        {0, 3, "Sonne", "Die Sonne im Stürmer\nZweite Zeile"},
        {0, 4, "Sonne", "schlicht"},
        {5, 3, "Komposit", "Text des Komposits"}};
    for (const auto& c : cases) {
        CDao dao;
        dao.SelectText(c.kind, 1, 2, c.c);
        dao.Open();
        ASSERT_FALSE(dao.IsEOF()) << c.kind << "/" << c.c;
        EXPECT_EQ(dao.GetTitlePlain(), c.title);
        EXPECT_EQ(dao.GetTextPlain(), c.text);
    }
}

TEST_F(TextRecordset, EmptyAndMissingTexts)
{
    // A null title and an empty text both have to read as an empty string.
    AddText(m_texts, "SolarTexte", "005005005", COleVariant(), COleVariant(""));
    CDao dao;
    dao.SelectText(1, 5, 5, 5);
    dao.Open();
    ASSERT_FALSE(dao.IsEOF());
    EXPECT_EQ(dao.GetTitlePlain(), "");
    EXPECT_EQ(dao.GetTextPlain(), "");
    // A new selection on an open recordset takes effect with Requery. A number without a text ends
    // in EOF, not in an exception.
    dao.SelectText(1, 9, 9, 9);
    dao.Requery();
    EXPECT_TRUE(dao.IsEOF());
}

TEST_F(TextRecordset, TheActiveChartsDatabaseServesOnlyWhileChartsAreOpen)
{
    // Both databases hold the same text number under different titles, so the title read shows
    // which of them served.
    const std::string own = MakeTextDatabase("Freunde.mdb");
    AddText(m_texts, "AstroTexte", "000000001", COleVariant("global"), COleVariant(""));
    AddText(own, "AstroTexte", "000000001", COleVariant("Freunde"), COleVariant(""));
    ChartDocState doc;
    doc.m_strTxtDb = own;
    // Builds a new CDao on each call, because an existing one would stay with the database it
    // opened.
    const auto titleRead = [] {
        CDao dao;
        dao.SelectText(0, 0, 0, 1);
        dao.Open();
        return dao.IsEOF() ? std::string("<none>") : dao.GetTitlePlain();
    };

    SetActiveChartProvider([&doc] { return &doc; });
    // The provider already offers a chart here, but with a count of 0 it must not be used.
    g_nOpenCharts = 0;
    EXPECT_EQ(titleRead(), "global");
    g_nOpenCharts = 1;
    EXPECT_EQ(titleRead(), "Freunde");
    // The orb editor, a text window or the tutorial is active: no chart document.
    SetActiveChartProvider([] { return nullptr; });
    EXPECT_EQ(titleRead(), "global");
    // The provider may not outlive this test: the one set first held a reference to the local doc.
    SetActiveChartProvider(nullptr);
}

TEST_F(TextRecordset, WithoutAChosenDatabaseTheShippedOneIsRead)
{
    AddText(m_texts, "AstroTexte", "000000002", COleVariant("mitgeliefert"), COleVariant(""));
    g_strTxtDbName.clear();
    CDao dao;
    // With the name cleared, the default leads to the same file SetUp made, so the text added
    // through m_texts is found.
    EXPECT_EQ(dao.GetDefaultDBName(), GetSharedDataFolder() + "kz40ger.adb");
    dao.SelectText(0, 0, 0, 2);
    dao.Open();
    ASSERT_FALSE(dao.IsEOF());
    EXPECT_EQ(dao.GetTitlePlain(), "mitgeliefert");
}

TEST_F(TextRecordset, OnlyAGroupsOwnDatabaseOpensWithoutThePassword)
{
    const std::pair<std::string, std::string> cases[] = {
        {MakeTextDatabase("Freunde.mdb"), CRegistryDB::GetConnectString(0)},
        {MakeTextDatabase("Familie.MDB"), CRegistryDB::GetConnectString()},
        {m_texts, CRegistryDB::GetConnectString()}};
    for (const auto& [path, connect] : cases) {
        g_strTxtDbName = path;
        CDao dao;
        // The connection can be checked without SelectText or Open, as it exists once the
        // constructor is done.
        EXPECT_EQ(dao.m_pDatabase->GetConnect(), connect) << path;
    }
}

TEST_F(TextRecordset, AMissingTextDatabaseThrowsAndIsNotMade)
{
    g_strTxtDbName = GetSharedDataFolder() + "Fehlt.adb";
    // The declaration alone must throw, since the constructor is what opens the file.
    EXPECT_THROW(CDao dao, CDaoException);
    // Opening must not create an empty database under the missing name.
    EXPECT_FALSE(std::filesystem::exists(g_strTxtDbName));
}

}  // namespace
