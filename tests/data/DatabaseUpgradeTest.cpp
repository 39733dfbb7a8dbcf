// The start-up upgrade on databases of the previous version made by the test: what it
// converts, that a second run changes nothing, and what it does with files it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CBaseTools.h"
#include "CDaoRecordset.h"
#include "CDaoTableDef.h"
#include "CJetSql.h"
#include "CRegistryDB.h"
#include "CSqliteStatement.h"
#include "DatabaseFaultsTestSupport.h"
#include "GroupRowIndex.h"
#include "MessageCapture.h"
#include "PersonsIndexes.h"
#include "ProgramState.h"
#include "ReadOnlyNotice.h"
#include "SharedFolder.h"

namespace fs = std::filesystem;

namespace {

// The layout before the upgrade: 25 fields and no MW. Geburtsdatum and Zeit are TEXT(50) and stand
// seventh and eighth, so the tests look for them at the zero-based positions 6 and 7, also after
// the conversion.
const char* const kOldPersonsLayout =
    "CREATE TABLE Data (Folder BIT, Parent LONG, Child LONG, ID COUNTER, Name TEXT(50), "
    "Vorname TEXT(50), Geburtsdatum TEXT(50), Zeit TEXT(50), Geburtsort TEXT(50), "
    "Land TEXT(50), Kontinent TEXT(50), Partner LONG, ZeitZone TEXT(50), Lang LONG, Lat LONG, "
    "TimeZone DOUBLE, WohnOrtNummer LONG, Wohnort TEXT(50), WohnLand TEXT(50), "
    "WohnKontinent TEXT(50), WohnLang LONG, WohnLat LONG, WohnZeitZone TEXT(50), "
    "WohnTimeZone DOUBLE, GebOrtNumber LONG)";

// Each test starts from the same three old databases, written by SetUp into the shared folder. The
// tests then change or remove some of them, let CBaseTools work on the folder, and read the result
// back through Count, Fields or Dump, which open connections of their own.
class DatabaseUpgrade : public testing::Test {
protected:
    // The order matters: the environment variable is set before the shared folder is asked for,
    // and the databases are written before FindDatabase looks for them.
    void SetUp() override
    {
        const std::string common = kztest::MakeTempDir("common");
        setenv("KAIROSCOPE_COMMON_FILES", common.c_str(), 1);
        m_shared = GetSharedDataFolder();
        fs::create_directories(m_shared);
        MakeOldPersons();
        MakeOldPlaces();
        MakeOldTexts();
        g_strPersonsDb = CRegistryDB::FindDatabase('p');
        g_strPlacesDb = CRegistryDB::FindDatabase('w');
        // These globals outlive a single test, so they are put back here; otherwise a test could
        // start with what an earlier one in the same process left in them.
        g_strTxtDbName.clear();
        g_nOpenCharts = 0;
        SetActiveChartProvider(nullptr);
    }

    // Runs the statements in order on one connection, which ends with the call. The tests use it
    // both to build a database and to alter an existing one afterwards.
    static void Run(const std::string& path, std::initializer_list<std::string> statements)
    {
        CDaoDatabase db;
        if (fs::exists(path))
            db.Open(path);
        else
            db.Create(path);
        for (const std::string& sql : statements)
            db.Execute(sql);
    }

    // The counter numbers the rows in this order, and the tests rely on it through ORDER BY ID.
    // Müller lies in VIP (-2), Leer directly below Root (-1). Kaputt has two values that cannot be
    // read, which is where the report's count of 2 comes from; the empty string and the NULL of
    // Leer must not add to it.
    void MakeOldPersons()
    {
        Run(m_shared + "pPersonen.mdb",
            {kOldPersonsLayout,
             "INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, 0, -1, 'Root')",
             "INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -2, 'VIP')",
             "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
             "VALUES (False, -2, 'Müller', 'Anna', '31.01.1998', '14:45')",
             "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
             "VALUES (False, -2, 'Kaputt', 'Karl', 'irgendwann', '25:99')",
             "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
             "VALUES (False, -1, 'Leer', 'Lena', '', NULL)"});
    }

