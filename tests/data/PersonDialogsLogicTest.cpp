// What the person dialogs write: the new/edit chart form with its group, the group list,
// and the open-chart dialog's browsing, moving, deleting and renaming.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDaoGebDataInfo.h"
#include "CDateTime.h"
#include "CGermanCollation.h"
#include "CGroupRows.h"
#include "COpenChartModel.h"
#include "CPersonForm.h"
#include "DatabaseFaultsTestSupport.h"
#include "PersonsIndexes.h"
#include "PersonsTestSupport.h"
#include "PlacesTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

constexpr long kBerlin = 2950159;  // OrtsNummer of Berlin
// Compared as the complete message, while most other cases of the table below name only a
// fragment. It mentions the field „Gruppe“, so the person at the form knows which entry to change.
constexpr const char* kGroupNameRefused =
    "Der Gruppenname darf weder „/“ noch „\\“ enthalten und nicht „.“ oder „..“ lauten. Bitte ändern Sie das "
    "Feld „Gruppe“.";

// Fixture of the chart form's tests. It works on the persons table only through CPersonForm, and
// the tests read the rows back with their own recordset or count, so a form that merely remembers
// its values does not pass.
class PersonForm : public PersonsDbTest {
protected:
    // Complete enough to be saved as it stands, so a test spoils or changes just what it is about.
    // The group Freunde has no row until Save makes one, unless the test has added it first.
    CPersonForm Filled() { return kzpersons::ErikaMuster(kzplaces::PlacesDbPath(), "Freunde"); }

    // Sigmund Freud, alone in the persons table: his form as stored.
    CPersonForm StoredFreud(CDaoDatabase& db)
    {
        // Group rows live in the same table and go too. Tests that call this in a loop therefore
        // start each round alike: Save below makes the group Freunde anew and then files the
        // person in it.
        db.Execute("DELETE FROM Data");
        CPersonForm freud = Filled();
        freud.lastName = "Freud";
        freud.firstName = "Sigmund";
        freud.timeText = "18:30";
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns the form.
        EXPECT_EQ(freud.Save(db), "");
        return freud;
    }
};

