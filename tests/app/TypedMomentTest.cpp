// A date or time typed into the calendar bar and not yet taken when the user acts on the
// chart otherwise: which commands take it first (all but those editing a text), what the
// field holds, and which commands still act once the user kept a changed text rather
// than move the chart.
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
    bool formatsText = false;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class TypedMomentCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(TypedMomentCommand, TakesTheTypedMomentFirst)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(TypedMoment::TakenBefore(c.command, c.formatsText), c.takenBefore);
    if (!c.takenBefore)
        return;
    for (const Outcome outcome : {Outcome::Nothing, Outcome::Taken, Outcome::Refused})
        EXPECT_TRUE(TypedMoment::CommandGoesOn(c.command, outcome)) << static_cast<int>(outcome);
    EXPECT_EQ(TypedMoment::CommandGoesOn(c.command, Outcome::Kept), c.goesOnAfterKept);
}

// Every command acts on the moment on screen: the chart's own commands, the ones that
// recompute, print or export it and the ones that leave it for other work alike.
INSTANTIATE_TEST_SUITE_P(
    Commands, TypedMomentCommand,
    testing::Values(CommandCase{"Zurueck", ID_STEP_BACK, true, false}, CommandCase{"Vor", ID_STEP_FORWARD, true, false},
                    // "Pause" moves nothing and asks nothing: it stops whatever the answer.
                    CommandCase{"Pause", ID_STEP_PAUSE, true, true}, CommandCase{"Stop", ID_CALENDAR_STOP, true, false},
                    CommandCase{"Radix", ID_KIND_RADIX, true, false},
                    CommandCase{"SekDirektionen", ID_KIND_SEK_DIREKTION, true, false},
                    CommandCase{"LastLunarReturn", ID_LUNAR_RETURN_LAST, true, false},
                    CommandCase{"TransitNow", ID_TRANSIT_NOW, true, false},
                    CommandCase{"KindToggle", ID_KIND_TOGGLE_BAR, true, false},
                    CommandCase{"Standard", 32828, true, false},
                    CommandCase{"HouseSystem", ID_HOUSE_PLACIDUS, true, false},
                    CommandCase{"HouseLimits", ID_HOUSE_LIMITS, true, false},
                    CommandCase{"PlanetsInner", ID_PLANETS_INNER, true, false},
                    CommandCase{"TextGraphicMode", ID_TEXT_GRAPHIC_MODE, true, false},
                    CommandCase{"PrintPreview", ID_PRINT_PREVIEW, true, false},
                    CommandCase{"TimerBar", ID_TIMER_BAR, true, false},
                    CommandCase{"Exit", wxID_EXIT, true, false},
                    // The commands that edit the text where the user writes, the field typed
                    // into among them: it keeps its text.
                    CommandCase{"Paste", wxID_PASTE, false, true}, CommandCase{"Copy", wxID_COPY, false, true},
                    CommandCase{"Undo", wxID_UNDO, false, true}, CommandCase{"SelectAll", wxID_SELECTALL, false, true},
                    CommandCase{"SaveTheText", ID_TEXT_SAVE, false, true},
                    CommandCase{"ATextFormat", 32793, false, true, true}),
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
