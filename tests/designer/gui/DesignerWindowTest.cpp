// The designer bar beside the chart view of a real chart, driven with the mouse as a user
// would: a change on each page shows on the chart at once (screenshots before and after),
// survives closing the chart and a restart (the settings file), "Standard" puts it back,
// and with no chart open the pages change nothing.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include "CChartDesignerRadixPlanet.h"
#include "CChartdesignerAspect.h"
#include "CChartdesignerLayOut.h"
#include "CChartdesignerZodiak.h"
#include "CDesignerBar.h"
#include "CDesignerList.h"
#include "CSettingsStore.h"
#include "CommandIds.h"
#include "DesignerIds.h"
#include "CVView.h"
#include "ChartPictureFixture.h"
#include "DesignerChartLink.h"
#include "GifTestSupport.h"
#include "MessageCapture.h"
#include "GlyphFont.h"
#include "LayoutPageRules.h"
#include "LayoutMirror.h"
#include "ProgramState.h"
#include "StandardMenu.h"
#include "WxColourRef.h"
#include "WxTestLoop.h"

namespace {

// The chart window as the designer reaches it: one chart view showing the document's
// wheel, rebuilt and repainted as the chart view does it.
class ChartWindowStandIn : public DesignerChartLink {
public:
    CChartDocument* ActiveChart() override { return chart; }
    void RepaintChart() override
    {
        if (!chart)
            return;
        if (!state.PrepareDrawing(*view, *chart->m_pLayOut))
            state.PrepareDrawing(*view, *chart->m_pLayOut);
        view->Refresh();
    }
    void RebuildChart() override
    {
        if (!chart)
            return;
        view->RemoveAllElements();
        objects->BuildChart();
        view->ZoomToFit();
        view->CenterExtents();
        RepaintChart();
    }
    void RebuildChartElements() override { RebuildChart(); }
    void RecalcChartElements() override
    {
        view->RecalcAllElements();
        RepaintChart();
    }
    void UpdateAllCharts() override
    {
        if (chart)
            chart->RecalcAspects();
        RebuildChart();
    }
    void RefreshChart() override
    {
        if (chart)
            chart->m_pLayOut->SetDefaults();
        RebuildChart();
    }
    void SaveSettings() override { WriteLayoutSettings(CSettingsStore::Get()); }
    COLORREF WindowColour() const override { return SystemWindowColour(); }