TEST_F(PersonForm, WritesPersonAndNewGroupTogether)
{
    AddGroup("Root", -1);
    AddGroup("Kinder", -2);
    AddGroup("Alt", -5);
    CPersonForm form = Filled();
    auto db = Persons();
    ASSERT_EQ(form.Save(*db), "");
    GroupRow group;
    ASSERT_TRUE(CGroupRows::FindByName(*db, "Freunde", group));
    // A new group is numbered one below the lowest number in use. With -1, -2 and -5 stored that
    // is -6, not the free -3, so the gap left in the numbering stays unused.
    EXPECT_EQ(group.number, -6);
    CDaoGebDataInfo rs(db.get());
    rs.SetFilter("ID = ?", {COleVariant(form.personID)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    // A person points to the group by the group's number, not by the ID of the group's row.
    EXPECT_EQ(rs.m_Parent, -6);
    EXPECT_EQ(rs.m_Geburtsort, "Köln");
    // The zone is stored twice: as a text that joins name and offset, and as a number of hours, so
    // GMT+01h00m must come out as 1.0 in the next field.
    EXPECT_EQ(rs.m_ZeitZone, "CET (GMT+01h00m)");
    EXPECT_DOUBLE_EQ(rs.m_TimeZone, 1.0);
    EXPECT_EQ(rs.m_GebOrtNumber, 2886242);
    // A residence never looked up is the birth place, its number included.
    EXPECT_EQ(rs.m_Wohnort, "Köln");
    EXPECT_EQ(rs.m_WohnOrtNummer, 2886242);
    EXPECT_EQ(rs.m_Geburtsdatum.GetYear(), 1964);
    EXPECT_EQ(rs.m_Zeit.GetHour(), 14);
    EXPECT_EQ(rs.m_MW, 0);
}

// Every case takes the same valid form and spoils one thing, so the message can only come from
// that. The checks cover what is missing, what is badly written and what is well written but
// impossible.
TEST_F(PersonForm, RefusesWhatCannotBeStoredAndWritesNothing)
{
    struct Case {
        const char* name;
        void (*spoil)(CPersonForm&);
        const char* message;
    };
    // Both names must be cleared in the first case, since one of them alone is enough to store a
    // person. 29.02.1900 looks like a leap day, but 1900 is divisible by 100 and not by 400, so
    // that February had 28 days.
    const Case cases[] = {
        {"no name", [](CPersonForm& f) { f.lastName.clear(); f.firstName.clear(); }, "Namen"},
        {"31 February", [](CPersonForm& f) { f.dateText = "31.02.1998"; }, "31.02.1998"},
        {"29 February 1900", [](CPersonForm& f) { f.dateText = "29.02.1900"; }, "29.02.1900"},
        {"short time", [](CPersonForm& f) { f.timeText = "14:3"; }, "14:3"},
        {"hour 25", [](CPersonForm& f) { f.timeText = "25:61"; }, "Geburtszeit: Die Zeit 25:61 gibt es nicht"},
        {"month 13", [](CPersonForm& f) { f.dateText = "15.13.1998"; }, "Monate 01 bis 12"},
        {"no birth place", [](CPersonForm& f) { f.birth.country.clear(); }, "Geburtsort"},
        {"no zone offset", [](CPersonForm& f) { f.birth.zoneOffset.clear(); }, "Zeitzone"},
        {"no group", [](CPersonForm& f) { f.groupName.clear(); }, "Gruppe"},
        // A new group's name must name its text database, as in "Neue Gruppe".
        {"group a/b", [](CPersonForm& f) { f.groupName = "a/b"; }, kGroupNameRefused},
        {"group x\\y", [](CPersonForm& f) { f.groupName = "x\\y"; }, kGroupNameRefused},
        {"group .", [](CPersonForm& f) { f.groupName = "."; }, kGroupNameRefused},
        {"group ..", [](CPersonForm& f) { f.groupName = ".."; }, kGroupNameRefused},
    };
    for (const Case& c : cases) {
        CPersonForm form = Filled();
        c.spoil(form);
        auto db = Persons();
        const std::string message = form.Save(*db);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        // Counts group rows as well as persons. A Save that made the group Freunde first and
        // refused the person afterwards would leave one row here.
        EXPECT_EQ(CountRows("1 = 1"), 0) << c.name;
    }
}

TEST_F(PersonForm, ReadOnlyFileIsNamedAndLeftAsItWas)
{
    // Has to be written before the checksum is taken and the file is made read-only; afterwards
    // the test could not add it.
    AddGroup("Root", -1);
    CPersonForm form = Filled();
    const std::string before = kzfaults::FileChecksum(m_personsPath);
    kzfaults::ReadOnlyFile readOnly(m_personsPath);
    // A superuser may write in spite of the file's permission bits, so without this check Save
    // could succeed there and the test would fail for a reason outside the program.
    if (!readOnly.Ok())
        GTEST_SKIP() << "the file system cannot make a file read-only for the superuser";
    // Opened only once the file is read-only, so opening has to work and the failure has to
    // surface in Save as a message with the path and the reason.
    auto db = Persons();
    const std::string message = form.Save(*db);
    EXPECT_NE(message.find(m_personsPath), std::string::npos) << message;
    EXPECT_NE(message.find("schreibgeschützt"), std::string::npos) << message;
    // The checksum covers the whole file, so it also catches a change that a count of rows would
    // miss.
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), before);
}

TEST_F(PersonForm, FileBeingWrittenByAnotherProgramIsNamedAndLeftAsItWas)
{
    AddGroup("Root", -1);
    CPersonForm form = Filled();
    auto db = Persons();  // opened before the other program begins to write
    const std::string before = kzfaults::FileChecksum(m_personsPath);
    kzfaults::LockedDatabase writer(m_personsPath, kzfaults::LockedDatabase::Writing);
    ASSERT_TRUE(writer.Ok());
    const std::string message = form.Save(*db);
    EXPECT_NE(message.find(m_personsPath), std::string::npos) << message;
    EXPECT_NE(message.find("von einem anderen Programm benutzt"), std::string::npos) << message;
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), before);
    // The failed Save must leave the form marked as not stored. With an ID in it, the form would
    // pass for a person who has a row.
    EXPECT_EQ(form.personID, -1);
}

// Groups and persons share one table and both have a Name. The lookup has to look at Folder as
// well, or the person added first would be taken for the group.
TEST_F(PersonForm, GroupIsLookedUpAmongGroupRowsOnly)
{
    AddPerson("Freunde", "", -1);  // a person named like the group
    const long groupId = AddGroup("Freunde", -3);
    CPersonForm form = Filled();
    auto db = Persons();
    ASSERT_EQ(form.Save(*db), "");
    EXPECT_EQ(form.personGroup, -3);
    // Still the one group added above: the existing row was used and no second Freunde was made.
    EXPECT_EQ(CountRows("Folder = True"), 1);
    (void)groupId;
}

