#pragma once
// The program's main window: MDI children as tabs, the toolbars and docking bars as
// panes of an AUI manager, the status bar with a progress gauge. It keeps its placement
// and bar layout in the settings, runs the chart-stepping timers, and starts the
// separate text editor.
#include <chrono>
#include <memory>
#include <optional>

#include <wx/aui/framemanager.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "CCoolMenuManager.h"
#include "ChartTextRoad.h"
#include "KzMdi.h"
#include "OrbEditorChartBar.h"
#include "WindowPlacement.h"

class COleDateTime;
class CChartTabs;
class CChartDocument;
class CChildFrame;
class CDesignerBar;
class CHelpCommand;
class KeysAfterClick;
class CKairoscopeDoc;
class CKairoscopeView;
struct ChartDocState;
class CRichEditView;
class CRichView;
class CalendarBarLink;
class ChartBarLayouts;
class CUserKalenderBar;
class CMainBar;
class CMainDesignerLink;
class CPlanetBar;
class CRadixBar;
class CStatistik;
struct ChartMomentChange;
class wxGauge;
class CStatusProgress;
class ProgressSink;

class CMainFrame : public KzMdiParentFrame {
public:
    CMainFrame(wxDocManager* manager, const wxString& title);
    ~CMainFrame() override;

    // Placement and bar layout from the settings; false when none was stored (a first
    // run: the window then covers the screen's width).
    bool RestoreLayout();
    void SaveLayout();
    // Shown, but not yet standing still on the screen where RestoreLayout placed it: under
    // a window manager the window appears only once the manager has taken it in, and GTK
    // lays it out at its size only once the manager has answered. A window mapped
    // elsewhere is sent to its place.
    bool IsShowPending();

    // Stops the chart stepping: both step timers killed, mode 0.
    void StopStepping();
    // The same, and the calendar bar hidden: what leaving the chart for other work does.
    void StopSteppingAndHideCalendar();
    int StepMode() const { return m_nStepMode; }
    // Whether a tick of the stepping is still to come.
    bool StepTimerRunning() const { return m_stepForward.IsRunning() || m_stepBack.IsRunning(); }
    // Whether the bars are still to be laid out for the kind shown (they are, a moment later).
    bool BarLayoutPending() const { return m_layoutTimer.IsRunning() || m_kindBarsTimer.IsRunning(); }
    // One tick of the stepping: the active chart moved by that many days, computed and
    // drawn again, the calendar bar and the chart toolbar showing its new moment.
    void StepActiveChart(int days);
    // A road of the calendar bar, the stepping or a switch that moves or changes that
    // chart under the text its text mode shows: the changed text asked about first.
    // One question at a time: a road taken while it is open joins it with follow. A date
    // or time typed into the calendar bar and not yet taken goes with the answer: taken
    // once the text was left, shown as the chart's again when it was kept.
    ChartTextRoad::Plan TakeTextRoad(ChartTextRoad::Way way, CChartDocument* doc, ChartTextRoad::Follow follow = {});
    ChartTextRoad::Plan TakeTextRoad(ChartTextRoad::Way way, CKairoscopeView* view, ChartTextRoad::Follow follow);
    // A question about a changed text of a chart is open.
    bool TextRoadAsking() const { return m_textRoad.Asking(); }
    // A date or time typed into the calendar bar is taken before a command acts,
    // wherever it comes from (menu, bar, popup menu, key): one rule for every command
    // (TypedMoment::TakenBefore).
    bool ProcessEvent(wxEvent& event) override;

