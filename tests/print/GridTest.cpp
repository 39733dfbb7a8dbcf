// The table grid: sizes, alignment, lines, auto sizing, and that nothing is ever written
// outside the grid.
#include <gtest/gtest.h>

#include "CAdvancedGridCtrl.h"
#include "CPageRecorder.h"
#include "CPrint.h"
#include "PrintTestSupport.h"

namespace {

// Plays the grid into a page of its own on each call, so two dumps taken at different times can be
// compared as plain strings. Nothing of an earlier drawing carries over.
std::string Drawn(CAdvancedGridCtrl& grid)
{
    CPageRecord page;
    CPageRecorder recorder(page);
    grid.Draw(recorder);
    return page.Dump();
}

// Returns copies of the text commands in the order they were drawn, so they outlive the local
// page. A cell with a shadow would give two entries, the shadow first.
std::vector<PageCommand> TextsDrawn(CAdvancedGridCtrl& grid)
{
    CPageRecord page;
    CPageRecorder recorder(page);
    grid.Draw(recorder);
    std::vector<PageCommand> texts;
    for (const PageCommand& c : page.Commands())
        if (c.kind == PageCommand::Kind::Text)
            texts.push_back(c);
    return texts;
}

// Moves the grid's current cell and leaves it there, so a later call on the current cell works on
// (col, row). SetCurCell ignores a place off the grid, and the flags returned would then be those
// of the cell chosen before.
DWORD FlagsOf(CAdvancedGridCtrl& grid, int col, int row)
{
    grid.SetCurCell(col, row);
    return grid.GetCellFlags();
}

// The font a new grid selects, as the dumps show it. Expected positions are computed from texts
// measured in it, so it must stay equal to the grid's own. A cell font set with height 30 is
// measured as -30 in the same way.
const PageFont kGridFont{"Arial", -25, 400, false, 0};

// Five columns of 250 make 1250 and three rows of 40 make 120; the double frame adds 10 on each
// side, hence 1270 by 140. Downwards is negative y: the inner frame runs from -200 to -320.
TEST(Grid, NewGridDrawsBackgroundAndDoubleFrameOnly)
{
    CAdvancedGridCtrl grid;
    // The origin is the corner of the inner frame. The outer one starts 10 further left and 10
    // higher, at 90, -190, and the background fills as far as that.
    grid.SetOrigin(100, -200);
    EXPECT_EQ(grid.GetColCount(), 5);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetFrameWidth(), 1270);
    EXPECT_EQ(grid.GetFrameHeight(), 140);
    EXPECT_EQ(Drawn(grid),
              "fill 90 -190 1360 -330 FFFFFF\n"
              "font \"Arial\" -25 400 normal 0\n"
              "pen 000000 1 solid\n"
              "polyline 100,-200 1350,-200 1350,-320 100,-320 100,-200\n"
              "polyline 90,-190 1360,-190 1360,-330 90,-330 90,-190\n"
              "line 100 -200 90 -190\n"
              "line 1350 -200 1360 -190\n"
              "line 1350 -320 1360 -330\n"
              "line 100 -320 90 -330\n"
              "pen 000000 1 solid\n");
}

TEST(Grid, NoGridFlagsDrawsOnlyFillsAndTexts)
{
    CAdvancedGridCtrl grid;
    grid.SetFlags(0);
    // The cells carry line bits, yet the dump has neither pen nor line: with the grid's own flags
    // at 0 the bits in the cells draw nothing.
    grid.SetAllCellFlags(0x11 | CellFlag::kLines);
    grid.SetCurCell(1, 1);
    grid.AddCellFlags(CellFlag::kFill);
    grid.SetCellFillColor(KzRgb(255, 0, 0));
    grid.SetText("Sonne");
    // Cell (1,1) spans 250 to 500 and -40 to -80, and the text starts 10 inside its left edge.
    // Half the text height is taken off half the row height: a height of 24 gives -40 - (20 - 12)
    // = -48. Both halves are whole-number divisions, so an odd height must be halved by itself
    // here too.
    EXPECT_EQ(Drawn(grid),
              "font \"Arial\" -25 400 normal 0\n"
              "fill 250 -40 500 -80 FF0000\n"
              "textcolor 000000\n"
              "text 260 " +
                  std::to_string(-40 - (40 / 2 - MeasurePageText(kGridFont, "Sonne").cy / 2)) +
                  " left top 0 \"Sonne\"\n");
}

