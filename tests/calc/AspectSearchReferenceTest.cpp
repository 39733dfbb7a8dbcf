// The aspect lists of real charts: one chart (Radix) and two charts (Synastrie), with the
// default orbs, with the layout's five default aspects and with all eleven. The expected
// lists are worked out from swetest's positions, stored as the chart stores them, by a
// plain search over all pairs in the order the list is filled.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

using kztest::Arc;
using kztest::BirthData;

// A full circle in arc seconds: 360 * 3600.
constexpr int kCircle = 1296000;
// Exact angles in arc seconds, in the order of the aspect index: 0, 180, 90, 120 and 60 degrees
// are the default five, then 30, 150, 45, 135, 72 and 144.
const int kAngles[11] = {0, 648000, 324000, 432000, 216000, 108000,
                         540000, 162000, 486000, 259200, 518400};

// clang-format off
const BirthData kPersons[] = {
    {"Anna Weber", 1975, 3, 14, 7, 30, 1.0, 31260, 180420, "Frankfurt am Main", "Deutschland"},
    {"James Mitchell", 1990, 6, 20, 4, 50, 10.0, 544320, -121920, "Sydney", "Australien"},
    {"Jonas Berg", 2023, 4, 25, 12, 0, 2.0, 38700, 215700, "Oslo", "Norwegen"},
};
// clang-format on

struct Entry {
    // The deviation is signed, the separation less the exact angle: 85 degrees apart under the
    // 90-degree aspect gives -18000.
    int bodyA, bodyB, aspect, deviation;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    return os << "(" << e.bodyA << ", " << e.bodyB << ", " << e.aspect << ", " << e.deviation
              << ")";
}

// Sixteen stored longitudes of a chart relative to the frame's offset.
struct Positions {
    // Slots 0 to 12 are the bodies in swetest's naming order, 13 is Ascendant + Moon - Sun, 14 the
    // Ascendant and 15 the MC. Values are not brought into one turn and may be negative.
    int lon[16];
};

// For the second chart: offset is the first chart's Ascendant, so both charts share one zero
// point. Each value is converted to arc seconds before the subtraction.
Positions StoredFrom(const kztest::SwetestResult& ref, int offset)
{
    Positions p{};
    const int asc = Arc(ref.Value("Ascendant"));
    for (int i = 0; i < 13; ++i)
        p.lon[i] = Arc(ref.Value(kztest::SwetestBodyName(i))) - offset;
    // The offset cancels out in Moon less Sun and has to come in again with the Ascendant. With
    // Sun 10, Moon 30, Ascendant 100 and offset 40 degrees: -10 + 30 + 60 = 80, which is 120 less
    // 40.
    p.lon[13] = p.lon[1] - p.lon[0] - (offset - asc);
    p.lon[14] = asc - offset;
    p.lon[15] = Arc(ref.Value("MC")) - offset;
    return p;
}

// The first chart's values are its own longitudes less its own Ascendant.
Positions StoredRadix(const kztest::SwetestResult& ref)
{
    Positions p{};
    const double asc = ref.Value("Ascendant");
    // Here the degrees are subtracted before the conversion, while the MC below is converted
    // first. The two ways can differ by an arc second, and the lists are compared exactly, so the
    // order matters.
    for (int i = 0; i < 13; ++i)
        p.lon[i] = Arc(ref.Value(kztest::SwetestBodyName(i)) - asc);
    p.lon[13] = p.lon[1] - p.lon[0];
    p.lon[14] = 0;
    p.lon[15] = Arc(ref.Value("MC")) - Arc(asc);
    return p;
}

// The shorter way round, from 0 to 648000. The remainder keeps the sign of a - b, so a negative
// one is raised by a circle, which also handles values several turns off. For 5 and 350 degrees:
// -345 becomes 15.
int Separation(int a, int b)
{
    int d = (a - b) % kCircle;
    if (d < 0)
        d += kCircle;
    return d > kCircle / 2 ? kCircle - d : d;
}

