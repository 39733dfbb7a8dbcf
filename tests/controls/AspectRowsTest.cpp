// The aspect list's rows: which entries a kind shows and what a row says.
#include <gtest/gtest.h>

#include "AspectRows.h"
#include "CAspect.h"
#include "CAstroCalc.h"
#include "ChartDocument.h"
#include "ChartKind.h"

namespace {

// With one chart, the pair (3, 2) is dropped because body A is numbered above body B, while the
// equal pair (4, 4) stays.
TEST(AspectRows, OneChartKindsShowEachPairOnceTwoChartKindsEveryEntry)
{
    CChartDocument doc;
    CAspect& a = *doc.m_pAspect;
    const int pairs[][2] = {{0, 1}, {3, 2}, {4, 4}, {5, 9}};
    for (int i = 0; i < 4; ++i) {
        a.m_nBodyA[i] = pairs[i][0];
        a.m_nBodyB[i] = pairs[i][1];
        a.m_nAspect[i] = 0;
    }
    EXPECT_EQ(ShownAspectEntries(a, 4, kChartRadix), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(ShownAspectEntries(a, 4, kChartRadix + 5), (std::vector<int>{0, 1, 2, 3}));
    // The count limits the entries looked at: of the first two, only entry 0 has its bodies in
    // ascending order.
    EXPECT_EQ(ShownAspectEntries(a, 2, kChartRadix), (std::vector<int>{0}));
}

TEST(AspectRows, OrbAndSeparationOfATrigonAndTheTransitColumnOrder)
{
    CChartDocument doc;
    CAspect& a = *doc.m_pAspect;
    a.m_nBodyA[0] = 2;
    a.m_nBodyB[0] = 7;
    a.m_nAspect[0] = 3;  // Trigon, 432,000"
    // In arc seconds: 3725 = 1 * 3600 + 2 * 60 + 5, shown as 01°02'05'' with its sign. The
    // separation adds the signed deviation to the exact angle, 432000 - 3725 = 428275.
    a.m_nDeviation[0] = -3725;
    const AspectRowText row = MakeAspectRow(a, 0, kChartRadix);
    EXPECT_EQ(row.orb, "( -01°02'05'' )");
    EXPECT_EQ(row.separation, CAstroCalc::FormatDegrees(428275));
    // The literal text also pins down FormatDegrees, which the line above uses on both the row's
    // side and the expected one.
    EXPECT_EQ(row.separation, "118°57'55''");
    EXPECT_EQ(row.firstBody, 2);
    EXPECT_EQ(row.secondBody, 7);
    // In a transit chart the first column shows body B.
    const AspectRowText transit = MakeAspectRow(a, 0, kChartRadix + 6);
    EXPECT_EQ(transit.firstBody, 7);
    EXPECT_EQ(transit.secondBody, 2);
}

}  // namespace
