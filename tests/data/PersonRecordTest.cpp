// The chart's person and partner: what a load takes from the row and writes into the
// chart document, the way back to the birth data, and the text database of the group.
#include <gtest/gtest.h>

#include <fstream>

#include "CAstroDataBase.h"
#include "CPartner.h"
#include "CPerson.h"
#include "ChartDocState.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// Loads persons and partners from rows written to the database for each test, then compares the
// record, the chart document and the chosen text database with what those rows should give. The
// tests share one document per test through m_doc: a CPerson enters itself there when built, its
// Load copies the row and passes moment, birthplace and partner number on, and a CPartner then
// loads by that number. A load also picks the text database from the person's group, so group rows
// and group files are made before Load runs.
class PersonRecord : public PersonsDbTest {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so without this call the preparation in
        // PersonsDbTest would not run.
        PersonsDbTest::SetUp();
        // File names are appended straight to the folder, so GetSharedDataFolder has to return it
        // with its closing separator.
        m_doc.m_strTxtDb = GetSharedDataFolder() + "kz40ger.adb";
    }

    // A person born 14 March 1879, 14:45 at 10°00' E, 48°24' N, zone +1, with a residence.
    long AddBornPerson(const std::string& name, const std::string& firstName, long group = -1,
                       long partner = 0, bool male = true)
    {
        // The five question marks are filled in the order of the list: group, name, first name,
        // partner, sex. Places are stored in arc seconds, north and east positive: 10°00' is 10 *
        // 3600 = 36000 and 48°24' is 48 * 3600 + 24 * 60 = 174240. The date literal puts the month
        // first.
        return AddRow(
            "INSERT INTO Data (Folder, Parent, Child, Name, Vorname, Geburtsdatum, Zeit, "
            "Geburtsort, Land, Kontinent, Partner, ZeitZone, Lang, Lat, TimeZone, WohnOrtNummer, "
            "Wohnort, WohnLand, WohnKontinent, WohnLang, WohnLat, WohnZeitZone, WohnTimeZone, "
            "GebOrtNumber, MW) VALUES (False, ?, 0, ?, ?, #3/14/1879#, #14:45:00#, 'Ulm', "
            "'Deutschland', 'Europa', ?, 'MEZ(GMT +01h 00m)', 36000, 174240, 1.0, 7, 'Bern', "
            "'Schweiz', 'Europa', 26640, 169200, 'MEZ(GMT +01h 00m)', 1.0, 8, ?)",
            {COleVariant(group), COleVariant(name), COleVariant(firstName), COleVariant(partner),
             COleVariant(male)});
    }

    // GoogleTest builds a new fixture for each test, so no document state carries over. As a
    // member it also outlives the CPerson and CPartner locals that are given its address.
    ChartDocState m_doc;
};

TEST_F(PersonRecord, LoadCopiesTheRowAndPushesItIntoTheDocument)
{
    const long partner = AddBornPerson("Maric", "Mileva", -1, 0, false);
    const long id = AddBornPerson("Einstein", "Albert", -1, partner);
    CPerson person(&m_doc);
    // The constructor alone makes this link; nothing has been loaded yet.
    EXPECT_EQ(m_doc.m_pPerson, &person);
    person.m_prBirth.nHouseValue1 = 4711;  // the house calculation's values are no column
    person.Load(std::to_string(id));

    EXPECT_EQ(person.m_strName, "Albert Einstein");
    EXPECT_EQ(person.m_nID, id);
    const MomentRecord& m = person.m_mrMoment;
    EXPECT_EQ(std::tie(m.nDay, m.nMonth, m.nYear, m.nHour, m.nMinute),
              std::make_tuple(14, 3, 1879, 14, 45));
    // 45 minutes are 45 / 60 = 0.75 of an hour, hence 14.75.
    EXPECT_DOUBLE_EQ(m.dDecimalHour, 14.75);
    EXPECT_EQ(person.m_strSiderealTime, "00:00:00");
    EXPECT_EQ(person.m_prBirth.strPlace, "Ulm");
    EXPECT_EQ(person.m_prBirth.strCountry, "Deutschland");
    EXPECT_EQ(person.m_prBirth.nLongitude, 36000);
    EXPECT_EQ(person.m_prBirth.nLatitude, 174240);
    EXPECT_EQ(person.m_prBirth.nHouseValue1, 4711);
    EXPECT_EQ(person.m_prResidence.strPlace, "Bern");
    EXPECT_EQ(person.m_prResidence.nLongitude, 26640);
    // The row keeps date and time in two columns; the load joins them into one value, and the
    // chart starts out at the moment of birth.
    EXPECT_EQ(person.m_dtChart, COleDateTime(1879, 3, 14, 14, 45, 0));
    EXPECT_EQ(person.m_dtBirth, person.m_dtChart);
    EXPECT_EQ(person.m_nGroup, -1);
    // A yes/no column holds yes as -1, so the default male = true arrives as -1 and not as 1.
    EXPECT_EQ(person.m_nMW, -1);

    EXPECT_EQ(m_doc.m_mrChart.nYear, 1879);
    EXPECT_EQ(m_doc.m_prChart.strPlace, "Ulm");
    EXPECT_EQ(m_doc.m_nPartnerID, partner);

    CPartner partnerRecord(&m_doc);
    // Load takes no ID here: it follows m_nPartnerID in the document, which the person's load set
    // above. The order of the two loads therefore matters.
    partnerRecord.Load();
    EXPECT_EQ(partnerRecord.m_strName, "Mileva Maric");
    EXPECT_EQ(partnerRecord.m_nID, partner);
    EXPECT_EQ(partnerRecord.m_dtBirth, COleDateTime(1879, 3, 14, 14, 45, 0));
}