    // The umlauts sit in two table names and one field name, the things the upgrade has to rename.
    // Länder_ENG stays empty, so that a table without rows is renamed too.
    void MakeOldPlaces()
    {
        Run(m_shared + "wOrte.mdb",
            {"CREATE TABLE [Länder_GER] (LandNummer LONG, LandName TEXT(50))",
             "CREATE TABLE [Länder_ENG] (LandNummer LONG, LandName TEXT(50))",
             "CREATE TABLE Orte (OrtsNummer COUNTER, OrtsName TEXT(50), Breitengrad TEXT(5), "
             "[Längengrad] TEXT(6))",
             "INSERT INTO [Länder_GER] VALUES (276, 'Deutschland')",
             "INSERT INTO Orte (OrtsName, Breitengrad, [Längengrad]) VALUES ('Ulm', '48N24', '009E59')"});
    }

    // AstroTexte gets two rows and the other three tables one each; the later counts rest on these
    // numbers. One text is RTF with braces and a backslash, to show that the copy leaves such
    // characters alone.
    void MakeOldTexts()
    {
        // The array behind an initializer_list lives as long as this local variable, so it is
        // still there while Run reads it. A list returned from a function would point to an array
        // that is gone.
        std::initializer_list<std::string> statements = {
            "CREATE TABLE AstroTexte (TextID TEXT(20), Titel MEMO, [Text] MEMO)",
            "CREATE TABLE TransitTexte (TextID TEXT(20), Titel MEMO, [Text] MEMO)",
            "CREATE TABLE SekDirectionTexte (TextID TEXT(20), Titel MEMO, [Text] MEMO)",
            "CREATE TABLE [Komposit_&_KombinTexte] (TextID TEXT(20), Titel MEMO, [Text] MEMO)",
            "INSERT INTO AstroTexte VALUES ('001002003', 'Sonne', '{\\rtf1 Die Sonne}')",
            "INSERT INTO AstroTexte VALUES ('001002004', 'Mond', 'Der Mond')",
            "INSERT INTO TransitTexte VALUES ('003003003', 'Transit', 'vorübergehend')",
            "INSERT INTO SekDirectionTexte VALUES ('007007007', 'Direktion', 'langsam')",
            "INSERT INTO [Komposit_&_KombinTexte] VALUES ('005005005', 'Komposit', 'gemeinsam')"};
        Run(m_shared + "kz98ger.mdb", statements);
    }

    // Returns the first field of the first row without testing for the end, so the query must
    // yield a row; SELECT Count(*) does so even when nothing matches. The recordset is declared
    // after the database and is therefore destroyed before it.
    static long Count(const std::string& path, const std::string& sql)
    {
        CDaoDatabase db;
        db.Open(path);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, sql);
        return rs.GetFieldValue(0).AsLong();
    }

    // The fields in table order as "name:type", with the DAO type numbers: 1 is a yes/no field, 8
    // a date, 10 a text. One comparison thus checks name, position and type together.
    static std::vector<std::string> Fields(const std::string& path, const std::string& table)
    {
        CDaoDatabase db;
        db.Open(path);
        CDaoTableDef def(&db);
        def.Open(table);
        std::vector<std::string> names;
        for (short i = 0; i < def.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            def.GetFieldInfo(i, info);
            names.push_back(info.m_strName + ":" + std::to_string(info.m_nType));
        }
        return names;
    }