TEST(Grid, AutoSizingWidensByTheOverflowOnly)
{
    const std::string text = "Quadrat Trigon Sextil Opposition";
    const KzSize size = MeasurePageText(kGridFont, text);
    // 230 is the column's 250 less a margin of 10 on each side. A text that fits would leave the
    // column at 250, and the widths expected below would not hold.
    ASSERT_GT(size.cx, 230);

    CAdvancedGridCtrl grid;
    grid.SetCellText(2, 0, text);
    // A text 400 wide overflows the 230 by 170, and 250 + 170 is the same as 400 + 20.
    EXPECT_EQ(grid.GetColWidth(2, true), size.cx + 20);
    EXPECT_EQ(grid.GetColWidth(1, true), 250);
    EXPECT_EQ(grid.GetRowHeight(0, true), 40);  // the text is lower than the row

    CAdvancedGridCtrl keep;
    keep.SetCurCell(2, 0);
    keep.SetText(text);
    // The flag belongs to the cell: its text no longer widens the column, although the auto sized
    // width is asked for.
    keep.AddCellFlags(CellFlag::kKeepWidth);
    EXPECT_EQ(keep.GetColWidth(2, true), 250);

    CAdvancedGridCtrl off;
    // SetFlags replaces the whole set, so naming the double frame alone drops auto sizing. Asking
    // for the auto sized width then gives the plain 250.
    off.SetFlags(GridFlag::kDoubleFrame);
    off.SetCellText(2, 0, text);
    EXPECT_EQ(off.GetColWidth(2, true), 250);
}

TEST(Grid, QuarterTurnSwapsWidthAndHeightInAutoSizing)
{
    const std::string text = "Aszendent im Zeichen";
    // Must name the same face, height and weight as the SetCellFont call below, or the measured
    // width is not the one the grid works with. The angle stays 0 here because the unturned size
    // is wanted.
    const KzSize size = MeasurePageText(PageFont{"Arial", -30, 700, false, 0}, text);
    CAdvancedGridCtrl grid;
    grid.SetCurCell(0, 1);
    grid.SetText(text);
    // The last argument is the angle in tenths of a degree. Giving a font also sets the two flags
    // checked next, without a separate AddCellFlags.
    grid.SetCellFont("Arial", 30, 700, 900);
    EXPECT_EQ(grid.GetCellFlags() & (CellFlag::kOwnFont | CellFlag::kRotated),
              CellFlag::kOwnFont | CellFlag::kRotated);
    // The text's length now counts for the row, with 5 of margin above and below. The column keeps
    // its 250, since the turned text is no wider than its letters are high.
    EXPECT_EQ(grid.GetRowHeight(1, true), size.cx + 10);
    EXPECT_EQ(grid.GetColWidth(0, true), 250);

    KzSize extent;
    KzPoint corner;
    // Both results come back through the last two arguments. A quarter turn makes 100 by 30 into
    // 30 by 100; without a turn the size stays and the corner is 0, 0.
    CAdvancedGridCtrl::CalcRotatedExtent(KzSize{100, 30}, 900, extent, corner);
    EXPECT_EQ(extent.cx, 30);
    EXPECT_EQ(extent.cy, 100);
    CAdvancedGridCtrl::CalcRotatedExtent(KzSize{100, 30}, 0, extent, corner);
    EXPECT_EQ(extent.cx, 100);
    EXPECT_EQ(extent.cy, 30);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
}

TEST(Grid, RotatedTextBoxStartsWhereTheAlignmentPutsIt)
{
    CAdvancedGridCtrl grid;
    grid.SetFlags(0);
    grid.SetCurCell(1, 0);
    grid.SetText("Mars");
    grid.SetCellFont("Arial", 30, 400, 900);
    grid.AlignLeft();
    grid.AlignTop();
    const auto texts = TextsDrawn(grid);
    ASSERT_EQ(texts.size(), 1u);
    const KzSize size = MeasurePageText(PageFont{"Arial", -30, 400, false, 0}, "Mars");
    // Turned a quarter counter-clockwise the text runs upwards from its reference point:
    // the point lies the text's length below the box's top.
    EXPECT_EQ(texts[0].angle, 900);
    // Column 1 starts at 250. The box begins 10 to the right of that and 5 below the row's top, so
    // a text 60 long has its reference point at y = -65.
    EXPECT_EQ(texts[0].x1, 250 + 10);
    EXPECT_EQ(texts[0].y1, -5 - size.cx);
}

