// Group rows: the next group number, and the group that belongs to a text database.
#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "ChartDocState.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

class GroupRows : public PersonsDbTest {};

struct NumberingCase {
    const char* name;
    std::vector<long> groups;   // Child numbers of the group rows
    std::vector<long> persons;  // Child values of person rows, which have no meaning
    int next;
};

void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

class GroupNumbering : public PersonsDbTest,
                       public testing::WithParamInterface<NumberingCase> {};

TEST_P(GroupNumbering, NextNumberIsOneBeyondTheLargestGroup)
{
    int i = 0;
    for (long child : GetParam().groups)
        AddGroup("G" + std::to_string(i++), child);
    for (long child : GetParam().persons)
        AddPerson("P", "", -1, true, child);
    EXPECT_EQ(CAstroDataBase::GetNextGroupNumber(m_personsPath), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, GroupNumbering,
    testing::Values(
        NumberingCase{"RootAndTwoGroups", {-1, -2, -3}, {}, 4},
        NumberingCase{"GapsAreNotFilled", {-1, -2, -5}, {}, 6},
        NumberingCase{"PersonRowsDoNotCount", {-1, -2}, {-9}, 3},
        // Without any group row the top group's -1 is still taken.
        NumberingCase{"EmptyTableNeverGivesTheTopNumber", {}, {}, 2},
        NumberingCase{"OnlyPersonsNeverGivesTheTopNumber", {}, {-1, 4}, 2},
        NumberingCase{"OnlyTheTopGroup", {-1}, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupRows, EnsureGroupAddsATopLevelGroupWithTheNextNumber)
{
    AddGroup("Root", -1, 0);
    AddGroup("VIP", -2);
    CAstroDataBase().EnsureGroup("/irgendwo/Freunde.mdb");  // the file title names it
    auto db = Persons();
    CDaoRecordset rs(db.get());
    rs.Open(dbOpenSnapshot, "SELECT Name, Parent, Child, Folder FROM Data WHERE Name = 'Freunde'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("Parent").AsLong(), -1);
    EXPECT_EQ(rs.GetFieldValue("Child").AsLong(), -3);
    EXPECT_EQ(rs.GetFieldValue("Folder").AsLong(), -1);  // Yes is stored as -1
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(GroupRows, EnsureGroupTwiceLeavesOneRow)
{
    CAstroDataBase().EnsureGroup("Kinder");
    CAstroDataBase().EnsureGroup("Kinder");
    EXPECT_EQ(CountRows("Name = 'Kinder'"), 1);
    EXPECT_EQ(CountRows("Child = -1"), 0);  // the first group made is not the top group
}

TEST_F(GroupRows, APersonOfThatSurnameDoesNotStandForTheGroup)
{
    AddPerson("Kinder", "Karl", -1);
    CAstroDataBase().EnsureGroup("Kinder");
    EXPECT_EQ(CountRows("Name = 'Kinder' AND Folder = True"), 1);
    EXPECT_EQ(CountRows("Name = 'Kinder' AND Folder = False"), 1);
}

TEST_F(GroupRows, NamesWithQuotesAreTakenAsTheyAre)
{
    CAstroDataBase().EnsureGroup("O'Briens");
    CAstroDataBase().EnsureGroup("O'Briens");
    EXPECT_EQ(CountRows("Name = ? AND Folder = True", {COleVariant("O'Briens")}), 1);
}

TEST_F(GroupRows, AnUnnamedGroupTakesTheActiveChartsTextDatabase)
{
    ChartDocState doc;
    doc.m_strTxtDb = GetSharedDataFolder() + "Familie.mdb";
    SetActiveChartProvider([&doc] { return &doc; });
    CAstroDataBase().EnsureGroup("");
    SetActiveChartProvider(nullptr);
    EXPECT_EQ(CountRows("Name = 'Familie' AND Folder = True"), 1);
    // With no chart there is no name, and a group without a name is not made.
    CAstroDataBase().EnsureGroup("");
    EXPECT_EQ(CountRows("Folder = True"), 1);
}

TEST_F(GroupRows, WithoutAPersonsDatabaseTheFailureReachesTheCaller)
{
    std::filesystem::remove(m_personsPath);
    EXPECT_THROW(CAstroDataBase().EnsureGroup("Kinder"), CDaoException);
}

}  // namespace
