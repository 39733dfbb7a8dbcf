// A chart window made while the main window is still taking its place on the screen: the
// chart that comes back after "Beenden" with a docked bar, or opens at start by the start
// option "last person's chart" or by a person ID on the command line. Its panes must have
// the proportions of a chart opened from "Horoskop öffnen" on that window size, the
// aspect grid must fill its page, the divider must move and the GIF export must have the
// chart's width. Under the window manager openbox, driven with the mouse; screenshots
// beside the test.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAspectarium.h"
#include "CAspectariumWnd.h"
#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CChildFrame.h"
#include "ChartWindowRules.h"
#include "CDataPage2.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CUserAspektList.h"
#include "CommandIds.h"
#include "GifFileChooser.h"
#include "GifTestSupport.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "ProgramState.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"
#include "XInputTestSupport.h"

namespace {

namespace fs = std::filesystem;
using kztest::App;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/splitatstart";
constexpr long kEinstein = 3;  // in the persons database the program ships
constexpr int kAspectariumTab = 2;

// How the chart came to be made at start.
struct Road {
    const char* name;
    int barButton;                  // the main toolbar's button clicked before "Beenden"; 0: none
    std::vector<std::string> args;  // the command line of the new start
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// What the chart window shows, measured.
struct Panes {
    int splitter = 0, chart = 0, pane = 0;
    int grid = 0, list = 0;  // the aspect grid's and the aspect list's heights
    int gifWidth = 0;
};

void ClickCentre(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    kztest::ClickAt(window, wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
}

// A button of the main toolbar, clicked where it shows.
void ClickMainTool(int command)
{
    CMainBar* bar = g_pMainFrame->MainBar();
    const wxRect rect = bar->GetToolRect(ToWxId(command));
    ASSERT_FALSE(rect.IsEmpty()) << command;
    kztest::EventSeen clicked([command](wxEvent& e) { return e.GetEventType() == wxEVT_TOOL && e.GetId() == ToWxId(command); });
    kztest::ClickAt(bar, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    kztest::WaitUntil([&] { return clicked.Seen(); }, "the click on the toolbar's button " + std::to_string(command));
    kztest::Settle();
}

// The person's chart as "Horoskop öffnen" opens it once the person is chosen.
CKairoscopeDoc* OpenAsTheDialogDoes(long id)
{
    const size_t before = App().DocManager()->GetDocuments().GetCount();
    g_strHouseSystem = "P";
    g_nCurrentPersonID = id;
    App().OpenChart();
    kztest::WaitUntil([&] { return App().DocManager()->GetDocuments().GetCount() > before; }, "the chart to open");
    kztest::Settle();
    wxList& docs = App().DocManager()->GetDocuments();
    return docs.GetCount() > before ? wxDynamicCast(docs.GetLast()->GetData(), CKairoscopeDoc) : nullptr;
}

// The window manager has given the main window its place and the panes stand still.
void Settle(CKairoscopeDoc* doc)
{
    int last = -1, still = 0;
    kztest::PumpUntil([&] {
        const int now = doc->m_pChildFrame->Splitter()->GetWindow1()->GetSize().x;
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 5;
    }, 5000);
}

// The tab "Liste" of the aspect page, clicked where the tab row shows it.
void ClickListTab(wxNotebook* tabs)
{
    const wxSize size = tabs->GetClientSize();
    for (int x = 2; x < size.x; x += 4)
        for (int y = 2; y < 40; y += 4)
            if (tabs->HitTest(wxPoint(x, y)) == 1) {
                kztest::ClickAt(tabs, wxPoint(x + 6, y));
                return;
            }
    ADD_FAILURE() << "no tab \"Liste\" found";
}

// The panes measured the way a user meets them: the aspect page turned to with its tab,
// its grid and its list, and the chart exported as a GIF file.
Panes Measure(CKairoscopeDoc* doc, const std::string& name)
{
    Panes m;
    CChartSplitter* splitter = doc->m_pChildFrame->Splitter();
    m.splitter = splitter->GetClientSize().x;
    m.chart = splitter->GetWindow1()->GetSize().x;
    m.pane = splitter->GetWindow2()->GetSize().x;

    CDataSheetWithTab* sheet = doc->m_pDataView->GetSheet();
    ClickCentre(sheet->GetTab(kAspectariumTab));
    kztest::PumpUntil([&] { return sheet->GetActivePage() == kAspectariumTab; }, 2000);
    auto* page = dynamic_cast<CDataPage2*>(sheet->BuiltPage(kAspectariumTab));
    if (!page) {
        ADD_FAILURE() << "the aspect page did not show";
        return m;
    }
    kztest::Settle();
    m.grid = page->GetGrid()->GetSize().y;
    kztest::ShotOfWindow(g_pMainFrame, kShots, name);
    ClickListTab(dynamic_cast<wxNotebook*>(page->GetList()->GetParent()));
    kztest::WaitUntil([&] { return dynamic_cast<wxNotebook*>(page->GetList()->GetParent())->GetSelection() == 1; },
                      "the tab \"Liste\"");
    kztest::Settle();
    m.list = page->GetList()->GetSize().y;
    kztest::ShotOfWindow(g_pMainFrame, kShots, name + "-liste");
    ClickCentre(sheet->GetTab(0));

    const fs::path gif = fs::path(kShots) / (name + ".gif");
    fs::remove(gif);
    SetGifFileAsker([gif](wxWindow*, const std::string&) -> std::optional<std::string> { return gif.string(); });
    kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
    SetGifFileAsker(nullptr);
    std::string out;
    EXPECT_TRUE(kztest::RunCapture("'" + kztest::FindTool("identify") + "' -format '%w' '" + gif.string() + "'", out));
    m.gifWidth = std::atoi(out.c_str());
    return m;
}

// The divider dragged 120 pixels to the left with the mouse: the chart's new width.
int DragDividerLeft(CKairoscopeDoc* doc)
{
    CChartSplitter* splitter = doc->m_pChildFrame->Splitter();
    const wxPoint sash = splitter->ClientToScreen(wxPoint(splitter->GetSashPosition() + splitter->GetSashSize() / 2, 200));
    wxUIActionSimulator sim;
    sim.MouseMove(sash);
    kztest::Settle();
    sim.MouseDown();
    kztest::Settle();
    for (int dx = 20; dx <= 120; dx += 20) {
        sim.MouseMove(sash.x - dx, sash.y);
        kztest::Settle();
    }
    kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP; });
    sim.MouseUp();
    kztest::WaitUntil([&] { return released.Seen(); }, "the divider released");
    kztest::Settle();
    return splitter->GetWindow1()->GetSize().x;
}

void SizeFrame(int w, int h)
{
    g_pMainFrame->SetSize(0, 0, w, h);
    kztest::PumpUntil([&] { return g_pMainFrame->GetSize() == wxSize(w, h); }, 3000);
    kztest::Settle();
}

// The charts and the main window closed, the window deleted.
void EndProgram()
{
    kztest::CloseCharts();
    kztest::CloseProgram();
    kztest::PumpUntil([] {
        wxTheApp->ProcessIdle();
        return g_pMainFrame == nullptr;
    }, 3000);
}

class ChartSplitAtStart : public testing::TestWithParam<Road> {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        wxInitAllImageHandlers();
    }
    void TearDown() override
    {
        SetGifFileAsker(nullptr);
        EndProgram();
    }
};

// The window is made at one size and takes its final size once the chart stands, as a
// window manager may give it to a window that was just shown.
TEST_P(ChartSplitAtStart, HasThePanesOfAChartOpenedFromTheDialog)
{
    const Road& road = GetParam();
    kztest::WindowManager manager;
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    kztest::PumpUntil([&] { return manager.Manages(g_pMainFrame); }, 5000);
    ASSERT_TRUE(manager.Manages(g_pMainFrame));
    SizeFrame(1000, 700);
    ASSERT_NE(OpenAsTheDialogDoes(kEinstein), nullptr);
    if (road.barButton) {
        ClickMainTool(road.barButton);
        const bool shown = road.barButton == ID_CHART_DESIGNER ? g_pMainFrame->ShownDesignerBar() != nullptr
                                                                : g_pMainFrame->StatistikShown();
        ASSERT_TRUE(shown) << "the bar did not show";
    }

    // "Horoskop > Beenden", then a new start as the road has it.
    ASSERT_TRUE(kztest::RestartProgram(road.args));
    ASSERT_TRUE(kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, 5000));
    CKairoscopeDoc* started = App().FindChartDocument();
    EXPECT_EQ(started->m_pPerson->m_nID, kEinstein);
    Settle(started);
    SizeFrame(1270, 990);
    Settle(started);
    const Panes atStart = Measure(started, std::string(road.name) + "-start");