    wxGauge* Progress() { return m_wndProgress; }
    // The gauge as the chart documents' progress of long computations.
    ProgressSink* ProgressOfWork();
    CMainBar* MainBar() { return m_pMainBar; }
    CPlanetBar* PlanetBar() { return m_pPlanetBar; }
    CRadixBar* RadixBar() { return m_pRadixBar; }
    // The chart toolbar as the chart documents lay it out.
    ChartBarLayouts* GetChartBar();
    // The designer bar once it has been shown, else nullptr.
    CDesignerBar* DesignerBar() { return m_pDesignerBar; }
    // The statistics search, the page of the "Statistiker" bar, once the bar has been
    // shown, else nullptr.
    CStatistik* Statistik() { return m_wndStatistikBar; }
    bool StatistikShown();
    // The statistics bar searches Radix charts only: another kind hides it.
    void HideStatistikForKind(unsigned kind);
    // The designer bar while it is shown, else nullptr.
    CDesignerBar* ShownDesignerBar();
    CalendarBarLink* GetCalendarBar();
    wxAuiManager& Aui() { return m_aui; }
    // The main toolbar's buttons for the tutorial window (true) or for charts.
    void ShowMainBarSet(bool tutorial);
    // Invalidates the layout of the bars soon (one-shot timer 6).
    void OnBarLayoutChanged(bool changed);
    // "Nebeneinander": every open window in a column of its own.
    void OnTileWindows();
    CChartTabs* ChartTabs();

    // The bars laid out for the active chart's kind 10 ms from now, once (timer 777).
    void ScheduleKindBars();
    // The planet toolbar's button set for the kind, by the set chosen last.
    void ShowPlanetBarForKind(unsigned kind);
    int PlanetBarSet() const { return m_nPlanetBarSet; }
    void HideDesignerBar();
    // The active chart window and its document; null when the active window is none.
    CChildFrame* ActiveChartFrame();
    CKairoscopeDoc* ActiveChartDoc();
    // The chart toolbar shows a chart's new moment: the date of a Transit or Prognose
    // (when the date changed), the life year of a Sekundär-Direktionen, which the
    // document takes as its own.
    void ShowChartMoment(const COleDateTime& moment, CKairoscopeDoc* doc, bool dateChanged);
    // A date typed into the chart toolbar: to the active chart window.
    void DateEntered(const COleDateTime& date);
    // A window of that kind became the active one (or none is left): the chart toolbar
    // goes while the orb editor is in front and comes back after it.
    void ActiveWindowIs(OrbEditorChartBar::Active active);

private:
    // The chart window's document of that chart state; none for a chart no window shows.
    CKairoscopeDoc* WindowChart(const ChartDocState& state);
    // The calendar toolbar moved a chart's moment: its window recomputes and redraws.
    void OnChartMomentChanged(const ChartMomentChange& change);
    void OnChartBarDate(wxCommandEvent& event);
    void CreateBars();
    void BuildDesignerBar();
    void BuildStatistikBar();
    void PutIntoPane(const char* name, wxWindow* bar, wxSize best, wxSize min);
    void LoadMenuImages();
    void CreateStatusBarWithProgress();
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;
    void TogglePane(const char* name);
    bool PaneShown(const char* name);

