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

CMainFrame* g_pMainFrame = nullptr;

namespace {

// Every changed text asked about, each in front of its window, before any window closes:
// "Abbrechen" on any of them still finds every window open.
bool AskEveryChangedDocument(wxDocManager& manager)
{
    for (wxDocument* doc : manager.GetDocumentsVector()) {
        auto* chart = wxDynamicCast(doc, CKairoscopeDoc);
        const CRichView* text = chart && chart->m_pChartView ? chart->m_pChartView->RichView() : nullptr;
        if (text && text->IsModified() && chart->m_pChildFrame)
            chart->m_pChildFrame->Activate();
        if (!doc->OnSaveModified())
            return false;
    }
    return true;
}

// The chart window's document of that chart state; none for a chart no window shows.
CKairoscopeDoc* WindowChart(wxDocManager& manager, const ChartDocState& state)
{
    for (wxDocument* doc : manager.GetDocumentsVector())
        if (auto* chart = wxDynamicCast(doc, CKairoscopeDoc); chart && static_cast<const ChartDocState*>(chart) == &state)
            return chart;
    return nullptr;
}

}  // namespace

bool g_bPlacementSaved = false;
bool g_bTutorialOpen = false;
bool g_bPrintPreview = false;
bool g_bPrintPrepared = false;

namespace {

constexpr const char* kMainBarPane = "MainBar";
constexpr const char* kPlanetBarPane = "PlanetBar";
constexpr const char* kChartBarPane = "ChartBar";
constexpr const char* kDesignerPane = "ChartDesigner";
constexpr const char* kStatistikPane = "Statistiker";
constexpr int kStatistikBarId = 32855;
constexpr int kStatusBarId = 7001;
constexpr int kProgressId = 7000;

// The commands that act on the active chart (OnUpdateNeedsChart).
constexpr int kNeedsChart[] = {
    ID_HOUSE_SYSTEM, ID_HOUSE_LIMITS, ID_EXPORT_TEXT, ID_EXPORT_GRAPHIC, ID_EDIT_PERSON,
    ID_TEXT_GRAPHIC_MODE, ID_FULL_SCREEN,
    ID_PLACES, ID_EXPORT, ID_MAGNIFIER, ID_FORECAST_LIST,
    // The kinds, the planet toolbar's sets and rings, the data pane's "Alles anzeigen",
    // the calendar's "Stop" and the chart toolbar's kind button have no chart to act on.
    ID_PLASP_ASPECTS, ID_PLASP_BODIES, ID_PLASP_HOUSES, ID_PLANETS_INNER, ID_PLANETS_OUTER,
    ID_SHOW_ALL, ID_CALENDAR_STOP, kRadixPlainButton, ID_VIEW_ASPECTS, ID_VIEW_BODIES};

std::string SectionKey(const char* section) { return std::string(kProductKey) + "\\" + section; }

}  // namespace