    CChartDocument* chart = nullptr;
    CVView* view = nullptr;
    ChartViewState state;
    std::unique_ptr<CObjects> objects;
};

class DesignerWindow : public testing::Test, public kztest::ChartSetup {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadGlyphFont()); }

    void SetUp() override
    {
        // Each case runs as a process of its own, side by side: the folder is this one's.
        const std::filesystem::path dir = kztest::MakeTempDir("designer-window");
        setenv("KAIROSCOPE_CONFIG", (dir / "Kairoscope.ini").c_str(), 1);
        CSettingsStore::Reset();
        g_layoutMirror = LayoutMirror{};
        g_bSettingsPristine = 1;
        g_bLayoutValuesRead = 0;
        g_crBackground = SystemWindowColour();
        InitChart();
        OpenWindow(1000, 700);
    }

    void TearDown() override
    {
        CloseWindow();
        g_nOpenCharts = 0;
        g_layoutMirror = LayoutMirror{};
        g_bSettingsPristine = 1;
        g_bLayoutValuesRead = 0;
        doc.m_pLayOut->SetDefaults();
    }

    void OpenWindow(int w, int h)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        link.view = new CVView(frame);
        link.objects = std::make_unique<CObjects>(link.view, &link.state, &doc);
        bar = new CDesignerBar(frame, link);
        // The main window's part: the commands of the "Standard" menus back to the bar.
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            if (const int command = StandardMenuCommand(event.GetId()))
                bar->ApplyCommand(command);
            else
                event.Skip();
        });
        // The bar keeps its best width (the whole tab row), the chart takes the rest.
        sizer->Add(link.view, 1, wxEXPAND);
        sizer->Add(bar, 0, wxEXPAND);
        frame->SetSizer(sizer);
        OpenChart();
        frame->SetClientSize(w, h);
        frame->Show();
        frame->Raise();
        kztest::WaitUntil([&] { return frame->IsShownOnScreen() && frame->GetClientSize() == wxSize(w, h); },
                          "the window shown at " + std::to_string(w) + "x" + std::to_string(h));
        kztest::Settle();
    }

    void CloseWindow()
    {
        if (!frame)
            return;
        link.view->RemoveAllElements();
        link.chart = nullptr;
        // The pages reach this fixture's link: the window must be gone before it is.
        wxFrame* closing = frame;
        frame = nullptr;
        closing->Destroy();
        // The test loop runs no idle time, where windows closed are deleted.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(closing));
        kztest::Settle();
    }

    // The chart window opens (the count rises) and shows the chart.
    void OpenChart()
    {
        ++g_nOpenCharts;
        link.chart = &doc;
        link.RebuildChart();
        bar->ChartChanged();
    }

    // The chart window closes: the layout into its stored form, the settings written.
    void CloseChart()
    {
        doc.m_pLayOut->SaveToGlobals();
        link.SaveSettings();
        --g_nOpenCharts;
        link.view->RemoveAllElements();
        link.chart = nullptr;
        bar->ChartChanged();
    }

    // A restart: the settings read from the file into fresh memory, a chart opened with
    // the layout it finds there.
    void RestartAndReopen()
    {
        g_layoutMirror = LayoutMirror{};
        g_bSettingsPristine = 1;
        g_bLayoutValuesRead = 0;
        doc.m_pLayOut->SetDefaults();
        CSettingsStore::Reset();
        ReadLayoutSettings(CSettingsStore::Get());
        ++g_nOpenCharts;
        doc.InitLayout(TRUE);
        --g_nOpenCharts;
        OpenChart();
        kztest::Settle();
    }

    // What the chart view paints, pixel for pixel.
    wxImage Picture()
    {
        kztest::Settle();
        const wxSize size = link.view->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        link.view->OnDraw(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    static long Differences(const wxImage& a, const wxImage& b)
    {
        if (a.GetSize() != b.GetSize())
            return -1;
        long n = 0;
        const unsigned char* pa = a.GetData();
        const unsigned char* pb = b.GetData();
        for (long i = 0, end = 3L * a.GetWidth() * a.GetHeight(); i < end; ++i)
            n += pa[i] != pb[i];
        return n;
    }

    void Screenshot(const std::string& name)
    {
        kztest::Settle();
        std::string import = kztest::FindTool("import-im6.q16");
        if (import.empty())
            import = kztest::FindTool("import");
        ASSERT_FALSE(import.empty());
        const wxPoint at = frame->GetScreenPosition();
        const wxSize size = frame->GetSize();
        const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name + ".png";
        const std::string crop = std::to_string(size.x) + "x" + std::to_string(size.y) + "+" +
                                 std::to_string(at.x) + "+" + std::to_string(at.y);
        std::string out;
        ASSERT_TRUE(kztest::RunCapture("'" + import + "' -window root -crop " + crop +
                                       " +repage '" + path + "'", out));
        std::cout << "screenshot: " << path << "\n";
    }

    // The click is taken once its button release has reached the program; what the
    // press and release started has run once the toolkit has settled after it.
    void Click(wxWindow* window, wxPoint at)
    {
        kztest::PointerTo(window->ClientToScreen(at));
        kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP; });
        wxUIActionSimulator().MouseClick();
        kztest::WaitUntil([&] { return released.Seen(); }, "the click to reach the designer bar");
        kztest::Settle();
    }

    void ClickCentre(wxWindow* window)
    {
        const wxSize size = window->GetClientSize();
        Click(window, wxPoint(size.x / 2, size.y / 2));
    }

    // A click on the slider's trough at the given fraction of its width.
    void ClickSlider(wxSlider* slider, double fraction)
    {
        const wxSize size = slider->GetClientSize();
        Click(slider, wxPoint(static_cast<int>(size.x * fraction), size.y / 2));
    }

    void ClickListItem(CDesignerList* list, int item, int x)
    {
        const wxRect rect = list->ItemRect(item);
        Click(list, wxPoint(x, rect.y + rect.height / 2));
    }

    // Chooses a menu entry of a "Standard" button's popup by its mnemonic key, pressed
    // once the menu is open and drawn (again when it was lost).
    void ChooseFromStandardMenu(wxWindow* button, char key)
    {
        kztest::PopupMenuWatchdog choose("the \"Standard\" menu", [key] { wxUIActionSimulator().Char(key); });
        const wxSize size = button->GetClientSize();
        kztest::PointerTo(button->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
        // The menu takes the button's release: the watchdog tells when it was answered.
        wxUIActionSimulator().MouseClick();
        EXPECT_TRUE(choose.WaitGone());
        kztest::Settle();
    }

    // A point inside a tab of the bar's tab row (at the bottom), in the tab control's
    // coordinates; (-1, -1) when the tab is out of sight.
    wxPoint TabPoint(int index)
    {
        wxNotebook* tabs = bar->Tabs();
        const wxSize size = tabs->GetClientSize();
        for (int y = size.y - 10; y > size.y - 40; y -= 5)
            for (int x = 0; x < size.x; x += 3)
                if (tabs->HitTest(wxPoint(x, y)) == index)
                    return wxPoint(x + 10, y);
        return wxPoint(-1, -1);
    }

    void ClickTab(int index)
    {
        const wxPoint at = TabPoint(index);
        ASSERT_NE(at, wxPoint(-1, -1)) << "tab " << index;
        Click(bar->Tabs(), at);
    }

    // The keys a user presses with the tab row focused: the arrows move between tabs.
    void KeyOnTabRow(int key)
    {
        bar->Tabs()->SetFocus();
        kztest::Settle();
        kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_KEY_UP; });
        wxUIActionSimulator().Char(key);
        kztest::WaitUntil([&] { return released.Seen(); }, "the key to reach the tab row");
        kztest::Settle();
    }

    // A page chosen by the program is on the screen and laid out before it is clicked.
    static void ShownPage(wxWindow* page, const std::string& name)
    {
        kztest::WaitUntil([page] { return page->IsShownOnScreen(); }, "the page \"" + name + "\" shown");
        kztest::Settle();
    }

    template <typename T>
    T* Child(wxWindow* page, int id)
    {
        return dynamic_cast<T*>(page->FindWindow(id));
    }

    CLayOut& layout() { return *doc.m_pLayOut; }

    wxFrame* frame = nullptr;
    CDesignerBar* bar = nullptr;
    ChartWindowStandIn link;
};

