/*
 * Recompute reads the body longitudes once and tests them pair by pair, and the lookups then
 * search the stored records without calculating again. Their answers stay those of the last
 * Recompute, even if the calculator has moved on since.
 */
#include "CPlanetSnapshotEx.h"

namespace {

bool IsAngleCouple(int a, int b)
{
    return (a == kBodyAscendant && b == kBodyMidheaven) ||
           (a == kBodyMidheaven && b == kBodyAscendant);
}

}  // namespace

double CPlanetSnapshotEx::GetStoredLongitude(int i) const
{
    return i >= 0 && i < static_cast<int>(m_longitudes.size()) ? m_longitudes[i] : 0.0;
}

void CPlanetSnapshotEx::Recompute()
{
    m_longitudes.clear();
    m_aspects.clear();
    for (int i = 0; i < kChartBodyCount; ++i)
        m_longitudes.push_back(GetLongitude(i, FALSE, 0));
    // Both orders of a couple are tested, so the lookups by body need to match nBodyA alone.
    for (int a = 0; a < kChartBodyCount; ++a) {
        for (int b = 0; b < kChartBodyCount; ++b) {
            if (a == b || IsAngleCouple(a, b))
                continue;
            double deviation = 0.0;
            const int aspect =
                FindAspectOfBodies(m_longitudes[a], m_longitudes[b], a, b, &deviation);
            if (aspect >= 0)
                m_aspects.push_back({a, b, aspect, deviation});
        }
    }
}

// The deviation is written only on a hit; on -1 the caller's variable keeps its value.
int CPlanetSnapshotEx::GetAspectOfPair(int a, int b, double* deviation) const
{
    for (const ASPECT& r : m_aspects) {
        if (r.nBodyA == a && r.nBodyB == b) {
            if (deviation)
                *deviation = r.dDeviation;
            return r.nAspect;
        }
    }
    return -1;
}

int CPlanetSnapshotEx::GetAspectCountOf(int body) const
{
    int count = 0;
    for (const ASPECT& r : m_aspects)
        count += r.nBodyA == body ? 1 : 0;
    return count;
}

int CPlanetSnapshotEx::GetAspectOfBody(int body, int n, int* partner, double* deviation) const
{
    if (n < 0)
        return -1;
    for (const ASPECT& r : m_aspects) {
        // n counts down only on this body's records: with n = 1 the first match is skipped and the
        // second returned.
        if (r.nBodyA != body || n-- > 0)
            continue;
        if (partner)
            *partner = r.nBodyB;
        if (deviation)
            *deviation = r.dDeviation;
        return r.nAspect;
    }
    return -1;
}

int CPlanetSnapshotEx::GetAspectIndex(int n) const
{
    return n >= 0 && n < GetRecordCount() ? m_aspects[n].nAspect : -1;
}