TEST_F(PersonRecord, DisplayNameUsesWhatIsThere)
{
    // One CPerson goes through all cases, so their order counts: the last case expects "Anna" only
    // because the case before it left that name. No blank may remain when one half of the name is
    // missing.
    const struct { const char* name; const char* first; const char* shown; } cases[] = {
        {"Müller", "Anna", "Anna Müller"}, {"Müller", "", "Müller"}, {"", "Anna", "Anna"},
        {"", "", "Anna"}};  // both empty: the name loaded before stays
    CPerson person(&m_doc);
    for (const auto& c : cases) {
        person.Load(std::to_string(AddBornPerson(c.name, c.first)));
        EXPECT_EQ(person.m_strName, c.shown) << c.name << "/" << c.first;
    }
}

TEST_F(PersonRecord, UpdateDateFieldsReturnsToTheBirthData)
{
    const long id = AddBornPerson("Einstein", "Albert");
    CPerson person(&m_doc);
    person.Load(std::to_string(id));
    // The chart is stepped three days on and moved elsewhere.
    person.m_dtChart = person.m_dtChart + COleDateTimeSpan(3, 0, 0, 0);
    // The record and the document hold their own copies of moment and place, so each is changed by
    // hand: 14 + 3 = 17.
    person.m_mrMoment.nDay = 17;
    person.m_prBirth.strPlace = "anderswo";
    m_doc.m_mrChart.nDay = 17;
    m_doc.m_prChart.nLongitude = 0;

    // The way back needs no new Load; the record and the document must both return to the birth
    // values, not just the record.
    person.UpdateDateFields();
    EXPECT_EQ(person.m_mrMoment.nDay, 14);
    EXPECT_DOUBLE_EQ(person.m_mrMoment.dDecimalHour, 14.75);
    EXPECT_EQ(person.m_dtChart, COleDateTime(1879, 3, 14, 14, 45, 0));
    EXPECT_EQ(person.m_prBirth.strPlace, "Ulm");
    EXPECT_EQ(m_doc.m_mrChart.nDay, 14);
    EXPECT_EQ(m_doc.m_prChart.nLongitude, 36000);
}

TEST_F(PersonRecord, AnEmptyIdTakesTheCurrentPersonAndAnUnknownIdChangesNothing)
{
    AddBornPerson("Erster", "");
    const long current = AddBornPerson("Zweiter", "");
    // An empty ID falls back to this global, so it is set before the load. It names the second
    // row, which a load that merely took the first row would miss.
    g_nCurrentPersonID = current;
    CPerson person(&m_doc);
    person.Load("");
    EXPECT_EQ(person.m_strName, "Zweiter");
    // Just two rows were added, so no row has this number. The person must keep both the name and
    // the ID from the load before.
    person.Load("999");
    EXPECT_EQ(person.m_strName, "Zweiter");
    EXPECT_EQ(person.m_nID, current);

    CPartner partner(&m_doc);
    partner.m_strName = "vorher";
    // Partner number 0 stands for no partner: Load finds nothing to read and leaves the record
    // untouched.
    m_doc.m_nPartnerID = 0;
    partner.Load();
    EXPECT_EQ(partner.m_strName, "vorher");
}

TEST_F(PersonRecord, GroupNameComesFromTheGroupRowOnly)
{
    // A group is a row with Folder set whose Child holds the group's number; its persons carry
    // that number in Parent.
    AddGroup("Freunde", -2);
    // A person row whose Child happens to hold the same number is no group.
    AddPerson("Irrtum", "", -1, true, -2);
    CPerson person(&m_doc);
    person.Load(std::to_string(AddBornPerson("Weber", "Max", -2)));
    EXPECT_EQ(person.GetGroupName(), "Freunde");
    person.Load(std::to_string(AddBornPerson("Ohne", "Gruppe", -7)));
    EXPECT_EQ(person.GetGroupName(), "");
    // Numbers another program made not whole: each person has its own group's name.
    AddGroup("Kollegen", -3);
    // Hans is first entered in group -3 and moved to -2.5 below, because the helper takes whole
    // numbers only. Groups -2 and -3 both exist, so rounding in either direction would give
    // "Freunde" or "Kollegen" instead of "Halbe".
    const long halb = AddBornPerson("Halb", "Hans", -3);
    {
        auto db = Persons();
        db->Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -2.5, 'Halbe')");
        db->Execute("UPDATE Data SET Parent = -2.5 WHERE ID = ?", {COleVariant(halb)});
    }
    person.Load(std::to_string(halb));
    EXPECT_EQ(person.GetGroupName(), "Halbe");
    // The same object goes back to a whole number, which shows that nothing of the -2.5 group
    // stays behind.
    person.Load(std::to_string(AddBornPerson("Kurz", "Karl", -3)));
    EXPECT_EQ(person.GetGroupName(), "Kollegen");
}