wxBEGIN_EVENT_TABLE(CMainFrame, KzMdiParentFrame)
    EVT_CLOSE(CMainFrame::OnClose)
    EVT_MENU(ToWxId(ID_VIEW_STATUS_BAR), CMainFrame::OnStatusBar)
    EVT_MENU(ToWxId(ID_VIEW_TOOLBAR), CMainFrame::OnToolbar)
    EVT_MENU(ToWxId(ID_VIEW_CHART_BAR), CMainFrame::OnChartBar)
    EVT_MENU(ToWxId(ID_VIEW_PLANET_BAR), CMainFrame::OnPlanetBar)
    EVT_MENU(ToWxId(ID_VIEW_PLANET_BAR2), CMainFrame::OnPlanetBar)
    EVT_MENU(ToWxId(ID_CHART_DESIGNER), CMainFrame::OnChartDesigner)
    EVT_MENU(ToWxId(ID_TIMER_BAR), CMainFrame::OnTimerBar)
    EVT_MENU(ToWxId(ID_STATISTIK), CMainFrame::OnStatistik)
    EVT_UPDATE_UI(ToWxId(ID_STATISTIK), CMainFrame::OnUpdateStatistik)
    EVT_MENU(ToWxId(ID_GENERAL_SETTINGS), CMainFrame::OnGeneralSettings)
    EVT_MENU(ToWxId(ID_INFO), CMainFrame::OnInfo)
    EVT_MENU(ToWxId(ID_EXPORT_TEXT), CMainFrame::OnExportText)
    EVT_MENU(ToWxId(ID_EXPORT), CMainFrame::OnExportMenu)
    EVT_MENU(ToWxId(ID_TEXT_MANAGER), CMainFrame::OnTextManager)
    EVT_MENU(ToWxId(ID_HOUSE_SYSTEM), CMainFrame::OnHouseSystemChoice)
    EVT_MENU(ToWxId(ID_TILE), CMainFrame::OnTile)
    EVT_UPDATE_UI(ToWxId(ID_TILE), CMainFrame::OnUpdateTile)
    EVT_MENU(ToWxId(ID_STEP_BACK), CMainFrame::OnStep)
    EVT_MENU(ToWxId(ID_STEP_PAUSE), CMainFrame::OnStep)
    EVT_MENU(ToWxId(ID_STEP_FORWARD), CMainFrame::OnStep)
    EVT_TIMER(TIMER_STEP_FORWARD, CMainFrame::OnStepTimer)
    EVT_TIMER(TIMER_STEP_BACK, CMainFrame::OnStepTimer)
    EVT_TIMER(TIMER_BAR_LAYOUT, CMainFrame::OnLayoutTimer)
    EVT_TIMER(TIMER_KIND_BARS, CMainFrame::OnKindBarsTimer)
    EVT_UPDATE_UI(ToWxId(ID_VIEW_STATUS_BAR), CMainFrame::OnUpdateChecked)
    EVT_UPDATE_UI(ToWxId(ID_VIEW_TOOLBAR), CMainFrame::OnUpdateChecked)
    EVT_UPDATE_UI(ToWxId(ID_VIEW_CHART_BAR), CMainFrame::OnUpdateChecked)
    EVT_UPDATE_UI(ToWxId(ID_VIEW_PLANET_BAR), CMainFrame::OnUpdateChecked)
    EVT_UPDATE_UI(ToWxId(ID_TEXT_MANAGER), CMainFrame::OnUpdateTextManager)
    EVT_UPDATE_UI(ToWxId(ID_TUTORAMA), CMainFrame::OnUpdateTutorial)
    EVT_UPDATE_UI(ToWxId(ID_CHART_DESIGNER), CMainFrame::OnUpdateChartDesigner)
    EVT_UPDATE_UI(ToWxId(ID_TIMER_BAR), CMainFrame::OnUpdateTimerBar)
    EVT_AUI_PANE_CLOSE(CMainFrame::OnPaneClose)
    EVT_UPDATE_UI(ToWxId(ID_PRINT), CMainFrame::OnUpdatePrint)
    EVT_UPDATE_UI(ToWxId(ID_PRINT_PREVIEW), CMainFrame::OnUpdatePrint)
    EVT_UPDATE_UI(ToWxId(ID_PRINTER_FONT), CMainFrame::OnUpdatePrint)
    EVT_UPDATE_UI(ToWxId(ID_PAGE_SETUP), CMainFrame::OnUpdatePrint)
    EVT_UPDATE_UI(ToWxId(ID_PRINTER_SETUP), CMainFrame::OnUpdatePrint)
    EVT_MENU(ToWxId(ID_PRINT), CMainFrame::OnPrintText)
    EVT_MENU(ToWxId(ID_PRINT_PREVIEW), CMainFrame::OnPrintText)
    EVT_MENU(ToWxId(ID_PRINTER_FONT), CMainFrame::OnPrinterFont)
    EVT_MENU(ToWxId(ID_PAGE_SETUP), CMainFrame::OnPageSetup)
    EVT_MENU(ToWxId(ID_PRINTER_SETUP), CMainFrame::OnPrinterSetup)
    EVT_UPDATE_UI_RANGE(ToWxId(ID_STEP_PAUSE), ToWxId(ID_STEP_FORWARD), CMainFrame::OnUpdateStep)
