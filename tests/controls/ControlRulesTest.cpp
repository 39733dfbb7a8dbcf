// The rules behind the controls that need no window: toolbar image slots for menus,
// the hover button's states and layouts, line patterns, tree moves, the colour grid.
#include <map>

#include <gtest/gtest.h>

#include "ColorGrid.h"
#include "CommandArt.h"
#include "HoverButtonState.h"
#include "LinePattern.h"
#include "ToolbarImageMap.h"
#include "TreeMoveRules.h"

namespace {

TEST(ToolbarImageMap, FirstToolbarWinsButADuplicateStillTakesItsSlot)
{
    ToolbarImageMap map;
    ASSERT_TRUE(map.LoadToolbar(128, {16, 16}, {100, 0, 101, 102}));
    ASSERT_TRUE(map.LoadToolbar(129, {16, 16}, {101, 0, 103}));
    EXPECT_EQ(map.ImageOf(100), 0);
    EXPECT_EQ(map.ImageOf(101), 1);  // the first toolbar's image
    EXPECT_EQ(map.ImageOf(102), 2);
    EXPECT_EQ(map.ImageOf(103), 4);  // slot 3 went to the duplicate 101
    EXPECT_EQ(map.CommandOfSlot(3), 101);
    EXPECT_EQ(map.ImageOf(0), -1);   // separators have no image
    EXPECT_EQ(map.ImageOf(555), -1);
    EXPECT_EQ(map.SlotCount(), 5);

    // Another image size is refused and adds nothing.
    EXPECT_FALSE(map.LoadToolbar(130, {24, 24}, {104}));
    EXPECT_EQ(map.ImageOf(104), -1);
    EXPECT_EQ(map.SlotCount(), 5);
    EXPECT_EQ(map.ToolbarIds(), (std::vector<int>{128, 129}));
    map.Reset();
    EXPECT_EQ(map.ImageOf(100), -1);
    EXPECT_TRUE(map.LoadToolbar(131, {24, 24}, {104}));
}

TEST(CommandArt, StandardActionsUseTheThemeAndChartKindsTheirGlyphs)
{
    EXPECT_EQ(FindCommandArt(0xE101)->themeIcon, "document-open");
    EXPECT_TRUE(FindCommandArt(32701)->IsGlyph());
    EXPECT_EQ(FindCommandArt(32701)->glyphs, "p");  // Solar: the sun
    EXPECT_EQ(FindCommandArt(32702)->glyphs, "1");  // Lunar: the moon
    // Bitmaps 500..508 and 510, 511 are the pictures of the kind and export commands.
    EXPECT_EQ(FindCommandArt(501)->glyphs, "p");
    EXPECT_EQ(FindCommandArt(511)->themeIcon, FindCommandArt(32881)->themeIcon);
    for (int kind = 32700; kind <= 32708; ++kind)
        EXPECT_TRUE(FindCommandArt(kind).has_value()) << kind;
    // The designer's shown and hidden marks: two different theme pictures.
    ASSERT_TRUE(FindCommandArt(429) && FindCommandArt(430));
    EXPECT_FALSE(FindCommandArt(429)->themeIcon.empty());
    EXPECT_NE(FindCommandArt(429)->themeIcon, FindCommandArt(430)->themeIcon);
    EXPECT_FALSE(FindCommandArt(4242).has_value());
    RegisterCommandArt(4242, {"", "B", 0xFF});
    EXPECT_EQ(FindCommandArt(4242)->glyphs, "B");
}

TEST(HoverButtonState, MouseFocusAndPress)
{
    HoverButtonState s;
    s.MouseEnter(false);
    EXPECT_EQ(s.Frame(), HoverFrame::Raised);
    EXPECT_EQ(s.Bitmap(true), HoverBitmap::Hot);
    EXPECT_EQ(s.Bitmap(false), HoverBitmap::Normal);  // no hot bitmap: the normal one
    s.MouseLeave();
    EXPECT_EQ(s.Frame(), HoverFrame::None);
    EXPECT_FALSE(s.IsHot());

    // An unfocused button pressed only takes the focus; the frame sinks once focused.
    s.MouseEnter(false);
    s.LeftDown(false);
    EXPECT_TRUE(s.IsDown());
    EXPECT_EQ(s.Frame(), HoverFrame::Raised);
    s.SetFocus();
    EXPECT_EQ(s.Frame(), HoverFrame::Sunken);  // focus arrives while the button is down
    EXPECT_TRUE(s.ShiftsContent());
    s.LeftUp(true);
    EXPECT_EQ(s.Frame(), HoverFrame::Raised);
    EXPECT_FALSE(s.ShiftsContent());

    s.SetDisabled(true);
    s.LeftDown(true);
    EXPECT_EQ(s.Bitmap(true), HoverBitmap::Disabled);
    EXPECT_FALSE(s.ShiftsContent());  // a disabled button does not move its content
    s.KillFocus();
    EXPECT_EQ(s.Frame(), HoverFrame::None);
}

TEST(HoverButtonState, FourLayouts)
{
    const KzRect content{5, 2, 105, 42};  // 100 × 40
    const KzSize bitmap{16, 16}, text{40, 12};
    const HoverLayout right = LayOutHoverButton(0, content, bitmap, text);
    EXPECT_EQ(right.text.left, 5);
    EXPECT_EQ(right.bitmap.left, 5 + 40 + 5);
    EXPECT_EQ(right.bitmap.top, 22 - 8);
    const HoverLayout left = LayOutHoverButton(1, content, bitmap, text);
    EXPECT_EQ(left.bitmap.left, 5);
    EXPECT_EQ(left.text.left, 5 + 16 + 5);
    EXPECT_EQ(left.text.top, 22 - 6);
    const HoverLayout top = LayOutHoverButton(2, content, bitmap, text);
    EXPECT_EQ(top.bitmap.top, 2);
    EXPECT_EQ(top.bitmap.left, 55 - 8);
    EXPECT_EQ(top.text.bottom, 42);
    const HoverLayout below = LayOutHoverButton(3, content, bitmap, text);
    EXPECT_EQ(below.text.top, 2);
    EXPECT_EQ(below.bitmap.top, 2 + 12 + 5);
    EXPECT_EQ(below.text.left, 55 - 20);
}

TEST(LinePattern, StylesByWidth)
{
    using Pieces = std::vector<std::pair<int, int>>;
    EXPECT_TRUE(LinePieces(-1, 1, 0, 50).empty());
    EXPECT_EQ(LinePieces(0, 1, 0, 50), (Pieces{{0, 50}}));
    // Style 1, width 1: 5-pixel dashes with 5-pixel gaps.
    EXPECT_EQ(LinePieces(1, 1, 0, 22), (Pieces{{0, 5}, {10, 15}, {20, 22}}));
    EXPECT_EQ(LinePieces(2, 2, 0, 20), (Pieces{{0, 2}, {8, 10}, {16, 18}}));
    EXPECT_EQ(LinePieces(3, 1, 0, 30), (Pieces{{0, 5}, {10, 11}, {16, 21}, {26, 27}}));
    EXPECT_EQ(LinePieces(4, 1, 0, 30), (Pieces{{0, 5}, {10, 11}, {16, 17}, {22, 27}}));
}

TEST(TreeMoveRules, NoMoveOntoItselfItsDescendantsItsParentOrAPerson)
{
    // 1 ─┬─ 2 ── 3       (groups have data ≤ 0, persons > 0)
    //    └─ 4
    // 5
    const std::map<int, int> parent = {{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 0}};
    const std::function<int(int)> parentOf = [&](int i) { return i ? parent.at(i) : 0; };
    EXPECT_TRUE(IsDescendant(3, 1, parentOf, 0));
    EXPECT_FALSE(IsDescendant(1, 3, parentOf, 0));
    EXPECT_FALSE(MayMoveUnder(2, 2, 0, parentOf, 0));   // itself
    EXPECT_FALSE(MayMoveUnder(2, 3, 0, parentOf, 0));   // its descendant
    EXPECT_FALSE(MayMoveUnder(2, 1, 0, parentOf, 0));   // already its parent
    EXPECT_FALSE(MayMoveUnder(2, 5, 17, parentOf, 0));  // a person, not a group
    EXPECT_TRUE(MayMoveUnder(2, 5, -3, parentOf, 0));
    EXPECT_TRUE(MayMoveUnder(3, 4, 0, parentOf, 0));
}

TEST(ColorGrid, SwatchesAndHits)
{
    // 200 × 140: swatches 20 × 10, columns at 50, 80, 110, 140, rows at 23, 37, 51, 65.
    EXPECT_EQ(ColorSwatchRect(0, 200, 140), (KzRect{50, 23, 70, 33}));
    EXPECT_EQ(ColorSwatchRect(5, 200, 140), (KzRect{80, 37, 100, 47}));
    EXPECT_EQ(ColorSwatchAt(60, 28, 200, 140), 0);
    EXPECT_EQ(ColorSwatchAt(145, 70, 200, 140), 15);
    EXPECT_EQ(ColorSwatchAt(50, 28, 200, 140), -1);  // on the edge
    EXPECT_EQ(ColorSwatchAt(75, 28, 200, 140), -1);  // between swatches
}

}  // namespace

#include "CommandIds.h"

namespace {

TEST(CommandIds, EveryCommandFitsTheToolkitAndComesBack)
{
    for (const int command : {0xE100, 0xE101, 0xE109, 32700, 32708, 32771, 32880, 32881, 32903, 1062}) {
        const int id = ToWxId(command);
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 0x7FFF) << command;
        EXPECT_EQ(FromWxId(id), command);
    }
    EXPECT_EQ(ToWxId(0xE101), 5000);  // the toolkit's own "open"
    EXPECT_NE(ToWxId(32880), ToWxId(32700));
}

}  // namespace
