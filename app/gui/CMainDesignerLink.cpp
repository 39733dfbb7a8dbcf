/*
 * Carries the designer's requests to whichever chart is active at the moment of the call. The
 * active document is looked up afresh through g_pMainFrame each time and no view is kept, so a
 * closed or switched chart leaves no stale pointer here. With no main frame or active chart, the
 * chart requests do nothing.
 */
#include "CMainDesignerLink.h"

#include <wx/app.h>
#include "KzMdi.h"

#include "CChartCanvas.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CLayOut.h"
#include "LayoutMirror.h"
#include "ShellSettings.h"
#include "WxColourRef.h"

namespace {

// Null also when the document has no view, so callers test the result.
CKairoscopeView* ActiveView()
{
    CKairoscopeDoc* doc = g_pMainFrame ? g_pMainFrame->ActiveChartDoc() : nullptr;
    return doc ? doc->m_pChartView : nullptr;
}

}  // namespace

CChartDocument* CMainDesignerLink::ActiveChart()
{
    return g_pMainFrame ? g_pMainFrame->ActiveChartDoc() : nullptr;
}

void CMainDesignerLink::RepaintChart()
{
    if (CKairoscopeView* view = ActiveView())
        view->Invalidate();
}

void CMainDesignerLink::RebuildChart()
{
    if (CKairoscopeView* view = ActiveView()) {
        // TRUE also builds the picture; the chart alone would be recomputed otherwise.
        view->RecalcChart(TRUE);
        view->Invalidate();
    }
}

void CMainDesignerLink::RebuildChartElements()
{
    if (CKairoscopeView* view = ActiveView()) {
        // Remakes the moving parts from the chart as already computed, without RecalcChart.
        view->BuildChartElements();
        view->Invalidate();
    }
}

void CMainDesignerLink::RecalcChartElements()
{
    if (CKairoscopeView* view = ActiveView()) {
        view->Canvas()->RecalcAllElements();
        view->Invalidate();
    }
}

void CMainDesignerLink::UpdateAllCharts() { static_cast<CKairoscopeApp*>(wxTheApp)->UpdateAllCharts(); }

void CMainDesignerLink::RefreshChart()
{
    // Asks the document directly, so this works without a view.
    if (CKairoscopeDoc* doc = g_pMainFrame ? g_pMainFrame->ActiveChartDoc() : nullptr)
        doc->ResetLayout();
}

// The program's settings writer: all settings, the layout among them.
void CMainDesignerLink::SaveSettings() { ::SaveSettings(); }

COLORREF CMainDesignerLink::WindowColour() const { return SystemWindowColour(); }
