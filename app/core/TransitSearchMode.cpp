/*
 * Switches a chart document between aspect and house search by writing both flags together.
 */
#include "TransitSearchMode.h"

#include "ChartDocument.h"

bool TransitSearchMode::Switch(CChartDocument& doc, TransitSearch mode)
{
    const bool aspect = mode == TransitSearch::Aspect;
    const BOOL current = aspect ? doc.m_bFinderAspectMode : doc.m_bFinderHouseMode;
    if (current)
        return false;
    doc.m_bFinderAspectMode = aspect ? TRUE : FALSE;
    doc.m_bFinderHouseMode = aspect ? FALSE : TRUE;
    return true;
}

TransitSearch TransitSearchMode::ForStart(const CChartDocument& doc)
{
    // House is also the answer when neither flag is set, or both are.
    return doc.m_bFinderAspectMode && !doc.m_bFinderHouseMode ? TransitSearch::Aspect : TransitSearch::House;
}