// One chart lists each pair both ways and skips a body with itself; two charts pair each body of
// the first with each of the second, the same index included. The second argument is read only for
// two charts. The loop order is part of the expectation, since the lists are compared entry by
// entry.
std::vector<Entry> Expected(UINT kind, const Positions& first, const Positions& second,
                            int aspects)
{
    std::vector<Entry> list;
    const bool twoCharts = kind >= kChartSynastrie;
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j) {
            if (!twoCharts && i == j)
                continue;
            const int s = Separation(first.lon[i], twoCharts ? second.lon[j] : first.lon[j]);
            // There is no stop at the first hit: with wide enough orbs one pair gives several
            // entries, in index order.
            for (int k = 0; k < aspects; ++k) {
                const int orb = std::max(Arc(COrbisDoc::GetOrb(kind, k, i)),
                                         Arc(COrbisDoc::GetOrb(kind, k, j)));
                // Both bounds are strict. With an orb of 8 degrees (28800) the 90-degree aspect
                // takes 295201 to 352799. A separation is never negative, so the conjunction needs
                // the upper bound only.
                const bool hit = k == 0 ? s < orb : kAngles[k] - orb < s && s < kAngles[k] + orb;
                if (hit)
                    list.push_back({i, j, k, s - kAngles[k]});
            }
        }
    }
    return list;
}

// Only the first m_nAspectCount entries are read, in their stored order.
std::vector<Entry> Found(const CChartDocument& doc)
{
    std::vector<Entry> list;
    const CAspect& a = *doc.m_pAspect;
    for (int n = 0; n < doc.m_nAspectCount; ++n)
        list.push_back({a.m_nBodyA[n], a.m_nBodyB[n], a.m_nAspect[n], a.m_nDeviation[n]});
    return list;
}

class AspectSearchReference : public testing::Test {
protected:
    void SetUp() override
    {
        if (!kztest::SwetestAvailable())
            FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
        // Orbs and house system are global, so they are set before each test. "P" has to match the
        // 'P' passed to Reference, or the angles would come from different house systems.
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
    }
};

TEST_F(AspectSearchReference, OneChartWithTheDefaultAndWithAllAspects)
{
    for (const BirthData& b : kPersons) {
        SCOPED_TRACE(b.name);
        CChartDocument doc;
        doc.m_pLayOut->SetDefaults();
        kztest::SetPerson(doc, b);
        kztest::ComputeRadix(doc);
        const Positions p = StoredRadix(kztest::Reference(b, 'P'));

        const auto five = Expected(kChartRadix, p, p, 5);
        // FindAspects has not been called here yet: this checks the list that ComputeRadix itself
        // leaves behind.
        EXPECT_EQ(Found(doc), five);
        for (int k = 0; k < 11; ++k)
            doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
        doc.m_pAspect->FindAspects(&doc, kChartRadix, FALSE);
        const auto eleven = Expected(kChartRadix, p, p, 11);
        EXPECT_EQ(Found(doc), eleven);
        // Makes sure the six extra aspects add entries for each person, so that the second
        // comparison tests more than the first.
        EXPECT_GT(eleven.size(), five.size());
        for (int i = 0; i < 16; ++i) {
            int count = 0;
            // Only entries with the body in first place count towards its total; as each pair is
            // listed both ways, none of its aspects is missed.
            for (const Entry& e : eleven)
                count += e.bodyA == i;
            EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[i], count) << i;
        }
    }
}

TEST_F(AspectSearchReference, TwoChartsWithTheDefaultAndWithAllAspects)
{
    CChartDocument doc;
    doc.m_pLayOut->SetDefaults();
    kztest::SetPerson(doc, kPersons[0]);
    kztest::SetPartner(doc, kPersons[1]);
    doc.ChartKind = kChartSynastrie;
    // The passes are run one by one here, and both charts' longitudes have to be in place before
    // FindAspects searches them.
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    doc.m_pHouse->CalculateForPerson(&doc);
    doc.m_pPlanet->CalculateSecondChart(&doc);

    const auto own = kztest::Reference(kPersons[0], 'P');
    const Positions first = StoredRadix(own);
    // The partner's longitudes are taken from the first person's Ascendant, not from the partner's
    // own; otherwise separations between the charts would be off by the difference of the two.
    const Positions second = StoredFrom(kztest::Reference(kPersons[1], 'P'),
                                        Arc(own.Value("Ascendant")));
    doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    const auto five = Expected(kChartSynastrie, first, second, 5);
    EXPECT_EQ(Found(doc), five);
    for (int k = 0; k < 11; ++k)
        doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
    doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    const auto eleven = Expected(kChartSynastrie, first, second, 11);
    EXPECT_EQ(Found(doc), eleven);
    EXPECT_GT(eleven.size(), five.size());
}

}  // namespace