    // Every table of every database in the shared folder: names, fields and rows.
    std::string Dump()
    {
        std::ostringstream out;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_shared))
            files.push_back(entry.path());
        // A directory iterator promises no order. Without the sort, two dumps of an unchanged
        // folder could differ.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            out << "# " << file.filename().string() << "\n";
            CDaoDatabase db;
            db.Open(file.string());
            for (const std::string& table : db.ListTableNames()) {
                out << "## " << table;
                for (const std::string& f : Fields(file.string(), table))
                    out << " " << f;
                out << "\n";
                CDaoRecordset rs(&db);
                // Read without ORDER BY, so the dump also shows a change in the order in which the
                // engine returns the rows.
                rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    for (short i = 0; i < rs.GetFieldCount(); ++i)
                        out << rs.GetFieldValue(i).AsText() << "|";
                    out << "\n";
                }
            }
        }
        return out.str();
    }

    std::string Persons() const { return m_shared + "pPersonen.mdb"; }
    std::string Places() const { return m_shared + "wOrte.mdb"; }
    // SetUp does not make this file. It comes into being only when the upgrade takes over old
    // texts, so its absence is a result the tests check as well.
    std::string NewTexts() const { return m_shared + "KZ98Texte.mdb"; }

    // File names are appended to it directly, so it has to end with a path separator.
    std::string m_shared;
};

TEST_F(DatabaseUpgrade, AnOldInstallationIsBroughtToTheCurrentLayout)
{
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();

    // Only the dates nobody can read are reported, each with its person and text.
    ASSERT_EQ(capture.Count(), 1u);
    const std::string& report = capture.Messages()[0].text;
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with these words.
    EXPECT_EQ(report.rfind("2 Datumsangaben", 0), 0u) << report;
    EXPECT_NE(report.find("Karl Kaputt: irgendwann"), std::string::npos) << report;
    EXPECT_NE(report.find("Karl Kaputt: 25:99"), std::string::npos) << report;

    // Persons: dates are date columns where the text columns were, MW follows Folder.
    const std::vector<std::string> fields = Fields(Persons(), "Data");
    // The 25 old fields plus MW, which is appended last and so has index 25.
    ASSERT_EQ(fields.size(), 26u);
    EXPECT_EQ(fields[6], "Geburtsdatum:8");
    EXPECT_EQ(fields[7], "Zeit:8");
    EXPECT_EQ(fields[25], "MW:1");
    CDaoDatabase persons;
    persons.Open(Persons());
    CDaoRecordset rs(&persons);
    rs.Open(dbOpenSnapshot, "SELECT Name, Geburtsdatum, Zeit, MW, Folder FROM Data ORDER BY ID");
    // A time without a day is stored on 1899-12-30, day zero of the OLE date count, so '14:45'
    // becomes 1899-12-30 14:45:00. The rows stand in the order of insertion; MW is true for the
    // two folders and false for the three persons.
    struct { const char* name; const char* date; const char* time; bool mw; } rows[] = {
        {"Root", "", "", true},
        {"VIP", "", "", true},
        {"Müller", "1998-01-31 00:00:00", "1899-12-30 14:45:00", false},
        {"Kaputt", "irgendwann", "25:99", false},  // kept for the user to correct
        {"Leer", "", "", false},
    };
    for (const auto& row : rows) {
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.GetFieldValue("Name").AsText(), row.name);
        EXPECT_EQ(rs.GetFieldValue("Geburtsdatum").AsText(), row.date) << row.name;
        EXPECT_EQ(rs.GetFieldValue("Zeit").AsText(), row.time) << row.name;
        EXPECT_EQ(rs.GetFieldValue("MW").AsBool(), row.mw) << row.name;
        rs.MoveNext();
    }
    rs.Close();
    persons.Close();

    // Groups: "Kinder" and the group of the new text database, both below the top.
    EXPECT_EQ(Count(Persons(), "SELECT Count(*) FROM Data WHERE Folder = True AND Parent = -1 "
                               "AND Name IN ('Kinder', 'KZ98Texte') AND Child < -2"),
              2);

    // Places: no umlauts in table and field names.
    CDaoDatabase places;
    places.Open(Places());
    EXPECT_EQ(places.ListTableNames(), (std::vector<std::string>{"Laender_ENG", "Laender_GER", "Orte"}));
    places.Close();
    // The field is renamed but keeps its type: 10 is text, as before. The following count shows
    // that its value came along.
    EXPECT_EQ(Fields(Places(), "Orte").back(), "Laengengrad:10");
    EXPECT_EQ(Count(Places(), "SELECT Count(*) FROM Orte WHERE Laengengrad = '009E59'"), 1);

    // Texts: every old table once, in the shared folder; the old file is gone.
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM AstroTexte"), 2);
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM TransitTexte"), 1);
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM SekDirectionTexte"), 1);
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM [Komposit_&_KombinTexte]"), 1);
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM AstroTexte WHERE TextID = '001002003' "
                                "AND Text = '{\\rtf1 Die Sonne}'"),
              1);
    EXPECT_FALSE(fs::exists(m_shared + "kz98ger.mdb"));
    EXPECT_FALSE(fs::exists(m_shared + "kz98ger.odb"));
}