wxEND_EVENT_TABLE()

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : m_stepForward(this, TIMER_STEP_FORWARD),
      m_stepBack(this, TIMER_STEP_BACK),
      m_layoutTimer(this, TIMER_BAR_LAYOUT),
      m_kindBarsTimer(this, TIMER_KIND_BARS)
{
    // Created here, not by the base's constructor, so that the tab area is this frame's
    // own (OnCreateClient).
    Create(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1000, 700),
           wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU);
    // The toolkit's own window menu is English: the program's "Fenster" menu stands instead.
    SetWindowMenu(nullptr);
    g_pMainFrame = this;
    SetActiveChartProvider([this]() -> ChartDocState* {
        CKairoscopeDoc* doc = ActiveChartDoc();
        return doc ? static_cast<CChartDocument*>(doc) : nullptr;
    });
    SetChartMomentHandler([this](const ChartMomentChange& change) { OnChartMomentChanged(change); });
    // Ahead of the document frame's own closing, which closes each window in turn and
    // only then asks about the next one's text.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto() && !AskEveryChangedDocument(*GetDocumentManager())) {
            event.Veto();
            return;
        }
        event.Skip();
    });
    SetChartTextDatabaseSwitch(
        {[this](ChartDocState& doc) {
             CKairoscopeDoc* chart = WindowChart(*GetDocumentManager(), doc);
             return !chart || TakeTextRoad(ChartTextRoad::Way::Switch, chart).go;
         },
         [this](ChartDocState& doc) {
             if (CKairoscopeDoc* chart = WindowChart(*GetDocumentManager(), doc); chart && chart->m_pChartView)
                 chart->m_pChartView->ReadTextAgain();
         }});
    WatchDeletedPersons();
    FollowActiveChartTitle(this);
    RegisterMainCommandArt();
    for (const int command : kNeedsChart)
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsChart, this, ToWxId(command));
    // The house systems: the chart window's document answers while one is active, else
    // they are disabled here.
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsChart, this, ID_HOUSE_PLACIDUS, ID_HOUSE_EQUAL);
    // The kinds: while the chart toolbar shows a chart, its kind menu acts on it.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(GetActiveChartDocument() || (m_pRadixBar && m_pRadixBar->GetDocument()));
    }, ToWxId(ID_KIND_RADIX), ToWxId(ID_KIND_RADIX + 8));
    // So are the aspect and body switches.
    for (const int command : kAspectCommands)
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsChart, this, ToWxId(command));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsChart, this, kAllBodiesCommand, kLastBodyCommand);
    // "Speichern" and the formats act on the text of the chart's text mode; while the text
    // window is in front, it answers for its own text first.
    std::vector<int> textCommands = {ID_TEXT_SAVE};
    textCommands.insert(textCommands.end(), RichFormatCommands::All().begin(), RichFormatCommands::All().end());
    for (const int command : textCommands) {
        Bind(wxEVT_MENU, &CMainFrame::OnChartTextCommand, this, RichFormatCommands::WxId(command));
        Bind(wxEVT_UPDATE_UI,
             [this](wxUpdateUIEvent& event) {
                 const CRichView* text = ChartTextEditor();
                 event.Enable(text && text->IsEditable());
             },
             RichFormatCommands::WxId(command));
    }
    // The reset commands of the designer's "Standard" menus; "Alles" (32828) is the
    // active chart window's.
    for (const int command : {kCmdResetRadius, kCmdResetSize, kCmdResetColors, kCmdResetScale, kCmdResetHouses})
        Bind(wxEVT_MENU, &CMainFrame::OnDesignerReset, this, ToWxId(command));
    SetMenuBar(CreateMainMenuBar());
    m_help = std::make_unique<CHelpCommand>(*this);
    m_aui.SetManagedWindow(this);
    m_aui.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("Charts").CenterPane());
    CreateBars();
    LoadMenuImages();
    CreateStatusBarWithProgress();
    m_aui.Update();
}

