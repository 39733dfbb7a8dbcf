/*
 * Finds which pairs of chart bodies stand in an aspect and prepares the line drawn for a hit. A
 * search clears the old list, takes a snapshot of the orbs and shown aspects, then puts pairs of
 * shown bodies through one pair test that appends hits to parallel arrays, where index n describes
 * one entry. The number of entries goes to the document and the hits per body to its planet
 * object. Line ends are computed from the stored body numbers, so a search must have filled the
 * list first.
 */
#include "CAspect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "ArcSeconds.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ChartNames.h"

// The index is the aspect number, in the same order as g_dAspectAngles, which holds these angles
// in degrees: entry 2 is 324000 here and 90 there.
const int kAspectAngleArc[11] = {0,      648000, 324000, 432000, 216000, 108000,
                                 540000, 162000, 486000, 259200, 518400};

namespace {

// The shorter arc between two longitudes, 0 to half a circle. Both are brought fully into
// one circle first, so a value more than a circle below zero (the second chart's
// Glückspunkt can be) is measured like any other.
int Separation(int a, int b)
{
    // Most longitudes are in the circle already: the remainder is left to the others.
    const auto intoCircle = [](int value) { return value >= 0 && value < kArcCircle ? value : IntoCircle(value); };
    // Longitudes 36000 (10 degrees) and 1260000 (350 degrees) differ by 1224000, more than half a
    // circle, so the result is 1296000 - 1224000 = 72000, or 20 degrees.
    const int s = std::abs(intoCircle(a) - intoCircle(b));
    return s > kArcHalfCircle ? kArcCircle - s : s;
}

// Konjunktion has no lower bound; both bounds are strict.
bool WithinOrb(int separation, int aspect, int orb)
{
    const int angle = kAspectAngleArc[aspect];
    // A separation is never negative, so Konjunktion needs the upper bound alone. For Quadrat with
    // an orb of 28800 (8 degrees) the accepted values run from 295201 to 352799; an orb of 0
    // accepts nothing.
    if (aspect == 0)
        return separation < orb;
    return angle - orb < separation && separation < angle + orb;
}

KzPoint LinePoint(int longitude, double radius)
{
    // The point is relative to the centre of the circle, and the casts cut its fractions toward
    // zero.
    const double a = ArcSecondsToRadians(longitude);
    return {static_cast<int>(std::cos(a) * radius), static_cast<int>(std::sin(a) * radius)};
}

// The line ends of one chart's bodies, each computed once however many aspects it has.
class BodyPoints {
public:
    BodyPoints(const PositionSet& set, double radius) : m_set(set), m_radius(radius) {}
    KzPoint operator[](int body)
    {
        // The body indexes these arrays unchecked and must be 0 to 15.
        if (!m_done[body]) {
            m_point[body] = LinePoint(m_set.nLongitude[body], m_radius);
            m_done[body] = true;
        }
        return m_point[body];
    }

private:
    // Held by reference: the set must outlive this object, and a longitude changed after its point
    // was computed is not noticed.
    const PositionSet& m_set;
    double m_radius;
    KzPoint m_point[16] = {};
    bool m_done[16] = {};
};

}  // namespace

CAspect::CAspect(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    std::fill(std::begin(m_nBodyA), std::end(m_nBodyA), -1);
    std::fill(std::begin(m_nBodyB), std::end(m_nBodyB), -1);
    std::fill(std::begin(m_nAspect), std::end(m_nAspect), -1);
    if (m_pDocument)
        m_pDocument->m_pAspect = this;
}

CAspect::~CAspect()
{
    // A newer list may have registered itself since; only the object still registered clears the
    // pointer.
    if (m_pDocument && m_pDocument->m_pAspect == this)
        m_pDocument->m_pAspect = nullptr;
}

std::string CAspect::GetEntryLongText(int aspect) { return GetAspectGlyph(aspect); }

std::string CAspect::GetEntryShortText(int aspect) { return GetAspectName(aspect); }

