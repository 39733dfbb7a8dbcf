// The full-screen presentation as a user meets it, under Xvfb: a chart window's view of a
// real chart goes full screen, the right-click menu switches the aspect grid and the
// chart data, Escape or "Ende" closes it, and the chart view is as it was. Screenshots
// of the whole screen are left in the build folder, named by the screen's size.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CAspectariumWnd.h"
#include "CFoolScreen.h"
#include "CVView.h"
#include "ChartArea.h"
#include "ChartWindowFixture.h"
#include "ColorTables.h"
#include "CommandIds.h"
#include "FoolScreenMenu.h"
#include "KzColor.h"
#include "ViewSnapshot.h"
#include "WxTestLoop.h"

namespace {

CFoolScreen* Presentation()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<CFoolScreen*>(w); p && p->IsShown())
            return p;
    return nullptr;
}

// Steps that run one after the other from a timer, inside whatever loop runs at the
// time (the presentation's, a popup menu's): each waits until it is ready, then acts.
// A step that is not ready within the wait bound fails the script and closes what is open.
class Script {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    Script()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }
    void Then(const std::string& name, Ready ready, Act act) { m_steps.push_back({name, ready, act}); }
    void Start()
    {
        m_since = wxGetLocalTimeMillis();
        m_timer.Start(40);
    }
    bool Finished() const { return m_next == m_steps.size() && m_stuck.empty(); }
    const std::string& Stuck() const { return m_stuck; }
    long Elapsed() const { return (wxGetLocalTimeMillis() - m_since).ToLong(); }

private:
    struct Step {
        std::string name;
        Ready ready;
        Act act;
    };
    void Tick()
    {
        if (m_acting)
            return;
        if (m_next >= m_steps.size() || !m_stuck.empty()) {
            m_timer.Stop();
            return;
        }
        Step& step = m_steps[m_next];
        if (step.ready && !step.ready()) {
            if (Elapsed() > kztest::kWaitBoundMs)
                GiveUp(step.name);
            return;
        }
        // On before acting: the act may open a popup menu whose loop runs the next steps.
        // A screenshot inside the act runs the toolkit's events, this timer's among them:
        // the next step waits until the act is done.
        ++m_next;
        m_since = wxGetLocalTimeMillis();
        m_acting = true;
        step.act();
        m_acting = false;
    }
    void GiveUp(const std::string& name)
    {
        m_stuck = name;
        m_timer.Stop();
        wxUIActionSimulator().Char(WXK_ESCAPE);
        if (CFoolScreen* p = Presentation())
            p->CallAfter([p] { p->EndModal(wxID_CANCEL); });
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    wxLongLong m_since;
    std::string m_stuck;
    bool m_acting = false;
    wxTimer m_timer;
};

bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 150;
}

// The grid's horizontal lines: rows of the screen black over the whole span of x.
std::vector<int> BlackRows(const wxImage& image, int x1, int x2, int y1, int y2)
{
    std::vector<int> rows;
    for (int y = y1; y <= y2 && y < image.GetHeight(); ++y) {
        bool all = true;
        for (int x = x1; x <= x2 && all; ++x)
            all = IsBlack(image, x, y);
        if (all && (rows.empty() || rows.back() != y - 1))
            rows.push_back(y);
    }
    return rows;
}

int PixelsOf(const wxImage& image, const wxRect& r, COLORREF colour)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            n += std::abs(image.GetRed(x, y) - KzRed(colour)) + std::abs(image.GetGreen(x, y) - KzGreen(colour)) +
                     std::abs(image.GetBlue(x, y) - KzBlue(colour)) < 60;
    return n;
}

