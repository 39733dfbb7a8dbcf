// Where the model puts things on the wheel, in whole pixels of the default layout: body
// glyphs of both charts, the sign ring of the two-chart kinds, aspect line ends, and the
// list of the bodies the layout shows.
#include <gtest/gtest.h>

#include "CAspect.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "MessageCapture.h"

// Found by the comparisons of the test macros beside KzPoint itself.
static bool operator==(const KzPoint& a, const KzPoint& b) { return a.x == b.x && a.y == b.y; }

static std::ostream& operator<<(std::ostream& os, const KzPoint& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr int kQuarter = 324000;  // 90 degrees

class ChartPoints : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_pLayOut->SetDefaults();
    }
    CChartDocument doc;
};

TEST_F(ChartPoints, BodyGlyphsStandHalfAGlyphOutsideTheirRing)
{
    CPlanet& planet = *doc.m_pPlanet;
    CKosmos& kosmos = *doc.m_pKosmos;
    planet.m_chart1.nLongitude[2] = kQuarter;
    planet.m_chart2.nLongitude[2] = 2 * kQuarter;
    // Glyph size -8.489 gives -4: ring 57.114 and 100.0 less four pixels.
    EXPECT_EQ(kosmos.CalculatePoint(2), (KzPoint{0, 53}));
    EXPECT_EQ(planet.m_chart1.ptBody[2], (KzPoint{0, 53}));
    EXPECT_EQ(kosmos.CalculatePointSecond(2), (KzPoint{-96, 0}));
    EXPECT_EQ(planet.m_chart2.ptBody[2], (KzPoint{-96, 0}));
    EXPECT_EQ(kosmos.CalculatePointOnRadius(2), (KzPoint{0, 57}));
    EXPECT_EQ(kosmos.CalculatePointOfSet(2, TRUE), (KzPoint{-100, 0}));

    // The angles are not placed this way.
    planet.m_chart1.nLongitude[14] = kQuarter;
    planet.m_chart1.ptBody[14] = {7, 7};
    kosmos.CalculatePoint(14);
    EXPECT_EQ(planet.m_chart1.ptBody[14], (KzPoint{7, 7}));
}

TEST_F(ChartPoints, SignRingOfTheTwoChartKinds)
{
    doc.m_pHouse->m_nChartAscendant = 0;
    doc.ChartKind = kChartRadix;
    doc.m_pZodiak->CalculatePoints(&doc);
    const CZodiak& z = *doc.m_pZodiak;
    EXPECT_EQ(z.m_nBoundaries[1], -108000);
    EXPECT_EQ(z.m_nMiddles[0], -54000);
    EXPECT_EQ(z.m_nMiddles[12], (-12 * 108000 - 54000) / 2);
    EXPECT_EQ(z.m_strSignName[11], "Fische");
    EXPECT_EQ(z.m_ptOuter[1], (KzPoint{0, 0})) << "only two-chart kinds draw the boundaries";
    EXPECT_EQ(z.m_ptGlyph[0], (KzPoint{73, 19}));  // 15 degrees on the sign radius 76.596

    doc.ChartKind = kChartSynastrie;
    doc.m_pZodiak->CalculatePoints(&doc);
    EXPECT_EQ(z.m_ptOuter[1], (KzPoint{73, 42}));  // 30 degrees on 85.106
    EXPECT_EQ(z.m_ptInner[3], (KzPoint{0, 68}));   // 90 degrees on 68.085
}

TEST_F(ChartPoints, AspectLinesEndOnTheAspectCircle)
{
    int* first = doc.m_pPlanet->m_chart1.nLongitude;
    int* second = doc.m_pPlanet->m_chart2.nLongitude;
    first[0] = 0;
    first[1] = kQuarter;
    second[1] = 2 * kQuarter;
    doc.m_pAspect->FindAspects(&doc, kChartRadix, TRUE);
    ASSERT_GE(doc.m_nAspectCount, 1);
    // The default aspect circle, 200 / 2.35 x 0.8 x 0.94 / 2, lies a hair under 32.
    EXPECT_EQ(doc.m_pAspect->m_ptA[0], (KzPoint{31, 0}));
    EXPECT_EQ(doc.m_pAspect->m_ptB[0], (KzPoint{0, 31}));
    doc.m_pAspect->CalculatePointsTwoCharts(&doc, 1);
    EXPECT_EQ(doc.m_pAspect->m_ptB2[0], (KzPoint{-31, 0}));
}

TEST_F(ChartPoints, VisibleBodiesInIndexOrder)
{
    doc.m_pLayOut->m_bShow[3] = 0;
    doc.m_pLayOut->m_bShow[10] = 0;
    doc.m_pKosmos->CollectVisibleBodies();
    const int expected[16] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, -1, -1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(doc.m_pPlanet->m_nVisibleBodies[i], expected[i]) << i;
}

}  // namespace