// The reset commands reach the menu under ids the toolkit takes and come back unchanged.
TEST(StandardMenu, ResetCommandsTravelThroughTheToolkitsIds)
{
    for (const int command : {kCmdResetRadius, kCmdResetSize, kCmdResetColors, kCmdResetScale,
                              kCmdResetHouses, kCmdResetAll}) {
        SCOPED_TRACE(command);
        EXPECT_LT(ToWxId(command), 0x7FFF);
        EXPECT_EQ(StandardMenuCommand(ToWxId(command)), command);
    }
    EXPECT_EQ(StandardMenuCommand(ToWxId(kCmdChartDesigner)), 0);
}

TEST_F(DesignerWindow, PlanetsPage)
{
    auto* page = bar->PlanetsPage();
    auto* list = Child<CDesignerList>(page, CChartDesignerRadixPlanet::ID_LIST);
    auto* size = Child<wxSlider>(page, CChartDesignerRadixPlanet::ID_SIZE);
    ASSERT_TRUE(list && size);
    const wxImage before = Picture();
    Screenshot("designer-planeten-vorher");

    ClickListItem(list, 0, 80);  // Sonne
    EXPECT_EQ(doc.m_nSelectedPlanet, 0);
    ClickSlider(size, 0.9);
    const int position = size->GetValue();
    EXPECT_GT(position, 8);
    EXPECT_NEAR(layout().m_dPlanetSize[0], -8.489 - (position - 8), 0.001);
    ClickListItem(list, 1, 6);  // Mond's mark: hidden
    EXPECT_EQ(layout().m_bShow[1], 0);
    const wxImage after = Picture();
    EXPECT_GT(Differences(before, after), 100);
    Screenshot("designer-planeten-nachher");

    CloseChart();
    RestartAndReopen();
    EXPECT_NEAR(layout().m_dPlanetSize[0], -8.489 - (position - 8), 0.001);
    EXPECT_EQ(layout().m_bShow[1], 0);
    EXPECT_EQ(Differences(after, Picture()), 0) << "the same picture after the restart";

    auto* standard = Child<wxWindow>(page, CChartDesignerRadixPlanet::ID_STANDARD);
    ChooseFromStandardMenu(standard, 'a');  // "&Alles"
    EXPECT_NEAR(layout().m_dPlanetSize[0], -8.489, 0.001);
    EXPECT_EQ(layout().m_bShow[1], 1);
    EXPECT_EQ(Differences(before, Picture()), 0);
}

