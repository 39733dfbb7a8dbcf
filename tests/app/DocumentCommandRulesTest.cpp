// The chart window's other commands without the window: when each is offered and
// checked, how the two transit search modes exclude each other, and where the chart
// goes on a printed page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartDocument.h"
#include "DocumentCommandRules.h"
#include "TransitSearchMode.h"

namespace {

using R = DocumentCommandRules;

struct Case {
    const char* name;
    int command;
    DocCommandState state;
    bool enable;
    bool checkable;
    bool check;
};

DocCommandState State(BOOL text, int page, bool designer = false, bool showsText = false)
{
    DocCommandState s;
    s.textMode = text;
    s.dataPageId = page;
    s.designerShown = designer;
    s.viewShowsText = showsText;
    return s;
}

DocCommandState Search(BOOL aspect, BOOL house)
{
    DocCommandState s;
    s.aspectSearch = aspect;
    s.houseSearch = house;
    return s;
}

constexpr int kTree = 32862;
constexpr int kAspectarium = 32863;
constexpr int kDesigner = R::kDesignerPage;

TEST(DocumentCommandRules, EnabledAndCheckedByTheChartWindowsState)
{
    const std::vector<Case> cases = {
        {"edit person plain", R::kEditPerson, State(FALSE, kTree), true, false, false},
        {"edit person in text mode", R::kEditPerson, State(TRUE, kTree), false, false, false},
        {"edit person on the designer page", R::kEditPerson, State(FALSE, kDesigner), false, false, false},
        {"edit person with the designer bar", R::kEditPerson, State(FALSE, kTree, true), false, false, false},
        {"places plain", R::kPlaces, State(FALSE, kTree), true, false, false},
        {"places in text mode (chart still drawn)", R::kPlaces, State(TRUE, kTree), true, false, false},
        {"places while the view shows text", R::kPlaces, State(FALSE, kTree, false, true), false, false, false},
        {"places with the designer bar", R::kPlaces, State(FALSE, kTree, true), false, false, false},
        {"chart data on its page", R::kChartData, State(FALSE, kTree), true, true, true},
        {"chart data on another page", R::kChartData, State(FALSE, kAspectarium), true, true, false},
        {"chart data in text mode", R::kChartData, State(TRUE, kTree), false, true, true},
        {"show all on the designer page", R::kShowAll, State(FALSE, kDesigner), true, true, true},
        {"show all elsewhere", R::kShowAll, State(FALSE, kTree), true, true, false},
        {"show all in text mode", R::kShowAll, State(TRUE, kTree), false, true, false},
        {"full screen plain", R::kFullScreen, State(FALSE, kTree), true, false, false},
        {"full screen on the designer page", R::kFullScreen, State(FALSE, kDesigner), false, false, false},
        {"export plain", R::kExportGraphic, State(FALSE, kAspectarium), true, false, false},
        {"export in text mode", R::kExportGraphic, State(TRUE, kTree), false, false, false},
        {"export on the designer page", R::kExportGraphic, State(FALSE, kDesigner), false, false, false},
        {"export with the designer bar (its page elsewhere)", R::kExportGraphic, State(FALSE, kTree, true), true, false, false},
        {"forecast settings always", R::kForecastSettings, State(TRUE, kDesigner, true, true), true, false, false},
        {"aspect search on", R::kAspectSearch, Search(TRUE, FALSE), true, true, true},
        {"aspect search off", R::kAspectSearch, Search(FALSE, TRUE), true, true, false},
        {"house search on", R::kHouseSearch, Search(FALSE, TRUE), true, true, true},
        {"house search in text mode", R::kHouseSearch, State(TRUE, kTree), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DocCommandUpdate u = R::UpdateOf(c.command, c.state);
        EXPECT_EQ(u.enable, c.enable);
        EXPECT_EQ(u.checkable, c.checkable);
        EXPECT_EQ(u.check, c.check);
    }
}

TEST(TransitSearchMode, ModesExcludeEachOtherAndASecondPressChangesNothing)
{
    CChartDocument doc;
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::House) << "no mode: the house ingress";

    EXPECT_TRUE(TransitSearchMode::Switch(doc, TransitSearch::Aspect));
    EXPECT_TRUE(doc.m_bFinderAspectMode);
    EXPECT_FALSE(doc.m_bFinderHouseMode);
    EXPECT_EQ(TransitSearchMode::ForStart(doc), TransitSearch::Aspect);
    EXPECT_FALSE(TransitSearchMode::Switch(doc, TransitSearch::Aspect));
    EXPECT_TRUE(doc.m_bFinderAspectMode);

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
