#include "CChildFrame.h"

#include <algorithm>

#include <memory>

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CChartdesignerAspect.h"
#include "CDesignerBar.h"
#include "CFoolScreen.h"
#include "CHelpCommand.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanetBar.h"
#include "CRadixBar.h"
#include "CEditDate.h"
#include "CalendarBarLink.h"
#include "ChartStepping.h"
#include "ChartTitle.h"
#include "ChartArea.h"
#include "ChartWindowRules.h"
#include "CommandIds.h"
#include "DesignerIds.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "MainMenus.h"
#include "ProgramState.h"
#include "SettingValues.h"

wxBEGIN_EVENT_TABLE(CChildFrame, KzMdiChildFrame)
    EVT_MENU_OPEN(CChildFrame::OnMenuOpen)
wxEND_EVENT_TABLE()

CChildFrame::CChildFrame(CKairoscopeDoc* doc, CKairoscopeView* view, wxAuiMDIParentFrame* parent)
    : KzMdiChildFrame(doc, view, parent, wxID_ANY, "Kairos"), m_pDoc(doc), m_pView(view)
{
    doc->m_pChildFrame = this;
}

CChartCanvas* CChildFrame::CreatePanes(std::function<void()> beforePaint)
{
    // The frame covers the main frame's chart area; it may not have its size yet.
    const int width = g_pMainFrame ? g_pMainFrame->GetClientWindow()->GetClientSize().x : GetClientSize().x;
    // The chart area's height sizes the aspect grid's cells of every chart window: its
    // own height, not where it happens to lie on the screen.
    if (g_pMainFrame) {
        const wxSize area = g_pMainFrame->GetClientWindow()->GetClientSize();
        g_rcChartArea = {0, 0, area.x, area.y};
    }
    m_pSplitter = new CChartSplitter(this);
    auto* canvas = new CChartCanvas(m_pSplitter, std::move(beforePaint));
    m_pDataPane = new CDataView(m_pSplitter, m_pDoc, this);
    m_pDoc->m_pDataView = m_pDataPane;
    m_pDoc->m_pWindowLink = this;
    // The split decides the pane's width down to its minimum, where the tab row wraps
    // but every tab stays whole: a docked bar squeezes the chart, not the pane.
    CDataSheetWithTab* sheet = m_pDataPane->GetSheet();
    m_pSplitter->SetMinDataPaneWidth([sheet] { return sheet->MinUsableWidth(); });
    m_pDataPane->SetMinSize(wxSize(kMinDataPaneWidth, -1));
    m_pSplitter->SetSize(wxSize(width, std::max(GetClientSize().y, 100)));
    m_pSplitter->SplitChart(canvas, m_pDataPane);
    m_pSplitter->SetLocked(false);
    return canvas;
}

void CChildFrame::ShowTitle(const std::string& title)
{
    const wxString full = wxString::FromUTF8(title);
    SetTitle(full);
    wxAuiMDIParentFrame* parent = GetMDIParentFrame();
    wxAuiNotebook* tabs = parent ? parent->GetNotebook() : nullptr;
    const int page = tabs ? tabs->GetPageIndex(this) : wxNOT_FOUND;
    if (page == wxNOT_FOUND)
        return;
    tabs->SetPageText(page, wxString::FromUTF8(ChartTabText(title)));
    tabs->SetPageToolTip(page, full);
}

void CChildFrame::DetachView()
{
    m_pView = nullptr;
    if (!m_pDataPane)
        return;
    m_pDataPane->GetSheet()->EmptyPages();
}

ChartViewState& CChildFrame::ViewState() { return m_pView->State(); }

void CChildFrame::InvalidateChartView()
{
    if (m_pView)
        m_pView->Invalidate();
    // An aspect chosen in the pane is the one the designer's aspect sliders edit from now
    // on: its page must show that aspect, not the one chosen before.
    CDesignerBar* designer = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr;
    if (designer && designer->ActivePage() == DesignerPage::Aspects)
        designer->AspectsPage()->OnChartChanged();
}

bool CChildFrame::ChartViewShowsText() const { return m_pView && m_pView->m_bShowsText; }

void CChildFrame::ShowChartTextWindow(bool on)
{
    if (m_pView)
        m_pView->ShowTextWindow(on);
}

bool CChildFrame::MayLeaveChartText(std::function<void()> again) { return !m_pView || m_pView->MayLeaveText(std::move(again)); }

void CChildFrame::ShowTextInChartView(int textKind, const std::array<int, 3>& key, const std::string& factorName)
{
    if (m_pView)
        m_pView->ShowFactorText(textKind, key, factorName);
}