    void OnClose(wxCloseEvent& event);
    void NotePlace();
    wxRect OuterRect() const;
    void OnStatusBar(wxCommandEvent&);
    void OnToolbar(wxCommandEvent&);
    void OnChartBar(wxCommandEvent&);
    void OnPlanetBar(wxCommandEvent&);
    void OnChartDesigner(wxCommandEvent&);
    void OnDesignerReset(wxCommandEvent& event);
    void OnTimerBar(wxCommandEvent&);
    void OnGeneralSettings(wxCommandEvent&);
    void OnInfo(wxCommandEvent&);
    // "Export Text": the sections chosen, the export of the active chart built and shown
    // in a new text window.
    void OnExportText(wxCommandEvent&);
    // The main toolbar's "Export": its menu below the button.
    void OnExportMenu(wxCommandEvent&);
    void OnTextManager(wxCommandEvent&);
    void OnHouseSystemChoice(wxCommandEvent&);
    void OnTile(wxCommandEvent&) { OnTileWindows(); }
    void OnUpdateTile(wxUpdateUIEvent& event);
    wxAuiMDIClientWindow* OnCreateClient() override;
    void OnStep(wxCommandEvent& event);
    void OnStepTimer(wxTimerEvent& event);
    void OnLayoutTimer(wxTimerEvent&);
    void OnKindBarsTimer(wxTimerEvent&);
    void OnUpdateChecked(wxUpdateUIEvent& event);
    void OnUpdateNeedsChart(wxUpdateUIEvent& event);
    void OnUpdateChartDesigner(wxUpdateUIEvent& event);
    void OnUpdateTimerBar(wxUpdateUIEvent& event);
    void OnUpdateStep(wxUpdateUIEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnUpdatePrint(wxUpdateUIEvent& event);
    void OnPrintText(wxCommandEvent& event);
    CRichEditView* ActiveTextView();
    void OnPrinterFont(wxCommandEvent& event);
    void OnPageSetup(wxCommandEvent& event);
    void OnPrinterSetup(wxCommandEvent& event);
    void OnUpdateTextManager(wxUpdateUIEvent& event);
    // The editor of the active chart's text mode; null when the chart shows its picture,
    // an HTML page or no chart is in front.
    CRichView* ChartTextEditor();
    void OnChartTextCommand(wxCommandEvent& event);
    void OnUpdateTutorial(wxUpdateUIEvent& event);
    void CreateStatistikBar();
    void OnStatistik(wxCommandEvent&);
    void OnUpdateStatistik(wxUpdateUIEvent& event);
    void ShowStatistikHit(long id);
    void OpenStatistikHit(long id);
    CKairoscopeDoc* StatistikDoc();

    wxAuiManager m_aui;
    CMainBar* m_pMainBar = nullptr;
    CPlanetBar* m_pPlanetBar = nullptr;
    CRadixBar* m_pRadixBar = nullptr;
    std::unique_ptr<CMainDesignerLink> m_designerLink;
    CDesignerBar* m_pDesignerBar = nullptr;
    CUserKalenderBar* m_pKalenderBar = nullptr;
    CStatistik* m_wndStatistikBar = nullptr;
    // The chart window the statistics search was started from: clicked hits show there.
    wxWeakRef<CChildFrame> m_statistikFrame;
    wxGauge* m_wndProgress = nullptr;
    std::unique_ptr<CStatusProgress> m_pStatusProgress;
    wxTimer m_stepForward, m_stepBack, m_layoutTimer, m_kindBarsTimer;
    int m_nPlanetBarSet = -1;
    int m_nStepMode = 0;
    // Where RestoreLayout put the window with its frame; none when maximised (the window
    // manager then decides). While it takes its place: where it was seen last, since when.
    std::optional<wxRect> m_placed;
    // The rectangle the window has when shown normal, stored also while it is maximised.
    NormalRectKeeper m_normalRect;
    // The frame the window should have on the screen: where RestoreLayout placed it, or
    // the screen's free area once the manager has maximised it.
    std::optional<wxRect> AskedFrame() const;
    // Whether wxWidgets has learnt the thickness of the manager's frame (or given up
    // asking): until then it may still change the window's size.
    bool FrameThicknessKnown() const;
    bool m_bPlaceAsked = false;
    bool m_bStanding = false;
    wxRect m_lastFrame;
    std::chrono::steady_clock::time_point m_lastMove;
    OrbEditorChartBar m_orbChartBar;
    ChartTextRoad m_textRoad;
    // Puts the toolbar buttons' images on the menu items of the same commands.
    CCoolMenuManager m_menus;
    std::unique_ptr<CHelpCommand> m_help;
    // Ctrl+T at once after a click on a chart's tab acts on that chart, also when the
    // window manager hands the click on only after the key.
    std::unique_ptr<KeysAfterClick> m_keysAfterClick;

    wxDECLARE_EVENT_TABLE();
};

extern CMainFrame* g_pMainFrame;
extern bool g_bPlacementSaved;
extern bool g_bTutorialOpen;
extern bool g_bPrintPreview;
extern bool g_bPrintPrepared;
