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

bool CMainFrame::StatistikShown() { return PaneShown(kStatistikPane); }

void CMainFrame::HideStatistikForKind(unsigned kind)
{
    if (kind != kChartRadix && StatistikShown())
        TogglePane(kStatistikPane);
}

void CMainFrame::OnStatistik(wxCommandEvent&)
{
    StopStepping();
    HideDesignerBar();
    if (!StatistikShown())
        BuildStatistikBar();
    TogglePane(kStatistikPane);
    if (StatistikShown()) {
        m_statistikFrame = ActiveChartFrame();
        m_wndStatistikBar->AttachDocument(false);
    }
}

// The chart window the search was started from, while it is open; else the active one.
CKairoscopeDoc* CMainFrame::StatistikDoc()
{
    CChildFrame* frame = m_statistikFrame.get();
    return frame && frame->ChartView() ? frame->ChartDoc() : ActiveChartDoc();
}

// For the Radix of a chart window in graphic mode; checked while the bar is shown.
void CMainFrame::OnUpdateStatistik(wxUpdateUIEvent& event)
{
    CKairoscopeDoc* doc = ActiveChartDoc();
    event.Enable(doc && !g_bTutorialOpen && doc->ChartKind == kChartRadix && !doc->m_bTextMode);
    event.Check(StatistikShown());
}

// A clicked hit as the Radix of the chart window the search was started from; with that
// window closed, in a window of its own, where the next hits show.
void CMainFrame::ShowStatistikHit(long id)
{
    // A hit whose person was deleted meanwhile changes nothing.
    try {
        CDaoGebDataInfo rs;
        rs.SetFilter("[ID] = ? AND [Folder] = False", {COleVariant(id)});
        rs.Open();
        const bool exists = !rs.IsEOF();
        rs.Close();
        if (!exists)
            return;
    } catch (const CDaoException& e) {
        KzMessageBox(DatabaseFailureText(IDS_PERSONS_NOT_READABLE, g_strPersonsDb, e), "Kairoscope",
                     MB_OK | MB_ICONWARNING);
        return;
    }
    CChildFrame* frame = m_statistikFrame.get();
    CKairoscopeDoc* doc = frame && frame->ChartView() ? frame->ChartDoc() : nullptr;
    if (!doc) {
        OpenStatistikHit(id);
        m_statistikFrame = ActiveChartFrame();
        return;
    }
    // Marked first: the chart and its data pane then show the hit with the body marked,
    // and the pane's text is of the hit's chart.
    const auto mark = [this, doc] {
        MarkStatisticHit(*doc, m_wndStatistikBar->GetMode(), m_wndStatistikBar->Grid()->SelectedRow());
    };
    if (doc->m_pPerson->m_nID == id && doc->ChartKind == kChartRadix) {
        mark();
        doc->RefreshAll(0);
        return;
    }
    // The window may show a changed text in its text mode: asked about first.
    if (!TakeTextRoad(ChartTextRoad::Way::Input, doc).go)
        return;
    doc->ChangeUnderText([&] {
        mark();
        doc->ShowPersonAsRadix(id);
    });
}

// A hit's Radix already shown in a chart window is brought forward; else it opens in a
// window of its own.
void CMainFrame::OpenStatistikHit(long id)
{
    for (wxDocument* open : static_cast<CKairoscopeApp*>(wxTheApp)->DocManager()->GetDocumentsVector()) {
        auto* shown = dynamic_cast<CKairoscopeDoc*>(open);
        if (shown && shown->m_pChildFrame && shown->m_pPerson->m_nID == id && shown->ChartKind == kChartRadix) {
            g_nCurrentPersonID = g_nLastPersonID = id;
            shown->m_pChildFrame->Activate();
            return;
        }
    }
    g_nCurrentPersonID = id;
    CKairoscopeDoc* doc = static_cast<CKairoscopeApp*>(wxTheApp)->OpenChartOfId(std::to_string(id));
    if (!doc)
        return;
    MarkStatisticHit(*doc, m_wndStatistikBar->GetMode(), m_wndStatistikBar->Grid()->SelectedRow());
    if (doc->ChartKind != kChartRadix)
        doc->RunKindCommand(kChartRadix);
    else if (doc->m_pChartView)
        doc->m_pChartView->Invalidate();
    // The bar had the focus: the new window's tab is brought forward by hand.
    if (doc->m_pChildFrame)
        doc->m_pChildFrame->Activate();
}
