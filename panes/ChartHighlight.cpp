/*
 * Turns one factor code into the selection members that mark it in a chart. SetChartHighlight
 * resets the members of the layout and the document first, so a negative code leaves those at -1,
 * then fills the ones the code's kind uses. For an aspect it asks FindAspectEntry for the line, an
 * index that holds only as long as the aspect list stays as it is.
 */
#include "ChartHighlight.h"

#include <algorithm>

#include "CAspect.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartViewState.h"

void SetChartHighlight(CChartDocument& doc, ChartViewState& view, ChartFactorCode code)
{
    doc.m_pLayOut->m_nSelectedBody = -1;
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = doc.m_nSelectedAspectKind = -1;
    if (code < 0)
        return;
    switch (GetFactorKind(code)) {
    case FactorKindBody:
        doc.m_pLayOut->m_nSelectedBody = code;
        break;
    case FactorKindAspect:
        doc.m_nSelectedBodyA = GetFactorCodePart(code, FactorPartBody);
        doc.m_nSelectedAspectKind = GetFactorCodePart(code, FactorPartNumber);
        doc.m_nDesignerAspect = doc.m_nSelectedAspectKind;
        doc.m_nSelectedBodyB = GetFactorCodePart(code, FactorPartSecondBody);
        // The view marks the line of the chosen entry.
        view.m_nSelectedAspect = FindAspectEntry(doc, code);
        break;
    default:
        view.m_nSelectedAspect = -1;
        break;
    }
}

int FindAspectEntry(const CChartDocument& doc, ChartFactorCode code)
{
    if (code < 0 || GetFactorKind(code) != FactorKindAspect)
        return -1;
    const CAspect& list = *doc.m_pAspect;
    const int count = std::clamp(doc.m_nAspectCount, 0, kAspectListSize);
    // The first match wins: code 0x3130 finds the entry with first body 0, aspect 3 and second
    // body 1.
    for (int n = 0; n < count; ++n)
        if (list.m_nBodyA[n] == GetFactorNibble(code, 0) && list.m_nAspect[n] == GetFactorNibble(code, 1) &&
            list.m_nBodyB[n] == GetFactorNibble(code, 2))
            return n;
    return -1;
}
