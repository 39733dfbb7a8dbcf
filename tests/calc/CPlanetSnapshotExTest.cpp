// The snapshot keeps a calculated moment's longitudes and the aspects among them.
#include <cmath>

#include <gtest/gtest.h>

#include "CMath.h"
#include "CPlanetSnapshotEx.h"
#include "MessageCapture.h"

namespace {

TEST(CPlanetSnapshotEx, StoresLongitudesAndEveryOrderedAspectPair)
{
    CPlanetSnapshotEx s;
    EXPECT_EQ(s.GetStoredLongitude(0), 0.0);  // nothing stored yet
    s.SetDateTime(1975, 3, 14, 11, 30, 0);
    s.SetTimeZone(1.0);
    s.SetLongitudeDeg(8.6);
    s.SetLatitudeDeg(50.8167);
    s.Calculate();
    s.Recompute();

    for (int i = 0; i < kChartBodyCount; ++i)
        EXPECT_DOUBLE_EQ(s.GetStoredLongitude(i), s.GetLongitude(i, FALSE, 0)) << i;
    EXPECT_EQ(s.GetStoredLongitude(16), 0.0);

    // Every pair the aspect test finds with the calculator's orbs (8 degrees), both
    // ways round; Ascendant with Medium Coeli is left out.
    int expected = 0;
    for (int a = 0; a < kChartBodyCount; ++a) {
        for (int b = 0; b < kChartBodyCount; ++b) {
            if (a == b || (a >= kBodyAscendant && b >= kBodyAscendant))
                continue;
            double dev = 0.0;
            const int aspect = FindAspectOfAngles(s.GetStoredLongitude(a),
                                                  s.GetStoredLongitude(b), 8.0, &dev);
            double stored = 0.0;
            EXPECT_EQ(s.GetAspectOfPair(a, b, &stored), aspect) << a << "-" << b;
            if (aspect >= 0) {
                EXPECT_DOUBLE_EQ(stored, dev);
                ++expected;
            }
        }
    }
    EXPECT_EQ(s.GetRecordCount(), expected);
    EXPECT_EQ(s.GetAspectOfPair(kBodyAscendant, kBodyMidheaven, nullptr), -1);

    // Sun 353 and Moon 9 degrees: 16 apart, no aspect with orb 8. Sun and Jupiter
    // (359 degrees) are in Konjunktion.
    EXPECT_EQ(s.GetAspectOfPair(0, 1, nullptr), -1);
    EXPECT_EQ(s.GetAspectOfPair(0, 5, nullptr), 0);

    // Lookups by body: the n-th record of a body, then -1.
    const int count = s.GetAspectCountOf(0);
    ASSERT_GT(count, 0);
    int partner = -1;
    double dev = 0.0;
    for (int n = 0; n < count; ++n) {
        const int aspect = s.GetAspectOfBody(0, n, &partner, &dev);
        EXPECT_EQ(s.GetAspectOfPair(0, partner, nullptr), aspect);
    }
    EXPECT_EQ(s.GetAspectOfBody(0, count, &partner, &dev), -1);
    EXPECT_EQ(s.GetAspectOfBody(0, -1, &partner, &dev), -1);
    EXPECT_EQ(s.GetAspectIndex(s.GetRecordCount()), -1);

    s.Recompute();  // a second run replaces, not adds
    EXPECT_EQ(s.GetRecordCount(), expected);
}

}  // namespace
