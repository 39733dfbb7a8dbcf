/*
 * Tests whether two longitudes in degrees form an aspect, with either one fixed orb or the orbs of
 * two bodies. Both ways in hand a shared search a function that yields the orb for an aspect, and
 * the search stops at the first match in index order. It does not consult the process-wide aspect
 * switches; those are asked separately.
 */
#include "CAspectEx.h"

#include <algorithm>
#include <array>

const double g_dAspectAngles[kAspectCount] = {0, 180, 90, 120, 60, 30, 150, 45, 135, 72, 144};

int g_nAspectSwitches[kAspectCount] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};

namespace {

// One turn at most is taken off or added: callers pass longitudes within a turn of
// the circle, relative ones possibly negative.
double IntoCircle(double lon)
{
    if (lon < 0.0)
        lon += 360.0;
    // Exactly 360 stays 360; the mirrored test of Konjunktion, centred on 360, still finds it.
    if (lon > 360.0)
        lon -= 360.0;
    return lon;
}

bool Within(double d, double centre, double orb) { return centre - orb < d && d < centre + orb; }

template <typename OrbOf>
int FindAspect(double lonA, double lonB, OrbOf orbOf, double* deviation)
{
    double d = IntoCircle(lonB) - IntoCircle(lonA);
    if (d > 360.0)
        d -= 360.0;
    if (d < 0.0)
        d += 360.0;
    for (int k = 0; k < kAspectCount; ++k) {
        const double angle = g_dAspectAngles[k];
        const double orb = orbOf(k);
        double exact = angle;
        if (!Within(d, exact, orb)) {
            // d covers the full circle, so an aspect is also tried on its far side. From 10 to 275
            // degrees d is 265: Quadrat misses at 90 but fits at 270 with an orb of 8. The
            // deviation is then -5, although the shorter arc is 95.
            exact = 360.0 - angle;
            if (!Within(d, exact, orb))
                continue;
        }
        if (deviation)
            *deviation = d - exact;
        return k;
    }
    // Without a match *deviation is left untouched.
    return -1;
}

}  // namespace

int FindAspectOfAngles(double lonA, double lonB, double orb, double* deviation)
{
    return FindAspect(lonA, lonB, [orb](int) { return orb; }, deviation);
}

int IsAspectEnabled(int aspect)
{
    if (aspect < 0)
        return 0;
    return g_nAspectSwitches[aspect < kAspectCount ? aspect : 0];
}

CAspectEx::CAspectEx()
{
    for (auto& row : m_dOrbs)
        std::fill(std::begin(row), std::end(row), 8.0);
    constexpr std::array<int, kAspectCount> kMajorOnly = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::copy(kMajorOnly.begin(), kMajorOnly.end(), g_nAspectSwitches);
}

int CAspectEx::FindAspectOfBodies(double lonA, double lonB, int bodyA, int bodyB,
                                  double* deviation) const
{
    auto orbOf = [&](int aspect) {
        // A body outside the table contributes 0, so the other body's orb decides; with 0 from
        // both, the strict bounds let nothing match.
        return std::max(GetOrbOf(bodyA, aspect), GetOrbOf(bodyB, aspect));
    };
    return FindAspect(lonA, lonB, orbOf, deviation);
}

void CAspectEx::SetOrbTable(const double* table)
{
    // The orb for a body and aspect comes from table[body * 11 + aspect]: body 2, aspect 3 is
    // entry 25.
    std::copy(table, table + kChartBodyCount * kAspectCount, &m_dOrbs[0][0]);
}

double CAspectEx::GetOrbOf(int body, int aspect) const
{
    if (body < 0 || body >= kChartBodyCount || aspect < 0 || aspect >= kAspectCount)
        return 0.0;
    return m_dOrbs[body][aspect];
}
