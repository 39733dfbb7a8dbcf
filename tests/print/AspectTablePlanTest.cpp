// The data sheet's aspect table: which entries it prints, how they spread over its
// blocks, and how an orb reads.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "AspectTablePlan.h"
#include "ChartPictureFixture.h"

namespace {

std::vector<AspectTableEntry> Entries(int n)
{
    std::vector<AspectTableEntry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({i % 16, 0, 15, 60 * i});
    return entries;
}

// Entries per block, left to right.
std::vector<int> BlockSizes(const AspectTablePlan& plan)
{
    std::vector<int> sizes(plan.BlockCount(), 0);
    for (const AspectTableEntry& e : plan.Entries())
        ++sizes.at(e.block);
    return sizes;
}

TEST(AspectTablePlan, SpreadsTheEntriesOverBlocksOfEqualLength)
{
    struct Case {
        int entries;
        std::vector<int> blocks;
    };
    const Case cases[] = {
        {0, {}},
        {5, {1, 1, 1, 1, 1}},  // fewer than six: one row, side by side
        {7, {2, 2, 2, 1}},
        {12, {3, 3, 3, 3}},
        {96, {16, 16, 16, 16, 16, 16}},
    };
    for (const Case& c : cases) {
        const AspectTablePlan plan(Entries(c.entries));
        EXPECT_EQ(BlockSizes(plan), c.blocks) << c.entries << " entries";
        EXPECT_EQ(plan.RowCount(), 16) << c.entries << " entries";
    }
}

TEST(AspectTablePlan, FewerBlocksSideBySideMakeLongerBlocks)
{
    EXPECT_EQ(BlockSizes(AspectTablePlan(Entries(31), 4)), (std::vector<int>{8, 8, 8, 7}));
    EXPECT_EQ(BlockSizes(AspectTablePlan(Entries(7), 4)), (std::vector<int>{2, 2, 2, 1}));
    EXPECT_EQ(BlockSizes(AspectTablePlan(Entries(3), 1)), (std::vector<int>{3}));
}

TEST(AspectTablePlan, AListLongerThanSixFullBlocksLengthensTheBlocksAndKeepsEveryEntry)
{
    const AspectTablePlan plan(Entries(110));
    ASSERT_EQ(plan.Entries().size(), 110u);
    EXPECT_EQ(BlockSizes(plan), (std::vector<int>{19, 19, 19, 19, 19, 15}));
    EXPECT_EQ(plan.RowCount(), 19);
    // Every entry has a cell of its own.
    std::set<std::pair<int, int>> cells;
    for (const AspectTableEntry& e : plan.Entries())
        cells.insert({e.block, e.row});
    EXPECT_EQ(cells.size(), 110u);
}

TEST(AspectTablePlan, OrbsReadWithTheirSignInDegreesMinutesAndSeconds)
{
    const std::pair<int, const char*> cases[] = {
        {-5415, "-1°30'15"}, {3725, "1°2'5"}, {0, "0°0'0"},
        {-1815, "-0°30'15"},  // below one degree the sign is still shown
        {1815, "0°30'15"},
    };
    for (const auto& [orb, text] : cases)
        EXPECT_EQ(AspectTablePlan::FormatOrb(orb), text) << orb;
}

class AspectTableOfAChart : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override { InitChart(); }
};

TEST_F(AspectTableOfAChart, PrintsEachShownPairOnceInBodyOrder)
{
    // Both directions of each pair, as the one-chart kinds hold them; aspect 2 is
    // switched off.
    SetAspects({{4, 3, 0}, {0, 3, 4}, {2, 0, 1}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}, {0, 1, 2}, {2, 1, 0}});
    doc.m_pLayOut->m_bShow[kShowAspectBase + 2] = FALSE;
    doc.m_pAspect->m_nDeviation[1] = -5415;
    const AspectTablePlan plan(doc);
    std::vector<std::array<int, 3>> printed;
    for (const AspectTableEntry& e : plan.Entries())
        printed.push_back({e.bodyA, e.aspect, e.bodyB});
    EXPECT_EQ(printed, (std::vector<std::array<int, 3>>{{0, 1, 2}, {0, 3, 4}, {1, 0, 2}}));
    EXPECT_EQ(plan.Entries()[1].deviation, -5415);
    EXPECT_EQ(BlockSizes(plan), (std::vector<int>{1, 1, 1}));
}

}  // namespace
