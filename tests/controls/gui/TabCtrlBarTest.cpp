// The tabbed bar as the content of a pane its owner describes, and the images of the one
// image source that the designer's lists show as shown/hidden marks.
#include <set>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include "CTabCtrlBar.h"
#include "ControlsTestSupport.h"
#include "KzArt.h"
#include "WxTestLoop.h"

namespace {

// The tab indices found along the tab row (at the bottom of the tab control).
std::set<int> TabsInSight(wxNotebook* tabs)
{
    std::set<int> found;
    const wxSize size = tabs->GetClientSize();
    for (int y = size.y - 4; y > size.y - 40; y -= 4)
        for (int x = 0; x < size.x; x += 3) {
            const int tab = tabs->HitTest(wxPoint(x, y));
            if (tab != wxNOT_FOUND)
                found.insert(tab);
        }
    return found;
}

class TabCtrlBarInPane : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Tabs", wxPoint(0, 0), wxSize(900, 500));
        m_manager.SetManagedWindow(m_frame);
        m_manager.AddPane(new wxPanel(m_frame), wxAuiPaneInfo().Name("centre").CenterPane());
        m_bar = new CTabCtrlBar(m_frame, 172, "ChartDesigner...");
        // A label of 31 characters among the four.
        for (const char* label : {"Planeten", "Aspekte", "Tierkreiszeichen und Hausachsen",
                                  "LayOut"})
            m_bar->AddView(wxString::FromUTF8(label), [](wxWindow* p) { return new wxPanel(p); });
        m_bar->LoadTabImages({136, 137, 138, 139});
        // The owner's own pane description, as the main frame gives it.
        m_manager.AddPane(m_bar, wxAuiPaneInfo()
                                     .Name("bar")
                                     .Caption("ChartDesigner")
                                     .Right()
                                     .BestSize(m_bar->GetBestSize())
                                     .MinSize(wxSize(m_bar->GetBestSize().x, 200)));
        m_manager.Update();
        m_frame->Show();
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen(); }, "the test window shown");
        kztest::Settle();
    }

    void TearDown() override
    {
        m_manager.UnInit();
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        kztest::Settle();
    }

    wxFrame* m_frame = nullptr;
    wxAuiManager m_manager;
    CTabCtrlBar* m_bar = nullptr;
};

TEST_F(TabCtrlBarInPane, ShowsEveryTabWholeAndSwitchesByMouseAndKeys)
{
    EXPECT_GE(m_bar->GetSize().x, m_bar->TabRowWidth());
    EXPECT_EQ(TabsInSight(m_bar->GetTabCtrl()), (std::set<int>{0, 1, 2, 3}));
    kztest::ScreenshotOf(m_frame, "tabbar-in-pane.png");

    // A click on the third tab shows its view and hides the first.
    wxNotebook* tabs = m_bar->GetTabCtrl();
    const wxSize size = tabs->GetClientSize();
    wxPoint third;
    for (int x = 0; x < size.x && third == wxPoint(); x += 3)
        if (tabs->HitTest(wxPoint(x, size.y - 14)) == 2)
            third = wxPoint(x + 20, size.y - 14);
    ASSERT_NE(third, wxPoint());
    kztest::ClickAt(tabs->ClientToScreen(third));
    EXPECT_EQ(m_bar->GetActiveTab(), 2);
    EXPECT_TRUE(m_bar->GetView(2)->IsShown());
    EXPECT_FALSE(m_bar->GetView(0)->IsShown());

    // From inside the shown view, Ctrl+Page Down moves to the next tab.
    m_bar->GetView(2)->SetFocus();
    kztest::Settle();
    wxUIActionSimulator().Char(WXK_PAGEDOWN, wxMOD_CONTROL);
    kztest::Settle();
    EXPECT_EQ(m_bar->GetActiveTab(), 3);
    EXPECT_EQ(m_bar->GetActiveView(), m_bar->GetView(3));
}

// The pane narrower than the tab row: GTK hides tabs out of sight, which the bar's best
// width prevents.
TEST_F(TabCtrlBarInPane, TooNarrowAPaneHidesTabs)
{
    m_manager.DetachPane(m_bar);
    m_manager.Update();
    m_bar->SetSize(300, 20, 250, 300);
    kztest::Settle();
    kztest::ScreenshotOf(m_frame, "tabbar-narrow.png");
    EXPECT_LT(TabsInSight(m_bar->GetTabCtrl()).size(), 4u);
}

// The shown and hidden marks are real pictures of the one image source: opaque where
// drawn, and different from each other.
TEST(KzArtMarks, ShownAndHiddenAreVisibleAndDistinct)
{
    const wxSize size(12, 12);
    wxImage shown = KzArt::ForCommand(429, size).GetBitmap(size).ConvertToImage();
    wxImage hidden = KzArt::ForCommand(430, size).GetBitmap(size).ConvertToImage();
    ASSERT_TRUE(shown.IsOk() && hidden.IsOk());
    ASSERT_EQ(shown.GetSize(), size);
    ASSERT_EQ(hidden.GetSize(), size);
    int inkShown = 0, inkHidden = 0, differing = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const int a = shown.HasAlpha() ? shown.GetAlpha(x, y) : 255;
            const int b = hidden.HasAlpha() ? hidden.GetAlpha(x, y) : 255;
            inkShown += a > 128;
            inkHidden += b > 128;
            differing += (a > 128) != (b > 128);
        }
    EXPECT_GT(inkShown, 10);
    EXPECT_GT(inkHidden, 10);
    EXPECT_GT(differing, 6);
}

}  // namespace