// The first run does the real work and its messages go to a capture that ends with the block. The
// dump taken after it is the measure for the two further runs; the second of them would also show
// a change that builds up from start to start.
TEST_F(DatabaseUpgrade, ASecondRunChangesNothing)
{
    {
        kztest::MessageCapture capture;
        CBaseTools().UpgradeDatabases();
    }
    const std::string before = Dump();
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();
    CBaseTools().UpgradeDatabases();
    EXPECT_EQ(Dump(), before);
    // The kept dates are reported again, as long as they are not corrected; nothing else.
    for (const auto& m : capture.Messages())
        EXPECT_EQ(m.text.rfind("2 Datumsangaben", 0), 0u) << m.text;
}

// The group "Kinder" is looked for at every start: through the index of the group rows,
// not by reading every person. The index survives the conversion of the date columns,
// which rebuilds the table, and the rows stay as they were.
TEST_F(DatabaseUpgrade, TheGroupLookupOfEveryStartReadsTheGroupRowsAlone)
{
    {
        kztest::MessageCapture capture;
        CBaseTools().UpgradeDatabases();
    }
    CDaoDatabase persons;
    persons.Open(Persons());
    EXPECT_TRUE(GroupRowIndex::Present(persons));
    // The plan is asked for the program's own lookup statement, translated from Jet SQL as usual,
    // rather than for a copy written here. If that statement changes so that the index no longer
    // fits, this test notices.
    CSqliteStatement plan(persons.RequireHandle(),
                          "EXPLAIN QUERY PLAN " + CJetSql::TranslateStatement(GroupRowIndex::kGroupByNameSql));
    plan.BindValue(1, COleVariant(std::string("Kinder")));
    std::string steps;
    // EXPLAIN QUERY PLAN returns id, parent, an unused column and the description of the step;
    // column 3 is that description.
    while (plan.Step())
        steps += plan.ColumnText(3) + "\n";
    EXPECT_NE(steps.find("USING INDEX Data_GroupRows"), std::string::npos) << steps;
    // What the index holds: the group rows, and only they.
    CSqliteStatement indexed(persons.RequireHandle(), "SELECT Name FROM Data INDEXED BY Data_GroupRows "
                                                      "WHERE Folder = -1 ORDER BY Name");
    // INDEXED BY makes SQLite refuse the statement when the index cannot serve it, so these rows
    // really come through the index. The statement goes to the engine untranslated, hence -1 for
    // True.
    std::vector<std::string> groups;
    while (indexed.Step())
        groups.push_back(indexed.ColumnText(0));
    // Two groups come from the old database and two from the upgrade. By bytes 'KZ98Texte' would
    // stand before 'Kinder', because 'Z' is smaller than 'i'; the German order compares the
    // letters without regard to case and puts 'Kinder' first.
    EXPECT_EQ(groups, (std::vector<std::string>{"Kinder", "KZ98Texte", "Root", "VIP"}));  // in German order
}