class FullScreenWindow : public kztest::ChartWindowTest {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
        g_rcChartArea = {0, 0, 1000, 700};  // cells of 20 pixels
        m_screen = wxDisplay(0u).GetGeometry();
        m_sizeName = std::to_string(m_screen.width) + "x" + std::to_string(m_screen.height);
    }

    // The chart window's view of the document's chart in its client area, zoomed in by
    // the user.
    void OpenChartView()
    {
        ShowChart(700, 500);
        m_view->SetDrawRect(nullptr);
        m_frame->SetClientSize(700, 500);
        m_frame->Show();
        kztest::PumpUntil([&] { return m_view->GetClientSize() == wxSize(700, 500); }, 2000);
        kztest::Settle();
        m_view->ZoomToBand(KzRect{200, 100, 500, 400});
        m_view->Refresh();
        kztest::Settle();
        m_before = kztest::ViewSnapshot::Of(*m_view);
    }

    // Runs the presentation with the script's steps; afterwards the chart window's state
    // must be what it was.
    void Present()
    {
        m_menuOpen = false;
        m_script.Then(
            "closed", [] { return Presentation() == nullptr; }, [] {});
        m_script.Start();
        RunFullScreen(m_view, doc, *m_view, wxString::FromUTF8("[P] Titel: Anna Weber"));
        kztest::PumpUntil([this] { return m_script.Finished(); }, 1000);
        EXPECT_TRUE(m_script.Finished()) << "stuck at: " << m_script.Stuck();
        EXPECT_EQ(kztest::ViewSnapshot::Of(*m_view), m_before);
        EXPECT_FALSE(doc.m_bTextMode);
        EXPECT_EQ(doc.m_nDataPageId, 32862);
        EXPECT_EQ(Presentation(), nullptr);
    }

    std::string Shot(const std::string& what)
    {
        const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/fullscreen-" + what + "-" + m_sizeName + ".png";
        EXPECT_TRUE(kztest::ScreenShot(m_screen.x, m_screen.y, m_screen.width, m_screen.height, path));
        return path;
    }

    wxImage ShotImage(const std::string& what) { return wxImage(Shot(what), wxBITMAP_TYPE_PNG); }

    // The presentation shows, over the whole display, with the chart window in its mode.
    void WhenShown(const std::string& name)
    {
        m_script.Then(
            "shown", [] { return Presentation() != nullptr; },
            [this] { Presentation()->Bind(wxEVT_MENU_OPEN, &FullScreenWindow::OnMenuOpen, this); });
        m_script.Then(
            // The screenshot is taken once the toolkit has settled, the presentation drawn.
            "painted", {},
            [this, name] {
                CFoolScreen* p = Presentation();
                EXPECT_EQ(p->GetScreenRect(), m_screen);
                EXPECT_TRUE(doc.m_bTextMode);
                EXPECT_EQ(doc.m_nDataPageId, 32872);
                const wxImage image = ShotImage(name);
                ASSERT_TRUE(image.IsOk());
                // Chart background to the display's corners; the chart data's text in the
                // inverted colour at the top left.
                for (const wxPoint at : {wxPoint(2, 2), wxPoint(m_screen.width - 3, 2),
                                         wxPoint(m_screen.width - 3, m_screen.height - 3)})
                    EXPECT_EQ(PixelsOf(image, wxRect(at, wxSize(1, 1)), g_crBackground), 1) << at.x << "," << at.y;
                EXPECT_GT(PixelsOf(image, TitleArea(), TextColour()), 20);
            });
    }

    // A right click into the middle of the screen, then the n-th entry of the menu by the
    // keyboard; the menu's check marks as it opened are kept.
    void ChooseFromMenu(int entry, const std::string& shot = "")
    {
        m_script.Then("right click", {}, [this] {
            wxUIActionSimulator sim;
            sim.MouseMove(m_screen.width / 2, m_screen.height / 2);
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
        });
        m_script.Then(
            "menu open", [this] { return m_menuOpen && kztest::PopupMenuShown(); },
            [this, entry, shot] {
                kztest::Settle();  // drawn, holding the keyboard
                if (!shot.empty())
                    Shot(shot);
                wxUIActionSimulator sim;
                sim.MouseMove(m_screen.width - 5, 5);  // away from the menu: no item under the mouse
                for (int i = 0; i < entry; ++i)
                    sim.Char(WXK_DOWN);
                sim.Char(WXK_RETURN);
                m_menuOpen = false;
            });
    }

    void OnMenuOpen(wxMenuEvent& event)
    {
        if (wxMenu* menu = event.GetMenu()) {
            m_checks = {menu->IsChecked(ToWxId(FoolScreenMenu::kAspektarium)),
                        menu->IsChecked(ToWxId(FoolScreenMenu::kHoroskopdaten))};
            m_menuOpen = true;
        }
        event.Skip();
    }

    // The grid's rows, counted on the screen: its horizontal lines across the cells.
    void ExpectGridRows(const std::string& name, int rows)
    {
        m_script.Then(
            // The screenshot is taken once the toolkit has settled, the grid's lines drawn.
            "grid shown", [] { return Presentation()->Menu().m_bShowAspectarium; },
            [this, name, rows] {
                EXPECT_EQ(m_checks, std::make_pair(false, true)) << "check marks as the menu opened";
                const FoolScreenGrid grid = Presentation()->Grid();
                const KzRect box = grid.Bounds();
                const int u = grid.Cell();
                const wxImage image = ShotImage(name);
                ASSERT_TRUE(image.IsOk());
                const int x1 = grid.IsTriangle() ? u + 2 : box.left + u + 2;
                const int x2 = grid.IsTriangle() ? 2 * u - 2 : box.left + 17 * u - 2;
                const std::vector<int> lines = BlackRows(image, x1, x2, box.top, box.bottom);
                ASSERT_EQ(static_cast<int>(lines.size()), rows + 1) << name;
                EXPECT_EQ(lines.front(), grid.OriginY() + u);
                EXPECT_EQ(lines.back(), grid.OriginY() + (rows + 1) * u);
                // The cells in the desktop's cell colour.
                EXPECT_GT(PixelsOf(image, wxRect(x1, lines.back() - u + 2, u - 4, u - 4),
                                   CAspectariumWnd::SystemColors().cells), 10);
            });
    }

    void EndWithEscape()
    {
        m_script.Then("escape", {}, [] { wxUIActionSimulator().Char(WXK_ESCAPE); });
    }

    wxRect TitleArea() const { return wxRect(20, 20, 150, 14); }
    COLORREF TextColour() const { return KzRgb(255 - KzRed(g_crBackground), 255 - KzGreen(g_crBackground), 255 - KzBlue(g_crBackground)); }

    wxRect m_screen;
    std::string m_sizeName;
    kztest::ViewSnapshot m_before{};
    Script m_script;
    bool m_menuOpen = false;
    std::pair<bool, bool> m_checks{false, false};
};

