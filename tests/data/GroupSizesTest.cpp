// The size of each group and its persons by the beginnings of their names, as the persons
// file keeps them: right after every kind of write, by this program and by another one
// (the sqlite3 shell), and never trusted once a write went past them; a file that cannot
// take them is read as before and left as it was.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COpenChartModel.h"
#include "CDaoGebDataInfo.h"
#include "CGroupRows.h"
#include "CSqliteStatement.h"
#include "CommandOutput.h"
#include "DatabaseFaultsTestSupport.h"
#include "GroupSizes.h"
#include "NameCounts.h"
#include "PersonOrder.h"
#include "PersonsIndexes.h"
#include "PersonsTestSupport.h"
#include "PlacesTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

class GroupSizesTest : public PersonsDbTest {
protected:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Freunde", -2);
        AddGroup("Kollegen", -3);
        m_eva = AddPerson("Muster", "Eva", -2);
        AddPerson("Adler", "Otto", -2);
        AddPerson("Zander", "Ida", -3);
    }

    // What "Parent = ? AND Folder = 0" counts, row by row.
    long Counted(CDaoDatabase& db, long group)
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT COUNT(*) FROM Data WHERE Parent = " + std::to_string(group) +
                                    " AND Folder = 0");
        return rs.GetFieldValue(0).AsLong();
    }

    // The persons of a group before a name (none: NULL), in the German order, as the
    // engine compares them row by row.
    long CountedBefore(CDaoDatabase& db, long group, const std::optional<std::string>& name)
    {
        if (!name)
            return 0;
        CSqliteStatement rs(db.RequireHandle(), "SELECT COUNT(*) FROM Data WHERE Parent = ?1 AND Folder = 0 "
                                                "AND (Name IS NULL OR Name < ?2)");
        rs.BindValue(1, COleVariant(group));
        rs.BindValue(2, COleVariant(*name));
        rs.Step();
        return static_cast<long>(rs.ColumnInt64(0));
    }

    // Every group's kept size against the rows, and the place of names of every kind in
    // each group, with what was done last in the message.
    void ExpectSizesRight(const std::string& after)
    {
        const std::optional<std::string> names[] = {std::nullopt, "", "42", "Adler", "adler", "Ärger", "Azur",
                                                    "Muster", "Östlich", "Zander", "Zz", "Zzz", "Ωmega"};
        auto db = Persons();
        NameCounts counts(*db);
        PersonOrder order(*db, "ID");
        for (long group : {-1L, -2L, -3L, -4L}) {
            const auto kept = GroupSizes::PersonsIn(*db, group);
            ASSERT_TRUE(kept.has_value()) << after;
            EXPECT_EQ(*kept, Counted(*db, group)) << after << ", group " << group;
            for (const auto& name : names) {
                const auto stretch = counts.Before(group, *kept, name);
                ASSERT_TRUE(stretch.has_value()) << after << ", group " << group;
                const PersonKey key{name, std::nullopt, PersonKey::kBeforeAll};
                EXPECT_EQ(stretch->persons + order.CountBefore(group, key, stretch->beginning),
                          CountedBefore(*db, group, name))
                    << after << ", group " << group << ", before " << name.value_or("NULL");
            }
        }
    }

    // The rows "Horoskop öffnen" lists in the group "Freunde".
    long RowsOfFreunde(CDaoDatabase& db)
    {
        COpenChartModel model(db);
        OpenChartItem freunde;
        freunde.group = true;
        freunde.number = -2;
        model.Enter(freunde);
        return model.Count();
    }

    // The sqlite3 shell on the persons file, with the collation the file's columns name.
    std::string Shell(const std::string& sql) const
    {
        const auto germanCi = std::filesystem::path(kzplaces::PlacesDbPath()).parent_path() / "germanci";
        return kztest::CommandOutput("sqlite3 -bail -cmd '.load " + germanCi.string() + "' '" + m_personsPath +
                                     "' \"" + sql + "\" 2>&1");
    }

    // Eva's row edited as the person dialog stores it: every column written.
    void EditEva(const std::function<void(CDaoGebDataInfo&)>& change)
    {
        auto db = Persons();
        CDaoGebDataInfo rs(db.get());
        rs.SetFilter("ID = ?", {COleVariant(m_eva)});
        rs.Open();
        rs.Edit();
        change(rs);
        rs.Update();
    }

    long m_eva = 0;
};

