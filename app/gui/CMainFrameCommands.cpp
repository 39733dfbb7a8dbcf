#include "CMainFrame.h"


#include <dlfcn.h>

#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "MainTitleFollower.h"
#include "AppStringIds.h"
#include "CExportOptions.h"
#include "CExportRadix.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CUserExportMenu.h"
#include "ChartTextSource.h"
#include "ExportChartReader.h"
#include "CAllgemeinesDLG.h"
#include "CChartTabs.h"
#include "CChildFrame.h"
#include "CDesignerBar.h"
#include "CHelpCommand.h"
#include "CStatusProgress.h"
#include "DesignerIds.h"
#include "CKairoscopeDoc.h"
#include "PrintRoute.h"
#include "PrintSetupDialogs.h"
#include "TextWindowPrint.h"
#include "CMainDesignerLink.h"
#include "DeletedPersonWatch.h"
#include "CDao.h"
#include "CDaoException.h"
#include "CDaoGebDataInfo.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "CInfoDlg.h"
#include "CKairoscopeApp.h"
#include "StatisticChartMark.h"
#include "StatisticGrid.h"
#include "StatisticView.h"
#include <wx/notebook.h>
#include "CMainBar.h"
#include "CPlanetBar.h"
#include "CUserKalenderBar.h"
#include "CRadixBar.h"
#include "CSettingsStore.h"
#include "CEditDate.h"
#include "CKairoscopeView.h"
#include "ChartDocument.h"
#include "ChartMomentHook.h"
#include "ChartStepping.h"
#include "ChartVisibilityCommands.h"
#include "KalenderBarModel.h"
#include "CPerson.h"
#include "FormatText.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "MainCommandArt.h"
#include "MainMenus.h"
#include "MessageBox.h"
#include "PenwrightCommand.h"
#include "ProgramStarter.h"
#include "RadixBarPlanner.h"
#include "CRichView.h"
#include "RichFormatCommands.h"
#include "RecentFileList.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "ToolbarButtons.h"
#include "WindowPlacement.h"
#include "MainFramePanes.h"

using namespace mainpanes;

bool CMainFrame::PaneShown(const char* name)
{
    const wxAuiPaneInfo& pane = m_aui.GetPane(name);
    return pane.IsOk() && pane.IsShown();
}

void CMainFrame::TogglePane(const char* name)
{
    wxAuiPaneInfo& pane = m_aui.GetPane(name);
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    m_aui.Update();
}