TEST_F(DesignerWindow, AspectsPage)
{
    bar->SelectPage(DesignerPage::Aspects);
    auto* page = bar->AspectsPage();
    auto* list = Child<CDesignerList>(page, CChartdesignerAspect::ID_LIST);
    auto* width = Child<wxSlider>(page, CChartdesignerAspect::ID_WIDTH);
    auto* strip = Child<wxWindow>(page, CChartdesignerAspect::ID_STRIP);
    ASSERT_TRUE(list && width && strip);
    ShownPage(page, "Aspekte");
    const wxImage before = Picture();
    Screenshot("designer-aspekte-vorher");

    ClickListItem(list, 2, 6);  // Quadrat's mark: hidden
    EXPECT_FALSE(layout().IsAspectShown(2));
    ClickListItem(list, 3, 80);  // Trigon selected
    EXPECT_EQ(doc.m_nDesignerAspect, 3);
    Click(strip, wxPoint(12 * 10 + 6, 7));  // swatch 10: blue
    EXPECT_EQ(g_crAspectColors[3], 0xFF0000u);
    const wxImage after = Picture();
    EXPECT_GT(Differences(before, after), 100);
    Screenshot("designer-aspekte-nachher");

    CloseChart();
    RestartAndReopen();
    EXPECT_FALSE(layout().IsAspectShown(2));
    EXPECT_EQ(g_crAspectColors[3], 0xFF0000u);
    EXPECT_EQ(Differences(after, Picture()), 0);

    ClickCentre(Child<wxWindow>(page, CChartdesignerAspect::ID_STANDARD));
    EXPECT_TRUE(layout().IsAspectShown(2));
    EXPECT_EQ(g_crAspectColors[3], kDefaultAspectColors[3]);
    EXPECT_EQ(Differences(before, Picture()), 0);
}

