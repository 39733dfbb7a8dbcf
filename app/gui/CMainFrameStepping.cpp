#include "CMainFrame.h"


#include <dlfcn.h>

#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "MainTitleFollower.h"
#include "PaneLayoutBatch.h"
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
#include "TypedMoment.h"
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

void CMainFrame::OnStep(wxCommandEvent& event)
{
    // Without a chart window there is nothing to step.
    if (!GetActiveChartDocument()) {
        StopStepping();
        return;
    }
    const int command = FromWxId(event.GetId());
    // A changed text of the chart's text mode is asked about before the chart moves.
    if (command != ID_STEP_PAUSE && !TakeTextRoad(ChartTextRoad::Way::StepStart, ActiveChartDoc()).go)
        return;
    switch (command) {
    case ID_STEP_BACK:
        m_nStepMode = 1;
        m_stepForward.Stop();
        m_stepBack.Start(1000);
        break;
    case ID_STEP_PAUSE:
        StopStepping();
        m_nStepMode = 2;
        break;
    default:
        m_nStepMode = 3;
        m_stepBack.Stop();
        m_stepForward.Start(1000);
        break;
    }
}

// "Zurück", "Pause" and "Vor" step the kinds that have a moment to step; each is checked
// while its mode runs.
void CMainFrame::OnUpdateStep(wxUpdateUIEvent& event)
{
    const auto* doc = static_cast<const CChartDocument*>(GetActiveChartDocument());
    event.Enable(doc && ChartStepping::StepCommandEnabled(doc->ChartKind));
    int mode = ChartStepping::kForward;
    if (FromWxId(event.GetId()) == ID_STEP_BACK)
        mode = ChartStepping::kBack;
    else if (FromWxId(event.GetId()) == ID_STEP_PAUSE)
        mode = ChartStepping::kPaused;
    event.Check(m_nStepMode == mode);
}

// Without an active chart window both timers stop; a chart of a kind that does not step
// (the user switched to it while stepping) lets the timer run on.
void CMainFrame::OnStepTimer(wxTimerEvent& event)
{
    if (!GetActiveChartDocument()) {
        StopStepping();
        return;
    }
    StepActiveChart(event.GetId() == TIMER_STEP_FORWARD ? 1 : -1);
}

void CMainFrame::StepActiveChart(int days)
{
    CKairoscopeDoc* doc = ActiveChartDoc();
    if (!doc || !doc->m_pChartView)
        return;
    const ChartTextRoad::Plan plan = TakeTextRoad(ChartTextRoad::Way::StepTick, doc);
    if (plan.stopStepping) {
        StopStepping();
        m_nStepMode = ChartStepping::kPaused;
    }
    if (!plan.go)
        return;
    const ChartStepping::Step step = ChartStepping::StepChart(*doc, days);
    if (step.moved == ChartStepping::Moved::Refused) {
        // At the bar's first or last date the stepping holds the chart there and says why.
        StopStepping();
        m_nStepMode = ChartStepping::kPaused;
        m_pKalenderBar->SetFromChart(doc, step.moment);
        KzMessageBox(KalenderBarModel::DateRefusedMessage(step.moment), "Kairoscope", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (step.moved == ChartStepping::Moved::Nothing)
        return;
    m_pKalenderBar->SetFromChart(doc, step.moment);
    ShowChartMoment(step.moment, doc, true);
    doc->m_pChartView->FollowNewMoment();
}

bool CMainFrame::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_MENU && m_pKalenderBar) {
        const int command = FromWxId(event.GetId());
        const bool formatsText = RichFormatCommands::IsFormatCommand(RichFormatCommands::CommandOf(event.GetId()));
        if (TypedMoment::TakenBefore(command, formatsText) &&
            !TypedMoment::CommandGoesOn(command, m_pKalenderBar->TakeTyped()))
            return true;
    }
    return KzMdiParentFrame::ProcessEvent(event);
}

ChartTextRoad::Plan CMainFrame::TakeTextRoad(ChartTextRoad::Way way, CChartDocument* doc, ChartTextRoad::Follow follow)
{
    const CKairoscopeDoc* chart = doc ? WindowChart(*doc) : nullptr;
    return TakeTextRoad(way, chart ? chart->m_pChartView : nullptr, std::move(follow));
}