    // The same person's chart from "Horoskop öffnen" in the same window.
    CKairoscopeDoc* opened = OpenAsTheDialogDoes(kEinstein);
    ASSERT_NE(opened, nullptr);
    Settle(opened);
    const Panes fromDialog = Measure(opened, std::string(road.name) + "-dialog");

    // Five eighths of the width for the chart, the rest for the pane, as opened anew.
    EXPECT_EQ(atStart.splitter, fromDialog.splitter);
    EXPECT_NEAR(atStart.chart, fromDialog.chart, 2);
    EXPECT_NEAR(atStart.pane, fromDialog.pane, 2);
    EXPECT_NEAR(atStart.chart, atStart.splitter * 5 / 8, 6) << "of " << atStart.splitter;
    // The aspect grid of 18 cells, each the chart area's height / 35, and the list as
    // high; the text takes the rest of the page.
    const int cell = g_pMainFrame->GetClientWindow()->GetClientSize().y / 35;
    EXPECT_GE(atStart.grid, cell * 18 - 19);
    EXPECT_EQ(atStart.grid, fromDialog.grid);
    EXPECT_GE(atStart.list, cell * 18 - 19);
    EXPECT_EQ(atStart.list, fromDialog.list);
    // The picture file has the chart's width.
    EXPECT_NEAR(atStart.gifWidth, fromDialog.gifWidth, 2);
    EXPECT_GT(atStart.gifWidth, atStart.chart - 20);

