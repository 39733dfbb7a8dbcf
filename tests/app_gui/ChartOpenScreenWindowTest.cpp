// The screen while a chart window opens, on the user's roads: Return in "Horoskop öffnen"
// with no chart open and beside an open one, and a person ID on the command line. From the
// user's OK until the chart is drawn the tab area shows what it showed before or the new
// chart, never a black area (a frozen main window that is painted meanwhile leaves its
// area black until the chart is drawn). A thread of its own looks at the screen through a
// connection of its own about every millisecond, so that it sees the screen while the
// program is busy. Under the window manager openbox; screenshots beside the test.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "ChartKind.h"
#include "COpenDialog.h"
#include "CPerson.h"
#include "CAdvancedListCtrl.h"
#include "KzCommandIds.h"
#include "ProgramState.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"
#include "WindowOnScreen.h"
#include "XInputTestSupport.h"

// Last: the X headers' macros (None, Status ...) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using kztest::App;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/chartopen";
constexpr long kEinstein = 3;  // in the persons database the program ships
constexpr long kBundledGroup = 2;
constexpr long kOtherPerson = 4;

// Looks at the main window's tab area on the screen from a thread of its own until it
// ends: three lines across its chart side, at a quarter, the half and three quarters of
// its height. A look is black when nearly all of them is black; the chart is shown when
// the middle line has many colours (an empty area has one, the background of a pane few).
class TabAreaWatch {
public:
    TabAreaWatch() : m_display(XOpenDisplay(nullptr))
    {
        if (m_display)
            m_thread = std::thread([this] { Run(); });
    }
    ~TabAreaWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool Usable() const { return m_display != nullptr; }

    // The tab area's place on the screen, taken again from the program's main window
    // (from the test's thread, between its events); none while the window does not cover
    // it on the X server (not yet mapped, or still smaller), where the screen's root shows.
    void Follow()
    {
        wxWindow* area = g_pMainFrame && g_pMainFrame->IsShown() ? g_pMainFrame->GetClientWindow() : nullptr;
        wxRect rect = area ? area->GetScreenRect() : wxRect();
        const std::optional<wxRect> frame = area ? WindowOnScreen::FrameRect(*g_pMainFrame) : std::nullopt;
        if (!frame || !frame->Contains(rect) || WindowOnScreen::IsWithdrawn(*g_pMainFrame))
            rect = wxRect();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_area = rect;
    }
    // Looks from now on count; earlier ones are forgotten, and so is one being taken of the
    // area followed before (after the program ended, that area shows the screen's black root).
    void Restart()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_black = 0;
        m_shown = false;
        m_looks = 0;
    }
    int BlackLooks() const { return m_black; }
    bool ChartShown() const { return m_shown; }
    int Looks() const { return m_looks; }

private:
    void Run()
    {
        while (!m_stop) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_area.width >= 100 && m_area.height >= 100)
                    Look(m_area);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Look(const wxRect& area)
    {
        const Window root = DefaultRootWindow(m_display);
        const int width = area.width * 5 / 8;
        long black = 0, all = 0;
        std::vector<unsigned long> colours;
        for (int quarter = 1; quarter <= 3; ++quarter) {
            XImage* line = XGetImage(m_display, root, area.x, area.y + area.height * quarter / 4,
                                     static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
            if (!line)
                return;
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(line, x, 0) & 0xFFFFFF;
                black += pixel == 0 ? 1 : 0;
                if (quarter == 2 && colours.size() < 6 && std::find(colours.begin(), colours.end(), pixel) == colours.end())
                    colours.push_back(pixel);
            }
            all += width;
            XDestroyImage(line);
        }
        ++m_looks;
        if (black * 10 >= all * 9)
            ++m_black;
        m_shown = colours.size() >= 6;
    }

    Display* m_display;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    wxRect m_area;
    std::atomic<int> m_black{0}, m_looks{0};
    std::atomic<bool> m_shown{false};
};

// The chart windows open, in the order opened.
size_t ChartCount()
{
    size_t count = 0;
    for (wxDocument* doc : App().DocManager()->GetDocumentsVector())
        count += wxDynamicCast(doc, CKairoscopeDoc) ? 1 : 0;
    return count;
}

// Waits (events dispatched, the watch following the window) until the new chart is on
// the screen.
bool WaitForChartOnScreen(TabAreaWatch& watch, size_t charts)
{
    return kztest::WaitUntil(
        [&] {
            watch.Follow();
            return ChartCount() == charts && watch.ChartShown();
        },
        "the chart drawn on the screen");
}

