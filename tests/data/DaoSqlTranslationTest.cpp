// The program's Jet statements run on SQLite: what the dialect writes differently is
// translated, text compares in German without regard to case, and user values are bound.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CGermanCollation.h"
#include "MessageCapture.h"

namespace {

// One table holds both groups and persons. The Parent of a row names the Child number of the group
// it is filed under, and the tests take their expected names from the rows made here.
class DaoSqlTranslation : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = kztest::MakeTempDir("sql") + "/p.mdb";
        m_db.Create(m_path);
        m_db.Execute("CREATE TABLE Data (ID COUNTER, Folder YESNO, Parent LONG, Child LONG, "
                     "Name TEXT(50), Vorname TEXT(50), Geburtsdatum DATETIME)");
        // Groups -1 "Root" and -2 "Kinder"; persons filed under them.
        AddRow(true, 0, -1, "Root", "", "");
        // This group has the number -2 and itself lies in Root. Persons carry Child 0, since
        // nothing is filed under them.
        AddRow(true, -1, -2, "Kinder", "", "");
        AddRow(false, -1, 0, "Zwickau", "Anna", "1990-07-15 14:30:00");
        // 1899-12-30 is day zero of OLE dates, so this value amounts to a bare time of day. That
        // is why the literal #6:00 AM# finds it below.
        AddRow(false, -1, 0, "Überlingen", "Bert", "1899-12-30 06:00:00");
        AddRow(false, -2, 0, "München", "Carla", "2001-01-31 00:00:00");
        AddRow(false, -2, 0, "Bad Homburg", "Dora", "");
        AddRow(false, -2, 0, "Bad", "Emil", "");
        AddRow(false, -1, 0, "O'Brien", "Fiona", "");
    }

    // The values are bound, so names with an apostrophe can be passed as they are. An empty date
    // is stored as NULL and not as an empty text, which keeps the row out of date comparisons.
    void AddRow(bool folder, long parent, long child, const std::string& name, const std::string& first,
                const std::string& date)
    {
        m_db.Execute("INSERT INTO Data (Folder, Parent, Child, Name, Vorname, Geburtsdatum) VALUES (?, ?, ?, ?, ?, ?)",
                     {COleVariant(folder), COleVariant(parent), COleVariant(child), COleVariant(name),
                      COleVariant(first), date.empty() ? COleVariant() : COleVariant(date)});
    }

    // The first field of every row, in order.
    std::vector<std::string> Column(const std::string& sql, const CDaoParameters& params = {})
    {
        CDaoRecordset rs(&m_db);
        // The values must be in place before Open runs the statement with its placeholders.
        rs.SetParameters(params);
        rs.Open(dbOpenDynaset, sql);
        std::vector<std::string> out;
        while (!rs.IsEOF()) {
            out.push_back(rs.GetFieldValue(0).AsText());
            rs.MoveNext();
        }
        return out;
    }

    std::string m_path;
    CDaoDatabase m_db;
};

using Names = std::vector<std::string>;

TEST_F(DaoSqlTranslation, JetLiteralsAndKeywordsSelectTheRightRows)
{
    struct Case {
        const char* sql;
        Names expected;
    };
    // Date literals put the month first, so #1/31/2001# is the 31st of January. Text in double
    // quotes is a string here, whereas SQLite reads it as a column name first. With Mod, Child -2
    // leaves no remainder and is found, while -1 for Root does not qualify.
    const Case cases[] = {
        {"SELECT Name FROM [Data] WHERE Folder = True ORDER BY Name", {"Kinder", "Root"}},
        {"SELECT Data.Name FROM Data WHERE (((Data.Folder)=False) AND ((Data.Parent)=-2)) ORDER BY Data.Name",
         {"Bad", "Bad Homburg", "München"}},
        {"SELECT Name FROM Data WHERE Name = \"Zwickau\"", {"Zwickau"}},
        {"SELECT Name FROM Data WHERE Geburtsdatum <= #07/15/1990 14:30:00# ORDER BY Geburtsdatum",
         {"Überlingen", "Zwickau"}},
        {"SELECT Name FROM Data WHERE Geburtsdatum = #1/31/2001#", {"München"}},
        {"SELECT Name FROM Data WHERE Geburtsdatum = #6:00 AM#", {"Überlingen"}},
        {"SELECT DISTINCTROW Data.Name FROM Data WHERE Data.Child = -2", {"Kinder"}},
        {"SELECT [Vorname] & \" \" & [Name] FROM [Data] WHERE [Name] = 'Zwickau'", {"Anna Zwickau"}},
        {"SELECT Name FROM Data WHERE Child Mod 2 = 0 AND Folder = True", {"Kinder"}},
    };
    // The statement is added to the failure text, as the line number is the same for every case.
    for (const Case& c : cases)
        EXPECT_EQ(Column(c.sql), c.expected) << c.sql;
}