ChartTextRoad::Plan CMainFrame::TakeTextRoad(ChartTextRoad::Way way, CKairoscopeView* view, ChartTextRoad::Follow follow)
{
    bool asked = false;
    const ChartTextRoad::Plan plan = m_textRoad.Take(
        way,
        [view, &asked] {
            asked = view && view->AsksBeforeLeaving();
            return !view || view->AskLeaveText();
        },
        std::move(follow));
    // The typed moment was part of the road whatever came first, the field left or the
    // click: it follows the one answer and asks nothing more.
    if (asked && m_pKalenderBar)
        m_pKalenderBar->FollowTextAnswer(plan.go);
    return plan;
}

// The bars are laid out once the command that changed the kind has done its work, and
// before the toolkit's next frame: the chart is then painted once, with the bars in place.
void CMainFrame::ScheduleKindBars() { m_kindBarsTimer.StartOnce(1); }

void CMainFrame::OnKindBarsTimer(wxTimerEvent&)
{
    CKairoscopeDoc* doc = ActiveChartDoc();
    if (!doc)
        return;
    // The bars that need a new layout get it once, together.
    PaneLayoutBatch layoutOnce(m_aui);
    doc->UpdateBarsForKind();
}

void CMainFrame::ShowPlanetBarForKind(unsigned kind)
{
    if (!m_pPlanetBar)
        return;
    switch (m_nPlanetBarSet) {
    case 1: m_pPlanetBar->SetButtonsForChartKind(kind > 32705, kind); break;
    case 2: m_pPlanetBar->SetTransitButtons(); break;
    default: m_pPlanetBar->SetStandardButtons(); break;
    }
}

void CMainFrame::HideDesignerBar()
{
    if (PaneShown(kDesignerPane))
        TogglePane(kDesignerPane);
}

CDesignerBar* CMainFrame::ShownDesignerBar()
{
    return m_pDesignerBar && PaneShown(kDesignerPane) ? m_pDesignerBar : nullptr;
}

CChildFrame* CMainFrame::ActiveChartFrame() { return dynamic_cast<CChildFrame*>(GetActiveChild()); }

CRichView* CMainFrame::ChartTextEditor()
{
    CKairoscopeDoc* doc = ActiveChartDoc();
    CKairoscopeView* view = doc ? doc->m_pChartView : nullptr;
    return view && view->m_bShowsText ? view->RichView() : nullptr;
}

void CMainFrame::OnChartTextCommand(wxCommandEvent& event)
{
    if (CRichView* text = ChartTextEditor())
        text->RunChartCommand(RichFormatCommands::CommandOf(event.GetId()));
}

CKairoscopeDoc* CMainFrame::ActiveChartDoc()
{
    CChildFrame* frame = ActiveChartFrame();
    return frame && frame->ChartView() ? frame->ChartDoc() : nullptr;
}

void CMainFrame::OnChartBarDate(wxCommandEvent& event)
{
    const CEditDate& edit = *m_pRadixBar->DateEdit();
    const COleDateTime date(edit.GetYear(), edit.GetMonth(), edit.GetDay(), 0, 0, 0);
    if (CKairoscopeDoc* doc = ActiveChartDoc())
        doc->TakeChartBarInput([this, date] { DateEntered(date); });
}

void CMainFrame::OnChartMomentChanged(const ChartMomentChange& change)
{
    // The calendar bar may still name a chart whose window has closed.
    CKairoscopeDoc* doc = nullptr;
    for (wxObject* open : GetDocumentManager()->GetDocuments())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(open); chart && static_cast<CChartDocument*>(chart) == change.doc)
            doc = chart;
    if (!doc || !doc->m_pChartView)
        return;
    ShowChartMoment(change.moment, doc, change.dateChanged);
    doc->m_pChartView->FollowNewMoment();
}

void CMainFrame::ShowChartMoment(const COleDateTime& moment, CKairoscopeDoc* doc, bool dateChanged)
{
    const COleDateTime birth = doc->m_pPerson ? doc->m_pPerson->m_dtBirth : COleDateTime();
    const KalenderBarModel::ChartBarMoment shown = KalenderBarModel::ChartBarMomentFor(doc->ChartKind, birth, moment);
    // The chart toolbar shows the active chart only.
    const bool onBar = m_pRadixBar && ActiveChartDoc() == doc;
    if (shown.date && dateChanged && onBar)
        m_pRadixBar->DateEdit()->SetDate(moment);
    if (!shown.lifeYear)
        return;
    doc->m_nLifeYearIndex = shown.lifeYearIndex;
    if (!onBar)
        return;
    m_pRadixBar->ShowLifeYear(birth, moment);
}

void CMainFrame::DateEntered(const COleDateTime& date)
{
    if (CChildFrame* frame = ActiveChartFrame())
        frame->OnDateEntered(date);
}