TEST_F(PersonForm, LoadAndSaveKeepStoredPlacesAndLargeIds)
{
    auto db = Persons();
    // An ID above 65535 does not fit into 16 bits, so an ID cut short anywhere between Save and
    // Load would find no row or the wrong one.
    db->Execute("INSERT INTO Data (ID, Folder, Parent, Name) VALUES (70000, False, -1, 'X')");
    CPersonForm form = Filled();
    ASSERT_EQ(form.Save(*db), "");
    const long id = form.personID;
    EXPECT_EQ(id, 70002);  // after the new group's row 70001
    CPersonForm again;
    ASSERT_TRUE(again.Load(*db, id));
    EXPECT_EQ(again.dateText, "12.08.1964");
    EXPECT_EQ(again.timeText, "14:30");
    // The stored text "CET (GMT+01h00m)" is taken apart again on loading. The last check of this
    // test shows that saving puts it together to the same text.
    EXPECT_EQ(again.birth.zoneName, "CET");
    EXPECT_EQ(again.groupName, "Freunde");
    again.firstName = "Erika Maria";
    // No answer function is passed: the row is as Load found it, so there is nothing to ask about.
    ASSERT_EQ(again.Save(*db), "");
    EXPECT_EQ(again.personID, id);
    // The row with ID 70000 and this person. A second Save that inserted instead of updating would
    // make it three.
    EXPECT_EQ(CountRows("Folder = False"), 2);
    EXPECT_EQ(CountRows("Vorname = 'Erika Maria' AND WohnOrtNummer = 2886242 AND ZeitZone = 'CET (GMT+01h00m)'"), 1);
}

// Two copies of the program with the same person's dialog open: the second save must not
// undo the first one unasked.
TEST_F(PersonForm, RowChangedSinceLoadIsNotOverwrittenUnasked)
{
    // One round of two forms, a and b, on the same row. B saves or deletes first, then A saves a
    // new time and gets the answer of the case.
    struct Case {
        const char* name;
        bool deletedByB;
        RowChangedAnswer answer;
        const char* firstName;  // stored afterwards; nullptr: no person row
        const char* time;
        const char* problem;    // part of Save's answer; "" when saved
    };
    // A still holds "Sigmund" when B has stored "Sigi". KeepTheirs leaves "Sigi" and adds A's
    // 06:35, so it merges rather than dropping A's change; Overwrite puts "Sigmund" back. For a
    // deleted row, Overwrite stores the person again, and KeepTheirs stores nothing and says so.
    const Case cases[] = {
        {"keep theirs", false, RowChangedAnswer::KeepTheirs, "Sigi", "06:35", ""},
        {"overwrite", false, RowChangedAnswer::Overwrite, "Sigmund", "06:35", ""},
        {"deleted, store anew", true, RowChangedAnswer::Overwrite, "Sigmund", "06:35", ""},
        {"deleted, keep so", true, RowChangedAnswer::KeepTheirs, nullptr, nullptr, "bleibt gelöscht"},
    };
    for (const Case& c : cases) {
        auto db = Persons();
        const long id = StoredFreud(*db).personID;
        CPersonForm a, b;
        // Both forms load before either one saves. If B loaded or saved earlier, A would start
        // from the newer row and there would be no conflict.
        ASSERT_TRUE(a.Load(*db, id));
        ASSERT_TRUE(b.Load(*db, id));
        int asked = 0;
        std::string question;
        const auto ask = [&](const std::string& q) {
            ++asked;
            question = q;
            return c.answer;
        };
        if (c.deletedByB) {
            db->Execute("DELETE FROM Data WHERE ID = ?", {COleVariant(id)});
        } else {
            b.firstName = "Sigi";
            ASSERT_EQ(b.Save(*db, ask), "") << c.name;
            EXPECT_EQ(asked, 0) << c.name << ": nothing changed since B loaded";
        }
        a.timeText = "06:35";
        const std::string problem = a.Save(*db, ask);
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_NE(question.find("„Sigmund Freud“"), std::string::npos) << question;
        // With the row gone there are no two values to set side by side, so only the person's name
        // is expected in the question.
        if (!c.deletedByB) {
            EXPECT_NE(question.find("Vorname: „Sigmund“ → „Sigi“"), std::string::npos) << question;
        }
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        CDaoGebDataInfo rs(db.get());
        // Selected by kind and not by ID: this accepts a person stored anew under whatever ID, and
        // the check after MoveNext sees a second person row.
        rs.SetFilter("Folder = False", {});
        rs.Open();
        if (!c.firstName) {
            EXPECT_TRUE(rs.IsEOF()) << c.name;
            continue;
        }
        ASSERT_FALSE(rs.IsEOF()) << c.name;
        EXPECT_EQ(rs.m_Vorname, c.firstName) << c.name;
        EXPECT_EQ(CDateTime::TimeString(rs.m_Zeit), c.time) << c.name;
        EXPECT_EQ(rs.m_Name, "Freud") << c.name;
        rs.MoveNext();
        EXPECT_TRUE(rs.IsEOF()) << c.name << ": one person row";
    }
}

