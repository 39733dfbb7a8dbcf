// The main window comes back as it was left: maximised, normal, or narrower than its menu
// bar allows, under the window manager openbox, maximised and restored with a
// double-click on openbox's title bar as a user does. Each case reads the settings file
// the program wrote at "Beenden" and the window's size as the X server has it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>

#include "AppTestSupport.h"
#include "CMainFrame.h"
#include "CSettingsStore.h"
#include "WindowManagerTestSupport.h"
#include "WindowOnScreen.h"
#include "WindowPlacement.h"
#include "WxTestLoop.h"
#include "XInputTestSupport.h"

namespace {

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/placement";
const std::string kPlacementKey = std::string(kProductKey) + "\\" + kPlacementSection;

struct Leaving {
    const char* name;
    const char* stored;  // "Settings"/"WindowPos" before the first start
    bool maximise;       // the user maximises the window before "Beenden"
};

void PrintTo(const Leaving& leaving, std::ostream* os) { *os << leaving.name; }

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The window with openbox's frame, as the X server has it, once it has kept still.
wxRect StandingFrame()
{
    wxRect last;
    int still = 0;
    kztest::PumpUntil([&] {
        const wxRect now = WindowOnScreen::FrameRect(*g_pMainFrame).value_or(wxRect());
        still = now == last && !WindowOnScreen::AwaitsLayout(*g_pMainFrame) ? still + 1 : 0;
        last = now;
        return still >= 6;
    }, 8000);
    return last;
}

std::optional<WindowPlacement> StoredPlacement()
{
    std::string text;
    CSettingsStore::Get().ReadString(kPlacementKey, kPlacementEntry, text);
    return WindowPlacement::Parse(text);
}

class MainWindowPlacement : public testing::TestWithParam<Leaving> {
protected:
    static void SetUpTestSuite() { std::filesystem::create_directories(kShots); }
    void TearDown() override
    {
        kztest::CloseProgram();
        kztest::PumpUntil([] {
            wxTheApp->ProcessIdle();
            return g_pMainFrame == nullptr;
        }, 3000);
    }

    // A double-click on openbox's title bar, which maximises the window or restores it.
    void ToggleMaximised(bool maximised)
    {
        const wxPoint title = m_manager.TitleBarPoint(g_pMainFrame);
        ASSERT_NE(title, wxDefaultPosition) << "openbox framed the window";
        m_mouse.MoveTo(title);
        for (int i = 0; i < 2; ++i) {
            m_mouse.Button(true);
            m_mouse.Button(false);
        }
        EXPECT_TRUE(kztest::PumpUntil([&] { return g_pMainFrame->IsMaximized() == maximised; }, 5000));
    }

    void Start()
    {
        ASSERT_TRUE(kztest::StartOnStoredSettings());
        ASSERT_TRUE(kztest::PumpUntil([&] { return m_manager.Manages(g_pMainFrame); }, 5000));
    }

    kztest::WindowManager m_manager;
    kztest::XInput m_mouse;
};

TEST_P(MainWindowPlacement, ComesBackAsItWasLeft)
{
    const Leaving& leaving = GetParam();
    ASSERT_TRUE(m_mouse.Usable());
    ASSERT_TRUE(kztest::PumpUntil([&] { return m_manager.Running(); }, 5000));
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const std::string name = std::string(leaving.name) + "_" + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height);
    kztest::FreshSharedData();
    std::filesystem::remove(CSettingsStore::Get().FilePath());
    CSettingsStore::Reset();
    ASSERT_TRUE(CSettingsStore::Get().WriteString(kPlacementKey, kPlacementEntry, leaving.stored));
    Start();
    const wxRect normal = StandingFrame();
    const auto stored = WindowPlacement::Parse(leaving.stored);
    ASSERT_TRUE(stored);
    // Where the file said, as large as asked or as the menu bar needs at least.
    EXPECT_EQ(normal.GetTopLeft(), wxPoint(stored->left, stored->top)) << Text(normal);
    EXPECT_EQ(normal.height, stored->Height()) << Text(normal);
    EXPECT_GE(normal.width, stored->Width()) << Text(normal);
    if (leaving.maximise) {
        ToggleMaximised(true);
        const wxRect maximised = StandingFrame();
        EXPECT_EQ(maximised.GetSize(), screen.GetSize()) << Text(maximised);
    }
    const wxRect left = StandingFrame();
    kztest::ShotOfWindow(g_pMainFrame, kShots, name + "-verlassen");

    // "Beenden": the file holds the state and the normal rectangle from before.
    ASSERT_TRUE(kztest::RestartProgram());
    // The restarted program has read the file; it is as the first one wrote it.
    const auto written = StoredPlacement();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->IsMaximized(), leaving.maximise);
    EXPECT_EQ(wxRect(written->left, written->top, written->Width(), written->Height()), leaving.maximise ? normal : left)
        << written->Format();
    ASSERT_TRUE(kztest::PumpUntil([&] { return m_manager.Manages(g_pMainFrame); }, 5000));
    const wxRect back = StandingFrame();
    EXPECT_EQ(g_pMainFrame->IsMaximized(), leaving.maximise);
    EXPECT_EQ(back, left) << Text(back) << " left " << Text(left);
    kztest::ShotOfWindow(g_pMainFrame, kShots, name + "-wieder");

    if (leaving.maximise) {
        // Restored, the window has the size it had before it was maximised; left so, it
        // comes back so.
        ToggleMaximised(false);
        const wxRect restored = StandingFrame();
        EXPECT_EQ(restored, normal) << Text(restored) << " before " << Text(normal);
        kztest::ShotOfWindow(g_pMainFrame, kShots, name + "-zurueck");
        ASSERT_TRUE(kztest::RestartProgram());
        ASSERT_TRUE(kztest::PumpUntil([&] { return m_manager.Manages(g_pMainFrame); }, 5000));
        const wxRect again = StandingFrame();
        EXPECT_FALSE(g_pMainFrame->IsMaximized());
        EXPECT_EQ(again, normal) << Text(again) << " before " << Text(normal);
    }
}

const Leaving kLeavings[] = {
    {"Normal", "0,1,-1,-1,-1,-1,150,100,950,700", false},
    {"Maximised", "0,1,-1,-1,-1,-1,100,40,900,640", true},
    // Narrower than the menu bar's least width: the window takes that width.
    {"NarrowerThanItsMenuBar", "0,1,-1,-1,-1,-1,120,90,420,390", false},
};

INSTANTIATE_TEST_SUITE_P(Leavings, MainWindowPlacement, testing::ValuesIn(kLeavings),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
