// The chart window's other commands without the window: when each is offered and
// checked, how the two transit search modes exclude each other, and where the chart
// goes on a printed page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartDocument.h"
#include "ChartPageBox.h"
#include "DocumentCommandRules.h"
#include "KzCommandIds.h"
#include "TransitSearchMode.h"

namespace {

using R = DocumentCommandRules;

// One row of the command table: the window state going in and the three answers expected back.
// Rows that are not checkable expect check to be false too.
struct Case {
    const char* name;
    int command;
    DocCommandState state;
    bool enable;
    bool checkable;
    bool check;
};

// Builds a state for the page and text rules; the two search flags keep the defaults of
// DocCommandState.
DocCommandState State(BOOL text, int page, bool designer = false, bool showsText = false)
{
    DocCommandState s;
    s.textMode = text;
    s.dataPageId = page;
    s.designerShown = designer;
    s.viewShowsText = showsText;
    return s;
}

// The counterpart for the search commands: text mode, page and designer fields keep their
// defaults.
DocCommandState Search(BOOL aspect, BOOL house)
{
    DocCommandState s;
    s.aspectSearch = aspect;
    s.houseSearch = house;
    return s;
}

// The page that belongs to the chart data command: the command is checked while this page is
// current and unchecked on kAspectarium.
constexpr int kTree = 32862;
constexpr int kAspectarium = 32863;
// Taken from the rules class, so the rows keep testing the designer page if its id changes.
constexpr int kDesigner = R::kDesignerPage;

// Enabling and checking are decided separately: in text mode the chart data command is disabled
// but stays checked on its page. The designer page and the designer bar are separate inputs as
// well. Either one disables editing the person, whereas export is blocked by the page and not by
// the bar. Places ignores text mode and goes by whether the view shows text.
TEST(DocumentCommandRules, EnabledAndCheckedByTheChartWindowsState)
{
    const std::vector<Case> cases = {
        {"edit person plain", ID_EDIT_PERSON, State(FALSE, kTree), true, false, false},
        {"edit person in text mode", ID_EDIT_PERSON, State(TRUE, kTree), false, false, false},
        {"edit person on the designer page", ID_EDIT_PERSON, State(FALSE, kDesigner), false, false, false},
        {"edit person with the designer bar", ID_EDIT_PERSON, State(FALSE, kTree, true), false, false, false},
        {"places plain", ID_PLACES, State(FALSE, kTree), true, false, false},
        {"places in text mode (chart still drawn)", ID_PLACES, State(TRUE, kTree), true, false, false},
        {"places while the view shows text", ID_PLACES, State(FALSE, kTree, false, true), false, false, false},
        {"places with the designer bar", ID_PLACES, State(FALSE, kTree, true), false, false, false},
        {"chart data on its page", ID_CHART_DATA, State(FALSE, kTree), true, true, true},
        {"chart data on another page", ID_CHART_DATA, State(FALSE, kAspectarium), true, true, false},
        {"chart data in text mode", ID_CHART_DATA, State(TRUE, kTree), false, true, true},
        {"show all on the designer page", ID_SHOW_ALL, State(FALSE, kDesigner), true, true, true},
        {"show all elsewhere", ID_SHOW_ALL, State(FALSE, kTree), true, true, false},
        {"show all in text mode", ID_SHOW_ALL, State(TRUE, kTree), false, true, false},
        {"full screen plain", ID_FULL_SCREEN, State(FALSE, kTree), true, false, false},
        {"full screen on the designer page", ID_FULL_SCREEN, State(FALSE, kDesigner), false, false, false},
        {"export plain", ID_EXPORT_GRAPHIC, State(FALSE, kAspectarium), true, false, false},
        {"export in text mode", ID_EXPORT_GRAPHIC, State(TRUE, kTree), false, false, false},
        {"export on the designer page", ID_EXPORT_GRAPHIC, State(FALSE, kDesigner), false, false, false},
        {"export with the designer bar (its page elsewhere)", ID_EXPORT_GRAPHIC, State(FALSE, kTree, true), true, false, false},
        {"forecast settings always", ID_FORECAST_SETTINGS, State(TRUE, kDesigner, true, true), true, false, false},
        {"aspect search on", ID_ASPECT_SEARCH, Search(TRUE, FALSE), true, true, true},
        {"aspect search off", ID_ASPECT_SEARCH, Search(FALSE, TRUE), true, true, false},
        {"house search on", ID_HOUSE_SEARCH, Search(FALSE, TRUE), true, true, true},
        {"house search in text mode", ID_HOUSE_SEARCH, State(TRUE, kTree), true, true, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to any failure below, since the expectations themselves print only
        // true or false.
        SCOPED_TRACE(c.name);
        const DocCommandUpdate u = R::UpdateOf(c.command, c.state);
        EXPECT_EQ(u.enable, c.enable);
        EXPECT_EQ(u.checkable, c.checkable);
        EXPECT_EQ(u.check, c.check);
    }
}

// Walks one document through the modes, so every step builds on the flags left by the one before.
// Switch returns true when it changed the mode and false when that mode was already on; a repeated
// press does not turn the mode off.
TEST(TransitSearchMode, ModesExcludeEachOtherAndASecondPressChangesNothing)
{
    CChartDocument doc;
    // A new document has neither flag set, and a search can still be started from it.
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::House) << "no mode: the house ingress";

    EXPECT_TRUE(TransitSearchMode::Switch(doc, TransitSearch::Aspect));
    EXPECT_TRUE(doc.m_bFinderAspectMode);
    EXPECT_FALSE(doc.m_bFinderHouseMode);
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::Aspect);
    EXPECT_FALSE(TransitSearchMode::Switch(doc, TransitSearch::Aspect));
    EXPECT_TRUE(doc.m_bFinderAspectMode);

    // Going to the house search must clear the aspect flag in the same call.
    EXPECT_TRUE(TransitSearchMode::Switch(doc, TransitSearch::House));
    EXPECT_FALSE(doc.m_bFinderAspectMode);
    EXPECT_TRUE(doc.m_bFinderHouseMode);
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::House);
    EXPECT_FALSE(TransitSearchMode::Switch(doc, TransitSearch::House));

    // Both set (as a layout that fills both lists leaves them): the house search runs.
    doc.m_bFinderAspectMode = TRUE;
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::House);
}

}  // namespace

namespace {

// The chart page's box: a square in the middle with a margin of a twentieth of the
// shorter side each way, wherever the page's logical origin lies.
TEST(ChartPageBox, SquareInTheMiddleOfAnyPage)
{
    struct PageCase {
        KzRect page;
        KzRect box;
    };
    // For the 1000 x 1400 page the margin is 1000 / 20 = 50, so the side is 900; across it runs
    // from 50 to 950, and down it starts at (1400 - 900) / 2 = 250 and ends at 1150. The third
    // page is 1000 x 1000 with its origin at (-100, -200), which shifts the box to (-50, -150). A
    // page without width gives an empty box at zero.
    const PageCase cases[] = {
        {{0, 0, 1000, 1400}, {50, 250, 950, 1150}},
        {{0, 0, 1400, 1000}, {250, 50, 1150, 950}},
        {{-100, -200, 900, 800}, {-50, -150, 850, 750}},
        {{0, 0, 0, 500}, {0, 0, 0, 0}},
    };
    for (const PageCase& c : cases) {
        const KzRect box = ChartPageBox(c.page);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
    }
}

}  // namespace
