#pragma once
// The frame of a chart window: the chart view on the left (five eighths of the width) and
// the data pane on the right, split by a divider the user can drag. It carries the chart
// window's menu and its own commands: the house systems, the chart-kind toggle, the
// planet toolbar's inner/outer choice, the calendar toolbar's "Stop", "Standard" and the
// date typed into the chart toolbar.
#include <functional>

#include "KzMdi.h"

#include "ChartWindowLink.h"
#include "DataPaneHost.h"

class CChartCanvas;
class CChartSplitter;
class CDataView;
class CKairoscopeDoc;
class CKairoscopeView;
class COleDateTime;

class CChildFrame : public KzMdiChildFrame, public DataPaneHost, public ChartWindowLink {
public:
    CChildFrame(CKairoscopeDoc* doc, CKairoscopeView* view, wxAuiMDIParentFrame* parent);

    // The chart view's window and the data pane in the two panes; the chart view's
    // window gets the paint hook.
    CChartCanvas* CreatePanes(std::function<void()> beforePaint);
    // The view goes before the frame: nothing may reach it any more. The data pane's
    // pages lose their controls while they still stand in their tab control: GTK cannot
    // take down a list of a page that the tab control has already let go.
    void DetachView();

    // The window's title; its tab shows it shortened (the whole title as its tooltip).
    void ShowTitle(const std::string& title);

    CKairoscopeDoc* ChartDoc() const { return m_pDoc; }
    CKairoscopeView* ChartView() const { return m_pView; }
    CChartSplitter* Splitter() const { return m_pSplitter; }
    CDataView* DataPane() const { return m_pDataPane; }

    // The frame's commands by their program ids, as the document hands them on: a menu
    // event reaches the document whichever frame's menu bar shows the chart menu.
    void OnCommand(int command);
    void OnUpdateCommand(int command, wxUpdateUIEvent& event);

    // The date typed into the chart toolbar, for this chart's transit moment.
    void OnDateEntered(const COleDateTime& date);
    void ToggleChartKind();

    // DataPaneHost
    ChartViewState& ViewState() override;
    void InvalidateChartView() override;
    bool ChartViewShowsText() const override;
    void ShowChartTextWindow(bool on) override;
    bool MayLeaveChartText(std::function<void()> again) override;
    void ShowTextInChartView(int textKind, const std::array<int, 3>& key, const std::string& factorName) override;
    void DrawChartPicture(wxDC& dc, const wxRect& box) override;
    void ShowPaneMenu(int screenX, int screenY) override;
    void ShowHelp(int contextId) override;
    void ShowStatusText(const std::string& text) override;
    // ChartWindowLink
    void ResetMousePressed() override {}
    void DataPaneChartChanged(int hint) override;

    bool m_bOuterPlanets = false;  // the planet toolbar shows the second chart's bodies

private:
    void OnHouseSystem(int command);
    void OnPlanetsInnerOuter(bool outer);
    void OnCalendarStop();
    void OnFullScreen();
    void OnTextGraphicMode();
    void OnStandard();
    void OnMenuOpen(wxMenuEvent& event);
    void StopStepping();

    CKairoscopeDoc* m_pDoc;
    CKairoscopeView* m_pView;
    CChartSplitter* m_pSplitter = nullptr;
    CDataView* m_pDataPane = nullptr;

    wxDECLARE_EVENT_TABLE();
};
