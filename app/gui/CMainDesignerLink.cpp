#include "CMainDesignerLink.h"

#include <wx/docmdi.h>

#include "CSettingsStore.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "LayoutMirror.h"
#include "ProgramState.h"
#include "WxColourRef.h"

// The main frame's provider hands out chart documents only (ProgramState.h).
CChartDocument* CMainDesignerLink::ActiveChart()
{
    return static_cast<CChartDocument*>(GetActiveChartDocument());
}

void CMainDesignerLink::RepaintChart()
{
    if (wxWindow* child = m_frame.GetActiveChild())
        child->Refresh();
}

void CMainDesignerLink::UpdateAllCharts()
{
    if (CChartDocument* chart = ActiveChart())
        chart->RecalcAspects();
    for (wxWindow* child : m_frame.GetClientWindow()->GetChildren())
        child->Refresh();
}

void CMainDesignerLink::RefreshChart()
{
    if (CChartDocument* chart = ActiveChart())
        chart->m_pLayOut->SetDefaults();
    RepaintChart();
}

void CMainDesignerLink::SaveSettings() { WriteLayoutSettings(CSettingsStore::Get()); }

COLORREF CMainDesignerLink::WindowColour() const { return SystemWindowColour(); }