// What lies at "<group>.mdb" in the shared data folder before the person is loaded.
enum class GroupFile { None, TextDatabase, EmptyFile };

// One row of the table below; file is the expected name within the shared data folder, while name
// becomes part of the test's name.
struct TextDbCase {
    const char* name;
    const char* group;
    bool male;
    GroupFile groupFile;
    const char* file;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TextDbCase& c, std::ostream* os) { *os << c.name; }

class PersonTextDatabase : public PersonRecord,
                           public testing::WithParamInterface<TextDbCase> {};

TEST_P(PersonTextDatabase, TheGroupPicksTheFile)
{
    const TextDbCase& c = GetParam();
    AddGroup(c.group, -2);
    const std::string own = GetSharedDataFolder() + c.group + ".mdb";
    // Opening the temporary stream is enough to create a file of length zero; it is closed again
    // at the end of the statement.
    if (c.groupFile == GroupFile::EmptyFile)
        std::ofstream(own) << "";
    if (c.groupFile == GroupFile::TextDatabase) {
        // The path must be set before the tables are created. The object ends with this block,
        // before the person's load looks at the file.
        CAstroDataBase maker;
        maker.m_strFilePath = own;
        ASSERT_TRUE(maker.CreateTextTables());
    }
    CPerson person(&m_doc);
    person.Load(std::to_string(AddBornPerson("Kind", "", -2, 0, c.male)));
    EXPECT_EQ(m_doc.m_strTxtDb, GetSharedDataFolder() + c.file);
    // The global name has to follow the document's, whichever file was chosen.
    EXPECT_EQ(g_strTxtDbName, m_doc.m_strTxtDb);
}

// "Kinder" gives the same file for both sexes, and "Root" keeps the default even though a real
// text database of its own name lies there. The last argument turns the case name into the test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Groups, PersonTextDatabase,
    testing::Values(TextDbCase{"KinderBoy", "Kinder", true, GroupFile::None, "Kinder.adb"},
                    TextDbCase{"KinderGirl", "Kinder", false, GroupFile::None, "Kinder.adb"},
                    TextDbCase{"Vip", "VIP", true, GroupFile::None, "kz40ger.adb"},
                    TextDbCase{"RootIgnoresOwnFile", "Root", false, GroupFile::TextDatabase, "kz40ger.adb"},
                    TextDbCase{"OwnFile", "Freunde", true, GroupFile::TextDatabase, "Freunde.mdb"},
                    TextDbCase{"OwnFileMissing", "Freunde", false, GroupFile::None, "kz40ger.adb"},
                    // Only a text database is taken: not a stray file, and not the persons
                    // database pTest.mdb for a group named "pTest".
                    TextDbCase{"OwnFileNoDatabase", "Freunde", false, GroupFile::EmptyFile, "kz40ger.adb"},
                    TextDbCase{"NamedLikeThePersonsDatabase", "pTest", true, GroupFile::None, "kz40ger.adb"},
                    // The fixed names compare exactly: "kinder" is a group of its own.
                    TextDbCase{"LowerCaseKinder", "kinder", true, GroupFile::None, "kz40ger.adb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonRecord, DefaultFilesLieBesideTheCurrentTextDatabase)
{
    AddGroup("Kinder", -2);
    const std::string elsewhere = kztest::MakeTempDir("texte");
    // Only the folder of this path matters: the load keeps it and exchanges the file name for the
    // group's.
    m_doc.m_strTxtDb = elsewhere + "/kz40ger.adb";
    CPerson person(&m_doc);
    person.Load(std::to_string(AddBornPerson("Kind", "", -2)));
    EXPECT_EQ(m_doc.m_strTxtDb, elsewhere + "/Kinder.adb");

    // Without a folder in the path, the shared data folder, never the current directory.
    m_doc.m_strTxtDb = "";
    // This works on the group already loaded, so the file can be chosen again without another
    // Load.
    person.ResolveTextDatabase();
    EXPECT_EQ(m_doc.m_strTxtDb, GetSharedDataFolder() + "Kinder.adb");
}

}  // namespace