// A persons database that cannot be written gets nothing: it stays byte for byte as it
// was. The start says nothing about it while it lacks only the small index over its group
// rows; once it lacks what the open dialog needs for large groups, the start says once
// that it is write-protected, and the open dialog does not say it again.
TEST_F(DatabaseUpgrade, AReadOnlyPersonsDatabaseStaysAsItWasAndIsToldWhatItLacks)
{
    {
        kztest::MessageCapture capture;
        CBaseTools().UpgradeDatabases();
        CDaoDatabase db;
        db.Open(Persons());
        // Both indexes must exist before the cases begin, because DROP INDEX without IF EXISTS
        // fails on one that is missing.
        PersonsIndexes::Ensure(db);
    }
    const struct {
        const char* dropped;
        bool told;
    } cases[] = {{"DROP INDEX Data_GroupRows", false}, {"DROP INDEX Data_GroupOrder", true}};
    // The cases build on each other: the file is protected during the upgrade, so the index
    // dropped in the first pass is not made again, and in the second pass both are missing.
    for (const auto& c : cases) {
        Run(Persons(), {c.dropped});
        // Taken after the DROP, which changes the file itself, and before the upgrade, so that a
        // difference can only come from the upgrade.
        const std::string bytes = kzfaults::FileChecksum(Persons());
        ReadOnlyNotice::ForgetAll();  // as a new start does
        // Lives until the end of the pass. Its destructor gives the write permission back, which
        // the DROP of the next pass needs.
        kzfaults::ReadOnlyFile readOnly(Persons());
        ASSERT_TRUE(readOnly.Ok());
        kztest::MessageCapture capture;
        CBaseTools().UpgradeDatabases();
        EXPECT_EQ(kzfaults::FileChecksum(Persons()), bytes) << c.dropped;
        ASSERT_EQ(capture.Count(), c.told ? 1u : 0u) << c.dropped;
        EXPECT_EQ(ReadOnlyNotice::WasTold(Persons()), c.told) << c.dropped;
        if (c.told) {
            EXPECT_NE(capture.Messages()[0].text.find(Persons()), std::string::npos);
            EXPECT_NE(capture.Messages()[0].text.find("ist schreibgeschützt"), std::string::npos);
        }
    }
}

// Brings the table into a mixed state, with Geburtsdatum already a date column and Zeit still
// text. The conversion must leave the first alone and change only the second.
TEST_F(DatabaseUpgrade, OnlyTheFieldThatIsStillTextIsConverted)
{
    Run(Persons(), {"DELETE FROM Data WHERE Name = 'Kaputt'"});
    {
        CDaoDatabase db;
        db.Open(Persons());
        CDaoTableDef def(&db);
        def.Open("Data");
        // The new column arrives at the end of the table. It is filled, takes over the name of the
        // deleted text column and is then moved to index 6, the old place. The name is free only
        // after the deletion.
        def.CreateField("GebNeu", dbDate, 8, dbFixedField);
        // Jet reads a date between # signs as month/day/year, so this is 31 January 1998, the same
        // day as Müller's text '31.01.1998'.
        db.Execute("UPDATE Data SET GebNeu = #1/31/1998# WHERE Name = 'Müller'");
        def.DeleteField("Geburtsdatum");
        def.SetFieldName("GebNeu", "Geburtsdatum");
        def.SetFieldOrdinalPosition("Geburtsdatum", 6);
    }
    CBaseTools tools;
    EXPECT_TRUE(tools.ConvertDateFields());
    EXPECT_TRUE(tools.GetUnreadableDates().empty());
    const std::vector<std::string> fields = Fields(Persons(), "Data");
    EXPECT_EQ(fields[6], "Geburtsdatum:8");
    EXPECT_EQ(fields[7], "Zeit:8");
    EXPECT_EQ(Count(Persons(), "SELECT Count(*) FROM Data WHERE Geburtsdatum = #1/31/1998# "
                               "AND Zeit = #14:45#"),
              1);
}