TEST_F(GroupSizesTest, RightAfterEveryWriteOfThisProgramAndOfAnother)
{
    PersonsIndexes::Ensure(*Persons());
    ExpectSizesRight("added to the file");
    const struct {
        const char* what;
        std::function<void()> write;
    } writes[] = {
        {"a person added", [&] { AddPerson("Berg", "Anna", -3); }},
        {"a group added", [&] { AddGroup("Nachbarn", -4); }},
        {"a person moved",
         [&] {
             auto db = Persons();
             OpenChartItem target;
             target.group = true;
             target.number = -4;
             COpenChartModel(*db).MovePerson(m_eva, target);
         }},
        {"a person edited in place", [&] { EditEva([](CDaoGebDataInfo& eva) { eva.m_Vorname = "Eva Maria"; }); }},
        {"a person renamed", [&] { EditEva([](CDaoGebDataInfo& eva) { eva.m_Name = "Ärger"; }); }},
        {"a person deleted",
         [&] {
             auto db = Persons();
             OpenChartItem eva;
             eva.id = m_eva;
             ASSERT_EQ(COpenChartModel(*db).Delete(eva), COpenChartModel::DeleteResult::Deleted);
         }},
        {"the shell adds a person",
         [&] { EXPECT_EQ(Shell("INSERT INTO Data (Folder, Parent, Name) VALUES (0, -2, 'Kern');"), ""); }},
        {"the shell adds persons of every kind of name",
         [&] {
             EXPECT_EQ(Shell("INSERT INTO Data (Folder, Parent, Name) VALUES (0, -2, NULL), (0, -2, ''), "
                             "(0, -2, 42), (0, -2, 'adler'), (0, -2, 'Zzz'), (0, -3, 'Ωmega');"),
                       "");
         }},
        {"the shell renames persons", [&] { EXPECT_EQ(Shell("UPDATE Data SET Name = 'Östlich' WHERE Name = 'Kern';"), ""); }},
        {"the shell moves a group's persons",
         [&] { EXPECT_EQ(Shell("UPDATE Data SET Parent = -1 WHERE Parent = -3 AND Folder = 0;"), ""); }},
        {"the shell makes a person a group",
         [&] { EXPECT_EQ(Shell("UPDATE Data SET Folder = -1 WHERE Name = 'Östlich';"), ""); }},
        {"the shell deletes a group's persons",
         [&] { EXPECT_EQ(Shell("DELETE FROM Data WHERE Parent = -1 AND Folder = 0;"), ""); }},
    };
    for (const auto& w : writes) {
        w.write();
        ExpectSizesRight(w.what);
    }
}

TEST_F(GroupSizesTest, AWritePastThemIsNotTrustedUntilCountedAnew)
{
    PersonsIndexes::Ensure(*Persons());
    // The replaced row goes without its delete trigger: one row too many is kept.
    ASSERT_EQ(Shell("INSERT OR REPLACE INTO Data (ID, Folder, Parent, Name) VALUES (" + std::to_string(m_eva) +
                    ", 0, -3, 'Muster');"),
              "");
    {
        auto db = Persons();
        EXPECT_FALSE(GroupSizes::PersonsIn(*db, -2).has_value());
        EXPECT_FALSE(NameCounts(*db).Before(-2, Counted(*db, -2), "Muster").has_value());
        EXPECT_EQ(RowsOfFreunde(*db), 2);  // ".." and Otto, counted row by row
    }
    PersonsIndexes::Ensure(*Persons());
    ExpectSizesRight("counted anew");
}

