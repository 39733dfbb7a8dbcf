// The chart toolbar while the orb editor is in front: hidden, and back with the chart;
// a bar the user hid stays hidden, one he showed in front of the orb editor stays shown.
#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

#include "OrbEditorChartBar.h"

namespace {

using Active = OrbEditorChartBar::Active;

struct Step {
    Active active;
    bool shown;                // the bar's state before the step
    std::optional<bool> set;   // what the rule sets
};

void Walk(const char* what, std::initializer_list<Step> steps, bool userToggleAfterFirst = false)
{
    SCOPED_TRACE(what);
    OrbEditorChartBar rule;
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(rule.Follow(s.active, s.shown), s.set) << "step " << n;
        if (n++ == 0 && userToggleAfterFirst)
            rule.UserToggled();
    }
}

TEST(OrbEditorChartBar, HiddenWhileTheOrbEditorIsInFrontAndBackWithAChart)
{
    Walk("orb editor, then the chart's tab",
         {{Active::Chart, true, std::nullopt}, {Active::OrbEditor, true, false}, {Active::Chart, false, true}});
    Walk("the orb editor closed with no chart open",
         {{Active::OrbEditor, true, false}, {Active::None, false, true}});
    Walk("the tutorial after the orb editor also shows it",
         {{Active::OrbEditor, true, false}, {Active::Other, false, true}, {Active::Chart, true, std::nullopt}});
    Walk("the same window again decides nothing",
         {{Active::OrbEditor, true, false}, {Active::OrbEditor, false, std::nullopt},
          {Active::Chart, false, true}, {Active::Chart, true, std::nullopt}});
}

TEST(OrbEditorChartBar, TheUsersOwnChoiceStays)
{
    Walk("hidden by the user before: not shown with the chart",
         {{Active::OrbEditor, false, std::nullopt}, {Active::Chart, false, std::nullopt}});
    Walk("toggled by the user in front of the orb editor: the chart leaves the bar as he set it",
         {{Active::OrbEditor, true, false}, {Active::Chart, false, std::nullopt}, {Active::OrbEditor, false, std::nullopt}},
         true);
}

}  // namespace