// Field by field: copy B changes one field, copy A another. A is asked once, about B's
// field alone, and "Nein" keeps B's value beside A's.
TEST_F(PersonForm, RowChangedQuestionNamesOnlyTheFieldTheOtherCopyChanged)
{
    // A field as seen from three sides: its label in the question, a change made in the form, and
    // how the stored value is read back as text. Any two entries can thus be combined as B's and
    // A's change.
    struct Field {
        const char* label;  // as the question names it
        void (*change)(CPersonForm&);
        std::string (*stored)(const CDaoGebDataInfo&);
        const char* changed;  // stored after the change
    };
    const Field fields[] = {
        {"Name", [](CPersonForm& f) { f.lastName = "Freund"; },
         [](const CDaoGebDataInfo& r) { return r.m_Name; }, "Freund"},
        {"Vorname", [](CPersonForm& f) { f.firstName = "Sigi"; },
         [](const CDaoGebDataInfo& r) { return r.m_Vorname; }, "Sigi"},
        {"Datum", [](CPersonForm& f) { f.dateText = "07.05.1857"; },
         [](const CDaoGebDataInfo& r) { return CDateTime::DateString(r.m_Geburtsdatum); }, "07.05.1857"},
        {"Zeit", [](CPersonForm& f) { f.timeText = "06:35"; },
         [](const CDaoGebDataInfo& r) { return CDateTime::TimeString(r.m_Zeit); }, "06:35"},
        {"Geburtsort",
         [](CPersonForm& f) {
             CDaoDatabase places;
             places.Open(kzplaces::PlacesDbPath());
             // A birth place is more than a name, so it is changed by a lookup, as of the birth
             // moment the form holds, and not by setting a text.
             EXPECT_TRUE(CPersonForm::LookupPlace(places, kBerlin, f.BirthMoment(), f.birth));
         },
         [](const CDaoGebDataInfo& r) { return r.m_Geburtsort; }, "Berlin"},
    };
    // Every ordered pair of different fields: 5 times 4, so 20 rounds, and each field is once the
    // other copy's change beside each of the rest.
    for (const Field& byB : fields) {
        for (const Field& byA : fields) {
            // With the same field on both sides only one value could survive, and the checks below
            // expect both to be stored.
            if (&byA == &byB)
                continue;
            const std::string name = std::string("B: ") + byB.label + ", A: " + byA.label;
            auto db = Persons();
            const CPersonForm freud = StoredFreud(*db);
            CPersonForm a, b;
            ASSERT_TRUE(a.Load(*db, freud.personID));
            ASSERT_TRUE(b.Load(*db, freud.personID));
            byB.change(b);
            ASSERT_EQ(b.Save(*db), "") << name;
            byA.change(a);
            std::vector<std::string> questions;
            ASSERT_EQ(a.Save(*db, [&](const std::string& q) {
                // The added line break lets a label be searched as the beginning of a line even
                // when it stands at the very start of the question, so a label inside other text
                // does not count.
                questions.push_back("\n" + q);
                return RowChangedAnswer::KeepTheirs;
            }), "") << name;
            // ASSERT, because questions[0] is read next and does not exist if nothing was asked.
            ASSERT_EQ(questions.size(), 1u) << name;
            for (const Field& f : fields) {
                const bool named = questions[0].find("\n" + std::string(f.label) + ": „") != std::string::npos;
                // Must hold both ways: B's field is named, and the other four are not, A's own
                // change included.
                EXPECT_EQ(named, &f == &byB) << name << ", field " << f.label << ":" << questions[0];
            }
            CDaoGebDataInfo rs(db.get());
            rs.SetFilter("ID = ?", {COleVariant(freud.personID)});
            rs.Open();
            ASSERT_FALSE(rs.IsEOF()) << name;
            EXPECT_EQ(byB.stored(rs), byB.changed) << name << ": B's value kept";
            EXPECT_EQ(byA.stored(rs), byA.changed) << name << ": A's value written";
        }
    }
}