// "Horoskop öffnen" as the user works it: into the shipped group, the person's row, then
// Return through the X server.
void OpenWithReturn(kztest::XInput& keys, long personId)
{
    kztest::DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [&](wxDialog* dialog) {
        auto* d = static_cast<COpenDialog*>(dialog);
        d->SelectRow(d->FindRow(kBundledGroup));
        d->OnOK();
        d->SelectRow(d->FindRow(personId));
        d->List()->SetFocus();
        kztest::Settle(3000);
        keys.PressKey(XK_Return);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(open.WaitGone());
}

// The main window closed and gone (it is deleted at idle time).
void EndProgram()
{
    kztest::CloseProgram();
    kztest::PumpUntil([] {
        wxTheApp->ProcessIdle();
        return g_pMainFrame == nullptr;
    }, 3000);
}

class ChartOpenScreen : public testing::Test {
protected:
    static void SetUpTestSuite() { std::filesystem::create_directories(kShots); }
    void SetUp() override
    {
        ASSERT_TRUE(kztest::PumpUntil([&] { return m_manager.Running(); }, 5000));
        ASSERT_TRUE(m_watch.Usable());
        ASSERT_TRUE(m_keys.Usable());
    }
    void TearDown() override
    {
        if (!g_pMainFrame)
            return;
        kztest::CloseCharts();
        EndProgram();
    }
    // The main window started and taken in by the window manager, drawn.
    void StartProgram()
    {
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        kztest::PumpUntil([&] { return m_manager.Manages(g_pMainFrame); }, 5000);
        kztest::Settle();
        m_watch.Follow();
    }

    kztest::WindowManager m_manager;
    kztest::XInput m_keys;
    TabAreaWatch m_watch;
};

TEST_F(ChartOpenScreen, ReturnInTheOpenDialogWithNoChartOpen)
{
    StartProgram();
    m_watch.Restart();
    OpenWithReturn(m_keys, kEinstein);
    ASSERT_TRUE(WaitForChartOnScreen(m_watch, 1));
    kztest::ShotOfWindow(g_pMainFrame, kShots, "first-chart");
    EXPECT_EQ(m_watch.BlackLooks(), 0) << "of " << m_watch.Looks() << " looks at the screen";
}

TEST_F(ChartOpenScreen, ReturnInTheOpenDialogBesideAnOpenChart)
{
    StartProgram();
    ASSERT_NE(kztest::OpenChart(kOtherPerson), nullptr);
    ASSERT_TRUE(WaitForChartOnScreen(m_watch, 1));
    kztest::Settle();
    m_watch.Restart();
    OpenWithReturn(m_keys, kEinstein);
    ASSERT_TRUE(WaitForChartOnScreen(m_watch, 2));
    kztest::ShotOfWindow(g_pMainFrame, kShots, "second-chart");
    EXPECT_EQ(m_watch.BlackLooks(), 0) << "of " << m_watch.Looks() << " looks at the screen";
}

// A kind chosen in the menu: the bars laid out for the new kind move the panes while the
// chart is drawn anew.
TEST_F(ChartOpenScreen, KindsChosenInTheMenu)
{
    StartProgram();
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    ASSERT_TRUE(WaitForChartOnScreen(m_watch, 1));
    kztest::Settle();
    m_watch.Restart();
    for (UINT kind : {kChartTransit, kChartSolar, kChartRadix}) {
        kztest::ChooseFromMenu(kind);
        ASSERT_TRUE(kztest::WaitUntil(
            [&] {
                m_watch.Follow();
                const CKairoscopeDoc* doc = App().FindChartDocument();
                return doc && doc->ChartKind == kind && !g_pMainFrame->BarLayoutPending() && m_watch.ChartShown();
            },
            "the chart of the chosen kind drawn"));
        kztest::Settle();
    }
    kztest::ShotOfWindow(g_pMainFrame, kShots, "kinds-chosen");
    EXPECT_EQ(m_watch.BlackLooks(), 0) << "of " << m_watch.Looks() << " looks at the screen";
}

// The start itself is looked at: the main window appears and the chart opens in it.
TEST_F(ChartOpenScreen, PersonIdOnTheCommandLine)
{
    StartProgram();
    EndProgram();
    m_watch.Follow();
    m_watch.Restart();
    ASSERT_TRUE(kztest::StartOnStoredSettings({"/nologo", std::to_string(kEinstein)}));
    ASSERT_TRUE(WaitForChartOnScreen(m_watch, 1));
    EXPECT_EQ(App().FindChartDocument()->m_pPerson->m_nID, kEinstein);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "command-line-chart");
    EXPECT_EQ(m_watch.BlackLooks(), 0) << "of " << m_watch.Looks() << " looks at the screen";
}

}  // namespace