CAspect::OrbTable CAspect::OrbsOf(UINT kind, const CLayOut& layout)
{
    OrbTable table;
    // GetOrb takes the aspect before the body, while the table is indexed by body first.
    for (int body = 0; body < 16; ++body)
        for (int k = 0; k < 11; ++k)
            table.orb[body][k] = ToArcSeconds(COrbisDoc::GetOrb(kind, k, body));
    table.shownCount = 0;
    for (int k = 0; k < 11; ++k)
        if (layout.IsAspectShown(k))
            table.shown[table.shownCount++] = k;
    return table;
}

// Deviations and line points keep their old values, so readers must stop at the aspect count. The
// document's planet object has to exist by now.
void CAspect::Reset(CChartDocument* pDocument)
{
    pDocument->m_nAspectCount = 0;
    CPlanet& planet = *pDocument->m_pPlanet;
    std::fill(std::begin(planet.m_nAspectCount), std::end(planet.m_nAspectCount), 0);
    std::fill(std::begin(m_nBodyA), std::end(m_nBodyA), -1);
    std::fill(std::begin(m_nBodyB), std::end(m_nBodyB), -1);
    std::fill(std::begin(m_nAspect), std::end(m_nAspect), -1);
}

CAspect::HitList CAspect::OwnList(CChartDocument* pDocument)
{
    // The columns point straight into this object and the planet's counters, so hits land in
    // place; only the count, which starts at 0, has to be stored by the caller.
    return {m_nBodyA, m_nBodyB, m_nAspect, m_nDeviation, pDocument->m_pPlanet->m_nAspectCount};
}

// The search does not stop at the first match, so overlapping orbs give one pair several entries:
// at 135000 (37.5 degrees) with orbs of 28800, both Halb-Sextil (108000) and Halb-Quadrat (162000)
// match, with deviations 27000 and -27000.
bool CAspect::TestPair(const OrbTable& orbs, int a, int b, int bodyA, int bodyB, int countedBody,
                       HitList& hits)
{
    const int separation = Separation(a, b);
    for (int s = 0; s < orbs.shownCount; ++s) {
        const int k = orbs.shown[s];
        // The larger orb of the two bodies counts.
        const int orb = std::max(orbs.orb[bodyA][k], orbs.orb[bodyB][k]);
        if (!WithinOrb(separation, k, orb))
            continue;
        // Tested before the writes, so no column is overrun. False comes only with a hit that
        // finds no place: filling entry 200 still returns true.
        if (hits.count >= kAspectListSize)
            return false;
        hits.bodyA[hits.count] = bodyA;
        hits.bodyB[hits.count] = bodyB;
        hits.aspect[hits.count] = k;
        hits.deviation[hits.count] = separation - kAspectAngleArc[k];
        ++hits.perBody[countedBody];
        ++hits.count;
    }
    return true;
}

void CAspect::FindAspects(CChartDocument* pDocument, UINT kind, BOOL pairsOnce)
{
    Reset(pDocument);
    const CLayOut& layout = *pDocument->m_pLayOut;
    const CPlanet& planet = *pDocument->m_pPlanet;
    const bool twoCharts = HasSecondChart(kind);
    const bool natalFirst = !HasMovingChart(kind);
    const OrbTable orbs = OrbsOf(kind, layout);
    HitList hits = OwnList(pDocument);
    bool room = true;
    for (int i = 0; i < 16 && room; ++i) {
        for (int j = 0; j < 16 && room; ++j) {
            // One-chart kinds skip a body against itself: 16 shown bodies give 240 ordered pairs,
            // or 120 with pairsOnce. A hit counts for its first body, so the full run credits both
            // bodies of a pair and pairsOnce only the lower one. With two charts, equal indices
            // are tested too.
            if (!twoCharts && (i == j || (pairsOnce && i > j)))
                continue;
            if (!layout.IsBodyShown(i) ||
                !(twoCharts ? layout.IsSecondBodyShown(j) : layout.IsBodyShown(j)))
                continue;
            const int a = planet.m_chart1.nLongitude[i];
            const int b = kind == kChartSynastrie ? planet.m_chart2.nLongitude[j]
                                                  : planet.m_chart1.nLongitude[j];
            // The transit kinds list the moving body first, the one-chart kinds and
            // Synastrie the body of the first chart.
            room = natalFirst ? TestPair(orbs, a, b, i, j, i, hits) : TestPair(orbs, a, b, j, i, j, hits);
        }
    }
    pDocument->m_nAspectCount = hits.count;
    if (twoCharts)
        CalculatePointsTwoCharts(pDocument, hits.count);
    else
        CalculatePoints(pDocument, hits.count);
}