TEST_F(GroupSizesTest, AFileThatCannotTakeThemIsReadAsBeforeAndLeftAlone)
{
    {
        // A file given the group indexes before the sizes were kept.
        auto db = Persons();
        db->Execute("CREATE INDEX Data_GroupOrder ON Data (Parent, Folder, Name, Vorname)");
        db->Execute("CREATE INDEX Data_GroupNumber ON Data (Child)");
    }
    const std::string before = kzfaults::FileChecksum(m_personsPath);
    kzfaults::ReadOnlyFile readOnly(m_personsPath);
    if (!readOnly.Ok())
        GTEST_SKIP() << "the file system cannot make a file read-only for the superuser";
    auto db = Persons();
    EXPECT_NO_THROW(PersonsIndexes::Ensure(*db));  // nothing to tell: groups are counted
    EXPECT_FALSE(GroupSizes::PersonsIn(*db, -2).has_value());
    EXPECT_FALSE(NameCounts(*db).Before(-2, 2, "Muster").has_value());
    EXPECT_EQ(RowsOfFreunde(*db), 3);
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), before);
}

}  // namespace

namespace {

// What another program may write into the persons file past the program's own checks, and
// what "Horoskop öffnen" must show for it.
struct HostileWrite {
    const char* name;
    const char* sql;            // run by the sqlite3 shell; {eva} stands for Eva's ID
    const char* faultyName;     // the row shown as it is and refused; empty when none
    const char* storedValue;    // the value its refusal names
    long faultyIn;              // the group whose list shows that row
};

void PrintTo(const HostileWrite& w, std::ostream* os) { *os << w.name; }

class HostileRows : public GroupSizesTest, public testing::WithParamInterface<HostileWrite> {
protected:
    // The IDs that SELECT gives for the group: every row whose Parent it is (the top
    // group's own row is the first level itself), and its persons in the list's order.
    std::vector<long> Selected(CDaoDatabase& db, long group, const char* where, const char* order = "ID")
    {
        CSqliteStatement rs(db.RequireHandle(), std::string("SELECT ID FROM Data WHERE Parent = ?1 AND ") + where +
                                                    " AND NOT (Child = -1 AND Folder = -1) ORDER BY " + order);
        rs.BindValue(1, COleVariant(group));
        std::vector<long> ids;
        while (rs.Step())
            ids.push_back(static_cast<long>(rs.ColumnInt64(0)));
        return ids;
    }

    // The model inside the group (the top group: as it opens).
    std::unique_ptr<COpenChartModel> Inside(CDaoDatabase& db, long group)
    {
        auto model = std::make_unique<COpenChartModel>(db);
        model->Fill();
        if (group != CGroupRows::kTopGroup) {
            OpenChartItem item;
            item.group = true;
            item.number = group;
            model->Enter(item);
        }
        return model;
    }

