// Aspect tests on degree longitudes: strict orb bounds, both sides of the circle,
// index order, and the larger orb of two bodies.
#include <gtest/gtest.h>

#include "CAspectEx.h"
#include "MessageCapture.h"

namespace {

TEST(CAspectEx, AspectOfAnglesWithStrictBounds)
{
    struct Row {
        double a, b, orb;
        int aspect;
        double deviation;
    };
    const Row rows[] = {
        {0.0, 97.999, 8.0, 2, 7.999},     // just inside the Quadrat
        {0.0, 98.0, 8.0, -1, 0.0},        // exactly A + o: no hit
        {0.0, 82.0, 8.0, -1, 0.0},        // exactly A - o: no hit
        {100.0, 10.0, 8.0, 2, 0.0},       // the other side of the circle: 360 - 90
        {350.0, 5.0, 8.0, -1, 0.0},       // 15 degrees apart across 0: nothing
        {350.0, 2.0, 15.0, 0, 12.0},      // across 0 with a wide orb: Konjunktion
        {-10.0, 175.0, 8.0, 1, 5.0},      // negative longitudes go round once
        {370.0, 15.0, 8.0, 0, 5.0},       // above 360 likewise
        {0.0, 0.0, 0.0, -1, 0.0},         // orb 0: nothing, not even the conjunction
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " / " << r.b << " orb " << r.orb);
        double deviation = 123.0;
        const int aspect = FindAspectOfAngles(r.a, r.b, r.orb, &deviation);
        EXPECT_EQ(aspect, r.aspect);
        if (aspect >= 0)
            EXPECT_NEAR(deviation, r.deviation, 1e-9);
        else
            EXPECT_EQ(deviation, 123.0);  // untouched without a hit
    }
    EXPECT_EQ(FindAspectOfAngles(0.0, 60.5, 8.0, nullptr), 4);  // no deviation wanted
}

TEST(CAspectEx, TheFirstAspectInIndexOrderWins)
{
    // 48 degrees lies within 8 of the Halb-Quadrat (45) only; with orb 16 it also
    // reaches the Sextil (60), which comes first in index order (4 before 7).
    EXPECT_EQ(FindAspectOfAngles(0.0, 48.0, 8.0, nullptr), 7);
    EXPECT_EQ(FindAspectOfAngles(0.0, 48.0, 16.0, nullptr), 4);
}

TEST(CAspectEx, BodiesUseTheLargerOfTheirOrbs)
{
    CAspectEx aspects;
    double table[kChartBodyCount * kAspectCount];
    for (double& orb : table)
        orb = 1.0;
    table[1 * kAspectCount + 2] = 6.0;  // the Moon's Quadrat
    aspects.SetOrbTable(table);
    double deviation = 0.0;
    EXPECT_EQ(aspects.FindAspectOfBodies(0.0, 95.0, 0, 1, &deviation), 2);
    EXPECT_NEAR(deviation, 5.0, 1e-12);
    EXPECT_EQ(aspects.FindAspectOfBodies(0.0, 95.0, 1, 0, nullptr), 2);
    EXPECT_EQ(aspects.FindAspectOfBodies(0.0, 95.0, 0, 2, nullptr), -1);
    // A body outside the table brings no orb of its own.
    EXPECT_EQ(aspects.FindAspectOfBodies(0.0, 95.0, 40, 1, nullptr), 2);
    EXPECT_EQ(aspects.GetOrbOf(40, 2), 0.0);
}

TEST(CAspectEx, AspectSwitches)
{
    CAspectEx reset;  // the five major aspects on, the rest off
    EXPECT_EQ(IsAspectEnabled(0), 1);
    EXPECT_EQ(IsAspectEnabled(4), 1);
    EXPECT_EQ(IsAspectEnabled(5), 0);
    EXPECT_EQ(IsAspectEnabled(10), 0);
    EXPECT_EQ(IsAspectEnabled(-1), 0);
    g_nAspectSwitches[0] = 0;
    EXPECT_EQ(IsAspectEnabled(11), 0);  // past the end reads the Konjunktion's switch
    g_nAspectSwitches[0] = 1;
    EXPECT_EQ(IsAspectEnabled(11), 1);
}

}  // namespace