bool CMainFrame::IsShowPending() const
{
#ifdef __WXGTK__
    // The window is on the screen once the X server told GTK it is mapped, which under a
    // window manager happens only after the manager took it in. The two GTK calls are
    // looked up in the running process, as the menu images' are.
    using WindowOf = void* (*)(void*);
    using StateOf = int (*)(void*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto stateOf = reinterpret_cast<StateOf>(dlsym(RTLD_DEFAULT, "gdk_window_get_state"));
    constexpr int kWithdrawn = 1;  // GDK_WINDOW_STATE_WITHDRAWN
    if (!IsShown() || !windowOf || !stateOf)
        return false;
    void* window = windowOf(GetHandle());
    return !window || (stateOf(window) & kWithdrawn) != 0;
#else
    return false;
#endif
}

CMainFrame::~CMainFrame()
{
    m_aui.UnInit();
    // The bar's pages use the link: the bar goes before it.
    delete m_pDesignerBar;
    if (g_pMainFrame == this) {
        g_pMainFrame = nullptr;
        SetActiveChartProvider(nullptr);
        SetChartMomentHandler(nullptr);
        SetChartTextDatabaseSwitch({});
    }
}

void CMainFrame::CreateBars()
{
    m_pMainBar = new CMainBar(this);
    m_aui.AddPane(m_pMainBar, wxAuiPaneInfo()
                                  .Name(kMainBarPane)
                                  .Caption("Symbolleiste")
                                  .ToolbarPane()
                                  .Top()
                                  .Row(0));
    // The chart toolbar below the main toolbar; it starts with its plain layout.
    m_pRadixBar = new CRadixBar(this);
    m_aui.AddPane(m_pRadixBar, wxAuiPaneInfo()
                                   .Name(kChartBarPane)
                                   .Caption("Horoskoparten")
                                   .ToolbarPane()
                                   .Top()
                                   .Row(1));
    m_pRadixBar->DateEdit()->Bind(EVT_KZ_DATE_ENTERED, &CMainFrame::OnChartBarDate, this);
    m_pPlanetBar = new CPlanetBar(this, m_nPlanetBarSet);
    m_aui.AddPane(m_pPlanetBar, wxAuiPaneInfo()
                                    .Name(kPlanetBarPane)
                                    .Caption(wxString::FromUTF8(LoadKzString(IDS_PLANET_BAR)))
                                    .ToolbarPane()
                                    .Bottom()
                                    .TopDockable(true)
                                    .BottomDockable(true)
                                    .LeftDockable(false)
                                    .RightDockable(false));
    // Hidden until command 7076 or a saved bar layout shows it; its close button hides it.
    // The bar itself is costly to build and seldom used: an empty window holds its pane,
    // so a saved bar layout places it, until it is first shown.
    m_designerLink = std::make_unique<CMainDesignerLink>(*this);
    m_aui.AddPane(new wxWindow(this, wxID_ANY),
                  wxAuiPaneInfo().Name(kDesignerPane).Caption(kDesignerPane).Right().Hide());
    m_pKalenderBar = new CUserKalenderBar(this, m_aui);
    CreateStatistikBar();
}

// One tab, "Statistiker"; hidden until its command or a saved bar layout shows it. Like
// the designer bar it is built the first time it is shown: an empty window holds its pane.
void CMainFrame::CreateStatistikBar()
{
    m_aui.AddPane(new wxWindow(this, wxID_ANY), wxAuiPaneInfo()
                                                    .Name(kStatistikPane)
                                                    .Caption(wxString::FromUTF8(LoadKzString(IDS_STATISTIK)))
                                                    .Right()
                                                    .MinSize(FromDIP(wxSize(280, 300)))
                                                    .Hide());
}

void CMainFrame::BuildStatistikBar()
{
    if (m_wndStatistikBar)
        return;
    auto* tabs = new wxNotebook(this, ToWxId(kStatistikBarId));
    m_wndStatistikBar = new CStatistik(tabs);
    tabs->AddPage(m_wndStatistikBar, wxString::FromUTF8(LoadKzString(IDS_STATISTIK)));
    m_wndStatistikBar->m_activeChart = [this]() -> const CChartDocument* {
        CKairoscopeDoc* doc = ActiveChartDoc();
        return doc ? static_cast<CChartDocument*>(doc) : nullptr;
    };
    m_wndStatistikBar->m_searchStarting = [this] {
        if (CChildFrame* frame = ActiveChartFrame())
            m_statistikFrame = frame;
    };
    m_wndStatistikBar->m_showHit = [this](long id) { ShowStatistikHit(id); };
    m_wndStatistikBar->m_openHit = [this](long id) { OpenStatistikHit(id); };
    m_wndStatistikBar->m_markChart = [this](int mode, int row) {
        CKairoscopeDoc* doc = StatistikDoc();
        if (!doc)
            return;
        MarkStatisticBody(*doc, mode, row);
        if (doc->m_pChartView)
            doc->m_pChartView->Invalidate();
    };
    m_wndStatistikBar->m_markAspect = [this](int first, int second, int aspect) {
        CKairoscopeDoc* doc = StatistikDoc();
        if (!doc)
            return;
        MarkStatisticAspect(*doc, first, second, aspect);
        if (doc->m_pChartView)
            doc->m_pChartView->Invalidate();
    };
    m_wndStatistikBar->m_showAll = [this] {
        if (CKairoscopeDoc* doc = StatistikDoc())
            doc->OnShowAll();
    };
    m_wndStatistikBar->SetProgressSink(m_pStatusProgress.get());
    PutIntoPane(kStatistikPane, tabs, tabs->GetBestSize(), FromDIP(wxSize(280, 300)));
}

void CMainFrame::BuildDesignerBar()
{
    if (m_pDesignerBar)
        return;
    m_pDesignerBar = new CDesignerBar(this, *m_designerLink);
    // AUI caps a dock's best width; the tab row must fit.
    PutIntoPane(kDesignerPane, m_pDesignerBar, m_pDesignerBar->GetBestSize(),
                wxSize(m_pDesignerBar->GetBestSize().x, FromDIP(300)));
}

// Puts a bar built late into its pane in place of the window that held it, with the
// pane's place, state and position among the panes (that order also orders a shared dock).
void CMainFrame::PutIntoPane(const char* name, wxWindow* bar, wxSize best, wxSize min)
{
    wxAuiPaneInfoArray& panes = m_aui.GetAllPanes();
    size_t at = 0;
    while (panes[at].name != name)
        ++at;
    wxAuiPaneInfo pane = panes[at];
    wxWindow* holder = pane.window;
    m_aui.DetachPane(holder);
    holder->Destroy();
    pane.window = nullptr;
    pane.frame = nullptr;
    // Shown by the manager like any pane, so the bar's own show handler runs.
    bar->Hide();
    pane.BestSize(best).MinSize(min);
    m_aui.AddPane(bar, pane);
    const wxAuiPaneInfo added = panes.Last();
    panes.RemoveAt(panes.GetCount() - 1);
    panes.Insert(added, at);
}

// Every button set of the main toolbar lends its images to the menus, the set shown
// or not.
void CMainFrame::LoadMenuImages()
{
    m_menus.AttachFrame(this);
    m_menus.LoadToolbar(1, CommandsOf(MainChartButtons()));
    m_menus.LoadToolbar(2, CommandsOf(MainTextButtons()));
    m_menus.LoadToolbar(3, CommandsOf(MainShortButtons()));
}

void CMainFrame::CreateStatusBarWithProgress()
{
    wxStatusBar* bar = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, kStatusBarId);
    // The indicators as wide as their texts in the bar's font; the last one also gives
    // room to the size grip that GTK draws over its right end.
    const int pad = bar->FromDIP(20);
    const int grip = bar->FromDIP(20);
    const int widths[] = {-1, bar->FromDIP(200), bar->GetTextExtent("ZOOM").x + pad,
                          bar->GetTextExtent("UNZOOM").x + pad + grip};
    bar->SetStatusWidths(4, widths);
    bar->SetStatusText("Bereit", 0);
    bar->SetStatusText("ZOOM", 2);
    bar->SetStatusText("UNZOOM", 3);
    // Shown by long work (transit engine, printing, export) over the first pane.
    m_wndProgress = new wxGauge(bar, kProgressId, 100, wxPoint(2, 2), wxSize(300, 16));
    m_wndProgress->Hide();
    m_pStatusProgress = std::make_unique<CStatusProgress>(m_wndProgress);
}

