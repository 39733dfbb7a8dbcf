// A calendar pick, a step, "Stop" or a switch of the chart under a changed text: what
// follows each answer, and that a road taken while the question is open asks nothing.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTextRoad.h"

namespace {

using Way = ChartTextRoad::Way;
using Plan = ChartTextRoad::Plan;

TEST(ChartTextRoad, EachWayFollowsTheAnswer)
{
    const struct {
        const char* what;
        Way way;
        bool leave;  // the text was unchanged, stored or dropped
        Plan plan;
    } cases[] = {
        {"a day left to", Way::Date, true, {true, false, false}},
        {"a day, text kept", Way::Date, false, {false, true, false}},
        {"a time left to", Way::Time, true, {true, false, false}},
        {"a time, text kept", Way::Time, false, {false, true, false}},
        {"Vor left to", Way::StepStart, true, {true, false, false}},
        {"Vor, text kept: no stepping", Way::StepStart, false, {false, false, false}},
        {"a tick left to", Way::StepTick, true, {true, false, false}},
        {"a tick, text kept: stepping pauses", Way::StepTick, false, {false, false, true}},
        {"Stop left to", Way::Stop, true, {true, false, true}},
        {"Stop, text kept: stops where it is", Way::Stop, false, {false, false, true}},
        {"a switch left to", Way::Switch, true, {true, false, false}},
        {"a switch, text kept", Way::Switch, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChartTextRoad road;
        int asked = 0;
        EXPECT_EQ(road.Take(c.way, [&] { ++asked; return c.leave; }), c.plan);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(road.Asking());
    }
}

// The step timer ticks and the user clicks on while the question waits for its answer:
// none of them asks again or moves the chart, and once answered the next road asks.
TEST(ChartTextRoad, ARoadTakenWhileAskingWaits)
{
    ChartTextRoad road;
    int asked = 0;
    std::vector<Plan> meanwhile;
    const Plan first = road.Take(Way::Date, [&] {
        ++asked;
        EXPECT_TRUE(road.Asking());
        for (const Way way : {Way::StepTick, Way::Date, Way::Time, Way::Stop})
            meanwhile.push_back(road.Take(way, [&] { ++asked; return true; }));
        return true;
    });
    EXPECT_EQ(first, (Plan{true, false, false}));
    EXPECT_EQ(asked, 1);
    const std::vector<Plan> waited = {{false, false, false}, {false, true, false}, {false, true, false},
                                      {false, false, true}};
    EXPECT_EQ(meanwhile, waited);
    EXPECT_FALSE(road.Asking());
    EXPECT_EQ(road.Take(Way::StepTick, [&] { ++asked; return false; }), (Plan{false, false, true}));
    EXPECT_EQ(asked, 2);
}

// A question that ends in an error (a database refusing the save) leaves the road open.
TEST(ChartTextRoad, AFailedQuestionLeavesTheRoadOpen)
{
    ChartTextRoad road;
    EXPECT_THROW(road.Take(Way::Switch, []() -> bool { throw std::runtime_error("gesperrt"); }), std::runtime_error);
    EXPECT_FALSE(road.Asking());
    EXPECT_TRUE(road.Take(Way::Switch, [] { return true; }).go);
}

}  // namespace
