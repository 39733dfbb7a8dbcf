// A date or time typed into the calendar bar and not yet taken when the user acts on the
// chart otherwise: which commands take it first, what the field holds, and which
// commands still act once the user kept a changed text rather than move the chart.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "KzCommandIds.h"
#include "TypedMoment.h"

namespace {

using TypedMoment::Outcome;

struct CommandCase {
    const char* name;
    int command;
    bool takenBefore;
    bool goesOnAfterKept;  // when the user kept a changed text asked about for the typed moment
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class TypedMomentCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(TypedMomentCommand, TakesTheTypedMomentFirst)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(TypedMoment::TakenBefore(c.command), c.takenBefore);
    if (!c.takenBefore)
        return;
    for (const Outcome outcome : {Outcome::Nothing, Outcome::Taken, Outcome::Refused})
        EXPECT_TRUE(TypedMoment::CommandGoesOn(c.command, outcome)) << static_cast<int>(outcome);
    EXPECT_EQ(TypedMoment::CommandGoesOn(c.command, Outcome::Kept), c.goesOnAfterKept);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TypedMomentCommand,
    testing::Values(CommandCase{"Zurueck", ID_STEP_BACK, true, false}, CommandCase{"Vor", ID_STEP_FORWARD, true, false},
                    // "Pause" moves nothing and asks nothing: it stops whatever the answer.
                    CommandCase{"Pause", ID_STEP_PAUSE, true, true}, CommandCase{"Stop", ID_CALENDAR_STOP, true, false},
                    CommandCase{"Radix", ID_KIND_RADIX, true, false},
                    CommandCase{"Synastrie", ID_KIND_RADIX + 5, true, false},
                    CommandCase{"SekDirektionen", ID_KIND_SEK_DIREKTION, true, false},
                    CommandCase{"FirstLunarReturn", ID_LUNAR_RETURN_FIRST, true, false},
                    CommandCase{"LastLunarReturn", ID_LUNAR_RETURN_LAST, true, false},
                    CommandCase{"TransitNow", ID_TRANSIT_NOW, true, false},
                    // Commands that leave the chart's moment alone: the field keeps its text.
                    CommandCase{"TimerBar", ID_TIMER_BAR, false, true},
                    CommandCase{"HouseSystem", ID_HOUSE_PLACIDUS, false, true},
                    CommandCase{"PlanetsInner", ID_PLANETS_INNER, false, true},
                    CommandCase{"AfterTheKinds", ID_KIND_SEK_DIREKTION + 1, false, true},
                    CommandCase{"BeforeTheLunarReturns", ID_LUNAR_RETURN_FIRST - 1, false, true}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    const char* typed;
    const char* problem;
    TypedMoment::Field field;
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class TypedMomentField : public testing::TestWithParam<FieldCase> {};

// The field showed 03.05.1971; what it holds now.
TEST_P(TypedMomentField, IsJudgedByItsTextAndItsCheck)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(TypedMoment::Judge("03.05.1971", c.typed, c.problem), c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedMomentField,
    testing::Values(FieldCase{"AsShown", "03.05.1971", "", TypedMoment::Field::Shown},
                    FieldCase{"AnotherDate", "25.12.1700", "", TypedMoment::Field::Take},
                    FieldCase{"NoDate", "31.02.1971", "Den 31. Februar gibt es nicht.", TypedMoment::Field::Refuse},
                    FieldCase{"Emptied", "", "Bitte ein Datum eingeben.", TypedMoment::Field::Refuse}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

}  // namespace
