// The stored window placement and the editor's argument vector.
#include <gtest/gtest.h>

#include "PenwrightCommand.h"
#include "WindowPlacement.h"

namespace {

TEST(WindowPlacement, FormatParseAndFit)
{
    WindowPlacement p;
    p.flags = WindowPlacement::kRestoreToMaximized;
    p.showCmd = WindowPlacement::kShowMaximized;
    p.left = 10;
    p.top = 20;
    p.right = 810;
    p.bottom = 620;
    const std::string text = p.Format();
    EXPECT_EQ(text, "2,3,-1,-1,-1,-1,10,20,810,620");
    const auto back = WindowPlacement::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format(), text);
    EXPECT_TRUE(back->IsMaximized());

    for (const char* bad : {"", "1,2,3", "a,b,c,d,e,f,g,h,i,j"})
        EXPECT_FALSE(WindowPlacement::Parse(bad)) << bad;

    const auto offScreen = WindowPlacement::Parse("0,1,-1,-1,-1,-1,3000,2000,3010,2005");
    ASSERT_TRUE(offScreen);
    const WindowPlacement fitted = offScreen->FittedTo(1280, 1024);
    EXPECT_EQ(fitted.left, 1180);
    EXPECT_EQ(fitted.top, 924);
    EXPECT_EQ(fitted.Width(), 200);
    EXPECT_EQ(fitted.Height(), 150);
}

// A settings file is the user's to edit: a placement with a number beyond any screen is
// none (the window opens as on a first run), and one within is taken as it stands; the
// size of what is taken is an int for any numbers (it overflowed).
TEST(WindowPlacement, NumbersBeyondAnyScreenAreNoPlacement)
{
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"0,1,-1,-1,-1,-1,-2147483648,0,2147483647,100", false},
        {"0,1,-1,-1,-1,-1,0,-2147483648,100,2147483647", false},
        {"0,1,-1,-1,-1,-1,0,0,99999999999999999999,100", false},
        {"0,1,-1,-1,-1,-1,0,0,1000001,100", false},
        {"4294967295,1,-1,-1,-1,-1,0,0,800,600", false},
        {"-1,1,-1,-1,-1,-1,0,0,800,600", false},
        {"0,1,-1,-1,-1,-1,0,0,800,600,", true},
        {"0,1,-1,-1,-1,-1,0,0,800,600x", true},
        {"0,1,-1,-1,-1,-1,0 ,0,800,600", false},
        {"0,1,-1,-1,-1,-1,-1000000,-1000000,1000000,1000000", true},
        {"0,1,-1,-1,-1,-1,0,0,800,600", true},
    };
    for (const auto& c : cases) {
        const auto p = WindowPlacement::Parse(c.text);
        EXPECT_EQ(p.has_value(), c.taken) << c.text;
        if (!p)
            continue;
        const WindowPlacement fitted = p->FittedTo(1280, 1024);
        EXPECT_GE(fitted.Width(), 200) << c.text;
        EXPECT_LE(fitted.Width(), 1280) << c.text;
        EXPECT_GE(fitted.Height(), 150) << c.text;
        EXPECT_LE(fitted.Height(), 1024) << c.text;
    }
}

// The normal rectangle survives a maximise however the window manager orders its news:
// the maximised size reported first as a normal one, or only once the window is known
// maximised; a window placed maximised keeps the rectangle it was placed at.
TEST(WindowPlacement, AMaximisedWindowKeepsTheRectangleFromBefore)
{
    using Rect = NormalRectKeeper::Rect;
    const Rect normal{100, 80, 900, 700}, moved{120, 90, 900, 700}, maximized{-1, -1, 1280, 1024};

    NormalRectKeeper sizeFirst;
    sizeFirst.Placed(normal);
    sizeFirst.Seen(moved, true);
    sizeFirst.Seen(maximized, true);
    sizeFirst.Seen(maximized, false);
    EXPECT_EQ(sizeFirst.NormalOf(maximized), moved);

    NormalRectKeeper stateFirst;
    stateFirst.Placed(normal);
    stateFirst.Seen(moved, true);
    stateFirst.Seen(maximized, false);
    EXPECT_EQ(stateFirst.NormalOf(maximized), moved);

    NormalRectKeeper placedMaximized;
    placedMaximized.Placed(normal);
    placedMaximized.Seen(maximized, true);
    EXPECT_EQ(placedMaximized.NormalOf(maximized), normal);
    // Un-maximised and moved: the new place is the normal one.
    placedMaximized.Seen(normal, true);
    placedMaximized.Seen(moved, true);
    EXPECT_EQ(placedMaximized.NormalOf(maximized), moved);
}

TEST(Penwright, ArgumentsKeepSpacesAndPassPrognoseAsTransit)
{
    const std::string db = "/home/a b/.local/share/Kairoscope Shared/kz40ger.adb";
    const auto args = PenwrightArguments("penwright", "101010101", 32707, db);
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[2], "3");
    EXPECT_EQ(args[3], db);
    EXPECT_EQ(PenwrightArguments("", "1", 32700, db).size(), 0u);
    const struct {
        unsigned kind;
        int group;
    } groups[] = {{32700, 0}, {32701, 1}, {32705, 4}, {32706, 3}, {32707, 3}, {32708, 7}};
    for (const auto& g : groups)
        EXPECT_EQ(PenwrightGroup(g.kind), g.group) << g.kind;
}

}  // namespace
