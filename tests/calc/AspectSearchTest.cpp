// The aspect search on longitudes set by hand: the strict orb bounds, the larger orb of
// the pair, pairs once or both ways, the layout's hidden bodies and switched-off aspects,
// the order of the bodies in the transit kinds, the list's 200 entries, and separations
// of values stored more than a circle below zero.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "MessageCapture.h"

namespace {

constexpr int kDegree = 3600;

struct Entry {
    int bodyA, bodyB, aspect, deviation;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    return os << "(" << e.bodyA << ", " << e.bodyB << ", " << e.aspect << ", " << e.deviation
              << ")";
}

class AspectSearch : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_pLayOut->SetDefaults();
    }
    void TearDown() override { COrbisDoc::LoadOrbTables(nullptr, -1, 0); }

    // Only the given bodies are shown, in the first and in the second chart.
    void ShowOnly(std::initializer_list<int> first, std::initializer_list<int> second = {})
    {
        CLayOut& layout = *doc.m_pLayOut;
        std::fill(layout.m_bShow, layout.m_bShow + 16, 0);
        std::fill(layout.m_bShowSecond, layout.m_bShowSecond + 16, 0);
        for (int b : first)
            layout.m_bShow[b] = 1;
        for (int b : second)
            layout.m_bShowSecond[b] = 1;
    }
    void AllAspects()
    {
        for (int k = 0; k < 11; ++k)
            doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
    }
    int* First() { return doc.m_pPlanet->m_chart1.nLongitude; }
    int* Second() { return doc.m_pPlanet->m_chart2.nLongitude; }

    std::vector<Entry> Search(UINT kind, BOOL pairsOnce = FALSE)
    {
        doc.m_pAspect->FindAspects(&doc, kind, pairsOnce);
        const CAspect& a = *doc.m_pAspect;
        std::vector<Entry> list;
        for (int n = 0; n < doc.m_nAspectCount; ++n)
            list.push_back({a.m_nBodyA[n], a.m_nBodyB[n], a.m_nAspect[n], a.m_nDeviation[n]});
        return list;
    }

    CChartDocument doc;
};

TEST_F(AspectSearch, BothOrbBoundsAreStrict)
{
    ShowOnly({0, 1});
    const int orb = 8 * kDegree;  // Sonne and Mond, Konjunktion and Opposition, Radix
    struct Case {
        int moon;
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {orb, {}},
        {orb - 1, {{0, 1, 0, orb - 1}, {1, 0, 0, orb - 1}}},
        {-(orb - 1), {{0, 1, 0, orb - 1}, {1, 0, 0, orb - 1}}},
        {180 * kDegree + orb, {}},
        {180 * kDegree - orb, {}},
        {180 * kDegree - orb + 1, {{0, 1, 1, -orb + 1}, {1, 0, 1, -orb + 1}}},
        {180 * kDegree + orb - 1, {{0, 1, 1, -orb + 1}, {1, 0, 1, -orb + 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moon);
        First()[0] = 0;
        First()[1] = c.moon;
        EXPECT_EQ(Search(kChartRadix), c.expected);
    }
}

TEST_F(AspectSearch, APairYieldsEveryAspectWithinItsOrbOnceOrBothWays)
{
    ShowOnly({0, 1});
    AllAspects();
    First()[0] = 10 * kDegree;
    First()[1] = 10 * kDegree + 145 * kDegree + 1800;  // 145.5 degrees apart
    const std::vector<Entry> once = {{0, 1, 6, -16200}, {0, 1, 10, 5400}};
    EXPECT_EQ(Search(kChartRadix, TRUE), once);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[0], 2);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[1], 0);

    const std::vector<Entry> both = {
        {0, 1, 6, -16200}, {0, 1, 10, 5400}, {1, 0, 6, -16200}, {1, 0, 10, 5400}};
    EXPECT_EQ(Search(kChartRadix, FALSE), both);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[0], 2);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[1], 2);
    // Entries after the count are empty.
    EXPECT_EQ(doc.m_pAspect->m_nBodyA[4], -1);
    EXPECT_EQ(doc.m_pAspect->m_nBodyB[4], -1);
    EXPECT_EQ(doc.m_pAspect->m_nAspect[4], -1);

    // The larger orb of the two counts: Merkur's orbs (Quincunx 4, Biquintil 1) alone
    // would not reach.
    ShowOnly({0, 2});
    First()[2] = First()[1];
    EXPECT_EQ(Search(kChartRadix, TRUE), (std::vector<Entry>{{0, 2, 6, -16200}, {0, 2, 10, 5400}}));
}

TEST_F(AspectSearch, HiddenBodiesAndSwitchedOffAspectsYieldNothing)
{
    AllAspects();
    First()[0] = 0;
    First()[1] = 150 * kDegree;
    ShowOnly({0});
    EXPECT_TRUE(Search(kChartRadix).empty());
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[0], 0);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[1], 0);

    ShowOnly({0, 1});
    doc.m_pLayOut->m_bShow[kShowAspectBase + 6] = 0;  // Quincunx off
    EXPECT_TRUE(Search(kChartRadix, TRUE).empty());
    doc.m_pLayOut->m_bShow[kShowAspectBase + 6] = 1;
    EXPECT_EQ(Search(kChartRadix, TRUE), (std::vector<Entry>{{0, 1, 6, 0}}));
}

TEST_F(AspectSearch, TransitKindsListTheMovingBodyFirstAndPairEachBodyWithItself)
{
    ShowOnly({0, 1}, {0, 1});
    First()[0] = 0;
    First()[1] = 1800;  // within the transit orb of one degree
    const std::vector<Entry> expected = {{0, 0, 0, 0}, {1, 0, 0, 1800}, {0, 1, 0, 1800}, {1, 1, 0, 0}};
    EXPECT_EQ(Search(kChartTransit), expected);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[0], 2);
    EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[1], 2);
}

TEST_F(AspectSearch, TheListKeepsTheFirst200Hits)
{
    // Orbs of half a circle make almost every ordered pair hit every aspect.
    std::fill(std::begin(g_dOrbTables[0]), std::end(g_dOrbTables[0]), 180.0);
    AllAspects();
    for (int i = 0; i < 16; ++i)
        First()[i] = i * 7 * kDegree + 1;
    const std::vector<Entry> list = Search(kChartRadix);
    ASSERT_EQ(list.size(), 200u);
    // The first hits stand intact: nothing was written past the body lists.
    EXPECT_EQ(list[0], (Entry{0, 1, 0, 7 * kDegree}));
    EXPECT_EQ(list[1].bodyA, 0);
    EXPECT_EQ(list[1].bodyB, 1);
    for (const Entry& e : list) {
        EXPECT_GE(e.bodyB, 0);
        EXPECT_LT(e.bodyB, 16);
    }
    int counted = 0;
    for (int n : doc.m_pPlanet->m_nAspectCount)
        counted += n;
    EXPECT_EQ(counted, 200);
}

TEST_F(AspectSearch, ValuesMoreThanACircleBelowZeroAreSeparatedByTheirTruePlaces)
{
    // The second chart's Glückspunkt can lie more than a circle below the frame's zero;
    // 340 degrees stored that way and a body at 350 degrees are ten degrees apart.
    std::fill(std::begin(g_dOrbTables[2]), std::end(g_dOrbTables[2]), 12.0);
    ShowOnly({0}, {13});
    First()[0] = 350 * kDegree;
    Second()[13] = 340 * kDegree - 2 * 1296000;
    EXPECT_EQ(Search(kChartSynastrie), (std::vector<Entry>{{0, 13, 0, 10 * kDegree}}));
}

}  // namespace