void CMainFrame::OnStatusBar(wxCommandEvent&)
{
    GetStatusBar()->Show(!GetStatusBar()->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnToolbar(wxCommandEvent&) { TogglePane(kMainBarPane); }
void CMainFrame::OnChartBar(wxCommandEvent&)
{
    m_orbChartBar.UserToggled();
    TogglePane(kChartBarPane);
}

void CMainFrame::ActiveWindowIs(OrbEditorChartBar::Active active)
{
    // Not while the program ends: the bars are going away.
    if (g_nOpenCharts < 0)
        return;
    if (const std::optional<bool> show = m_orbChartBar.Follow(active, PaneShown(kChartBarPane))) {
        m_aui.GetPane(kChartBarPane).Show(*show);
        m_aui.Update();
    }
}
void CMainFrame::OnPlanetBar(wxCommandEvent&) { TogglePane(kPlanetBarPane); }
// Shown again, the bar's page reads the chart that is active now.
void CMainFrame::OnChartDesigner(wxCommandEvent&)
{
    StopStepping();
    if (!PaneShown(kDesignerPane))
        BuildDesignerBar();
    TogglePane(kDesignerPane);
    if (CDesignerBar* bar = ShownDesignerBar())
        bar->ActivePageChartChanged();
}

// Acts only while the bar is shown, on the page whose tab is active.
void CMainFrame::OnDesignerReset(wxCommandEvent& event)
{
    if (m_pDesignerBar)
        m_pDesignerBar->ApplyCommand(FromWxId(event.GetId()));
}

void CMainFrame::OnUpdateChecked(wxUpdateUIEvent& event)
{
    switch (FromWxId(event.GetId())) {
    case ID_VIEW_STATUS_BAR:
        event.Check(GetStatusBar() && GetStatusBar()->IsShown());
        break;
    case ID_VIEW_TOOLBAR:
        event.Check(PaneShown(kMainBarPane));
        break;
    case ID_VIEW_CHART_BAR:
        event.Check(PaneShown(kChartBarPane));
        break;
    default:
        event.Check(PaneShown(kPlanetBarPane));
        break;
    }
}

// Commands of a chart window: nothing to act on until a chart is open.
void CMainFrame::OnUpdateNeedsChart(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveChartDocument() != nullptr);
}

// Needs a chart like the other chart commands; the check mark follows the pane.
void CMainFrame::OnUpdateChartDesigner(wxUpdateUIEvent& event)
{
    OnUpdateNeedsChart(event);
    // A chart shown as text has no wheel to restyle.
    if (CKairoscopeDoc* doc = ActiveChartDoc(); doc && doc->m_bTextMode)
        event.Enable(false);
    event.Check(PaneShown(kDesignerPane));
}

CRichEditView* CMainFrame::ActiveTextView()
{
    auto* frame = dynamic_cast<CRichEditFrame*>(GetActiveChild());
    return frame ? dynamic_cast<CRichEditView*>(frame->GetView()) : nullptr;
}

// A chart's print commands belong to its document; those of the text window in front
// come here.
void CMainFrame::OnPrintText(wxCommandEvent& event)
{
    CRichEditView* view = ActiveTextView();
    if (!view) {
        event.Skip();
        return;
    }
    if (FromWxId(event.GetId()) == ID_PRINT_PREVIEW)
        PreviewTextWindow(this, *view);
    else
        PrintTextWindow(this, *view);
}

void CMainFrame::OnUpdatePrint(wxUpdateUIEvent& event)
{
    const int command = FromWxId(event.GetId());
    const bool chartCommand = command == ID_PRINT || command == ID_PRINT_PREVIEW;
    // The text window in front prints its text, whatever chart is open.
    if (chartCommand && ActiveTextView()) {
        event.Enable(true);
        return;
    }
    // The designer's chart is no chart to print, a chart kind without a printout has
    // nothing to print, and neither has another window in front (the tutorial, the orbs).
    event.Enable(g_bPrintPrepared &&
                 (!chartCommand || (g_nOpenCharts >= 1 && !PaneShown(kDesignerPane) && ActiveChartFrame() &&
                                    g_pActiveChartDoc &&
                                    HasChartPrintout(g_pActiveChartDoc->ChartKind))));
}

void CMainFrame::OnPrinterFont(wxCommandEvent&) { RunPrinterFontDialog(this); }

void CMainFrame::OnPageSetup(wxCommandEvent&) { RunPageSetup(this); }

void CMainFrame::OnPrinterSetup(wxCommandEvent&) { RunPrinterSetup(this); }

void CMainFrame::OnUpdateTextManager(wxUpdateUIEvent& event) { event.Enable(g_nOpenCharts > 0); }

// Offered with the HTML text view chosen in the general settings, and not while the
// designer bar is open.
void CMainFrame::OnUpdateTutorial(wxUpdateUIEvent& event)
{
    event.Enable(IE != 0 && !PaneShown(kDesignerPane));
}

// Shows or hides the calendar bar, which first takes the active chart's moment.
void CMainFrame::OnTimerBar(wxCommandEvent&)
{
    auto* doc = static_cast<CChartDocument*>(GetActiveChartDocument());
    if (!doc)
        return;
    const bool shown = m_pKalenderBar->IsBarShown();
    m_pKalenderBar->SetFromChart(doc, KalenderBarModel::MomentOf(*doc));
    if (shown)
        StopSteppingAndHideCalendar();
    else
        m_pKalenderBar->ShowBar();
}

// Stepping needs the calendar bar's buttons: hiding the bar by its command or by its
// close button stops it (update handlers run at idle time and change nothing).
void CMainFrame::OnUpdateTimerBar(wxUpdateUIEvent& event)
{
    const bool shown = m_pKalenderBar->IsBarShown();
    auto* doc = static_cast<CChartDocument*>(GetActiveChartDocument());
    event.Enable(doc && KalenderBarModel::TimerCommandEnabled(doc->ChartKind, PaneShown(kDesignerPane),
                                                               g_nOpenCharts, doc->m_bTextMode));
    event.Check(shown);
}

void CMainFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    if (event.GetPane() && event.GetPane()->window == m_pKalenderBar)
        StopStepping();
    event.Skip();
}

