/*
 * Gives the designer pages their common access to the active chart and its layout. A page calls
 * Chart first, since Layout and Mirror use the layout pointer without a test.
 */
#include "DesignerPageRules.h"

#include <cmath>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "DesignerChartLink.h"
#include "ProgramState.h"
#include "StringTable.h"

CChartDocument* DesignerPageRules::Chart() const
{
    if (g_nOpenCharts <= 0)
        return nullptr;
    CChartDocument* chart = m_link.ActiveChart();
    // A chart without a layout counts as no chart.
    return chart && chart->m_pLayOut ? chart : nullptr;
}

void DesignerPageRules::Mirror(CChartDocument& chart) { chart.m_pLayOut->SaveToGlobals(); }

CLayOut& DesignerPageRules::Layout(CChartDocument& chart) { return *chart.m_pLayOut; }

// Truncates, not rounds: 56.9 shows 56, but 56.9999999999 shows 57. Infinity and NaN show 0, as
// they have no integer value.
std::string DesignerPageRules::ValueLabel(unsigned textId, double value)
{
    // A hair below a whole number (from a division) still shows that number.
    const int shown = std::isfinite(value) ? static_cast<int>(value + (value < 0 ? -1e-9 : 1e-9)) : 0;
    return LoadKzString(textId) + " " + std::to_string(shown);
}
