// "Zurück" and "Vor" of the HTML views, as the pages a user reads are recorded.
#include <gtest/gtest.h>

#include "HtmlHistory.h"

namespace {

TEST(HtmlHistory, BackAndForwardWalkTheVisitedPagesAndStopAtTheEnds)
{
    HtmlHistory h;
    EXPECT_FALSE(h.Peek(-1));
    EXPECT_FALSE(h.Peek(+1));
    EXPECT_EQ(h.Current(), "");
    h.Move(-1);  // nothing to go back to: no harm
    EXPECT_EQ(h.Current(), "");

    for (const char* page : {"start", "schritte", "personen"})
        h.Visit(page);
    // Each row: the step taken, the page the view then shows.
    const struct {
        int step;
        const char* current;
    } walk[] = {{-1, "schritte"}, {-1, "start"}, {-1, "start"}, {+1, "schritte"},
                {+1, "personen"}, {+1, "personen"}, {-1, "schritte"}};
    for (const auto& w : walk) {
        h.Move(w.step);
        EXPECT_EQ(h.Current(), w.current) << "after step " << w.step;
    }
    EXPECT_EQ(h.Peek(-1), "start");
    EXPECT_EQ(h.Peek(+1), "personen");
}

TEST(HtmlHistory, ALinkAfterGoingBackDropsThePagesAhead)
{
    HtmlHistory h;
    for (const char* page : {"start", "schritte", "personen"})
        h.Visit(page);
    h.Move(-1);
    h.Move(-1);
    h.Visit("arten");
    EXPECT_EQ(h.Size(), 2u);
    EXPECT_FALSE(h.CanGo(+1));
    EXPECT_EQ(h.Peek(-1), "start");
}

TEST(HtmlHistory, TheSamePageAgainIsOneEntryButAReturnByLinkIsANewOne)
{
    HtmlHistory h;
    h.Visit("start");
    h.Visit("start");  // the start page command while the start page shows
    EXPECT_EQ(h.Size(), 1u);
    EXPECT_FALSE(h.CanGo(-1));
    h.Visit("arten");
    h.Visit("start");  // the link "Startseite" at the end of a page
    EXPECT_EQ(h.Size(), 3u);
    EXPECT_EQ(h.Peek(-1), "arten");
}

TEST(HtmlHistory, PeekingAloneMovesNothing)
{
    // The view peeks, loads, and moves only when the page could be shown.
    HtmlHistory h;
    h.Visit("start");
    h.Visit("prognose");
    EXPECT_EQ(h.Peek(-1), "start");
    EXPECT_EQ(h.Current(), "prognose");
    EXPECT_TRUE(h.CanGo(-1));
}

}  // namespace