TEST(Grid, AlignmentPlacesTextInTheCell)
{
    const std::string text = "Venus";
    const KzSize size = MeasurePageText(kGridFont, text);
    // Each case pairs a horizontal and a vertical alignment with the place expected in cell (1,1),
    // which spans 250 to 500 and -40 to -80. For a text 70 by 28 they give 260, -45, then 340,
    // -46, then 420, -47. Centred on the grid, x is 635 - 35 = 600 whatever the column, while y
    // still counts from the cell's own top: -(40 + 70 - 14) = -96.
    struct Case {
        void (CAdvancedGridCtrl::*horizontal)();
        void (CAdvancedGridCtrl::*vertical)();
        int x, y;
    } cases[] = {
        {&CAdvancedGridCtrl::AlignLeft, &CAdvancedGridCtrl::AlignTop, 250 + 10, -(40 + 5)},
        {&CAdvancedGridCtrl::AlignCenter, &CAdvancedGridCtrl::AlignMiddle,
         250 + 125 - size.cx / 2, -(40 + 20 - size.cy / 2)},
        {&CAdvancedGridCtrl::AlignRight, &CAdvancedGridCtrl::AlignBottom,
         500 - 10 - size.cx, -(80 - size.cy - 5)},
        {&CAdvancedGridCtrl::AlignCenterOnGrid, &CAdvancedGridCtrl::AlignMiddleOnGrid,
         1270 / 2 - size.cx / 2, -(40 + 140 / 2 - size.cy / 2)},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case, so no alignment bit of the case before is left in the cell.
        CAdvancedGridCtrl grid;
        grid.SetFlags(0);
        grid.SetCurCell(1, 1);
        grid.SetText(text);
        (grid.*c.horizontal)();
        (grid.*c.vertical)();
        const auto texts = TextsDrawn(grid);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x1, c.x) << std::hex << grid.GetCellFlags();
        EXPECT_EQ(texts[0].y1, c.y) << std::hex << grid.GetCellFlags();
    }

    // Only the first bit of a group counts: left before right, top before bottom.
    CAdvancedGridCtrl grid;
    grid.SetFlags(0);
    grid.SetCurCell(0, 0);
    grid.SetText(text);
    grid.PutCellFlags(CellFlag::kLeft | CellFlag::kRight | CellFlag::kTop | CellFlag::kBottom);
    const auto texts = TextsDrawn(grid);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x1, 10);
    EXPECT_EQ(texts[0].y1, -5);
}

// The text stands at 10, -5 and its shadow at 8, -3, which is 2 to the left and 2 up, since a
// larger y is higher. The shadow has to come first, or its grey would cover the letters.
TEST(Grid, ShadowIsDrawnFirstUpAndLeft)
{
    CAdvancedGridCtrl grid;
    grid.SetFlags(0);
    grid.SetCurCell(0, 0);
    grid.SetText("Mond");
    grid.AddCellFlags(CellFlag::kShadow);
    grid.SetCellTextColor(KzRgb(0, 0, 128));
    // Replaces the cell's flags as a whole, so the 0x11 of a new cell goes too and the text stands
    // at the top margin instead of the row's middle. The text colour is no flag and stays.
    grid.PutCellFlags(CellFlag::kShadow | CellFlag::kLeft | CellFlag::kTop);
    EXPECT_EQ(Drawn(grid),
              "font \"Arial\" -25 400 normal 0\n"
              "textcolor C0C0C0\n"
              "text 8 -3 left top 0 \"Mond\"\n"
              "textcolor 000080\n"
              "text 10 -5 left top 0 \"Mond\"\n");
}

TEST(Grid, CellLinesReplaceOnlyTheLineBits)
{
    CAdvancedGridCtrl grid;
    grid.SetCurCell(3, 2);
    grid.PutCellFlags(0x40 | 0x1E00);
    // The cell holds 0x1E40. Clearing the line bits leaves 0x40, and 0x1200 put in gives 0x1240.
    grid.SetCellLines(0x1200);
    EXPECT_EQ(grid.GetCellFlags(), 0x1240u);

    grid.SetFlags(GridFlag::kCellLines);
    grid.SetCellTextColor(KzRgb(0, 128, 0));
    grid.AddCellFlags(CellFlag::kLinesInTextColour | CellFlag::kDiagonalDown);
    // Cell (3,2) spans 750 to 1000 and -80 to -120. The two line bits draw its left and bottom
    // edges, then the diagonal follows, each in the text colour's pen in place of the black one.
    EXPECT_EQ(Drawn(grid),
              "font \"Arial\" -25 400 normal 0\n"
              "fill 750 -80 1000 -120 FFFFFF\n"
              "pen 000000 1 solid\n"
              "pen 008000 1 solid\n"
              "line 750 -80 750 -120\n"
              "line 750 -120 1000 -120\n"
              "line 1000 -120 750 -80\n");
}