// "Ändern" on a stored person: what the form holds is stored, an emptied name too, or
// refused with a message naming the fields, never the old name kept silently; a group
// name typed in another case files the person in that group instead of making a second.
struct ChangedForm {
    const char* name;
    void (*change)(CPersonForm&);
    const char* lastName;   // stored afterwards
    const char* firstName;
    // 0 stands for the group Freunde. Its number is given out when the person is first saved, so
    // the test looks it up instead of fixing it here.
    long group;             // the person's Parent afterwards
    const char* problem;    // part of Save's answer; "" when saved
};

// Failures name the case.
void PrintTo(const ChangedForm& c, std::ostream* os) { *os << c.name; }

class ChangedPersonForm : public PersonForm, public testing::WithParamInterface<ChangedForm> {};

TEST_P(ChangedPersonForm, StoresWhatTheFormHolds)
{
    const ChangedForm& c = GetParam();
    auto db = Persons();
    const long freud = StoredFreud(*db).personID;  // in the new group Freunde
    GroupRow freunde;
    ASSERT_TRUE(CGroupRows::FindByName(*db, "Freunde", freunde));
    AddGroup("Ärzte", -9);
    // Counted after Ärzte is added and before the form is saved, so the comparison at the end
    // shows any group that the changed name has made.
    const long groups = CountRows("Folder = True");
    CPersonForm form;
    ASSERT_TRUE(form.Load(*db, freud));
    c.change(form);
    const std::string problem = form.Save(*db);
    if (*c.problem == '\0') {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    CDaoGebDataInfo rs(db.get());
    rs.SetFilter("ID = ?", {COleVariant(freud)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    // Read from the table in refused cases too: with both names emptied the row must still say
    // Freud, Sigmund.
    EXPECT_EQ(rs.m_Name, c.lastName);
    EXPECT_EQ(rs.m_Vorname, c.firstName);
    EXPECT_EQ(rs.m_Parent, c.group == 0 ? freunde.number : c.group);
    EXPECT_EQ(CountRows("Folder = True"), groups) << "no second group of that name";
    EXPECT_EQ(CountRows("Folder = False"), 1);
}

// "ärzte" needs a comparison that folds umlauts and not only the letters A to Z. "root" finds the
// top level as -1 although StoredFreud has emptied the table and no row named Root was added, and
// no group row may appear for it.
INSTANTIATE_TEST_SUITE_P(
    PersonForm, ChangedPersonForm,
    testing::Values(
        ChangedForm{"NameEmptied", [](CPersonForm& f) { f.lastName.clear(); }, "", "Sigmund", 0, ""},
        ChangedForm{"FirstNameEmptied", [](CPersonForm& f) { f.firstName.clear(); }, "Freud", "", 0, ""},
        ChangedForm{"BothEmptied", [](CPersonForm& f) { f.lastName.clear(); f.firstName.clear(); }, "Freud",
                    "Sigmund", 0, "einen Namen oder einen Vornamen"},
        ChangedForm{"GroupInSmallLetters", [](CPersonForm& f) { f.groupName = "freunde"; }, "Freud", "Sigmund", 0, ""},
        ChangedForm{"GroupWithUmlautInSmallLetters", [](CPersonForm& f) { f.groupName = "ärzte"; }, "Freud",
                    "Sigmund", -9, ""},
        ChangedForm{"TopGroupInSmallLetters", [](CPersonForm& f) { f.groupName = "root"; }, "Freud", "Sigmund", -1,
                    ""}),
    [](const testing::TestParamInfo<ChangedForm>& info) { return std::string(info.param.name); });

// The group typed in another case is named as stored, where the form shows it again.
// A group an earlier version stored under a name no new group may have still takes the
// persons filed into it.
TEST_F(PersonForm, AStoredGroupOfAnyNameTakesThePerson)
{
    AddGroup("a/b", -2);
    CPersonForm form = Filled();
    form.groupName = "a/b";
    auto db = Persons();
    // The same name is refused for a new group. It passes here because a stored group is found by
    // name before the rules for new names matter.
    ASSERT_EQ(form.Save(*db), "");
    EXPECT_EQ(form.personGroup, -2);
    EXPECT_EQ(CountRows("Folder = True"), 1);
}

TEST_F(PersonForm, GroupTypedInAnotherCaseIsNamedAsStored)
{
    AddGroup("Privat", -4);
    CPersonForm form = Filled();
    form.groupName = "pRIVAT";
    auto db = Persons();
    ASSERT_EQ(form.Save(*db), "");
    // Save writes the stored spelling back into the form, not the typed one into the table.
    EXPECT_EQ(form.groupName, "Privat");
    EXPECT_EQ(form.personGroup, -4);
    EXPECT_EQ(CountRows("Folder = True"), 1);
}

TEST_F(PersonForm, GroupListPutsRootFirst)
{
    AddGroup("Kinder", -2);
    AddGroup("Root", -1);
    AddGroup("VIP", -3);
    auto db = Persons();
    const auto groups = CGroupRows::Read(*db);
    const auto names = CGroupRows::ListNames(groups);
    // Root was added second and would follow Kinder by name, so its first place comes from a rule
    // of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Kinder", "VIP"}));
    EXPECT_EQ(CGroupRows::FindIndex(names, groups, -3), 2);
    // No group has the number -9. The index falls back to 0, which is Root in this list, so the
    // caller gets a valid entry and not -1.
    EXPECT_EQ(CGroupRows::FindIndex(names, groups, -9), 0);
    EXPECT_EQ(CGroupRows::UnderscoreBlanks("Meine liebe Gruppe"), "Meine_liebe_Gruppe");
}

class OpenChart : public PersonsDbTest {};

// The model's rows, after filling it anew or as they are.
std::vector<OpenChartItem> AllRows(COpenChartModel& model, bool fill = true)
{
    // Filling anew is left out after Enter, when the test wants to see the rows that Enter itself
    // has brought in.
    if (fill)
        model.Fill();
    std::vector<OpenChartItem> rows;
    for (long i = 0; i < model.Count(); ++i)
        rows.push_back(model.Item(i));
    return rows;
}

TEST_F(OpenChart, EmptyTopLevelGivesAnEmptyList)
{
    auto db = Persons();
    COpenChartModel model(*db);
    // The top level has nothing above it, so there is no ".." row to count either.
    EXPECT_EQ(model.Fill(), 0);
}

TEST_F(OpenChart, CellsOfGroupsAndPersonsInTheirOrder)
{
    auto db = Persons();
    AddGroup("Freunde", -2);
    // A date between # signs is written month first: #8/12/1964# is 12 August, shown as 12.08.1964
    // below.
    db->Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW, Geburtsdatum, Zeit, Geburtsort, Land) "
                "VALUES (False, -1, 'Östlich', 'Eva', False, #8/12/1964#, #14:30:00#, 'Köln', 'Deutschland')");
    db->Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, -1, 'Adler', '', True)");
    db->Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, -1, '', 'Zora', False)");
    // Read whole (a file without the group-order index), then by pages through the index.
    for (const bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "paged" : "whole");
    // The index is added to the same file for the second round, and a new model is made each time,
    // so both ways of reading must give identical rows.
    if (indexed)
        PersonsIndexes::Ensure(*db);
    COpenChartModel model(*db);
    const auto items = AllRows(model);
    // Groups first, then by name in German order ("Ö" with "O"); a missing part of the
    // name leaves no comma. Persons without a birth moment are not asked for one (null).
    const char* const expected[4][5] = {
        {"Freunde", "", "", "", ""},
        {"Zora", nullptr, nullptr, "", ""},
        {"Adler", nullptr, nullptr, "", ""},
        {"Östlich, Eva", "12.08.1964", "14:30", "Köln", "Deutschland"},
    };
    ASSERT_EQ(items.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i)
        for (int c = 0; c < 5; ++c) {
            // nullptr marks a cell that is deliberately not asked for, while "" is a cell that
            // must be empty.
            if (expected[i][c]) {
                EXPECT_EQ(items[i].Column(c), expected[i][c]) << i << "/" << c;
            }
        }
    // The picture follows MW: Adler was stored with True and gets 1, Östlich with False and gets
    // 2.
    EXPECT_EQ(items[2].image, 1);
    EXPECT_EQ(items[3].image, 2);
    EXPECT_EQ(model.Find(items[3].id), 3);
    // No listed row has this ID, and -1 cannot be mistaken for a row, since rows count from 0.
    EXPECT_EQ(model.Find(4711), -1);
    }
}