ProgressSink* CMainFrame::ProgressOfWork() { return m_pStatusProgress.get(); }

bool CMainFrame::RestoreLayout()
{
    CSettingsStore& store = CSettingsStore::Get();
    std::string text;
    store.ReadString(SectionKey(kPlacementSection), kPlacementEntry, text);
    const auto placement = WindowPlacement::Parse(text);
    g_bPlacementSaved = placement.has_value();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    if (!placement) {
        // A first run: the whole width of the screen.
        SetSize(screen.x, screen.y, screen.width, screen.height);
        return false;
    }
    std::string perspective;
    if (store.ReadString(SectionKey(kBarStateSection), kBarStateEntry, perspective)) {
        // A layout that shows a bar built late needs the bar before the panes are laid out.
        m_aui.LoadPerspective(wxString::FromUTF8(perspective), false);
        if (PaneShown(kDesignerPane))
            BuildDesignerBar();
        if (PaneShown(kStatistikPane))
            BuildStatistikBar();
        m_aui.Update();
    }
    const WindowPlacement fitted = placement->FittedTo(screen.width, screen.height);
    SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
    if (placement->IsMaximized())
        Maximize();
    return true;
}

void CMainFrame::SaveLayout()
{
    CSettingsStore& store = CSettingsStore::Get();
    store.WriteString(SectionKey(kBarStateSection), kBarStateEntry,
                      m_aui.SavePerspective().utf8_string());
    WindowPlacement p;
    const bool maximized = IsMaximized();
    p.flags = maximized ? WindowPlacement::kRestoreToMaximized : 0;
    p.showCmd = maximized ? WindowPlacement::kShowMaximized : WindowPlacement::kShowNormal;
    // The normal rectangle: a maximised window keeps the one it will return to.
    const wxRect r = maximized ? wxRect(GetPosition(), GetSize()) : GetScreenRect();
    p.left = r.x;
    p.top = r.y;
    p.right = r.x + r.width;
    p.bottom = r.y + r.height;
    store.WriteString(SectionKey(kPlacementSection), kPlacementEntry, p.Format());
    std::vector<std::string> recent;
    for (size_t i = 0; i < GetDocumentManager()->GetHistoryFilesCount(); ++i)
        recent.push_back(GetDocumentManager()->GetHistoryFile(i).utf8_string());
    SaveRecentFiles(store, recent);
}

