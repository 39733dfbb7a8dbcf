// Signs and houses of bodies and cusps on a chart model set by hand: a sign boundary
// belongs to the earlier sign, a body on a cusp to the house that ends there (on the
// cusp of house 1 to house 1), the house-boundary threshold moves a body into the next
// house from either chart's cusps, and a body in no house never reads a cusp before the
// list.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "MessageCapture.h"

namespace {

constexpr int kDegree = 3600;
constexpr int kSign = 108000;
constexpr int kCircle = 1296000;

class ChartPlacement : public testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pLayOut->SetDefaults();
        // Equal houses of 30 degrees from the frame's zero in both charts.
        for (int k = 0; k < 12; ++k)
            house().m_nCusps[k] = house().m_nCusps2[k] = k * kSign;
    }
    void TearDown() override { HausGrenze = 0; }

    CHouse& house() { return *doc.m_pHouse; }
    int* First() { return doc.m_pPlanet->m_chart1.nLongitude; }
    int* Second() { return doc.m_pPlanet->m_chart2.nLongitude; }
    void SetOffset(int offset) { doc.m_pZodiak->m_nBoundaries[0] = offset; }
    const CAstroCalc& calc() { return *doc.m_pAstroCalc; }

    CChartDocument doc;
};

TEST_F(ChartPlacement, SignAndDegreeInSignOfABody)
{
    struct Case {
        int offset, stored, sign, degree;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "00°00'00''"},
        {0, kSign, 0, kSign, "00°00'00''"},  // 30°00'00'' is still Widder
        {0, kSign + 1, 1, 1, "00°00'01''"},
        {100000, 8000, 0, kSign, "00°00'00''"},
        {10000, -40000, 11, 78000, "21°40'00''"},      // below the frame's zero: Fische
        {1200000, 200000, 0, 104000, "28°53'20''"},    // beyond a circle: Widder again
        {0, -kCircle + 5 * kSign + 1, 5, 1, "00°00'01''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " + " + std::to_string(c.stored));
        SetOffset(c.offset);
        First()[3] = Second()[3] = c.stored;
        EXPECT_EQ(calc().GetSign(3), c.sign);
        EXPECT_EQ(calc().GetSign2(3), c.sign);
        EXPECT_EQ(calc().GetDegreeInSign(3), c.degree);
        EXPECT_EQ(calc().GetDegreeInSign2(3), c.degree);
        EXPECT_EQ(calc().GetPlanetDegreeText(3), c.text);
        EXPECT_EQ(calc().GetPlanetDegreeText2(3), c.text);
    }
}

TEST_F(ChartPlacement, SignOfACusp)
{
    struct Case {
        int offset, cusp, sign;
    };
    const Case cases[] = {
        {0, kSign, 0},
        {0, kSign + 1, 1},
        {50000, -500000, 0},          // below zero after the offset: sign 0
        {0, 3000000, 12},             // more than two circles: capped at 12
        {800000, 800000, 2},          // one circle off: 1,600,000 - 1,296,000
    };
    for (const Case& c : cases) {
        SetOffset(c.offset);
        house().m_nCusps[4] = house().m_nCusps2[4] = c.cusp;
        EXPECT_EQ(calc().GetCuspSign(4), c.sign) << c.offset << " + " << c.cusp;
        EXPECT_EQ(calc().GetCuspSign2(4), c.sign) << c.offset << " + " << c.cusp;
    }
}