// Entries carry the natal body first and the moving body second, the order
// CalculatePointsTwoCharts reads. Line points from an earlier search stay in place.
void CAspect::FindAspectsToList(CChartDocument* pDocument)
{
    Reset(pDocument);
    HitList hits = OwnList(pDocument);
    FindMovingToNatal(OrbsOf(pDocument->ChartKind, *pDocument->m_pLayOut), *pDocument->m_pLayOut,
                      pDocument->m_pAstroCalc->GetBodyCount(), pDocument->m_pPlanet->m_chart1.nLongitude,
                      pDocument->m_pPlanet->m_chart2.nLongitude, hits);
    pDocument->m_nAspectCount = hits.count;
}

void CAspect::FindMovingToNatal(const OrbTable& orbs, const CLayOut& layout, int moving, const int* natal,
                                const int* movingLongitudes, HitList& hits)
{
    bool room = true;
    // With the moving body in the outer loop its hits stand together in the list, and its counter
    // is the one raised. The number of moving bodies may be 16 at most, the size of the orb rows
    // and counters.
    for (int k = 0; k < moving && room; ++k) {
        for (int l = 0; l < 16 && room; ++l) {
            if (!layout.IsBodyShown(l) || !layout.IsSecondBodyShown(k))
                continue;
            room = TestPair(orbs, movingLongitudes[k], natal[l], l, k, k, hits);
        }
    }
}

void CAspect::CalculatePoints(CChartDocument* pDocument, int count)
{
    BodyPoints first(pDocument->m_pPlanet->m_chart1, pDocument->m_pLayOut->m_dAspectCircle);
    // Entries past the hits hold -1, which is no valid body, so count must not exceed the number
    // found; the limit here only protects the array size.
    for (int n = 0; n < std::min(count, kAspectListSize); ++n) {
        m_ptA[n] = first[m_nBodyA[n]];
        m_ptB[n] = first[m_nBodyB[n]];
    }
}

void CAspect::CalculatePointsTwoCharts(CChartDocument* pDocument, int count)
{
    const double r = pDocument->m_pLayOut->m_dAspectCircle;
    const CPlanet& planet = *pDocument->m_pPlanet;
    BodyPoints first(planet.m_chart1, r), second(planet.m_chart2, r);
    for (int n = 0; n < std::min(count, kAspectListSize); ++n) {
        m_ptA2[n] = first[m_nBodyA[n]];
        m_ptB2[n] = second[m_nBodyB[n]];
    }
}

// For lists whose first body belongs to the second chart. It fills the same arrays as
// CalculatePointsTwoCharts, so the later call replaces the points of the earlier one.
void CAspect::CalculatePointsReversed(CChartDocument* pDocument, int count)
{
    const double r = pDocument->m_pLayOut->m_dAspectCircle;
    const CPlanet& planet = *pDocument->m_pPlanet;
    BodyPoints first(planet.m_chart1, r), second(planet.m_chart2, r);
    for (int n = 0; n < std::min(count, kAspectListSize); ++n) {
        m_ptA2[n] = second[m_nBodyA[n]];
        m_ptB2[n] = first[m_nBodyB[n]];
    }
}