TEST_F(DaoSqlTranslation, LikeUsesJetWildcardsAndIgnoresCase)
{
    struct Case {
        const char* pattern;
        Names expected;
    };
    // Letter ranges ignore case too and can be negated with "!". The B of "Bad" lies in A-C, so
    // "[A-C]ad" finds it and "[!A-C]ad" finds nothing.
    const Case cases[] = {
        {"Bad *", {"Bad Homburg"}},           // the blank is required: "Bad" alone does not match
        {"bad*", {"Bad", "Bad Homburg"}},
        {"m?nchen", {"München"}},              // ? is one character, also a multi-byte one
        {"MÜNCHEN", {"München"}},
        {"*'*", {"O'Brien"}},
        {"[A-C]ad", {"Bad"}},
        {"[!M-Z]ad", {"Bad"}},
        {"[!A-C]ad", {}},
        {"Zwick%", {}},                        // % is no wildcard in this dialect
    };
    // Folder = False keeps the two groups out, so the expected names are persons alone. The bound
    // pattern lets "*'*" be used without any quoting.
    for (const Case& c : cases)
        EXPECT_EQ(Column("SELECT Name FROM Data WHERE Name Like ? AND Folder = False ORDER BY Name",
                         {COleVariant(c.pattern)}),
                  c.expected)
            << c.pattern;
    // The pattern written into the statement, as the place chooser's statement does.
    EXPECT_EQ(Column("SELECT Name FROM Data WHERE (((Name) like \"Bad\")) OR (((Name) Like \"Bad *\")) ORDER BY Name"),
              (Names{"Bad", "Bad Homburg"}));
}

TEST_F(DaoSqlTranslation, TextSortsAndComparesInGermanWithoutCase)
{
    // Ü sorts with U, between O'Brien and Zwickau. A comparison byte by byte would put Überlingen
    // last, because its first byte in UTF-8 is greater than any ASCII letter.
    EXPECT_EQ(Column("SELECT Name FROM Data WHERE Folder = False ORDER BY Name"),
              (Names{"Bad", "Bad Homburg", "München", "O'Brien", "Überlingen", "Zwickau"}));
    EXPECT_EQ(Column("SELECT Name FROM Data WHERE Name = 'münchen'"), (Names{"München"}));
    EXPECT_EQ(Column("SELECT Name FROM Data WHERE Name = 'Munchen'"), (Names{}));  // accents count
    // The result is read by its sign, below, equal to or above 0, which is what SQLite expects of
    // a collation.
    EXPECT_LT(CGermanCollation::Compare("Überlingen", "Zwickau"), 0);
    EXPECT_LT(CGermanCollation::Compare("Äpfel", "Birnen"), 0);
    EXPECT_EQ(CGermanCollation::Compare("MÜLLER", "müller"), 0);
    EXPECT_NE(CGermanCollation::Compare("Muller", "Müller"), 0);
}

TEST_F(DaoSqlTranslation, GroupsComeFirstWhenSortedByTheYesNoField)
{
    CDaoRecordset rs(&m_db);
    rs.m_strFilter = "Parent = -1";
    // True is stored as -1 and False as 0, so an ascending sort by Folder puts the group Kinder
    // ahead of the persons without a special rule.
    rs.m_strSort = "Folder, Name, Vorname";
    rs.Open(dbOpenDynaset, "Select * From [Data] ");
    std::vector<std::string> names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names.push_back(rs.GetFieldValue("Name").AsText());
    EXPECT_EQ(names, (Names{"Kinder", "O'Brien", "Überlingen", "Zwickau"}));
}