TEST_F(DesignerWindow, ZodiacPage)
{
    bar->SelectPage(DesignerPage::Zodiac);
    auto* page = bar->ZodiacPage();
    auto* pictures = Child<wxCheckBox>(page, CChartdesignerZodiak::ID_PICTURES);
    auto* radius = Child<wxSlider>(page, CChartdesignerZodiak::ID_RADIUS);
    ASSERT_TRUE(pictures && radius);
    ShownPage(page, "Tierkreiszeichen");
    const wxImage before = Picture();
    Screenshot("designer-tierkreis-vorher");

    ClickCentre(pictures);
    EXPECT_EQ(g_bZodiacPictures, 1);
    const wxImage pictured = Picture();
    EXPECT_GT(Differences(before, pictured), 100) << "the other glyph set shows at once";
    ClickSlider(radius, 0.1);
    EXPECT_LT(layout().m_dSignRadius, 70.0);
    const wxImage after = Picture();
    EXPECT_GT(Differences(pictured, after), 100);
    Screenshot("designer-tierkreis-nachher");

    CloseChart();
    RestartAndReopen();
    EXPECT_EQ(g_bZodiacPictures, 1);
    EXPECT_LT(layout().m_dSignRadius, 70.0);
    EXPECT_EQ(Differences(after, Picture()), 0);
    EXPECT_TRUE(pictures->GetValue());

    ChooseFromStandardMenu(Child<wxWindow>(page, CChartdesignerZodiak::ID_STANDARD), 'r');
    EXPECT_NEAR(layout().m_dSignRadius, 76.923, 0.001) << "\"Radius\" of the menu";
    ChooseFromStandardMenu(Child<wxWindow>(page, CChartdesignerZodiak::ID_STANDARD), 'a');
    EXPECT_EQ(g_bZodiacPictures, 0);
    EXPECT_FALSE(pictures->GetValue());
}

TEST_F(DesignerWindow, LayOutPage)
{
    bar->SelectPage(DesignerPage::LayOut);
    auto* page = bar->LayOutPage();
    auto* scaleShown = Child<wxCheckBox>(page, kCheckScaleShown);
    auto* strip = Child<wxWindow>(page, CChartdesignerLayOut::ID_STRIP);
    ASSERT_TRUE(scaleShown && strip);
    ShownPage(page, "LayOut");
    const wxImage before = Picture();
    Screenshot("designer-layout-vorher");

    ClickCentre(scaleShown);
    EXPECT_EQ(layout().m_nFlags & kLayoutScale, 0);
    Click(strip, wxPoint(12 * 1 + 6, 7));  // swatch 1: red
    EXPECT_EQ(layout().m_crScale, 0xFFu);
    const wxImage after = Picture();
    EXPECT_GT(Differences(before, after), 100);
    Screenshot("designer-layout-nachher");

    CloseChart();
    RestartAndReopen();
    EXPECT_EQ(layout().m_nFlags & kLayoutScale, 0);
    EXPECT_EQ(layout().m_crScale, 0xFFu);
    EXPECT_FALSE(scaleShown->GetValue());
    EXPECT_EQ(Differences(after, Picture()), 0);

    ChooseFromStandardMenu(Child<wxWindow>(page, CChartdesignerLayOut::ID_STANDARD), 'a');
    EXPECT_EQ(layout().m_nFlags, kLayoutDefaultFlags);
    EXPECT_EQ(layout().m_crScale, 0u);
    EXPECT_TRUE(scaleShown->GetValue());
}

// The pages reached through the bar's tab row, by mouse and by keys, at two window
// sizes (one test each); a click on a mark hides the body or aspect, and the mark shows
// it.
const wxSize kTabRowSizes[] = {wxSize(1000, 700), wxSize(1260, 960)};

class DesignerTabRow : public DesignerWindow, public testing::WithParamInterface<int> {};

