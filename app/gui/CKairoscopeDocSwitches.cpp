/*
 * Handles the chart document's commands for showing and hiding aspects and bodies, and for the
 * planet bar, data page, magnifier and forecast. The aspect and body switches change their state
 * through the object Visibility() builds, then go through RecalcAfterSwitch, which brings chart,
 * forecast list, picture and data pane up to date. The update handlers put their questions to the
 * same kind of object, so the menu marks follow the rules the switches use. Frames, bars, chart
 * view and data pane can be missing, so the handlers test these pointers before using them.
 */
#include "CKairoscopeDoc.h"


#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/menu.h>
#include <wx/filefn.h>
#include <wx/print.h>

#include "CPrintDialogTemplate.h"
#include <wx/app.h>

#include "AppStringIds.h"
#include "CAstroCalc.h"
#include "CChildFrame.h"
#include "CDataView.h"
#include "CDesignerBar.h"
#include "DesignerIds.h"
#include "CChartDesignerRadixPlanet.h"
#include "CEpheData.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeView.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanetBar.h"
#include "CRadix.h"
#include "CRadixBar.h"
#include "ShellSettings.h"
#include "CTransitExtender.h"
#include "CTransitFind.h"
#include "CDaoException.h"
#include "CRegistryDB.h"
#include "CalendarBarLink.h"
#include "ChartBarLayouts.h"
#include "ChartDialogs.h"
#include "ChartPartner.h"
#include "ChartTitle.h"
#include "ChartWindowRules.h"
#include "CChartCanvas.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "DocumentCommandRules.h"
#include "GifExportPath.h"
#include "GifFileChooser.h"
#include "StatisticView.h"
#include "TransitSearchMode.h"
#include "CommandIds.h"
#include "CWarningPorgnose.h"
#include "ForecastComputation.h"
#include "ForecastRange.h"
#include "FinderLists.h"
#include "FormatText.h"
#include "KzCommandIds.h"
#include "LayoutMirror.h"
#include "MessageBox.h"
#include "MissingPersonNotice.h"
#include "PlanetBarPopups.h"
#include "PersonRowFields.h"
#include "ProgramState.h"
#include "RadixBarPlanner.h"
#include "SettingValues.h"
#include "LunarReturnChoice.h"
#include "StringTable.h"
#include "ChartDocDates.h"

// ---- the aspect and body switches ----

ChartVisibilityCommands CKairoscopeDoc::Visibility()
{
    // Built anew at every call, so it starts from the present flags and the present ring; without
    // a child frame it takes the inner ring.
    return ChartVisibilityCommands(*this, {m_bAllBodies, m_bAllBodies2},
                                   m_pChildFrame && m_pChildFrame->m_bOuterPlanets);
}

