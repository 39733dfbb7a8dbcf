// The two-person passes against swetest: the partner's chart of a Synastrie (second-chart
// bodies, cusps and angles relative to the person's Ascendant, the partner's retrograde
// marks, signs and the houses of each chart's bodies among the other's cusps) and the
// bodies of a Komposit, each the midpoint of the two persons' own positions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

using kztest::Arc;
using kztest::BirthData;

// A full circle in arc seconds, 360 * 3600; every longitude and cusp here is a whole number in
// this unit.
constexpr int kCircle = 1296000;

const BirthData kPerson = {"Anna Weber", 1975, 3, 14, 7, 30, 1.0, 31260, 180420,
                           "Frankfurt am Main", "Deutschland"};
const BirthData kPartners[] = {
    {"Lucía Fernández", 1982, 11, 2, 21, 15, -3.0, -210420, -124560, "Buenos Aires", "Argentinien"},
    {"Jonas Berg", 2023, 4, 25, 12, 0, 2.0, 38700, 215700, "Oslo", "Norwegen"},
};

// Brings an angle into 0 to 1295999. C++ keeps the sign of the dividend in %, so a negative
// remainder needs one more circle added: -1 becomes 1295999.
int Wrap(int v)
{
    v %= kCircle;
    return v < 0 ? v + kCircle : v;
}

// Builds the label under which the reference lists a cusp. The tests walk 13 cusps, and index 12
// wraps to house 1 again, which closes the circle; the width of 2 pads single digits, as in "house
// 1".
std::string Row(int cusp)
{
    char row[16];
    std::snprintf(row, sizeof row, "house %2d", cusp % 12 + 1);
    return row;
}

// Returns the first house whose span from its opening cusp reaches the longitude, so cusps must
// hold 13 entries, the last repeating the first. Distances are wrapped, so a house across zero
// works: from 1290000 to 6000 is 12000 wide, and longitude 1000 lies 7000 inside it. The
// comparison includes the end, so a body exactly on a cusp belongs to the house that ends there,
// except on the first cusp, which gives house 1.
int HouseOf(int longitude, const int* cusps)
{
    for (int h = 1; h <= 12; ++h)
        if (Wrap(longitude - cusps[h - 1]) <= Wrap(cusps[h] - cusps[h - 1]))
            return h;
    return -1;
}

class TwoPersonChartReference : public testing::Test {
protected:
    void SetUp() override
    {
        // A missing swetest counts as a failure and not as a skip. FAIL returns from SetUp, and
        // the test body is then not run.
        if (!kztest::SwetestAvailable())
            FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        // The house system is a global, so it is set again before each test; it has to agree with
        // the 'P' the tests pass to Reference.
        g_strHouseSystem = "P";
        doc.m_pLayOut->SetDefaults();
    }

    CChartDocument doc;
};

TEST_F(TwoPersonChartReference, SynastrieSecondChartIsThePartnersRelativeToThePersonsAscendant)
{
    // Both partners go through the same document, so the second round also shows that nothing of
    // the first partner remains in the compared values.
    for (const BirthData& partner : kPartners) {
        SCOPED_TRACE(partner.name);
        kztest::SetPerson(doc, kPerson);
        kztest::SetPartner(doc, partner);
        doc.ChartKind = kChartSynastrie;
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
        doc.m_pHouse->CalculateForPerson(&doc);
        doc.m_pPlanet->CalculateSecondChart(&doc);

        const auto own = kztest::Reference(kPerson, 'P');
        const auto other = kztest::Reference(partner, 'P');
        SCOPED_TRACE(other.commandLine);
        const int offset = Arc(own.Value("Ascendant"));
        const int otherAsc = Arc(other.Value("Ascendant"));
        const CHouse& house = *doc.m_pHouse;
        const PositionSet& second = doc.m_pPlanet->m_chart2;

        // After the partner's pass two Ascendants are in play: the zodiac offset must still be the
        // person's, while the chart Ascendant must be the partner's.
        EXPECT_EQ(doc.m_pZodiak->ZodiacOffset(), offset);
        EXPECT_EQ(house.m_nChartAscendant, otherAsc);
        EXPECT_EQ(doc.m_mrChart.nYear, partner.year) << "the chart moment is the partner's";
        int expected[16] = {};
        for (int i = 0; i < 13; ++i) {
            const char* name = kztest::SwetestBodyName(i);
            // The difference is deliberately left unwrapped, since the comparison is exact: a body
            // at 36000 with an offset of 90000 must be stored as -54000, not as 1242000.
            expected[i] = Arc(other.Value(name)) - offset;
            EXPECT_EQ(second.nLongitude[i], expected[i]) << name;
            const double speed = other.Value(name, 3);
            // Close to a station the sign of the speed is not a dependable reference, so bodies
            // slower than 0.005 degrees a day are left out of the retrograde check.
            if (std::fabs(speed) > 0.005) {
                EXPECT_EQ(second.nRetrograde[i], speed < 0.0 ? 1 : 0) << name;
            }
        }
        // This point is the partner's Ascendant plus body 1 minus body 0, measured from the
        // person's Ascendant. With bodies at 100000 and 250000, otherAsc 40000 and offset 90000,
        // it is 150000 - 50000 = 100000.
        expected[13] = expected[1] - expected[0] - (offset - otherAsc);
        expected[14] = otherAsc - offset;
        expected[15] = Arc(other.Value("MC")) - offset;
        for (int i = 13; i < 16; ++i)
            EXPECT_EQ(second.nLongitude[i], expected[i]) << i;
        // Both sets of cusps are measured from the person's Ascendant, as the bodies are, so
        // either chart's bodies can be looked up in either set.
        int cusps2[13], cusps1[13], first[16];
        for (int k = 0; k < 13; ++k) {
            cusps2[k] = Arc(other.Value(Row(k))) - offset;
            cusps1[k] = Arc(own.Value(Row(k))) - offset;
            EXPECT_EQ(house.m_nCusps2[k], cusps2[k]) << Row(k);
        }
        for (int i = 0; i < 13; ++i)
            first[i] = Arc(own.Value(kztest::SwetestBodyName(i)) - own.Value("Ascendant"));
        // The person's own Ascendant is the zero point here, so entry 13 needs no correction term
        // and entry 14 is 0.
        first[13] = first[1] - first[0];
        first[14] = 0;
        first[15] = Arc(own.Value("MC")) - offset;

        // Each chart's bodies in the other's houses, and the partner's signs.
        const CAstroCalc& calc = *doc.m_pAstroCalc;
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            // The lookups cross over: GetHouse2 places the partner's bodies among the person's
            // cusps, GetHouse the person's bodies among the partner's.
            EXPECT_EQ(calc.GetHouse2(i), HouseOf(expected[i], cusps1));
            EXPECT_EQ(calc.GetHouse(i), HouseOf(first[i], cusps2));
            // Signs count from the start of the zodiac, so the offset is added back first. A sign
            // is 108000 arc seconds wide and includes its upper boundary: 108000 still gives sign
            // 0, 108001 gives sign 1.
            const int ecliptic = Wrap(expected[i] + offset);
            EXPECT_EQ(calc.GetSign2(i), ecliptic == 0 ? 0 : (ecliptic - 1) / 108000);
        }
    }
}

