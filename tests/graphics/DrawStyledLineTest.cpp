// The four line patterns on a screen and on a printer.
#include <gtest/gtest.h>

#include "DrawStyledLine.h"
#include "RecordingSurface.h"

namespace {

using kztest::RecordingSurface;

TEST(DrawStyledLine, SolidIsOneLineAndAPointWhenTheEndsMeet)
{
    RecordingSurface dc;
    DrawStyledLine(&dc, 1, 2, 30, 40, 0, 2, 0xFF);
    ASSERT_EQ(dc.lines.size(), 1u);
    EXPECT_EQ(dc.lines[0].x1, 1);
    EXPECT_EQ(dc.lines[0].y2, 40);
    EXPECT_EQ(dc.lines[0].width, 2);
    EXPECT_EQ(dc.lines[0].colour, 0xFFu);

    RecordingSurface same;
    DrawStyledLine(&same, 5, 5, 5, 5, 0, 1, 0);
    EXPECT_TRUE(same.lines.empty());
    EXPECT_EQ(same.points.size(), 1u);

    RecordingSurface dashed;
    DrawStyledLine(&dashed, 5, 5, 5, 5, 1, 1, 0);
    EXPECT_TRUE(dashed.lines.empty());
    EXPECT_TRUE(dashed.points.empty());
}

// Pattern 1 with width 1: dashes every 8 pixels, each reaching 4 pixels on from its
// start; the first starts at the line's start, so it is one pixel shorter.
TEST(DrawStyledLine, EqualDashesAndGapsOnTheScreen)
{
    RecordingSurface dc;
    DrawStyledLine(&dc, 0, 10, 100, 10, 1, 1, 0);
    ASSERT_GE(dc.lines.size(), 10u);
    EXPECT_EQ(dc.lines[0].x1, 0);
    EXPECT_EQ(dc.lines[0].x2, 3);
    for (size_t i = 1; i + 1 < dc.lines.size(); ++i) {
        EXPECT_EQ(dc.lines[i].x1, 8 * static_cast<int>(i) - 1) << i;
        EXPECT_EQ(dc.lines[i].x2 - dc.lines[i].x1, 4) << i;
        EXPECT_EQ(dc.lines[i].width, 1);
        EXPECT_EQ(dc.lines[i].y1, 10);
    }
    EXPECT_EQ(dc.lines.back().x2, 100);  // an open dash runs to the end
}

// On a 600-dpi printer everything grows by six: 24-pixel dashes every 48 pixels, drawn
// with a 6-pixel pen.
TEST(DrawStyledLine, DashesGrowWithTheDevice)
{
    RecordingSurface printer(600);
    DrawStyledLine(&printer, 0, 0, 500, 0, 1, 1, 0);
    ASSERT_GE(printer.lines.size(), 5u);
    for (size_t i = 1; i + 1 < printer.lines.size(); ++i) {
        EXPECT_EQ(printer.lines[i].x1, 48 * static_cast<int>(i) - 1) << i;
        EXPECT_EQ(printer.lines[i].x2 - printer.lines[i].x1, 24) << i;
        EXPECT_EQ(printer.lines[i].width, 6);
    }
}

// Pattern 2 (dash, gap, dot, gap) and 3 (dash, dot, dot) with width 2: the marks from
// the line's start (the dot grows with the width too), period 26 and 36.
TEST(DrawStyledLine, DashDotPatterns)
{
    struct Case {
        int pattern;
        std::vector<std::pair<int, int>> firstDashes;
    } const cases[] = {
        {2, {{0, 9}, {15, 19}, {25, 35}, {41, 45}}},
        {3, {{0, 9}, {15, 19}, {25, 29}, {35, 45}, {51, 55}}},
    };
    for (const Case& c : cases) {
        RecordingSurface dc;
        DrawStyledLine(&dc, 0, 0, 200, 0, c.pattern, 2, 0);
        ASSERT_GE(dc.lines.size(), c.firstDashes.size());
        for (size_t i = 0; i < c.firstDashes.size(); ++i) {
            EXPECT_EQ(dc.lines[i].x1, c.firstDashes[i].first) << c.pattern << " dash " << i;
            EXPECT_EQ(dc.lines[i].x2, c.firstDashes[i].second) << c.pattern << " dash " << i;
            EXPECT_EQ(dc.lines[i].width, 2);
        }
    }
}

// A slanted dashed line keeps its dashes on the line itself.
TEST(DrawStyledLine, SlantedDashesStayOnTheLine)
{
    RecordingSurface dc;
    DrawStyledLine(&dc, 0, 0, 60, 80, 1, 1, 0);
    ASSERT_GE(dc.lines.size(), 10u);
    for (const auto& l : dc.lines) {
        EXPECT_NEAR(l.x1 * 80.0, l.y1 * 60.0, 80.0);
        EXPECT_NEAR(l.x2 * 80.0, l.y2 * 60.0, 80.0);
    }
    EXPECT_EQ(dc.lines.back().x2, 60);
    EXPECT_EQ(dc.lines.back().y2, 80);
}

}  // namespace