    // The divider moves for the chart made at start, and the chart keeps what it was
    // given when the window changes again.
    started->m_pChildFrame->Activate();
    kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == started; }, 2000);
    Settle(started);
    const int dragged = DragDividerLeft(started);
    EXPECT_NEAR(dragged, atStart.chart - 120, 8) << "the divider did not move";
    SizeFrame(1100, 800);
    Settle(started);
    EXPECT_EQ(started->m_pChildFrame->Splitter()->GetWindow1()->GetSize().x, dragged);
    kztest::ShotOfWindow(g_pMainFrame, kShots, std::string(road.name) + "-dragged-1100x800");
}

const Road kRoads[] = {
    {"DockedDesignerBar", ID_CHART_DESIGNER, {"/nologo"}},
    {"DockedStatistikBar", ID_STATISTIK, {"/nologo"}},
    {"LastPersonsChart", 0, {"/nologo"}},
    {"CommandLineId", 0, {"/nologo", std::to_string(kEinstein)}},
};

// The divider dragged with the mouse to within two pixels of either edge stops at that
// pane's minimum, and a double-click on it changes nothing: no drag or double-click takes
// a pane away. Under openbox, with the X server's own mouse.
TEST(ChartDivider, NoDragOrDoubleClickLosesAPane)
{
    fs::create_directories(kShots);
    kztest::WindowManager manager;
    kztest::XInput mouse;
    ASSERT_TRUE(mouse.Usable());
    ASSERT_TRUE(kztest::PumpUntil([&] { return manager.Running(); }, 5000));
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    kztest::PumpUntil([&] { return manager.Manages(g_pMainFrame); }, 5000);
    SizeFrame(1000, 700);
    CKairoscopeDoc* doc = OpenAsTheDialogDoes(kEinstein);
    ASSERT_NE(doc, nullptr);
    Settle(doc);
    CChartSplitter* splitter = doc->m_pChildFrame->Splitter();
    const int width = splitter->GetClientSize().x;
    const auto onSash = [&] {
        return splitter->ClientToScreen(wxPoint(splitter->GetSashPosition() + splitter->GetSashSize() / 2, 200));
    };
    // Pressed on the divider, moved in steps to x of the splitter, released.
    const auto dragTo = [&](int x) {
        const wxPoint from = onSash(), to = splitter->ClientToScreen(wxPoint(x, 200));
        mouse.MoveTo(from);
        kztest::Settle();
        mouse.Button(true);
        kztest::Settle();
        for (int step = 1; step <= 8; ++step) {
            mouse.MoveTo(wxPoint(from.x + (to.x - from.x) * step / 8, from.y));
            kztest::Settle();
        }
        kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP; });
        mouse.Button(false);
        kztest::WaitUntil([&] { return released.Seen(); }, "the divider released");
        kztest::Settle();
    };
    const auto bothPanes = [&] {
        return splitter->IsSplit() && splitter->GetWindow1()->IsShown() && splitter->GetWindow2()->IsShown();
    };

    dragTo(2);
    ASSERT_TRUE(bothPanes()) << "the chart was taken away";
    EXPECT_EQ(splitter->GetWindow1()->GetSize().x, kMinChartPaneWidth);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "divider-links");

    dragTo(width - 2);
    ASSERT_TRUE(bothPanes()) << "the data pane was taken away";
    EXPECT_EQ(splitter->GetWindow2()->GetSize().x, splitter->MinDataPaneWidth());
    kztest::ShotOfWindow(g_pMainFrame, kShots, "divider-rechts");

    dragTo(width / 2);
    const int position = splitter->GetSashPosition();
    EXPECT_NEAR(position, width / 2, 8) << "the divider moves back";
    mouse.MoveTo(onSash());
    kztest::Settle();
    kztest::EventCount ups(wxEVT_LEFT_UP);
    for (int click = 0; click < 2; ++click) {
        mouse.Button(true);
        mouse.Button(false);
    }
    kztest::WaitUntil([&] { return ups.Count() >= 2; }, "the double click on the divider");
    kztest::Settle();
    EXPECT_TRUE(bothPanes()) << "a double-click took a pane away";
    EXPECT_EQ(splitter->GetSashPosition(), position);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "divider-doppelklick");

    EndProgram();
}