    // Each person found by its ID and by its name's beginning, as typing in the list finds
    // it; then every row of the list against what SELECT gives: a person placed wrong by
    // the finding shows there as a row twice or out of order.
    void ExpectListedAsSelected(CDaoDatabase& db, long group)
    {
        SCOPED_TRACE("group " + std::to_string(group));
        const std::vector<long> selectedPersons = Selected(db, group, "Folder = 0", "Name, Vorname, ID");
        auto model = Inside(db, group);
        for (const long id : selectedPersons) {
            const long row = model->Find(id);
            ASSERT_GE(row, 0) << "person " << id;
            EXPECT_EQ(model->Item(row).id, id);
            const std::string name = model->Item(row).Column(0);
            const long found = model->FindPrefix(name, 0);
            ASSERT_GE(found, 0) << name;
            EXPECT_EQ(model->Item(found).Column(0), name);
        }
        std::vector<long> listed, persons;
        for (long row = 0; row < model->Count(); ++row) {
            const OpenChartItem& item = model->Item(row);
            if (item.up)
                continue;
            EXPECT_NE(item.id, 0) << "an empty row at " << row;
            listed.push_back(item.id);
            if (!item.group && item.fault.empty())
                persons.push_back(item.id);
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, Selected(db, group, "1"));
        EXPECT_EQ(persons, selectedPersons);
    }
};

TEST_P(HostileRows, TheListShowsWhatSelectGives)
{
    const HostileWrite& w = GetParam();
    AddPerson("Adler", "Berta", -3);
    AddPerson("Berg", "Carl", -2);
    PersonsIndexes::Ensure(*Persons());
    std::string sql = w.sql;
    for (size_t at; (at = sql.find("{eva}")) != std::string::npos;)
        sql.replace(at, 5, std::to_string(m_eva));
    ASSERT_EQ(Shell(sql), "");

    auto db = Persons();
    for (const long group : {-1L, -2L, -3L})
        ExpectListedAsSelected(*db, group);
    if (*w.faultyName == '\0')
        return;
    auto model = Inside(*db, w.faultyIn);
    long faulty = -1;
    for (long row = 0; row < model->Count(); ++row)
        if (model->Item(row).name == w.faultyName && !model->Item(row).fault.empty())
            faulty = row;
    ASSERT_GE(faulty, 0) << "the faulty row is shown";
    const OpenChartItem item = model->Item(faulty);
    const std::string refusal = item.Refusal();
    EXPECT_NE(refusal.find("„" + item.Column(0) + "“ (ID " + std::to_string(item.id) + ")"), std::string::npos)
        << refusal;
    const std::string stored = *w.storedValue ? "„" + std::string(w.storedValue) + "“" : std::string("nichts");
    EXPECT_NE(refusal.find(stored), std::string::npos) << refusal;
    EXPECT_FALSE(model->Enter(item)) << "a faulty row is not gone into";
    EXPECT_EQ(model->Delete(item), COpenChartModel::DeleteResult::Refused);
    OpenChartItem target = item;
    EXPECT_FALSE(model->MovePerson(m_eva, target));
    // Nor does the group list of the person dialog offer a group of a broken number.
    for (const GroupRow& g : CGroupRows::Read(*db))
        EXPECT_NE(g.name, w.faultyName);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, HostileRows,
    testing::Values(
        // The replaced row leaves without its delete trigger; the sum is mended by hand:
        // Freunde is kept one too large, Kollegen one too small.
        HostileWrite{"ReplacedRowAndSizeLowered",
                     "INSERT OR REPLACE INTO Data (ID, Folder, Parent, Name, Vorname) VALUES ({eva}, 0, -3, 'Muster', "
                     "'Eva'); UPDATE Data_GroupSizes SET Rows = Rows - 1 WHERE Parent = -3 AND Person = 1;",
                     "", "", 0},
        HostileWrite{"SizesMovedByHand",
                     "UPDATE Data_GroupSizes SET Rows = Rows + 2 WHERE Parent = -2 AND Person = 1; "
                     "UPDATE Data_GroupSizes SET Rows = Rows - 2 WHERE Parent = -3 AND Person = 1;",
                     "", "", 0},
        HostileWrite{"NameCountsMovedByHand",
                     "UPDATE Data_NameCounts SET Persons = Persons + 1 WHERE Parent = -2 AND Beginning = 'Ad'; "
                     "UPDATE Data_NameCounts SET Persons = Persons - 1 WHERE Parent = -2 AND Beginning = 'Mu';",
                     "", "", 0},
        HostileWrite{"GroupNumberNotWhole", "UPDATE Data SET Child = -2.5 WHERE Name = 'Kollegen';", "Kollegen",
                     "-2.5", -1},
        HostileWrite{"GroupNumberText", "UPDATE Data SET Child = 'minus drei' WHERE Name = 'Kollegen';", "Kollegen",
                     "minus drei", -1},
        HostileWrite{"FolderText", "UPDATE Data SET Folder = 'Gruppe' WHERE Name = 'Adler' AND Vorname = 'Otto';",
                     "Adler", "Gruppe", -2},
        HostileWrite{"FolderEmpty", "UPDATE Data SET Folder = NULL WHERE Name = 'Zander';", "Zander", "", -3}),
    [](const testing::TestParamInfo<HostileWrite>& info) { return info.param.name; });

}  // namespace