ChartBarLayouts* CMainFrame::GetChartBar() { return m_pRadixBar; }

void CMainFrame::StopStepping()
{
    m_stepForward.Stop();
    m_stepBack.Stop();
    m_nStepMode = 0;
}

void CMainFrame::ShowMainBarSet(bool tutorial)
{
    // Asked of the bar itself: the charts' layouts also change its buttons.
    const bool shown = m_pMainBar->FindTool(ToWxId(ID_HTML_BACK)) != nullptr;
    if (tutorial == shown)
        return;
    if (tutorial)
        m_pMainBar->ShowShortButtons();
    else
        m_pMainBar->ShowChartButtons();
    wxAuiPaneInfo& pane = m_aui.GetPane(kMainBarPane);
    pane.BestSize(m_pMainBar->GetBestSize());
    if (tutorial)
        pane.Show();
    m_aui.Update();
}

void CMainFrame::StopSteppingAndHideCalendar()
{
    StopStepping();
    m_pKalenderBar->HideBar();
}

CalendarBarLink* CMainFrame::GetCalendarBar() { return m_pKalenderBar; }

void CMainFrame::OnBarLayoutChanged(bool changed)
{
    if (changed)
        m_layoutTimer.StartOnce(10);
}

void CMainFrame::OnLayoutTimer(wxTimerEvent&) { m_aui.Update(); }

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // A running statistics search is ended first; its bar must outlive it.
    if (m_wndStatistikBar && m_wndStatistikBar->IsSearching() && event.CanVeto()) {
        m_wndStatistikBar->RequestStop();
        event.Veto();
        return;
    }
    StopSteppingAndHideCalendar();
    if (!g_bPrintPreview) {
        // A modified document is asked about first; "Abbrechen" keeps the program.
        if (!GetDocumentManager()->Clear(!event.CanVeto())) {
            event.Veto();
            return;
        }
        g_bTutorialOpen = false;
        SaveLayout();
        g_nOpenCharts = -1;
    }
    g_bPrintPreview = false;
    event.Skip();
}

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
    if (step.moved == ChartStepping::Moved::Nothing)
        return;
    m_pKalenderBar->SetFromChart(doc, step.moment);
    ShowChartMoment(step.moment, doc, true);
    doc->m_pChartView->FollowNewMoment();
}

ChartTextRoad::Plan CMainFrame::TakeTextRoad(ChartTextRoad::Way way, CChartDocument* doc)
{
    const CKairoscopeDoc* chart = doc ? WindowChart(*GetDocumentManager(), *doc) : nullptr;
    CKairoscopeView* view = chart ? chart->m_pChartView : nullptr;
    return m_textRoad.Take(way, [view] { return !view || view->MayLeaveText(); });
}

void CMainFrame::ScheduleKindBars() { m_kindBarsTimer.StartOnce(10); }

void CMainFrame::OnKindBarsTimer(wxTimerEvent&)
{
    if (CKairoscopeDoc* doc = ActiveChartDoc())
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
    DateEntered(COleDateTime(edit.GetYear(), edit.GetMonth(), edit.GetDay(), 0, 0, 0));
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
    if (doc->m_pPerson->m_nID != id || doc->ChartKind != kChartRadix)
        doc->ShowPersonAsRadix(id);
    MarkStatisticHit(*doc, m_wndStatistikBar->GetMode(), m_wndStatistikBar->Grid()->SelectedRow());
    if (doc->m_pChartView)
        doc->m_pChartView->Invalidate();
}

// A hit's Radix already shown in a chart window is brought forward; else it opens in a
// window of its own.
void CMainFrame::OpenStatistikHit(long id)
{
    for (wxDocument* open : static_cast<CKairoscopeApp*>(wxTheApp)->DocManager()->GetDocumentsVector()) {
        auto* shown = wxDynamicCast(open, CKairoscopeDoc);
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