void CChildFrame::DrawChartPicture(wxDC& dc, const wxRect& box)
{
    if (m_pView)
        m_pView->DrawChartOnDC(dc, box);
}

// The main window owns the menu, so that its commands take the road of the main menu's.
// F1 on a data page: its own help page.
void CChildFrame::ShowHelp(int contextId) { CHelpCommand::Show(HelpPlaceOfContext(contextId)); }

void CChildFrame::ShowPaneMenu(int screenX, int screenY)
{
    if (!g_pMainFrame)
        return;
    StopStepping();  // the menu holds the chart kinds
    std::unique_ptr<wxMenu> menu(CreateDataPaneMenu());
    g_pMainFrame->PopupMenu(menu.get(), g_pMainFrame->ScreenToClient(wxPoint(screenX, screenY)));
}

void CChildFrame::ShowStatusText(const std::string& text)
{
    if (wxStatusBar* bar = g_pMainFrame ? g_pMainFrame->GetStatusBar() : nullptr)
        bar->SetStatusText(wxString::FromUTF8(text), 1);
}

void CChildFrame::DataPaneChartChanged(int hint)
{
    if (m_pDataPane && !m_pDoc->m_bTextMode)
        m_pDataPane->OnChartChanged(hint);
}

void CChildFrame::StopStepping()
{
    if (g_pMainFrame)
        g_pMainFrame->StopStepping();
}

// A menu that holds the chart kinds stops the stepping as it opens.
void CChildFrame::OnMenuOpen(wxMenuEvent& event)
{
    StopStepping();
    event.Skip();
}

void CChildFrame::OnCommand(int command)
{
    switch (command) {
    case ID_KIND_TOGGLE:
    case ID_KIND_TOGGLE_BAR: ToggleChartKind(); break;
    case ID_PLANETS_INNER:
    case ID_PLANETS_OUTER: OnPlanetsInnerOuter(command == ID_PLANETS_OUTER); break;
    case ID_CALENDAR_STOP: OnCalendarStop(); break;
    case ID_FULL_SCREEN: OnFullScreen(); break;
    case ID_TEXT_GRAPHIC_MODE: OnTextGraphicMode(); break;
    case kCmdResetAll: OnStandard(); break;
    default:
        if (HouseSystemLetterOfCommand(command))
            OnHouseSystem(command);
        break;
    }
}

void CChildFrame::OnUpdateCommand(int command, wxUpdateUIEvent& event)
{
    const UINT kind = m_pDoc->ChartKind;
    if (command == ID_CALENDAR_STOP) {
        event.Enable(ChartStepping::StepCommandEnabled(kind));
        return;
    }
    if (command == ID_PLANETS_INNER || command == ID_PLANETS_OUTER) {
        // A ring to switch to: only the kinds with two have one, and the ring shown is no
        // choice (the forecast's "außen" opens its settings instead).
        const bool outer = command == ID_PLANETS_OUTER;
        const bool twoRings = kind >= kChartSynastrie;
        event.Enable(!m_pDoc->m_bTextMode && twoRings &&
                     (kind == kChartPrognose ? outer : outer != m_bOuterPlanets));
        return;
    }
    if (command == ID_TEXT_GRAPHIC_MODE) {
        const bool designer = g_pMainFrame && g_pMainFrame->ShownDesignerBar();
        const bool list = m_pView && m_pView->ForecastList();
        event.Enable(!list && TextGraphicModeEnabled(m_pDoc->m_nDataPageId, designer, g_bTutorialOpen));
        event.Check(ChartViewShowsText());
        return;
    }
    if (command == kCmdResetAll) {
        // The factory layout fits the chart at its natural scale only.
        event.Enable(m_pDoc->m_dScale == 1.0);
        return;
    }
    if (command == ID_FULL_SCREEN) {
        // The presentation page of the data pane has no chart of its own to show.
        event.Enable(!m_pDoc->m_bTextMode && m_pDoc->m_nDataPageId != 7076);
        return;
    }
    if (const char letter = HouseSystemLetterOfCommand(command))
        event.Check(!g_strHouseSystem.empty() && g_strHouseSystem[0] == letter);
    event.Enable(!m_pDoc->m_bTextMode);
}

// The data pane's active page switches: the chart view shows the texts, the page the
// picture, and back.
void CChildFrame::OnTextGraphicMode()
{
    StopStepping();
    if (!m_pDataPane || !m_pView || m_pView->ForecastList())
        return;
    m_pDataPane->OnTextGraphicMode();
}

