// The top group is "Root" wherever the user sees it: in the person dialog's group list
// (first, even where the persons table has no row for it, and whatever its row is named),
// never as a group inside the open-chart dialog's first level, and never a second time
// as a group of the user's.
#include <gtest/gtest.h>

#include "CGroupRows.h"
#include "COpenChartModel.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

class TopGroup : public PersonsDbTest {};

TEST_F(TopGroup, IsRootInTheGroupListWithOrWithoutItsRow)
{
    AddGroup("Kinder", -2);
    AddGroup("VIP", -3);
    auto db = Persons();
    auto groups = CGroupRows::Read(*db);
    auto names = CGroupRows::ListNames(groups);
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Kinder", "VIP"}));
    EXPECT_EQ(CGroupRows::FindIndex(names, groups, -1), 0);
    EXPECT_EQ(CGroupRows::FindIndex(names, groups, -3), 2);
    // A top-level person's group is found by name and by number without a row.
    GroupRow top;
    ASSERT_TRUE(CGroupRows::FindByName(*db, "Root", top));
    EXPECT_EQ(top.number, -1);
    ASSERT_TRUE(CGroupRows::FindByNumber(*db, -1, top));
    EXPECT_EQ(top.name, "Root");

    // A top group row of another name (an older table) still reads "Root".
    AddGroup("Oberste", -1, 0);
    groups = CGroupRows::Read(*db);
    names = CGroupRows::ListNames(groups);
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "VIP", "Kinder"}));
    ASSERT_TRUE(CGroupRows::FindByNumber(*db, -1, top));
    EXPECT_EQ(top.name, "Root");
    EXPECT_NE(top.id, 0);

    for (const char* name : {"Root", "root", "ROOT", "kinder"})
        EXPECT_NE(CGroupRows::RefuseName(*db, name).find("gibt es bereits"), std::string::npos) << name;
    EXPECT_EQ(CGroupRows::RefuseName(*db, "Rooted"), "");
}

TEST_F(TopGroup, ItsRowIsNoGroupInsideTheFirstLevel)
{
    // Tables where the top group's row hangs below itself show it at the first level.
    AddGroup("Root", -1, -1);
    AddGroup("VIP", -2);
    AddPerson("Weber", "Anna", -1);
    auto db = Persons();
    COpenChartModel model(*db);
    std::vector<std::string> shown;
    for (long i = 0, n = model.Fill(); i < n; ++i)
        shown.push_back(model.Item(i).Column(0));
    EXPECT_EQ(shown, (std::vector<std::string>{"VIP", "Weber, Anna"}));
}

}  // namespace