TEST(Grid, NewShapeKeepsTextsAndResetsTheRest)
{
    CAdvancedGridCtrl grid;
    grid.SetCurCell(1, 0);
    grid.SetText("Jupiter");
    grid.PutCellFlags(0x1E00);
    grid.SetCellFillColor(KzRgb(1, 2, 3));
    grid.SetCellFont("Arial", 40, 700);
    grid.SetColWidth(1, 500);
    grid.SetColCount(3);
    EXPECT_EQ(grid.GetCellText(1, 0), "Jupiter");
    grid.SetCurCell(1, 0);
    EXPECT_EQ(grid.GetCellFlags(), 0x11u);
    EXPECT_EQ(grid.GetCellFillColor(), KzRgb(255, 255, 255));
    EXPECT_EQ(grid.GetColWidth(1), 250);
    // The texts keep their places in the cell array: the second row now starts at index 3.
    grid.SetCellText(0, 1, "Saturn");
    // A cell's index is row * columns + column. "Saturn" was put at (0,1) of three columns, index
    // 3, and with five columns index 3 is (3,0).
    grid.SetColCount(5);
    EXPECT_EQ(grid.GetCellText(3, 0), "Saturn");
}

// A width or height set for one column or row is stored with the margin added: 100 + 12 = 112 and
// 30 + 6 = 36.
TEST(Grid, SizesCarryTheMargins)
{
    CAdvancedGridCtrl grid;
    grid.SetMargins(12, 6);
    grid.SetColWidth(0, 100);
    grid.SetRowHeight(2, 30);
    grid.SetCurCell(4, 1);
    grid.SetCurColWidth(50);
    grid.SetCurRowHeight(20);
    EXPECT_EQ(grid.GetColWidth(0), 112);
    EXPECT_EQ(grid.GetColWidth(4), 62);
    EXPECT_EQ(grid.GetRowHeight(2), 36);
    EXPECT_EQ(grid.GetRowHeight(1), 26);
    // Takes the sizes as they are, without the margins: five columns of 29 are 145, not 205.
    grid.SetAllSizes(29, 29);
    EXPECT_EQ(grid.GetWidth(), 5 * 29);
    EXPECT_EQ(grid.GetHeight(), 3 * 29);
}

TEST(Grid, SpanOfTheCurrentCell)
{
    CAdvancedGridCtrl grid;
    grid.SetAllColWidths(100);
    grid.SetCurCell(1, 0);
    EXPECT_EQ(grid.GetSpanColumns(), 0);  // empty
    const std::string text = "Mittelwert";
    grid.SetText(text);
    const int needed = MeasurePageText(kGridFont, text).cx + 20;
    // Adds one to the whole-number quotient: 185 needs 1 + 1 = 2 columns of 100, and exactly 200
    // gives 3. The count starts at the current column, so four columns are left from column 1.
    EXPECT_EQ(grid.GetSpanColumns(), needed / 100 + 1);
    grid.SetText(std::string(200, 'W'));
    EXPECT_EQ(grid.GetSpanColumns(), 0);  // never fits
}

// The places tried are the first ones past each edge: column -1 and 5, row -1 and 3. Setters
// ignore them, size getters answer -1 and the text getter an empty string. The equal dumps show
// that no other cell took the value.
TEST(Grid, NothingIsWrittenOutsideTheGrid)
{
    CAdvancedGridCtrl grid;
    grid.SetCurCell(2, 1);
    grid.SetText("bleibt");
    grid.PutCellFlags(0x19);
    const std::string before = Drawn(grid);

    grid.SetCellText(-1, 0, "x");
    grid.SetCellText(5, 0, "x");
    grid.SetCellText(0, 3, "x");
    grid.SetCellText(4, -1, "x");
    grid.SetColWidth(5, 999);
    grid.SetColWidth(-1, 999);
    grid.SetRowHeight(3, 999);
    grid.SetCurCol(5);
    grid.SetCurRow(-1);
    grid.SetCurCell(9, 9);
    EXPECT_EQ(grid.GetCurCol(), 2);
    EXPECT_EQ(grid.GetCurRow(), 1);
    EXPECT_EQ(grid.GetColWidth(5), -1);
    EXPECT_EQ(grid.GetRowHeight(-1), -1);
    EXPECT_EQ(grid.GetCellText(7, 0), "");
    EXPECT_EQ(Drawn(grid), before);

    // A grid made empty has no current cell to write to.
    CAdvancedGridCtrl empty;
    empty.SetColCount(0);
    empty.SetText("x");
    empty.SetCellLines(0x200);
    EXPECT_EQ(empty.GetCellFlags(), 0u);
    EXPECT_EQ(empty.GetWidth(), 0);
}