TEST_F(DaoSqlTranslation, BooleansAndDatesAreStoredAsTheFileFormatSays)
{
    // Read back with SQLite itself, not through the layer; its connection lacks the German
    // collation, so text is compared byte by byte here.
    m_db.Close();
    sqlite3* raw = nullptr;
    // Opened read-only, so this check can neither change the file nor create an empty one if the
    // path were wrong.
    ASSERT_EQ(sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // typeof shows how SQLite stores the value, so a "-1" kept as text would be noticed. Child =
    // -2 belongs to the group Kinder alone, so a single step is enough.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT Folder, typeof(Folder), Geburtsdatum FROM Data WHERE Child = -2",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), -1);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "integer");
    // The text returned by sqlite3_column_text is valid only until the statement is stepped or
    // finalized, so it is compared before this call.
    sqlite3_finalize(stmt);
    // The explicit BINARY takes precedence over the collation of the column; without it, preparing
    // the statement would fail on a collation this connection does not know.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT Geburtsdatum FROM Data WHERE Vorname = 'Bert' COLLATE BINARY", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "1899-12-30 06:00:00");
    // Both statements must be finalized before sqlite3_close, which otherwise refuses to close the
    // connection.
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

TEST_F(DaoSqlTranslation, QuotesInValuesNeverChangeTheStatement)
{
    // Bound values: a name with an apostrophe is found, an injection attempt finds nothing.
    EXPECT_EQ(Column("SELECT Vorname FROM Data WHERE Name = ?", {COleVariant("O'Brien")}), (Names{"Fiona"}));
    // Pasted into the statement, this text would turn the condition into Name = 'x' OR '1'='1' and
    // return every row. As a bound value it is simply a name that nobody has.
    EXPECT_EQ(Column("SELECT Vorname FROM Data WHERE Name = ?", {COleVariant("x' OR '1'='1")}), (Names{}));
    CDaoRecordset rs(&m_db);
    // The values go to the placeholders in the order they are listed, first the name and then the
    // folder flag.
    rs.SetFilter("Name = ? AND Folder = ?", {COleVariant("O'Brien"), COleVariant(false)});
    rs.Open(dbOpenDynaset, "SELECT Name, Vorname FROM Data");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("Vorname").AsText(), "Fiona");
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(m_db.GetTableDefCount(), 1);  // nothing was dropped or added on the way
}

TEST_F(DaoSqlTranslation, FilterMayCarryItsOwnSortAndJoinsReadLikeThePartsWriteThem)
{
    CDaoRecordset groups(&m_db);
    // The filter is placed after WHERE as it stands, so an ORDER BY at its end still falls in the
    // right place of the statement. The groups then come as -1, -2.
    groups.m_strFilter = "Folder=True ORDER BY Child DESC";
    groups.Open(dbOpenDynaset, "Select * From [Data] ");
    groups.MoveLast();
    EXPECT_EQ(groups.GetFieldValue("Child").AsLong(), -2);  // the smallest number comes last

    CDaoRecordset joined(&m_db);
    // Pairs each person with the group whose Child equals the person's Parent. The condition on
    // Folder is needed: Root has Parent 0 and would otherwise be joined to the persons, whose
    // Child is 0.
    joined.Open(dbOpenSnapshot,
                "SELECT Data.ID, Data.Name, Data.Vorname, Folders.Name FROM Data INNER JOIN Data AS Folders "
                "ON Data.Parent = Folders.Child WHERE (((Data.Folder)=False)) ORDER BY Folders.Name, Data.Name, "
                "Data.Vorname");
    ASSERT_FALSE(joined.IsEOF());
    // Two columns are called Name, and the qualified name tells them apart. Kinder sorts before
    // Root, and Bad is the first of its persons.
    EXPECT_EQ(joined.GetFieldValue("Folders.Name").AsText(), "Kinder");
    EXPECT_EQ(joined.GetFieldValue("Data.Name").AsText(), "Bad");
    EXPECT_EQ(joined.GetRecordCount(), 6);
    EXPECT_FALSE(joined.CanUpdate());
}

TEST_F(DaoSqlTranslation, UnreadableStatementsFailWithTheEnginesError)
{
    struct Case {
        const char* sql;
        long code;
    };
    // An unknown column is reported as a missing parameter, because Jet takes a name it cannot
    // resolve for a parameter without a value. The date has neither a month 13 nor a day 45, so it
    // fails as a syntax error.
    const Case cases[] = {
        {"SELECT Name FROM Data WHERE Name = 'open", DaoError::kSyntax},
        {"SELECT Name FROM Data WHERE Geburtsdatum < #13/45/1990#", DaoError::kSyntax},
        {"SELECT Name FROM Nirgends", DaoError::kNoSuchTable},
        {"SELECT Nirgends FROM Data", DaoError::kTooFewParameters},
    };
    for (const Case& c : cases) {
        CDaoRecordset rs(&m_db);
        try {
            rs.Open(dbOpenDynaset, c.sql);
            // Reached when Open did not throw. The failure is recorded and the loop goes on with
            // the next statement.
            ADD_FAILURE() << "opened: " << c.sql;
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetErrorCode(), c.code) << c.sql << ": " << e.GetDescription();
        }
    }
}

}  // namespace