// The trigger aborts the writing of Temp for the row Leer, in the middle of the conversion. Müller
// comes earlier in the table, so the test can see whether work already done on other rows is taken
// back.
TEST_F(DatabaseUpgrade, AFailingStepLeavesItsDatabaseAsItWas)
{
    Run(Persons(), {"CREATE TRIGGER nein BEFORE UPDATE OF Temp ON Data WHEN OLD.Name = 'Leer' "
                    "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"});
    // Leer has no date from SetUp. With a readable one there is a value to write into its Temp
    // field, which is what sets off the trigger.
    Run(Persons(), {"UPDATE Data SET Geburtsdatum = '1.1.2000' WHERE Name = 'Leer'"});
    const std::vector<std::string> before = Fields(Persons(), "Data");
    kztest::MessageCapture capture;
    CBaseTools tools;
    EXPECT_FALSE(tools.ConvertDateFields());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("wurde abgebrochen"), std::string::npos);
    EXPECT_EQ(Fields(Persons(), "Data"), before);  // no Temp, both still text
    // Müller's date must still be found as the original text; a converted value would not match
    // it.
    EXPECT_EQ(Count(Persons(), "SELECT Count(*) FROM Data WHERE Geburtsdatum = '31.01.1998'"), 1);
}

// A Temp field left in the table must not stop the conversion. It is used, and it is gone
// afterwards.
TEST_F(DatabaseUpgrade, ALeftoverTempFieldIsReportedAndUsed)
{
    Run(Persons(), {"ALTER TABLE Data ADD COLUMN Temp DATETIME",
                    "DELETE FROM Data WHERE Name = 'Kaputt'"});
    kztest::MessageCapture capture;
    CBaseTools tools;
    EXPECT_TRUE(tools.ConvertDateFields());
    // Two fields are converted, yet the message may appear only once.
    EXPECT_EQ(capture.CountOf("Ein Feld „Temp“ gibt es in der Tabelle „Data“ bereits; es wurde nicht noch einmal "
                              "angelegt.\nDatenbank: " + Persons()), 1u);
    const std::vector<std::string> fields = Fields(Persons(), "Data");
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "Temp:8"), 0);
    EXPECT_EQ(fields[6], "Geburtsdatum:8");
}

// The other old tables could be copied without trouble; SolarTexte alone fails. The test demands
// that this one failure holds back the whole database: the old file stays and AstroTexte in the
// new one is empty.
TEST_F(DatabaseUpgrade, TextsAreMovedOnlyWhenTheCopySucceeds)
{
    // An old table without its Text column cannot be copied.
    Run(m_shared + "kz98ger.mdb",
        {"CREATE TABLE SolarTexte (TextID TEXT(20), Titel MEMO)",
         "INSERT INTO SolarTexte VALUES ('001001001', 'Solar')"});
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();
    int reported = 0;
    // The comparison yields 0 or 1, so the sum counts the matching messages. Other messages, such
    // as the report on unreadable dates, may stand beside them.
    for (const auto& m : capture.Messages())
        reported += m.text.find("konnten nicht übernommen werden") != std::string::npos;
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(fs::exists(m_shared + "kz98ger.mdb"));
    // Nothing half-copied: the new database holds no texts yet.
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM AstroTexte"), 0);
}

TEST_F(DatabaseUpgrade, ACopyInterruptedEarlierIsCompletedWithoutDoubles)
{
    // An earlier run copied the texts but could not move the old file aside.
    {
        kztest::MessageCapture capture;
        CBaseTools().UpgradeDatabases();
    }
    // The first upgrade removed the old file, so this builds it anew with the texts that the new
    // database already holds.
    MakeOldTexts();
    Run(m_shared + "kz98ger.mdb", {"INSERT INTO AstroTexte VALUES ('009009009', 'Neu', 'neu')"});
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();
    // Two rows were there and only '009009009' is new, which makes 3. Appending all the old rows
    // again would give 5.
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM AstroTexte"), 3);
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM TransitTexte"), 1);
    EXPECT_FALSE(fs::exists(m_shared + "kz98ger.mdb"));
}