TEST_F(TwoPersonChartReference, WithoutAPartnerOnlyTheMovingKindsComputeSecondHouses)
{
    kztest::SetPerson(doc, kPerson);  // the partner record stays empty
    const auto own = kztest::Reference(kPerson, 'P');
    SCOPED_TRACE(own.commandLine);
    const int offset = Arc(own.Value("Ascendant"));

    doc.ChartKind = kChartSynastrie;
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    int before[13];
    // The copy is taken after Calculate, so the comparison isolates what CalculateForPerson does
    // to the second cusps.
    std::copy(std::begin(doc.m_pHouse->m_nCusps2), std::end(doc.m_pHouse->m_nCusps2), before);
    doc.m_pHouse->CalculateForPerson(&doc);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), doc.m_pHouse->m_nCusps2))
        << "no partner: the Synastrie houses stay as they were";

    // Under a moving chart the second houses are the person's own birth houses.
    doc.ChartKind = kChartTransit;
    doc.m_pHouse->CalculateForPerson(&doc);
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(doc.m_pHouse->m_nCusps2[k], Arc(own.Value(Row(k))) - offset) << Row(k);
}

TEST_F(TwoPersonChartReference, KompositBodiesAreTheMidpointsOfBothPersonsPositions)
{
    const BirthData& partner = kPartners[0];
    kztest::SetPerson(doc, kPerson);
    kztest::SetPartner(doc, partner);
    doc.ChartKind = kChartKomposit;
    doc.m_pHouse->Calculate(&doc);
    // An arbitrary marker, put in place before CalculateRadix; finding it again in entry 15 below
    // shows that the composite MC is taken from this field.
    doc.m_pRadix->m_nCompositeMC = 1234567;
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);

    const auto own = kztest::Reference(kPerson, 'P');
    const auto other = kztest::Reference(partner, 'P');
    const int ascendant = doc.m_pHouse->m_nChartAscendant;
    const PositionSet& set = doc.m_pPlanet->m_chart1;
    for (int i = 0; i < 13; ++i) {
        const char* name = kztest::SwetestBodyName(i);
        // The midpoint on the shorter arc, from the two directions added as vectors.
        const double a = own.Value(name) * std::numbers::pi / 180.0;
        const double b = other.Value(name) * std::numbers::pi / 180.0;
        // Adding vectors avoids the wrong half of the circle: 350 and 10 degrees give 0, where a
        // plain average gives 180. atan2 returns values from -180 to 180 degrees, hence the Wrap
        // on the next line.
        const double mid = std::atan2(std::sin(a) + std::sin(b), std::cos(a) + std::cos(b));
        const int expected = Wrap(static_cast<int>(std::lround(mid * 180.0 / std::numbers::pi * 3600.0)));
        // Both positions and the halving are truncated to whole arc seconds.
        const int gap = Wrap(set.nLongitude[i] + ascendant - expected);
        EXPECT_LE(std::min(gap, kCircle - gap), 2) << name;
        EXPECT_EQ(set.strGlyph[i], std::string(1, kBodyGlyphs[i])) << "no retrograde test";
    }
    EXPECT_EQ(set.nLongitude[13], set.nLongitude[1] - set.nLongitude[0]);
    EXPECT_EQ(set.nLongitude[15], 1234567 - ascendant);
}

}  // namespace