// A group larger than a page: every row read once, in the index's order, each found again.
TEST_F(OpenChart, PagesOfALargeGroupFollowOneAnother)
{
    auto db = Persons();
    AddGroup("Viele", -2);
    // Stored from high numbers to low and with ä and b in turn, so neither the order of insertion
    // nor that of the IDs is the expected one.
    for (int i = 0; i < 150; ++i)
        AddRow("INSERT INTO Data (Folder, Parent, Name, Vorname) VALUES (False, -2, ?, 'X')",
               {COleVariant(std::string(i % 2 ? "ä" : "b") + std::to_string(1000 - i))});
    PersonsIndexes::Ensure(*db);
    COpenChartModel model(*db);
    model.Fill();
    model.Enter(model.Item(0));
    // The 150 persons and the ".." row at the top, which is why the names are collected from row 1
    // on.
    ASSERT_EQ(model.Count(), 151);
    std::vector<std::string> names;
    for (long row = 1; row < model.Count(); ++row)
        names.push_back(model.Item(row).name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const auto& a, const auto& b) { return CGermanCollation::Compare(a, b) < 0; }));
    // Odd i give the names with ä, from ä999 down to ä851 at i = 149. As "ä" sorts with "a",
    // before "b", the smallest of them comes first.
    EXPECT_EQ(names.front(), "ä851");
    // A row beyond the end gives an empty item, so a list that asks for one too many gets ID 0
    // instead of a failure.
    EXPECT_EQ(model.Item(151).id, 0);  // past the end
    // The first and last person, and rows just beside multiples of 64, where an error of one
    // between neighbouring pages would show.
    for (long row : {1L, 64L, 65L, 129L, 150L})
        EXPECT_EQ(model.Find(model.Item(row).id), row);
}

