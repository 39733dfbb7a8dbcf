// The size of each group and its persons by the beginnings of their names, as the persons
// file keeps them: right after every kind of write, by this program and by another one
// (the sqlite3 shell), and never trusted once a write went past them; a file that cannot
// take them is read as before and left as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "COpenChartModel.h"
#include "CDaoGebDataInfo.h"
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