TEST_P(DesignerTabRow, PagesThroughTheTabRow)
{
    const int round = GetParam();
    const wxSize size = kTabRowSizes[round];
    if (size != wxSize(1000, 700)) {
        CloseChart();
        CloseWindow();
        OpenWindow(size.x, size.y);
    }
    const std::string suffix = "-" + std::to_string(size.x) + "x" + std::to_string(size.y);
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_NE(TabPoint(tab), wxPoint(-1, -1)) << "tab " << tab << " in sight";
    EXPECT_EQ(bar->ActivePage(), DesignerPage::Planets);

    // Planeten: Mond's mark (Merkur's at the larger size) hides the body.
    const int body = 1 + round;
    ClickListItem(Child<CDesignerList>(bar->PlanetsPage(), CChartDesignerRadixPlanet::ID_LIST), body, 6);
    EXPECT_EQ(layout().m_bShow[body], 0);
    Screenshot("designer2-planeten" + suffix);

    // Aspekte by a click on its tab: Quadrat's mark (Sextil's at the larger size) hides
    // the aspect.
    ClickTab(1);
    EXPECT_EQ(bar->ActivePage(), DesignerPage::Aspects);
    EXPECT_TRUE(bar->AspectsPage()->IsShown());
    EXPECT_FALSE(bar->PlanetsPage()->IsShown());
    const int aspect = 2 + 2 * round;
    ClickListItem(Child<CDesignerList>(bar->AspectsPage(), CChartdesignerAspect::ID_LIST), aspect, 6);
    EXPECT_FALSE(layout().IsAspectShown(aspect));
    Screenshot("designer2-aspekte" + suffix);

    // Tierkreiszeichen and LayOut by the arrow key on the focused tab row.
    KeyOnTabRow(WXK_RIGHT);
    EXPECT_EQ(bar->ActivePage(), DesignerPage::Zodiac);
    EXPECT_TRUE(bar->ZodiacPage()->IsShown());
    Screenshot("designer2-tierkreis" + suffix);
    KeyOnTabRow(WXK_RIGHT);
    EXPECT_EQ(bar->ActivePage(), DesignerPage::LayOut);
    EXPECT_TRUE(bar->LayOutPage()->IsShown());
    Screenshot("designer2-layout" + suffix);

    KeyOnTabRow(WXK_LEFT);
    EXPECT_EQ(bar->ActivePage(), DesignerPage::Zodiac);
    ClickTab(0);
    EXPECT_EQ(bar->ActivePage(), DesignerPage::Planets);
    EXPECT_TRUE(bar->PlanetsPage()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesignerTabRow, testing::Values(0, 1), [](const testing::TestParamInfo<int>& info) {
    const wxSize size = kTabRowSizes[info.param];
    return std::to_string(size.x) + "x" + std::to_string(size.y);
});

TEST_F(DesignerWindow, WithoutAChartThePagesChangeNothing)
{
    CloseChart();
    CloseWindow();
    OpenWindow(1280, 800);
    CloseChart();
    Screenshot("designer-ohne-chart-1280x800");
    const LayoutMirror mirror = g_layoutMirror;
    const double size = layout().m_dPlanetSize[0];
    ClickListItem(Child<CDesignerList>(bar->PlanetsPage(), CChartDesignerRadixPlanet::ID_LIST), 1, 6);
    ClickSlider(Child<wxSlider>(bar->PlanetsPage(), CChartDesignerRadixPlanet::ID_SIZE), 0.9);
    bar->SelectPage(DesignerPage::LayOut);
    ShownPage(bar->LayOutPage(), "LayOut");
    ClickCentre(Child<wxCheckBox>(bar->LayOutPage(), kCheckScaleShown));
    Click(Child<wxWindow>(bar->LayOutPage(), CChartdesignerLayOut::ID_STRIP), wxPoint(18, 7));
    EXPECT_EQ(layout().m_bShow[1], 1);
    EXPECT_DOUBLE_EQ(layout().m_dPlanetSize[0], size);
    EXPECT_EQ(layout().m_nFlags, kLayoutDefaultFlags);
    EXPECT_EQ(layout().m_crScale, 0u);
    EXPECT_EQ(std::memcmp(&mirror, &g_layoutMirror, sizeof mirror), 0);
    EXPECT_FALSE(bar->ApplyCommand(kCmdResetAll));
}

}  // namespace
