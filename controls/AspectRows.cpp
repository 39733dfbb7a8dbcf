/*
 * Picks the entries of an aspect list that get a row and builds a row's texts. MakeAspectRow takes
 * an entry number from the result of ShownAspectEntries, not a row number.
 */
#include "AspectRows.h"

#include "CAspect.h"
#include "CAstroCalc.h"
#include "ChartKind.h"
#include "OrbText.h"

std::vector<int> ShownAspectEntries(const CAspect& aspects, int count, UINT kind)
{
    std::vector<int> shown;
    for (int i = 0; i < count && i < kAspectListSize; ++i)
        if (kind >= kChartRadix + 5 || aspects.m_nBodyA[i] <= aspects.m_nBodyB[i])
            shown.push_back(i);
    return shown;
}

AspectRowText MakeAspectRow(const CAspect& aspects, int entry, UINT kind)
{
    AspectRowText row;
    // The columns swap one kind later than the pair filter ends: kChartRadix + 5 shows every entry
    // but keeps body A first.
    const bool transit = kind >= kChartRadix + 6;
    row.firstBody = transit ? aspects.m_nBodyB[entry] : aspects.m_nBodyA[entry];
    row.secondBody = transit ? aspects.m_nBodyA[entry] : aspects.m_nBodyB[entry];
    row.aspect = aspects.m_nAspect[entry];
    const int deviation = aspects.m_nDeviation[entry];
    const int exact = row.aspect >= 0 && row.aspect < 11 ? kAspectAngleArc[row.aspect] : 0;
    row.separation = CAstroCalc::FormatDegrees(deviation + exact);
    row.orb = FormatOrbText(deviation);
    return row;
}