TEST_F(ChartPlacement, BodiesOnCuspsAndTheHouseBoundaryThreshold)
{
    struct Case {
        int stored, threshold, house;
    };
    const Case cases[] = {
        {4 * kSign, 0, 4},                      // on the cusp of house 5: house 4
        {0, 0, 1},                              // on the cusp of house 1: house 1
        {11 * kSign, 0, 11},                    // on the cusp of house 12
        {500000, 0, 5},
        {6 * kSign - 2 * kDegree, 0, 6},        // 2° before the cusp of house 7
        {6 * kSign - 2 * kDegree, 18000, 7},
        {6 * kSign - 2 * kDegree, 3600, 6},
        {-2 * kDegree, 0, 12},                  // 2° before the cusp of house 1
        {-2 * kDegree, 18000, 1},
        {kCircle - 2 * kDegree, 18000, 1},      // the same place stored a circle up
        {6 * kSign - 5 * kDegree, 18000, 6},    // exactly at the threshold: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + ", threshold " + std::to_string(c.threshold));
        HausGrenze = c.threshold;
        First()[2] = c.stored;
        EXPECT_EQ(calc().GetHouseOfPlanet(2, 1), c.house);
        // The second chart's body among the first chart's houses (the natal houses of a
        // transiting body), and the first chart's body among the second chart's.
        doc.ChartKind = kChartTransit;
        Second()[2] = c.stored;
        EXPECT_EQ(calc().GetHouse2(2), c.house);
        EXPECT_EQ(calc().GetHouse(2), c.house);
    }
}

TEST_F(ChartPlacement, ThresholdAgainstCuspsOfTheOtherChartWhereverTheyLie)
{
    struct Case {
        int firstCusp;  // where the partner's cusp of house 1 lies in the frame
        int stored;     // the first chart's body
        int houseWithout, houseWith;
    };
    const Case cases[] = {
        // 1° before the partner's cusp of house 1, which lies 500,000" into the frame.
        {500000, 500000 - kDegree, 12, 1},
        // 1° before the partner's cusp of house 5 at 2,000", the body stored a circle up.
        {2000 - 4 * kSign, kCircle - 1600, 4, 5},
        // The same body stored below zero.
        {2000 - 4 * kSign, -1600, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstCusp) + ", body " + std::to_string(c.stored));
        for (int k = 0; k < 13; ++k) {
            int cusp = c.firstCusp + (k % 12) * kSign;
            house().m_nCusps2[k] = cusp >= kCircle ? cusp - kCircle : cusp;
        }
        First()[0] = c.stored;
        HausGrenze = 0;
        EXPECT_EQ(calc().GetHouse(0), c.houseWithout);
        HausGrenze = 18000;
        EXPECT_EQ(calc().GetHouse(0), c.houseWith);
    }
}

TEST_F(ChartPlacement, ANegativeBodyClearsTheSelection)
{
    doc.m_pLayOut->m_nSelectedBody = 5;
    EXPECT_EQ(calc().GetHouseOfPlanet(-1, 1), -1);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    doc.m_pLayOut->m_nSelectedBody = 5;
    EXPECT_EQ(calc().FindHouseOfPlanet(-1, FALSE), -1);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
}

TEST_F(ChartPlacement, ABodyInNoHouseReadsNoCuspBeforeTheList)
{
    // A second chart never computed: every cusp 0, so only the frame's zero is in a house.
    std::fill(house().m_nCusps2, house().m_nCusps2 + 13, 0);
    First()[0] = 500000;
    Second()[0] = 500000;
    std::fill(house().m_nCusps, house().m_nCusps + 13, 0);
    HausGrenze = 18000;
    EXPECT_EQ(calc().GetHouse(0), -1);
    EXPECT_EQ(calc().GetHouse2(0), -1);
    EXPECT_EQ(calc().GetHouseOfPlanet(0, 1), -1);
    EXPECT_EQ(calc().GetHouseDistanceText(0), "");
    EXPECT_EQ(calc().GetHouseDistanceText2(0), "");
    EXPECT_EQ(calc().GetHouseDistance(0), 0);
    EXPECT_EQ(calc().GetHouseDistance2(0), 0);
    EXPECT_EQ(calc().GetHouseDistanceValue(0), 0);
}

TEST_F(ChartPlacement, BodyCountOfEachChartKind)
{
    for (UINT kind = kChartRadix; kind <= kChartSekDirektion; ++kind) {
        doc.ChartKind = kind;
        EXPECT_EQ(calc().GetBodyCount(), kind >= kChartTransit ? 13 : 14) << kind;
    }
}

}  // namespace