TEST_F(FullScreenWindow, RadixGridDataAndEscape)
{
    OpenChartView();
    WhenShown("radix");
    ChooseFromMenu(1, "radix-menu");  // "Aspektarium"
    ExpectGridRows("radix-grid", 15);
    ChooseFromMenu(2);  // "Horoskopdaten" off: the chart and the grid alone
    m_script.Then(
        "data hidden", [] { return !Presentation()->Menu().m_bShowChartData; },
        [this] {
            EXPECT_EQ(m_checks, std::make_pair(true, true));
            const wxImage image = ShotImage("radix-nodata");
            ASSERT_TRUE(image.IsOk());
            EXPECT_EQ(PixelsOf(image, TitleArea(), TextColour()), 0);
        });
    EndWithEscape();
    Present();
}

TEST_F(FullScreenWindow, TransitGridAndEnde)
{
    ComputeTransit();
    OpenChartView();
    WhenShown("transit");
    ChooseFromMenu(1);
    ExpectGridRows("transit-grid", 13);
    ChooseFromMenu(3, "transit-menu");  // "Ende": the keys pass over the separator
    Present();
}

TEST_F(FullScreenWindow, SynastrieGridAndEscape)
{
    ComputeSynastrie();
    OpenChartView();
    WhenShown("synastrie");
    ChooseFromMenu(1);
    ExpectGridRows("synastrie-grid", 16);
    EndWithEscape();
    Present();
}

}  // namespace
