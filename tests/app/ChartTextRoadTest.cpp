// A calendar pick, a step, "Stop", a chart toolbar entry or a switch of the chart under a
// changed text: what follows each answer, and that a road taken while the question is
// open asks nothing.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTextRoad.h"

namespace {

using Way = ChartTextRoad::Way;
using Plan = ChartTextRoad::Plan;

// A road taken with the text unchanged, stored or dropped (left to), or kept.
struct WayCase {
    const char* name;
    Way way;
    bool leave;
    Plan plan;
};

class ChartTextRoadWay : public testing::TestWithParam<WayCase> {};

TEST_P(ChartTextRoadWay, FollowsTheAnswer)
{
    const WayCase& c = GetParam();
    ChartTextRoad road;
    int asked = 0;
    EXPECT_EQ(road.Take(c.way, [&] { ++asked; return c.leave; }), c.plan);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(road.Asking());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChartTextRoadWay,
    testing::Values(WayCase{"DayLeftTo", Way::Date, true, {true, false, false}},
                    WayCase{"DayTextKept", Way::Date, false, {false, true, false}},
                    WayCase{"TimeLeftTo", Way::Time, true, {true, false, false}},
                    WayCase{"TimeTextKept", Way::Time, false, {false, true, false}},
                    WayCase{"VorLeftTo", Way::StepStart, true, {true, false, false}},
                    WayCase{"VorTextKeptNoStepping", Way::StepStart, false, {false, false, false}},
                    WayCase{"TickLeftTo", Way::StepTick, true, {true, false, false}},
                    WayCase{"TickTextKeptSteppingPauses", Way::StepTick, false, {false, false, true}},
                    WayCase{"StopLeftTo", Way::Stop, true, {true, false, true}},
                    WayCase{"StopTextKeptStopsWhereItIs", Way::Stop, false, {false, false, true}},
                    // The chart toolbar's lists and date field: kept, the toolbar shows the chart's own.
                    WayCase{"ChartToolbarLeftTo", Way::Input, true, {true, false, false}},
                    WayCase{"ChartToolbarTextKept", Way::Input, false, {false, true, false}},
                    WayCase{"SwitchLeftTo", Way::Switch, true, {true, false, false}},
                    WayCase{"SwitchTextKept", Way::Switch, false, {false, false, false}},
                    WayCase{"PaneLeftTo", Way::Pane, true, {true, false, false}},
                    WayCase{"PaneTextKept", Way::Pane, false, {false, false, false}}),
    [](const testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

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

// A click and a typed moment that come while the question (or the format dialog of its
// "Ja") is open join it: nothing is asked again, and each follows the one answer once,
// going on when the text was left, staying when it was kept.
struct JoinCase {
    const char* name;
    bool leave;
    std::vector<std::string> followed;
};

class ChartTextRoadJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(ChartTextRoadJoin, FollowsTheOneAnswerOnce)
{
    const JoinCase& c = GetParam();
    ChartTextRoad road;
    int asked = 0;
    std::vector<std::string> followed;
    std::vector<Plan> meanwhile;
    const auto follow = [&](const std::string& name) {
        return ChartTextRoad::Follow{[&followed, name] { followed.push_back(name + " again"); },
                                     [&followed, name] { followed.push_back(name + " stays"); }};
    };
    const Plan first = road.Take(Way::Date, [&] {
        ++asked;
        meanwhile.push_back(road.Take(Way::Pane, [&] { ++asked; return true; }, follow("tab")));
        meanwhile.push_back(road.Take(Way::Pane, [&] { ++asked; return true; }, {[&] { followed.push_back("row again"); }, {}}));
        EXPECT_TRUE(followed.empty()) << "nothing follows before the answer";
        return c.leave;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(first.go, c.leave);
    EXPECT_EQ(meanwhile, (std::vector<Plan>{{false, false, false}, {false, false, false}}));
    EXPECT_EQ(followed, c.followed);
    // The next road asks again and follows nothing of the last.
    followed.clear();
    EXPECT_TRUE(road.Take(Way::Pane, [&] { ++asked; return true; }).go);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(followed.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ChartTextRoadJoin,
                         testing::Values(JoinCase{"TextLeft", true, {"tab again", "row again"}},
                                         JoinCase{"TextKept", false, {"tab stays"}}),
                         [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// A question that ends in an error (a database refusing the save) leaves the road open.
TEST(ChartTextRoad, AFailedQuestionLeavesTheRoadOpen)
{
    ChartTextRoad road;
    bool followed = false;
    EXPECT_THROW(road.Take(Way::Switch,
                           [&]() -> bool {
                               road.Take(Way::Pane, {}, {[&] { followed = true; }, [&] { followed = true; }});
                               throw std::runtime_error("gesperrt");
                           }),
                 std::runtime_error);
    EXPECT_FALSE(road.Asking());
    EXPECT_FALSE(followed) << "a road that joined a failed question is dropped";
    EXPECT_TRUE(road.Take(Way::Switch, [] { return true; }).go);
}

}  // namespace