// The main toolbar's button of a bar, as the toolbar shows it after the idle update.
bool ButtonPressed(int command)
{
    kztest::Idle();
    return g_pMainFrame->MainBar()->GetToolToggled(ToWxId(command));
}

// The statistics bar docked on the left and the calendar bar shown at "Beenden": after a
// restart both are hidden and every bar's button is up; shown again with its button, the
// statistics bar is where it was docked and its button is pressed. With it docked, the
// aspect grid is whole on the data pane or scrolls.
TEST(BarsAfterARestart, ComeBackHiddenWithTheirDockingAndTheirButtons)
{
    fs::create_directories(kShots);
    kztest::WindowManager manager;
    ASSERT_TRUE(kztest::PumpUntil([&] { return manager.Running(); }, 5000));
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    kztest::PumpUntil([&] { return manager.Manages(g_pMainFrame); }, 5000);
    SizeFrame(1000, 700);
    ASSERT_NE(OpenAsTheDialogDoes(kEinstein), nullptr);
    ClickMainTool(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    EXPECT_TRUE(ButtonPressed(ID_STATISTIK));
    // Docked on the left, as a drag of its caption docks it there.
    g_pMainFrame->Aui().GetPane("Statistiker").Left();
    g_pMainFrame->Aui().Update();
    ClickMainTool(ID_TIMER_BAR);
    ASSERT_TRUE(ButtonPressed(ID_TIMER_BAR)) << "the calendar bar shows";

    ASSERT_TRUE(kztest::RestartProgram());
    ASSERT_TRUE(kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, 5000));
    CKairoscopeDoc* doc = App().FindChartDocument();
    Settle(doc);
    EXPECT_FALSE(g_pMainFrame->StatistikShown());
    EXPECT_EQ(g_pMainFrame->ShownDesignerBar(), nullptr);
    EXPECT_FALSE(g_pMainFrame->Aui().GetPane("Timer").IsShown());
    for (const int command : {ID_STATISTIK, ID_TIMER_BAR, ID_CHART_DESIGNER})
        EXPECT_FALSE(ButtonPressed(command)) << command;
    EXPECT_EQ(g_pMainFrame->Aui().GetPane("Statistiker").dock_direction, wxAUI_DOCK_LEFT);

    ClickMainTool(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    EXPECT_TRUE(ButtonPressed(ID_STATISTIK));
    EXPECT_EQ(g_pMainFrame->Aui().GetPane("Statistiker").dock_direction, wxAUI_DOCK_LEFT);
    Settle(doc);

    // The aspect page beside the docked bar: the grid whole, or a scroll bar to reach it.
    CDataSheetWithTab* sheet = doc->m_pDataView->GetSheet();
    ClickCentre(sheet->GetTab(kAspectariumTab));
    kztest::PumpUntil([&] { return sheet->GetActivePage() == kAspectariumTab; }, 2000);
    auto* page = dynamic_cast<CDataPage2*>(sheet->BuiltPage(kAspectariumTab));
    ASSERT_NE(page, nullptr);
    kztest::Settle();
    auto* scroll = dynamic_cast<wxScrolledWindow*>(page->GetGrid()->GetParent());
    ASSERT_NE(scroll, nullptr);
    const KzSize extent = page->GetGrid()->Grid().Extent();
    const wxSize shown = scroll->GetClientSize();
    EXPECT_GT(extent.cx, 0);
    EXPECT_TRUE(shown.x >= extent.cx || (scroll->HasScrollbar(wxHORIZONTAL) && scroll->GetVirtualSize().x >= extent.cx))
        << "grid " << extent.cx << " wide, " << shown.x << " shown";
    EXPECT_TRUE(shown.y >= extent.cy || (scroll->HasScrollbar(wxVERTICAL) && scroll->GetVirtualSize().y >= extent.cy))
        << "grid " << extent.cy << " high, " << shown.y << " shown";
    kztest::ShotOfWindow(g_pMainFrame, kShots, "statistiker-links-nach-neustart");
    // A narrower window: the grid scrolls.
    SizeFrame(800, 600);
    Settle(doc);
    kztest::Settle();
    EXPECT_TRUE(scroll->GetClientSize().x >= extent.cx || scroll->HasScrollbar(wxHORIZONTAL));
    kztest::ShotOfWindow(g_pMainFrame, kShots, "statistiker-links-800x600");

    EndProgram();
}

INSTANTIATE_TEST_SUITE_P(Roads, ChartSplitAtStart, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