void CKairoscopeDoc::RecalcAfterSwitch()
{
    // The forecast's transits use the shown bodies and aspects too.
    if (ChartKind == kChartPrognose) {
        // Both transit passes come before RecalcChart, which starts the transit calculation for
        // this kind.
        m_pTransit->Recalculate(TRUE);
        m_pTransit->Recalculate(FALSE);
    }
    // TRUE also rebuilds the picture: the old canvas elements are removed, so a pointer to one
    // must not be kept across this call.
    if (m_pChartView)
        m_pChartView->RecalcChart(TRUE);
    // An open forecast list runs its range again with the switched aspects and bodies.
    if (m_pChartView && m_pChartView->ForecastList()) {
        // The return skips the repaint and the data pane refresh below.
        OnSelectPartner();
        return;
    }
    // In text mode the chart is already recalculated at this point; only the repaint and the data
    // pane refresh are left out.
    if (m_bTextMode)
        return;
    InvalidateView();
    if (m_pDataView)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::RefreshDesignerPlanets(bool secondChart)
{
    // The planets page is told only while the bar is shown with that page in front.
    CDesignerBar* bar = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr;
    if (bar && bar->ActivePage() == DesignerPage::Planets)
        bar->PlanetsPage()->OnChartChanged(true, secondChart);
}

void CKairoscopeDoc::OnAspectToggle(int aspect)
{
    Visibility().ToggleAspect(aspect);
    OnShowAll();
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnBodyToggle(int body)
{
    // Kept in a variable because the same object is asked below which chart the switch acted on.
    ChartVisibilityCommands visibility = Visibility();
    visibility.ToggleBody(body);
    // The view's aspect points into the list that is searched again.
    if (m_pChartView)
        m_pChartView->ClearSelection();
    if (g_pMainFrame && g_pMainFrame->ShownDesignerBar()) {
        // The switched body becomes the selected one only while the designer bar is shown, and
        // before its planets page is notified.
        m_nSelectedPlanet = body;
        RefreshDesignerPlanets(visibility.ActsOnSecondChart());
    }
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnAllBodies()
{
    ChartVisibilityCommands visibility = Visibility();
    visibility.ToggleAllBodies();
    RefreshDesignerPlanets(visibility.ActsOnSecondChart());
    OnShowAll();
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnSelectBody(int selection)
{
    // Only the highlight changes, so a repaint is enough and nothing is recalculated.
    m_pLayOut->m_nSelectedBody = HighlightOfBodyChoice(selection);
    InvalidateView();
}

void CKairoscopeDoc::OnSelectYear()
{
    if (g_pMainFrame && g_pMainFrame->RadixBar())
        g_pMainFrame->RadixBar()->OnSelectYear();
}

void CKairoscopeDoc::OnChartData()
{
    if (m_pDataView)
        m_pDataView->SetActivePage(0);
    // Remembered even without a data pane or in text mode, where only the refresh below is held
    // back.
    m_nDataPageId = ID_CHART_DATA;
    if (m_pDataView && !m_bTextMode)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::OnAspectMenu(wxCommandEvent& event)
{
    // A negative result means the command names no aspect, and the click is ignored.
    const int aspect = AspectOfCommand(FromWxId(event.GetId()));
    if (aspect >= 0)
        OnAspectToggle(aspect);
}

void CKairoscopeDoc::OnBodyMenu(wxCommandEvent& event) { OnBodyToggle(BodyOfCommand(FromWxId(event.GetId()))); }

void CKairoscopeDoc::OnPlanetBarSetMenu(wxCommandEvent& event)
{
    CPlanetBar* bar = g_pMainFrame ? g_pMainFrame->PlanetBar() : nullptr;
    if (!bar)
        return;
    // The aspect set comes from SetStandardButtons and the house systems from SetTransitButtons;
    // any other id leaves the bar as it is.
    switch (PlanetBarSetOfCommand(FromWxId(event.GetId()))) {
    case PlanetBarSet::Aspects: bar->SetStandardButtons(); break;
    case PlanetBarSet::HouseSystems: bar->SetTransitButtons(); break;
    case PlanetBarSet::Bodies: {
        // The kinds with two wheels start on the outer one.
        const bool outer = BodySetOuterRing(ChartKind, true);
        // Visibility() reads this flag, so it has to match the ring whose buttons the bar shows,
        // or a click would switch bodies on the other wheel.
        if (m_pChildFrame)
            m_pChildFrame->m_bOuterPlanets = outer;
        bar->ShowBodyButtons(ChartKind, outer);
        break;
    }
    default: break;
    }
}

void CKairoscopeDoc::OnUpdateAspect(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.AspectEnabled());
    event.Check(visibility.AspectChecked(AspectOfCommand(FromWxId(event.GetId()))));
}

void CKairoscopeDoc::OnUpdateBody(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.BodyEnabled());
    event.Check(visibility.BodyChecked(BodyOfCommand(FromWxId(event.GetId()))));
}

void CKairoscopeDoc::OnUpdateAllBodies(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.BodyEnabled());
    event.Check(visibility.AllBodiesChecked());
}

void CKairoscopeDoc::OnUpdateDiagram(wxUpdateUIEvent& event) { event.Check(false); }

void CKairoscopeDoc::OnUpdateNotInTextMode(wxUpdateUIEvent& event) { event.Enable(!m_bTextMode); }

// In text mode the view's ToggleMagnifier leaves its flag alone, so only the refresh takes effect.
void CKairoscopeDoc::OnMagnifier(wxCommandEvent&)
{
    RefreshAll(0);
    if (m_pChartView)
        m_pChartView->ToggleMagnifier();
}

void CKairoscopeDoc::OnUpdateMagnifier(wxUpdateUIEvent& event)
{
    event.Check(m_pChartView && m_pChartView->Magnifier());
    event.Enable(ChartKind != kChartPrognose);
}

void CKairoscopeDoc::OnForecastSettings()
{
    wxWindow* parent = m_pChildFrame ? static_cast<wxWindow*>(m_pChildFrame) : g_pMainFrame;
    // OK always carries on below; after a cancel the rest runs only if the dialog had already
    // written the period.
    CWarningPorgnose dialog(parent, this, [] { SaveSettings(); });
    // After Abbrechen too the chart shows the period the dialog wrote, so that the list,
    // the picture and the current day agree with the document.
    if (dialog.ShowModal() != wxID_OK && !dialog.PeriodWritten())
        return;
    // The forecast list falls back on this global when there is no chart bar, so it is set
    // together with the bar's choice and before OnSelectPartner runs.
    g_nForecastRange = m_nForecastSelection;
    if (g_pMainFrame && g_pMainFrame->RadixBar())
        g_pMainFrame->RadixBar()->SelectChoice(m_nForecastSelection);
    // Cut to the date before the calendar and OnSelectPartner run, so both work from the same
    // moment.
    m_dtTransitMoment = DateOnly(m_dtTransitMoment);
    ShowCalendar(m_dtTransitMoment);
    OnSelectPartner();
}

// Closing an open list also sets the kind back to Prognose and runs OnSelectPartner.
void CKairoscopeDoc::OnForecastList(wxCommandEvent&)
{
    if (m_pChartView)
        m_pChartView->ToggleForecastList();
}

// Checked while the list is shown; the text window leaves no room for it.
void CKairoscopeDoc::OnUpdateForecastList(wxUpdateUIEvent& event)
{
    // An open list keeps the command enabled so that it can be closed again; a closed one needs a
    // view that shows no text. Without a view the item is unchecked and disabled.
    const bool shown = m_pChartView && m_pChartView->ForecastList();
    event.Check(shown);
    event.Enable(shown || (m_pChartView && !m_pChartView->m_bShowsText));
}
