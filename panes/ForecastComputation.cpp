#include "ForecastComputation.h"

#include "CLayOut.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "ForecastGrid.h"
#include "SettingValues.h"

void ApplyForecastBodyMask(CChartDocument& doc, int range)
{
    const int mask = UserPlSettings[range < 0 || range > 3 ? 0 : range];
    for (int i = 0; i < kMovingBodies; ++i)
        doc.m_pLayOut->m_bShowSecond[i] = (mask >> i) & 1;
}

bool ComputeForecast(CChartDocument& doc, int range)
{
    ForecastGrid grid;
    if (!GetGridSize(range, DateOnly(doc.m_dtPeriodStart), grid))
        return false;
    // The list's cells begin at midnight: the engine's steps begin there too, or every bar
    // would start at the hour the period was set and none would reach back to the start.
    doc.m_dtPeriodStart = DateOnly(doc.m_dtPeriodStart);
    doc.m_dtPeriodEnd = doc.m_dtPeriodStart + COleDateTimeSpan(0, grid.PeriodHours(), 0, 0);
    const int days = static_cast<int>((doc.m_dtPeriodEnd - doc.m_dtPeriodStart).GetTotalDays() + 1e-9);
    // The day range draws with the bodies of the eight-day range.
    const int shownRange = range == kForecastDay ? kForecastEightDays : range;
    g_nForecastRange = shownRange;
    ApplyForecastBodyMask(doc, shownRange);
    doc.m_tsTimeStep = ForecastTimeStep(range);
    doc.m_nStepCount = ForecastStepCount(range, days);
    doc.ChartKind = kChartPrognose;
    doc.m_pTransit->Recalculate(TRUE);
    doc.m_pTransit->Recalculate(FALSE);
    return true;
}