TEST_F(OpenChart, RefillsOnlyWhenTheShownRowsChanged)
{
    AddGroup("Freunde", -2);
    AddGroup("Kollegen", -3);
    const long eva = AddRow("INSERT INTO Data (Folder, Parent, Name, Vorname) VALUES (False, -2, 'Muster', 'Eva')", {});
    const long otto = AddRow("INSERT INTO Data (Folder, Parent, Name, Vorname) VALUES (False, -3, 'Kurz', 'Otto')", {});
    auto db = Persons();
    COpenChartModel model(*db);
    model.Fill();
    model.Enter(model.Item(0));  // Freunde
    ASSERT_EQ(model.Count(), 2);
    EXPECT_FALSE(model.ChangedSinceFill());
    EXPECT_FALSE(model.RefillIfChanged());

    struct Case {
        const char* what;
        const char* sql;
        long id;
        bool changed;
    };
    // Otto's first name changes while he is in Kollegen, so the file has changed but the shown
    // group has not: that case expects no refill. Moving him afterwards brings him into Freunde
    // and must be noticed although no row shown before was altered.
    const Case cases[] = {
        {"a person in another group", "UPDATE Data SET Vorname = 'Ottokar' WHERE ID = ?", otto, false},
        {"a person of the group", "UPDATE Data SET Geburtsort = 'Bonn' WHERE ID = ?", eva, true},
        {"a person moved into the group", "UPDATE Data SET Parent = -2 WHERE ID = ?", otto, true},
    };
    for (const Case& c : cases) {
        // Written through another connection, as another copy of the program would.
        Persons()->Execute(c.sql, {COleVariant(c.id)});
        // Two different questions: this one is true after any of these writes to the file, and
        // RefillIfChanged then compares what is shown.
        EXPECT_TRUE(model.ChangedSinceFill()) << c.what;
        EXPECT_EQ(model.RefillIfChanged(), c.changed) << c.what;
        // The write is dealt with even when nothing was refilled; otherwise the same foreign
        // change would be examined again each time.
        EXPECT_FALSE(model.ChangedSinceFill()) << c.what;
    }
    EXPECT_EQ(model.Item(model.Find(eva)).Column(3), "Bonn");
    EXPECT_EQ(model.Count(), 3);
    // A write through the model's own connection counts too.
    db->Execute("UPDATE Data SET Name = 'Anders' WHERE ID = ?", {COleVariant(eva)});
    EXPECT_TRUE(model.RefillIfChanged());
    EXPECT_EQ(model.Item(model.Find(eva)).Column(0), "Anders, Eva");
}

