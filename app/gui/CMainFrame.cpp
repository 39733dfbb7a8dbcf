#include "CMainFrame.h"

#include <chrono>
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
#include "ChartArea.h"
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
#include "WindowOnScreen.h"
#include "WindowPlacement.h"
#include "MainFramePanes.h"
#include "KeysAfterClick.h"

using namespace mainpanes;

CMainFrame* g_pMainFrame = nullptr;

namespace {

// Every changed text asked about, each in front of its window, before any window closes:
// "Abbrechen" on any of them still finds every window open.
bool AskEveryChangedDocument(wxDocManager& manager)
{
    for (wxDocument* doc : manager.GetDocumentsVector()) {
        auto* chart = dynamic_cast<CKairoscopeDoc*>(doc);
        const CRichView* text = chart && chart->m_pChartView ? chart->m_pChartView->RichView() : nullptr;
        if (text && text->IsModified() && chart->m_pChildFrame)
            chart->m_pChildFrame->Activate();
        if (!doc->OnSaveModified())
            return false;
    }
    return true;
}

}  // namespace

bool g_bPlacementSaved = false;
bool g_bTutorialOpen = false;
bool g_bPrintPreview = false;
bool g_bPrintPrepared = false;

namespace {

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
        // A running statistics search is ended first (its bar must outlive it), and the
        // program closes once it has: each question then comes once, after the search.
        if (event.CanVeto() && m_wndStatistikBar && m_wndStatistikBar->IsSearching()) {
            m_wndStatistikBar->StopThen([this] { Close(); });
            event.Veto();
            return;
        }
        if (event.CanVeto() && !AskEveryChangedDocument(*GetDocumentManager())) {
            event.Veto();
            return;
        }
        event.Skip();
    });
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
    m_keysAfterClick = std::make_unique<KeysAfterClick>(*this);
    m_aui.SetManagedWindow(this);
    m_aui.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("Charts").CenterPane());
    // The chart area's height sizes the aspect grid's cells of every chart window: the
    // height it has now, not the one it had while the window took its place on the
    // screen (a chart opened at start is made before that).
    GetClientWindow()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const wxSize area = GetClientWindow()->GetClientSize();
        g_rcChartArea = {0, 0, area.x, area.y};
        event.Skip();
    });
    CreateBars();
    LoadMenuImages();
    CreateStatusBarWithProgress();
    m_aui.Update();
    // The window taking its place on the screen shows the empty chart area's colour
    // until it is painted, not black.
    WindowOnScreen::FillUnpaintedWith(*this, GetClientWindow()->GetBackgroundColour());
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        NotePlace();
        event.Skip();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        NotePlace();
        event.Skip();
    });
}

namespace {

NormalRectKeeper::Rect KeeperRect(const wxRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// The window with the manager's frame as the server has it: wxWidgets' own idea of the
// frame may lack the frame's thickness.
wxRect CMainFrame::OuterRect() const { return WindowOnScreen::FrameRect(*this).value_or(GetRect()); }

void CMainFrame::NotePlace()
{
    if (IsShown())
        m_normalRect.Seen(KeeperRect(OuterRect()), !IsMaximized() && !IsIconized() && !IsFullScreen());
}

bool CMainFrame::IsShowPending()
{
    if (m_bStanding || !IsShown())
        return false;
    if (WindowOnScreen::IsWithdrawn(*this))
        return true;
    const std::optional<wxRect> frame = WindowOnScreen::FrameRect(*this);
    if (!frame) {
        m_bStanding = true;
        return false;
    }
    // GTK maps a window that wxWidgets realised before showing it (as it does under a
    // window manager, to learn the thickness of the manager's frame first) where the
    // server first had it, the screen's corner, whatever position it was given: it is
    // sent to its place once more.
    if (m_placed && !m_bPlaceAsked && !IsMaximized() && frame->GetTopLeft() != m_placed->GetTopLeft()) {
        m_bPlaceAsked = true;
        WindowOnScreen::MoveFrame(*this, m_placed->GetTopLeft());
    }
    // Its size takes several steps (wxWidgets maps the window at its least size and
    // sizes it once the manager has told the thickness of its frame). It stands as soon
    // as it has the frame it was asked for, wxWidgets knows that thickness (its size
    // follows the thickness) and GTK has laid it out at that size.
    const bool laidOut = !WindowOnScreen::AwaitsLayout(*this);
    if (laidOut && FrameThicknessKnown() && AskedFrame() == frame) {
        m_bStanding = true;
        return false;
    }
    // The manager may decide otherwise than asked (a window kept on the screen, one wider
    // than asked for since its menu bar needs the width): the window then stands once GTK
    // has laid it out and it has kept still for a while.
    constexpr auto kStill = std::chrono::milliseconds(500);
    const auto now = std::chrono::steady_clock::now();
    if (*frame != m_lastFrame || !laidOut) {
        m_lastFrame = *frame;
        m_lastMove = now;
        return true;
    }
    // A busy window manager may leave the window at its least size for longer than that
    // while: smaller than it was placed, it has not reached its place yet.
    const bool smaller = m_placed && (frame->width < m_placed->width || frame->height < m_placed->height);
    m_bStanding = now - m_lastMove >= kStill && !smaller;
    return !m_bStanding;
}

std::optional<wxRect> CMainFrame::AskedFrame() const
{
    if (IsMaximized()) {
        const int display = wxDisplay::GetFromWindow(this);
        return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    }
    return m_placed;
}

bool CMainFrame::FrameThicknessKnown() const
{
#ifdef __WXGTK__
    // wxWidgets shows the window only once the manager has told it, or once it has given
    // up asking (a timer then runs no more); a thickness told later still resizes it.
    return !m_deferShow && m_netFrameExtentsTimerId == 0;
#else
    return true;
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

// Its texts change at every chart and kind switch: it keeps its look (see KeptLook).
wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new WithKeptLook<wxStatusBar>(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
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
        m_placed = screen;
        m_normalRect.Placed(KeeperRect(screen));
        return false;
    }
    std::string perspective;
    if (store.ReadString(SectionKey(kBarStateSection), kBarStateEntry, perspective)) {
        m_aui.LoadPerspective(wxString::FromUTF8(perspective), false);
        // The designer, statistics and calendar bars act on a chart and come back hidden,
        // each keeping where it was docked or floated for when it is shown again.
        for (const char* name : {kDesignerPane, kStatistikPane})
            m_aui.GetPane(name).Hide();
        m_aui.GetPane(m_pKalenderBar).Hide();
        m_aui.Update();
    }
    const WindowPlacement fitted = placement->FittedTo(screen.width, screen.height);
    SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
    m_placed = wxRect(fitted.left, fitted.top, fitted.Width(), fitted.Height());
    m_normalRect.Placed(KeeperRect(*m_placed));
    if (placement->IsMaximized()) {
        Maximize();
        m_placed.reset();
    }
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
    const NormalRectKeeper::Rect r = maximized ? m_normalRect.NormalOf(KeeperRect(OuterRect())) : KeeperRect(OuterRect());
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

CKairoscopeDoc* CMainFrame::WindowChart(const ChartDocState& state)
{
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc); chart && static_cast<const ChartDocState*>(chart) == &state)
            return chart;
    return nullptr;
}