void CChildFrame::OnFullScreen()
{
    if (!m_pView || !m_pView->Canvas() || m_pDoc->m_bTextMode || m_pDoc->m_nDataPageId == 7076)
        return;
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    RunFullScreen(m_pView->Canvas(), *m_pDoc, *m_pView->Canvas(), GetTitle());
    m_pView->RecalcChart(TRUE);
    m_pView->Invalidate();
}

// The chart toolbar puts the chart back to its standard moment; then, while the designer
// bar is shown, the chart's layout and the designer's active page go back to the defaults.
void CChildFrame::OnStandard()
{
    if (!g_pMainFrame)
        return;
    if (CRadixBar* bar = g_pMainFrame->RadixBar())
        bar->OnStandard();
    if (CDesignerBar* designer = g_pMainFrame->ShownDesignerBar(); designer && g_nOpenCharts >= 1)
        designer->ApplyCommand(kCmdResetAll);
}

void CChildFrame::OnHouseSystem(int command)
{
    const char letter = HouseSystemLetterOfCommand(command);
    if (!letter || !m_pView || m_pDoc->m_bTextMode)
        return;
    g_strHouseSystem = std::string(1, letter);
    // The house system is the program's setting, not a chart's: every open chart is
    // computed with it at once, so that no title names a system its chart no longer has.
    for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc))
            chart->HouseSystemChanged();
}

void CChildFrame::ToggleChartKind()
{
    StopStepping();
    if (g_nOpenCharts < 1 || m_pDoc->m_bTextMode)
        return;
    const UINT target = ToggleTargetKind(m_pDoc->ChartKind, StHoroskop);
    if (target == kChartRadix) {
        m_pDoc->OnRadix();
        return;
    }
    // The target's command runs whole even when the kind was the target before.
    m_pDoc->ChartKind = static_cast<UINT>(-1);
    m_pDoc->RunKindCommand(target);
    if (m_pDoc->ChartKind == static_cast<UINT>(-1)) {
        // The command gave up (a partner not chosen): the chart stays a Radix.
        m_pDoc->ChartKind = kChartRadix;
        m_pDoc->UpdateTitle();
    }
}

void CChildFrame::OnPlanetsInnerOuter(bool outer)
{
    if (m_pDoc->m_bTextMode || !g_pMainFrame || !g_pMainFrame->PlanetBar())
        return;
    if (outer && m_pDoc->ChartKind == kChartPrognose) {
        m_pDoc->OnForecastSettings();  // the Prognose's second ring is set up there
        return;
    }
    m_bOuterPlanets = outer;
    // The bar then shows the body set, and knows it does: "Ansicht Aspekte" leads back.
    g_pMainFrame->PlanetBar()->ShowBodyButtons(m_pDoc->ChartKind, outer);
}

void CChildFrame::OnCalendarStop()
{
    StopStepping();
    if (!m_pView || (g_pMainFrame && !g_pMainFrame->TakeTextRoad(ChartTextRoad::Way::Stop, m_pDoc).go))
        return;
    m_pDoc->m_pPerson->UpdateDateFields();
    m_pDoc->m_pPartner->UpdateDateFields();
    CalendarBarLink* calendar = CalendarBar();
    if (m_pDoc->ChartKind < kChartTransit) {
        if (calendar)
            calendar->SetFromChart(m_pDoc, m_pDoc->m_pPerson->m_dtBirth);
        m_pView->RemoveAllElements();
        m_pView->RecalcChart(FALSE);
        m_pView->RebuildObjects();
    } else {
        m_pDoc->m_dtTransitMoment = COleDateTime::GetCurrentTime();
        if (calendar)
            calendar->SetFromChart(m_pDoc, m_pDoc->m_dtTransitMoment);
        m_pView->RemoveAllElements();
        m_pView->RecalcChart(FALSE);
        m_pView->RebuildObjects();
        if (g_pMainFrame && g_pMainFrame->RadixBar())
            g_pMainFrame->RadixBar()->DateEdit()->SetDate(m_pDoc->m_dtTransitMoment);
    }
    // In text mode too: the pane shows the rows of the moment the chart is back at.
    if (m_pDataPane)
        m_pDataPane->OnChartChanged(0);
    m_pView->Invalidate();
}

void CChildFrame::OnDateEntered(const COleDateTime& date)
{
    if (!m_pView)
        return;
    const COleDateTime& was = m_pDoc->m_dtTransitMoment;
    m_pDoc->m_dtTransitMoment =
        COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), was.GetHour(), was.GetMinute(), 0);
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->SetFromChart(m_pDoc, m_pDoc->m_dtTransitMoment);
    m_pView->RecalcChart(TRUE);
    if (!m_pDoc->m_bTextMode) {
        m_pView->Invalidate();
        m_pDoc->RefreshAll(0);
    }
}
