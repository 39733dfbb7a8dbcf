/*
 * Writes the statistics bar's selection into the chart document and its layout, with -1 for no
 * body; MarkStatisticHit builds on MarkStatisticBody.
 */
#include "StatisticChartMark.h"

#include "CLayOut.h"
#include "ChartDocument.h"
#include "StatisticCriteria.h"

void MarkStatisticBody(CChartDocument& doc, int mode, int selectedRow)
{
    // A row number is a body number only in these two modes. In the aspect mode, or for a row
    // outside the bodies, the layout's marked body is cleared.
    const bool bodyMode = mode == StatisticCriteria::kHouse || mode == StatisticCriteria::kSign;
    const int body = bodyMode && selectedRow >= 0 && selectedRow < StatisticCriteria::kBodies ? selectedRow : -1;
    doc.m_pLayOut->m_nSelectedBody = body;
    // The data pane keeps the body whose texts it shows when nothing is marked.
    if (body >= 0)
        doc.m_nSelectedPlanet = body;
}

void MarkStatisticHit(CChartDocument& doc, int mode, int selectedRow)
{
    MarkStatisticBody(doc, mode, selectedRow);
    if (mode != StatisticCriteria::kAspect)
        doc.m_nDesignerAspect = -1;
}

void MarkStatisticAspect(CChartDocument& doc, int first, int second, int aspect)
{
    doc.m_pLayOut->m_nSelectedBody = -1;
    doc.m_nSelectedBodyA = first;
    doc.m_nSelectedBodyB = second;
    doc.m_nSelectedAspectKind = aspect;
}