// Writes a file that carries the header of a Jet database and zeros up to 4096 bytes. That is
// enough to be recognised as the old format, but there is nothing in it to read.
void WriteJetFile(const std::string& path)
{
    // The length is given because the text contains zero bytes, at which the constructor would
    // otherwise stop: 4 bytes, the 15 characters of "Standard Jet DB" and a closing zero make 20.
    std::string bytes("\0\x01\0\0Standard Jet DB\0", 20);
    bytes.resize(4096, '\0');
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(DatabaseUpgrade, AnOldTextDatabaseOfTheOldEngineIsSkippedWithAMessage)
{
    fs::remove(m_shared + "kz98ger.mdb");
    WriteJetFile(m_shared + "kz98ger.mdb");
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();
    // At least one, because the unreadable dates of Kaputt are reported as well. The skipped file
    // has to be the first message.
    ASSERT_GE(capture.Count(), 1u);
    EXPECT_EQ(capture.Messages()[0].text.rfind("Die Datenbank\n" + m_shared + "kz98ger.mdb\n"
                                               "lässt sich nicht lesen und wurde übersprungen", 0),
              0u)
        << capture.Messages()[0].text;
    EXPECT_TRUE(fs::exists(m_shared + "kz98ger.mdb"));
    EXPECT_FALSE(fs::exists(NewTexts()));
    // The other steps still ran.
    EXPECT_EQ(Fields(Persons(), "Data").back(), "MW:1");
}

TEST_F(DatabaseUpgrade, AMissingPersonsDatabaseGivesAGermanMessage)
{
    fs::remove(Persons());
    // SetUp stored the path while the file still existed, so the search has to be repeated after
    // its removal.
    g_strPersonsDb = CRegistryDB::FindDatabase('p');
    kztest::MessageCapture capture;
    EXPECT_NO_THROW(CBaseTools().UpgradeDatabases());
    ASSERT_GE(capture.Count(), 1u);
    EXPECT_EQ(capture.Messages()[0].text.rfind("Die Personen-Datenbank wurde nicht gefunden", 0), 0u);
    EXPECT_NE(capture.Messages()[0].text.find(m_shared), std::string::npos);
    // Places and texts do not depend on it.
    EXPECT_EQ(Fields(Places(), "Orte").back(), "Laengengrad:10");
    EXPECT_EQ(Count(NewTexts(), "SELECT Count(*) FROM AstroTexte"), 2);
}

// The path stays the same, so the global found by SetUp still holds. The upgrade finds a file
// there, but one that SQLite cannot open as a database.
TEST_F(DatabaseUpgrade, APersonsDatabaseOfTheOldEngineIsSkippedWithAMessage)
{
    fs::remove(Persons());
    WriteJetFile(Persons());
    kztest::MessageCapture capture;
    EXPECT_NO_THROW(CBaseTools().UpgradeDatabases());
    ASSERT_GE(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("lässt sich nicht lesen"), std::string::npos);
    std::ifstream in(Persons(), std::ios::binary);
    std::string head(20, '\0');
    in.read(head.data(), 20);
    // The four bytes before the name are passed over; the 15 characters after them must still be
    // there.
    EXPECT_EQ(head.substr(4, 15), "Standard Jet DB");  // untouched
}

TEST_F(DatabaseUpgrade, WithoutAnOldTextDatabaseNoTextDatabaseIsMade)
{
    fs::remove(m_shared + "kz98ger.mdb");
    kztest::MessageCapture capture;
    CBaseTools().UpgradeDatabases();
    EXPECT_FALSE(fs::exists(NewTexts()));
    EXPECT_EQ(Count(Persons(), "SELECT Count(*) FROM Data WHERE Name = 'Kinder' AND Folder = True"), 1);
    // The group for the texts belongs to the new text database. Without one it must not appear,
    // while 'Kinder' is made all the same.
    EXPECT_EQ(Count(Persons(), "SELECT Count(*) FROM Data WHERE Name = 'KZ98Texte'"), 0);
}

TEST_F(DatabaseUpgrade, AnUpdateTextReplacesTheTextOfItsNumberOnly)
{
    CDaoDatabase texts;
    texts.Create(m_shared + "kz40ger.adb");
    texts.Execute("CREATE TABLE SekDirectionTexte (TextID TEXT(20), Titel MEMO, [Text] MEMO)");
    texts.Execute("INSERT INTO SekDirectionTexte VALUES ('001001001', 'Erster', 'bleibt')");
    texts.Execute("INSERT INTO SekDirectionTexte VALUES ('002002002', 'Alt', 'alt')");
    // Closed before the import, which opens the same file itself.
    texts.Close();
    // One record: number, title and text, each ended by the byte A7, the section sign in
    // Windows-1252; FC is the ü. The literal is split after \xFC because a hex escape takes in
    // every hex digit that follows, and 'b' and 'e' are such digits. The stream is a temporary, so
    // the file is written and closed at the end of the statement.
    std::ofstream(m_shared + "update.txt", std::ios::binary)
        << "002002002\xA7Neu \xFC" "ber\xA7Neuer Text\xA7";
    ASSERT_TRUE(CBaseTools().ImportUpdateText());
    EXPECT_EQ(Count(m_shared + "kz40ger.adb",
                    "SELECT Count(*) FROM SekDirectionTexte WHERE TextID = '001001001' AND Titel = 'Erster'"),
              1);
    EXPECT_EQ(Count(m_shared + "kz40ger.adb",
                    "SELECT Count(*) FROM SekDirectionTexte WHERE TextID = '002002002' "
                    "AND Titel = 'Neu über' AND Text = 'Neuer Text'"),
              1);
    // Still two rows: the text was replaced and not added as a third.
    EXPECT_EQ(Count(m_shared + "kz40ger.adb", "SELECT Count(*) FROM SekDirectionTexte"), 2);
    EXPECT_FALSE(fs::exists(m_shared + "update.txt"));
}

// A year alone cannot be read as a date; it must not come back as some date of 1905.
TEST_F(DatabaseUpgrade, AnUnreadableDateThatLooksLikeANumberStaysText)
{
    Run(Persons(), {"DELETE FROM Data WHERE Name = 'Kaputt'",
                    "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
                    "VALUES (False, -2, 'Jahr', 'Jan', '1998', '12')"});
    kztest::MessageCapture capture;
    CBaseTools tools;
    ASSERT_TRUE(tools.ConvertDateFields());
    // One entry for each field, first the birth date and then the time, although both belong to
    // the same person.
    EXPECT_EQ(tools.GetUnreadableDates(),
              (std::vector<std::string>{"Jan Jahr: 1998", "Jan Jahr: 12"}));
    CDaoDatabase persons;
    persons.Open(Persons());
    CDaoRecordset rs(&persons);
    rs.Open(dbOpenSnapshot, "SELECT Geburtsdatum, Zeit FROM Data WHERE Name = 'Jahr'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("Geburtsdatum").AsText(), "1998");
    EXPECT_EQ(rs.GetFieldValue("Zeit").AsText(), "12");
    // Taken as a day count from 1899-12-30, 1998 would be 20 June 1905, and 12 would be 11 January
    // 1900. The kept texts must therefore not pass as dates when they are read as such.
    EXPECT_NE(rs.GetFieldValue("Geburtsdatum").AsDate().GetStatus(), COleDateTime::valid);
    EXPECT_NE(rs.GetFieldValue("Zeit").AsDate().GetStatus(), COleDateTime::valid);
}

}  // namespace