void CMainFrame::OnGeneralSettings(wxCommandEvent&)
{
    StopSteppingAndHideCalendar();
    CAllgemeinesDLG dialog(this);
    dialog.ShowModal();
}

void CMainFrame::OnExportText(wxCommandEvent&)
{
    StopSteppingAndHideCalendar();
    CKairoscopeDoc* doc = ActiveChartDoc();
    if (!doc)
        return;
    CExportRadix dialog(this, doc->ChartKind, doc->GetChartKindName());
    if (dialog.ShowModal() != wxID_OK)
        return;
    ChartTextSource texts(*doc);
    const ExportResult result = CExportOptions::Build(ExportChartReader::Read(*doc), dialog.Mask(), texts);
    if (!result.ok()) {
        KzMessageBox(result.error, "Kairoscope", MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string title = "Export: " + doc->GetTitle().utf8_string();
    auto* app = dynamic_cast<CKairoscopeApp*>(wxTheApp);
    if (CRichEditView* view = app ? app->OpenTextWindow() : nullptr)
        view->ShowExport(result.rtf, title);
}

void CMainFrame::OnExportMenu(wxCommandEvent&)
{
    CUserExportMenu menu;
    wxPoint at = ScreenToClient(wxGetMousePosition());
    if (m_pMainBar) {
        const wxRect tool = m_pMainBar->GetToolRect(ToWxId(ID_EXPORT));
        if (!tool.IsEmpty())
            at = ScreenToClient(m_pMainBar->ClientToScreen(tool.GetBottomLeft()));
    }
    // The choice runs once the menu has gone: "Export Text" opens a dialog of its own.
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    if (chosen != wxID_NONE)
        GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, chosen));
}

void CMainFrame::OnInfo(wxCommandEvent&)
{
    StopSteppingAndHideCalendar();
    CInfoDlg dialog(this);
    dialog.ShowModal();
}

void CMainFrame::OnTextManager(wxCommandEvent&)
{
    StopSteppingAndHideCalendar();
    // The chart windows hand out the state of their chart documents.
    auto* doc = static_cast<CChartDocument*>(GetActiveChartDocument());
    if (!doc)
        return;  // no chart window is active: nothing to hand the editor
    const std::string editor = PenwrightProgram();
    if (editor.empty()) {
        KzMessageBox(FormatText(LoadKzString(IDS_PENWRIGHT_NOT_SET),
                                CSettingsStore::Get().FilePath()),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
        return;
    }
    std::string reason;
    const auto args = PenwrightArguments(editor, g_strLastTextId, doc->ChartKind, doc->m_strTxtDb);
    const bool started = StartProgram(args, reason, [editor](int status) {
        wxTheApp->CallAfter([editor, status] {
            KzMessageBox(FormatText(LoadKzString(IDS_PENWRIGHT_STATUS), editor, status),
                         "Kairoscope", MB_OK | MB_ICONWARNING);
        });
    });
    if (!started)
        KzMessageBox(FormatText(LoadKzString(IDS_PENWRIGHT_FAILED), editor, reason), "Kairoscope",
                     MB_OK | MB_ICONWARNING);
}

// The house systems are chosen on the planet toolbar: it shows their buttons, and is
// shown itself.
void CMainFrame::OnHouseSystemChoice(wxCommandEvent&)
{
    m_pPlanetBar->SetTransitButtons();
    wxAuiPaneInfo& pane = m_aui.GetPane(kPlanetBarPane);
    pane.BestSize(m_pPlanetBar->GetBestSize()).Show();
    m_aui.Update();
}

wxAuiMDIClientWindow* CMainFrame::OnCreateClient() { return new CChartTabs(this); }

CChartTabs* CMainFrame::ChartTabs() { return static_cast<CChartTabs*>(GetClientWindow()); }

void CMainFrame::OnTileWindows()
{
    ChartTabs()->SideBySide();
    m_aui.Update();
}

// Offered while two open windows share a column.
void CMainFrame::OnUpdateTile(wxUpdateUIEvent& event) { event.Enable(ChartTabs()->CanSideBySide()); }