class GridBars : public testing::Test {
protected:
    // The shape must be set before the flags, because a new column count resets them to 0x11. With
    // the flags at 0, line bits found later come from the bar or from the test itself.
    static CAdvancedGridCtrl BarGrid(int cols)
    {
        CAdvancedGridCtrl grid;
        grid.SetColCount(cols);
        grid.SetRowCount(20);
        grid.SetAllCellFlags(0);
        return grid;
    }

    kztest::FakeHost host;
};

// The front takes two columns and the side face a third. A count of 2 fills rows 18 and 17, and
// the roof lies on row 16.
TEST_F(GridBars, BarOfTwoStandsOnRow18WithItsCountBelow)
{
    using namespace CellFlag;
    CAdvancedGridCtrl grid = BarGrid(6);
    grid.SetCurCell(0, 16);
    // This top line must survive: the bar adds its bits to those in the cell. A roof's left cell
    // otherwise has just the bottom line and the diagonal, as the flat bar below shows.
    grid.PutCellFlags(kLineTop);
    kztest::TestPrint print(host, 0);
    print.DrawBar3D(grid, 0, 2, 0);
    struct Case {
        int col, row;
        DWORD lines;
    } cases[] = {
        {0, 18, kLineLeft | kLineBottom}, {1, 18, kLineRight | kLineBottom}, {2, 18, kDiagonalUp},
        {0, 17, kLineLeft}, {1, 17, kLineRight}, {2, 17, kLineRight},
        {0, 16, kLineTop | kLineBottom | kDiagonalUp}, {1, 16, kLineTop | kLineBottom},
        {2, 16, kDiagonalUp | kLineTop | kLineRight},
        {0, 15, 0}, {3, 18, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlagsOf(grid, c.col, c.row) & kLines, c.lines) << c.col << "," << c.row;
    EXPECT_EQ(grid.GetCellText(1, 19), "2");
    EXPECT_EQ(FlagsOf(grid, 1, 19) & (kHorizontalGroup | kVerticalGroup), kRight | kBottom);

    CAdvancedGridCtrl flat = BarGrid(3);
    // With a count of 0 there is no front, so the roof lies directly on row 18. The count is still
    // written, as "0".
    print.DrawBar3D(flat, 0, 0, 0);
    EXPECT_EQ(FlagsOf(flat, 0, 18) & kLines, kLineBottom | kDiagonalUp);
    EXPECT_EQ(FlagsOf(flat, 1, 18) & kLines, kLineTop | kLineBottom);
    EXPECT_EQ(FlagsOf(flat, 2, 18) & kLines, kLineTop | kDiagonalUp);
    EXPECT_EQ(flat.GetCellText(1, 19), "0");
}

TEST_F(GridBars, BarsPastTheGridAreCutOffWithoutTouchingOtherCells)
{
    using namespace CellFlag;
    kztest::TestPrint print(host, 0);

    // More aspects than rows: the bar runs out at the top; the roof falls outside.
    CAdvancedGridCtrl tall = BarGrid(3);
    print.DrawBar3D(tall, 0, 30, 0);
    // Stops at row 17 because row 18 also has the bar's bottom line. A roof for 30 would lie on
    // row 18 - 30 = -12.
    for (int row = 0; row <= 17; ++row) {
        EXPECT_EQ(FlagsOf(tall, 0, row) & kLines, kLineLeft) << row;
        EXPECT_EQ(FlagsOf(tall, 2, row) & kLines, kLineRight) << row;
    }
    EXPECT_EQ(tall.GetCellText(1, 19), "30");

    // A bar at the right edge: its side face has no column, and the cell beside it
    // keeps what the bar gave it.
    CAdvancedGridCtrl edge = BarGrid(5);
    print.DrawBar3D(edge, 3, 0, 0);
    EXPECT_EQ(FlagsOf(edge, 3, 18) & kLines, kLineBottom | kDiagonalUp);
    EXPECT_EQ(FlagsOf(edge, 4, 18) & kLines, kLineTop | kLineBottom);

    // A grid too short for the count row: no count anywhere.
    CAdvancedGridCtrl shortGrid;
    shortGrid.SetColCount(3);
    shortGrid.SetRowCount(19);
    print.DrawBar3D(shortGrid, 0, 1, 0);
    // Looks at all 57 cells. SetCurCell ignores a row off the grid, so a count written through the
    // current cell could land in whichever cell was chosen last.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 19; ++row)
            EXPECT_EQ(shortGrid.GetCellText(col, row), "") << col << "," << row;
}

}  // namespace