TEST_F(OpenChart, BrowseMoveDeleteRenameWithLargeIds)
{
    auto db = Persons();
    // 32768 is the first number beyond a signed 16-bit integer and 70000 is beyond an unsigned
    // one. The group's number stands in Child, and its members name that number in Parent.
    db->Execute("INSERT INTO Data (ID, Folder, Parent, Child, Name) VALUES (32768, True, -1, -2, 'Freunde')");
    db->Execute("INSERT INTO Data (ID, Folder, Parent, Child, Name) VALUES (32769, True, -1, -3, 'Kollegen')");
    db->Execute("INSERT INTO Data (ID, Folder, Parent, Name, Vorname, MW) VALUES (70000, False, -2, 'Muster', 'Erika', False)");
    db->Execute("INSERT INTO Data (ID, Folder, Parent, Name, Vorname, MW) VALUES (2, False, -2, 'Beispiel', 'Hans', True)");
    COpenChartModel model(*db);
    const auto top = AllRows(model);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].Column(0), "Freunde");
    EXPECT_TRUE(model.AtTopLevel());

    ASSERT_TRUE(model.Enter(top[0]));
    const auto inside = AllRows(model, false);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_TRUE(inside[0].up);
    EXPECT_EQ(inside[1].Column(0), "Beispiel, Hans");
    EXPECT_EQ(inside[2].id, 70000);
    EXPECT_EQ(inside[2].image, 2);
    EXPECT_EQ(COpenChartModel::DisplayName(inside[2].Column(0)), "Erika Muster");
    // Renamed by another copy while shown: the next fill names it as it is now.
    EXPECT_EQ(model.GroupName(), "Freunde");
    Persons()->Execute("UPDATE Data SET Name = 'Freundeskreis' WHERE Child = -2");
    model.Fill();
    EXPECT_EQ(model.GroupName(), "Freundeskreis");

    // Dropped on "..": to the top level; a person dropped on a person stays.
    EXPECT_FALSE(model.MovePerson(70000, inside[1]));
    ASSERT_TRUE(model.MovePerson(70000, inside[0]));
    EXPECT_EQ(CountRows("ID = 70000 AND Parent = -1"), 1);
    EXPECT_EQ(CountRows("ID = 2 AND Parent = -2"), 1);

    model.Enter(model.Item(0));  // back up
    ASSERT_TRUE(model.AtTopLevel());
    OpenChartItem kollegen;
    for (const auto& item : AllRows(model, false))
        if (item.Column(0) == "Kollegen")
            kollegen = item;
    ASSERT_TRUE(model.MovePerson(70000, kollegen));
    EXPECT_EQ(CountRows("ID = 70000 AND Parent = -3"), 1);

    // A group with members stays; a person goes; then the empty group can go.
    EXPECT_EQ(model.Delete(kollegen), COpenChartModel::DeleteResult::GroupNotEmpty);
    OpenChartItem erika;
    // Only the ID is set: that is enough for Delete to remove a person.
    erika.id = 70000;
    EXPECT_EQ(model.Delete(erika), COpenChartModel::DeleteResult::Deleted);
    // The same item was refused a moment ago. It goes now because Delete looks for members in the
    // table at the time of the call.
    EXPECT_EQ(model.Delete(kollegen), COpenChartModel::DeleteResult::Deleted);
    // The group Freunde and Hans Beispiel in it are left.
    EXPECT_EQ(CountRows("1 = 1"), 2);

    // The apostrophe would end a quoted text if the name were pasted into the SQL statement. Child
    // must keep its -2, or the group would lose its members on renaming.
    ASSERT_TRUE(model.RenameGroup(32768, "O'Brien & Co"));
    EXPECT_EQ(CountRows("Name = ? AND Child = -2", {COleVariant(std::string("O'Brien & Co"))}), 1);
    EXPECT_FALSE(model.RenameGroup(2, "Person"));  // a person is no group
}

}  // namespace
