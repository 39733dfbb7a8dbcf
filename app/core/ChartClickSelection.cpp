#include "ChartClickSelection.h"

#include <algorithm>

#include "CAspect.h"
#include "CEpheData.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CVElement.h"
#include "ChartDocument.h"
#include "ChartObjectKinds.h"
#include "ChartViewState.h"

namespace {

constexpr COLORREF kChosenDayColour = 0x0000FF;  // red

// Every click on an element starts from no highlighted body and no aspect; the
// document's aspect goes with the view's, so the next drawing does not bring back an
// aspect the click replaced.
void DropSelection(CChartDocument& doc, ChartViewState& view)
{
    doc.m_pLayOut->m_nSelectedBody = -1;
    view.m_nSelectedAspect = -1;
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = doc.m_nSelectedAspectKind = -1;
}

void SelectBody(CChartDocument& doc, int body, ChartClickFollowUp& next)
{
    doc.m_pLayOut->m_nSelectedBody = body;
    doc.m_nSelectedPlanet = body;
    next.refreshDataPane = true;
    next.paneHint = 0;
}

// The line's bodies and aspect become the document's selected aspect even when the list
// holds no entry for them, so the drawing keeps the line and its bodies highlighted.
void SelectLine(CChartDocument& doc, ChartViewState& view, std::uint32_t tag, ChartClickFollowUp& next)
{
    view.m_nSelectedAspect = FindAspectOfLine(doc, tag);
    doc.m_nSelectedBodyA = CMath::GetTagByte1(tag);
    doc.m_nSelectedAspectKind = doc.m_nDesignerAspect = CMath::GetTagByte2(tag);
    doc.m_nSelectedBodyB = CMath::GetTagByte3(tag);
    next.refreshDataPane = true;
    next.paneHint = 0;
    next.invalidate = true;
}

// What single and two-chart clicks share; bodyKind is the glyph kind whose body counts.
ChartClickFollowUp Select(CChartDocument& doc, ChartViewState& view, std::uint32_t tag, int bodyKind,
                          bool tellDesigner)
{
    ChartClickFollowUp next;
    next.highlightHit = true;
    DropSelection(doc, view);
    const int kind = CMath::GetTagByte0(tag);
    if (kind == bodyKind) {
        SelectBody(doc, CMath::GetTagByte1(tag), next);
        if (tellDesigner)
            next.designer = DesignerNotice::PlanetPage;
    } else if (kind == kKindAspectLine) {
        SelectLine(doc, view, tag, next);
        if (tellDesigner)
            next.designer = DesignerNotice::AspectPage;
    } else if (kind == kKindSignGlyph) {
        doc.m_nSelectedSign = CMath::GetTagByte1(tag);
        if (tellDesigner)
            next.designer = DesignerNotice::ZodiacPage;
        next.invalidate = true;
    }
    return next;
}

}  // namespace

int FindAspectOfLine(const CChartDocument& doc, std::uint32_t lineTag)
{
    if (CMath::GetTagByte0(lineTag) != kKindAspectLine)
        return -1;
    const int a = CMath::GetTagByte1(lineTag);
    const int k = CMath::GetTagByte2(lineTag);
    const int b = CMath::GetTagByte3(lineTag);
    const bool eitherOrder = !HasSecondChart(doc.ChartKind);
    const CAspect& list = *doc.m_pAspect;
    const int count = std::clamp(doc.m_nAspectCount, 0, kAspectListSize);
    for (int n = 0; n < count; ++n) {
        if (list.m_nAspect[n] != k)
            continue;
        const int first = list.m_nBodyA[n], second = list.m_nBodyB[n];
        if ((first == a && second == b) || (eitherOrder && first == b && second == a))
            return n;
    }
    return -1;
}

ChartClickFollowUp SelectSingle(CChartDocument& doc, ChartViewState& view, std::uint32_t tag)
{
    ChartClickFollowUp next = Select(doc, view, tag, kKindBodyGlyph, true);
    next.refreshView = true;
    return next;
}

ChartClickFollowUp SelectTwoCharts(CChartDocument& doc, ChartViewState& view, std::uint32_t tag)
{
    const int bodyKind = HasMovingChart(doc.ChartKind) ? kKindSecondBodyGlyph : kKindBodyGlyph;
    return Select(doc, view, tag, bodyKind, false);
}

ChartClickFollowUp SelectForecast(CChartDocument& doc, ChartViewState& view, CVElement& hit)
{
    ChartClickFollowUp next = SelectTwoCharts(doc, view, hit.m_nTag);
    next.invalidate = true;
    if (CMath::GetTagByte0(hit.m_nTag) != kKindDayRing)
        return next;
    hit.SetPenColor(kChosenDayColour);
    const long days = static_cast<long>(hit.m_nTag >> 8);
    doc.m_pPerson->UpdateDateFields();
    doc.m_dtTransitMoment = doc.m_pEpheData->m_dtStart + COleDateTimeSpan(days, 0, 0, 0);
    doc.m_pRadix->StartTransit();
    next.transitMomentMoved = true;
    // A new calculation of the moving chart: the pane rebuilds its lists.
    next.refreshDataPane = true;
    next.paneHint = 1;
    return next;
}

ChartClickFollowUp SelectOnClick(CChartDocument& doc, ChartViewState& view, CVElement* hit)
{
    if (!hit)
        return {};
    if (doc.ChartKind == kChartPrognose)
        return SelectForecast(doc, view, *hit);
    if (HasSecondChart(doc.ChartKind))
        return SelectTwoCharts(doc, view, hit->m_nTag);
    return SelectSingle(doc, view, hit->m_nTag);
}

ChartClickFollowUp ClearOnDoubleClick(CChartDocument& doc, ChartViewState& view, bool hitNothing)
{
    ChartClickFollowUp next;
    if (!hitNothing)
        return next;
    DropSelection(doc, view);
    next.clearHighlight = true;
    // The data pane marks the selected body and aspect too: it must let go of them.
    next.refreshDataPane = true;
    next.invalidate = true;
    return next;
}

ChartClickFollowUp SelectMovedBody(CChartDocument& doc, std::uint32_t tag)
{
    ChartClickFollowUp next;
    const int kind = CMath::GetTagByte0(tag);
    if (kind != kKindBodyGlyph && kind != kKindSecondBodyGlyph)
        return next;
    doc.m_nSelectedPlanet = CMath::GetTagByte1(tag);
    next.designer = DesignerNotice::PlanetPage;
    next.designerSecondChart = kind == kKindSecondBodyGlyph;
    return next;
}
