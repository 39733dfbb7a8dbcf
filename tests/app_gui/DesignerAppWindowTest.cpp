// The chart designer in the program's own main window, under Xvfb, driven as a user
// drives it: "Extras > ChartDesigner..." shows the bar, each page's controls are clicked
// with the mouse, the "Standard" menus are opened and chosen from with the keyboard.
// Each change is checked where it lands (the chart's layout, the colour tables, the
// picture on the screen, the settings file), across closing the chart and a restart of
// the program; the screens are photographed at two window sizes.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/timer.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "AspectGridCells.h"
#include "CAspect.h"
#include "CAspectarium.h"
#include "CAspectariumWnd.h"
#include "CDataPage2.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CChartDesignerRadixPlanet.h"
#include "CChartdesignerAspect.h"
#include "CChartdesignerLayOut.h"
#include "CChartdesignerZodiak.h"
#include "CChildFrame.h"
#include "CDesignerBar.h"
#include "CDesignerList.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "StatisticGrid.h"
#include "StatisticView.h"
#include "CAstroCalc.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "CSettingsStore.h"
#include "ChartTestSupport.h"
#include "ColorTables.h"
#include "CommandIds.h"
#include "DesignerIds.h"
#include "GtkDialogProbe.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "LayoutMirror.h"
#include "LayoutPageRules.h"
#include "ProgramState.h"
#include "ShellSettings.h"
#include "StatisticHitList.h"
#include "WxColourRef.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

constexpr int kMoon = 1;
constexpr int kSquare = 2;
constexpr int kTrine = 3;
constexpr COLORREF kBlue = 0xFF0000;  // swatch 10 of the strip
constexpr COLORREF kRed = 0x0000FF;   // swatch 1

class DesignerApp : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        wxInitAllImageHandlers();
        std::filesystem::remove(CSettingsStore::Get().FilePath());
        Start();
    }

    // A start of the program on what the settings file holds, with memory as a new
    // process has it; the open dialog of the start is cancelled.
    static void Start()
    {
        ASSERT_TRUE(kztest::StartOnStoredSettings());
        // The start installs the bundled persons: the test's own go in again.
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    }

    static void Restart()
    {
        ASSERT_TRUE(kztest::RestartProgram());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    }

    static void SizeFrame(int w, int h)
    {
        g_pMainFrame->SetSize(0, 0, w, h);
        kztest::PumpUntil([&] { return g_pMainFrame->GetSize() == wxSize(w, h); }, 1500);
        kztest::Settle();
    }

    static CKairoscopeDoc* Open(long id)
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(id));
        kztest::Settle();
        return doc;
    }

    static CDesignerBar* Bar() { return g_pMainFrame->DesignerBar(); }

    // The menus update as they open; true when the item can be chosen.
    static wxMenuItem* UpdatedItem(int command)
    {
        wxMenuBar* menus = g_pMainFrame->GetMenuBar();
        for (size_t i = 0; i < menus->GetMenuCount(); ++i)
            menus->GetMenu(i)->UpdateUI(g_pMainFrame);
        return menus->FindItem(ToWxId(command));
    }

    // "Extras > ChartDesigner..." chosen as a click on the item does it.
    static void ChooseDesignerFromMenu()
    {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(kCmdChartDesigner), &menu);
        ASSERT_TRUE(item && menu);
        ASSERT_TRUE(UpdatedItem(kCmdChartDesigner)->IsEnabled());
        item->Check(!item->IsChecked());
        menu->SendEvent(ToWxId(kCmdChartDesigner), item->IsChecked() ? 1 : 0);
        kztest::Settle();
    }

    static void Click(wxWindow* window, wxPoint at, bool right = false)
    {
        g_pMainFrame->Raise();
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(at));
        kztest::Settle();
        sim.MouseClick(right ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
        kztest::Settle();
    }

    static void ClickCentre(wxWindow* window)
    {
        const wxSize size = window->GetClientSize();
        Click(window, wxPoint(size.x / 2, size.y / 2));
    }

    static void ClickSlider(wxSlider* slider, double fraction)
    {
        const wxSize size = slider->GetClientSize();
        Click(slider, wxPoint(static_cast<int>(size.x * fraction), size.y / 2));
    }

    static void ClickListItem(CDesignerList* list, int item, int x)
    {
        const wxRect rect = list->ItemRect(item);
        Click(list, wxPoint(x, rect.y + rect.height / 2));
    }

    static void ClickStrip(wxWindow* strip, int swatch) { Click(strip, wxPoint(12 * swatch + 6, 7)); }

    // On the LayOut page, the radio button of that colour target clicked; null when the
    // page lacks it.
    static wxRadioButton* ChooseColourTarget(int target)
    {
        ClickTab(DesignerPage::LayOut);
        auto* radio = Child<wxRadioButton>(Bar()->LayOutPage(), CChartdesignerLayOut::kTargetIds[target]);
        if (radio)
            Click(radio, wxPoint(8, radio->GetClientSize().y / 2));
        return radio;
    }

    // "Farben" of the LayOut page, the colour typed into the toolkit's chooser; false when
    // that did not happen.
    static bool PickColourWithFarben(const char* typed, const std::string& shot = {}, std::string* openedOn = nullptr)
    {
        auto* colours = Child<wxWindow>(Bar()->LayOutPage(), CChartdesignerLayOut::ID_COLOURS);
        return colours && kztest::ChooseColourInGtkChooser([colours] { ClickCentre(colours); }, typed, shot, openedOn);
    }

    // A tab of the bar's tab row clicked.
    static void ClickTab(DesignerPage page)
    {
        wxNotebook* tabs = Bar()->Tabs();
        const wxSize size = tabs->GetClientSize();
        for (int y = size.y - 10; y > size.y - 40; y -= 5)
            for (int x = 0; x < size.x; x += 3)
                if (tabs->HitTest(wxPoint(x, y)) == static_cast<int>(page)) {
                    Click(tabs, wxPoint(x + 10, y));
                    ASSERT_EQ(Bar()->ActivePage(), page);
                    return;
                }
        FAIL() << "tab " << static_cast<int>(page) << " out of sight";
    }

    // A popup menu opened by the click, its entry chosen with the keys once it has shown
    // and drawn; the keys again when they were lost, Escape at the watchdog's bound.
    static void ChooseFromPopup(const std::function<void()>& open, const std::vector<int>& keys)
    {
        kztest::PopupMenuWatchdog choose("the designer's popup menu", [&] {
            wxUIActionSimulator sim;
            for (const int key : keys)
                sim.Char(key);
        });
        open();
        EXPECT_TRUE(choose.WaitGone()) << "no popup menu shown and closed";
        kztest::Settle();
    }

    // "Standard" of the bar's context menu: a right click on the tab row.
    static void BarStandard()
    {
        ChooseFromPopup([] {
            wxNotebook* tabs = Bar()->Tabs();
            Click(tabs, wxPoint(tabs->GetClientSize().x - 5, tabs->GetClientSize().y - 8), true);
        }, {WXK_DOWN, WXK_RETURN});
    }

    // An entry of a page's "Standard" button menu, by its mnemonic.
    static void PageStandard(wxWindow* page, int buttonId, char key)
    {
        wxWindow* button = page->FindWindow(buttonId);
        ASSERT_NE(button, nullptr);
        ChooseFromPopup([button] { ClickCentre(button); }, {key});
    }

    template <typename T>
    static T* Child(wxWindow* page, int id)
    {
        return dynamic_cast<T*>(page->FindWindow(id));
    }

    // The chart's picture as the screen shows it.
    static wxImage Picture(CKairoscopeDoc* doc, const std::string& name)
    {
        g_pMainFrame->Refresh();
        g_pMainFrame->Update();
        kztest::Settle();
        const wxRect r = doc->m_pChartView->Canvas()->GetScreenRect();
        const std::string path = Out(name + "-chart");
        EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path));
        return wxImage(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    }

    static void Shot(const std::string& name)
    {
        g_pMainFrame->Refresh();
        g_pMainFrame->Update();
        kztest::Settle();
        const wxRect r = g_pMainFrame->GetScreenRect();
        const std::string path = Out(name);
        EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << name;
        std::cout << "screenshot: " << path << "\n";
    }

    static std::string Out(const std::string& name) { return std::string(KZ_TEST_OUTPUT_DIR) + "/" + name + ".png"; }

    static long Differences(const wxImage& a, const wxImage& b)
    {
        if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
            return -1;
        long n = 0;
        for (long i = 0, end = 3L * a.GetWidth() * a.GetHeight(); i < end; ++i)
            n += a.GetData()[i] != b.GetData()[i];
        return n;
    }

    static std::string SettingsFile()
    {
        std::ifstream in(CSettingsStore::Get().FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static inline kztest::PersonsFixture s_ids;
};

// What the four pages change, as the chart's layout and the colour tables hold it.
struct Changes {
    double sunSize;
    int moonShown, squareShown;
    COLORREF trineColour;
    int pictures;
    double signRadius;
    int scaleShown;
    COLORREF scaleColour;

    static Changes Of(const CLayOut& l)
    {
        return {l.m_dPlanetSize[0], l.m_bShow[kMoon], l.IsAspectShown(kSquare) ? 1 : 0,
                g_crAspectColors[kTrine], g_bZodiacPictures, l.m_dSignRadius,
                (l.m_nFlags & kLayoutScale) ? 1 : 0, l.m_crScale};
    }
};

void ExpectChanged(const Changes& c, double sunSize)
{
    EXPECT_NEAR(c.sunSize, sunSize, 0.001);
    EXPECT_EQ(c.moonShown, 0);
    EXPECT_EQ(c.squareShown, 0);
    EXPECT_EQ(c.trineColour, kBlue);
    EXPECT_EQ(c.pictures, 1);
    EXPECT_LT(c.signRadius, 70.0);
    EXPECT_EQ(c.scaleShown, 0);
    EXPECT_EQ(c.scaleColour, kRed);
}

// One control of each page changes the open chart at once; the changes outlast closing
// the chart and a restart of the program, and the "Standard" menus put them back.
TEST_F(DesignerApp, EachPageChangesTheChartAndTheChangeLasts)
{
    SizeFrame(1100, 800);
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_nOpenCharts, 1);
    const CLayOut& layout = *doc->m_pLayOut;
    const double defaultSunSize = layout.m_dPlanetSize[0];
    const int elements = doc->m_pChartView->Canvas()->GetElementCount();
    ChooseDesignerFromMenu();
    ASSERT_NE(g_pMainFrame->ShownDesignerBar(), nullptr);
    ASSERT_EQ(Bar()->ActivePage(), DesignerPage::Planets);
    Shot("designer-app-shown-1100x800");
    const wxImage untouched = Picture(doc, "designer-app-untouched");

    // Planeten: the Sun chosen, its size slider clicked near the right end; the Moon's
    // mark hides the Moon.
    {
        auto* page = Bar()->PlanetsPage();
        auto* list = Child<CDesignerList>(page, CChartDesignerRadixPlanet::ID_LIST);
        auto* size = Child<wxSlider>(page, CChartDesignerRadixPlanet::ID_SIZE);
        ASSERT_TRUE(list && size);
        const wxImage before = Picture(doc, "designer-app-planeten-vorher");
        ClickListItem(list, 0, 80);
        EXPECT_EQ(doc->m_nSelectedPlanet, 0);
        const int from = size->GetValue();
        ClickSlider(size, 0.9);
        ASSERT_GT(size->GetValue(), from);
        EXPECT_NEAR(layout.m_dPlanetSize[0], defaultSunSize - (size->GetValue() - from), 0.001);
        ClickListItem(list, kMoon, 6);
        EXPECT_EQ(layout.m_bShow[kMoon], 0);
        EXPECT_GT(Differences(before, Picture(doc, "designer-app-planeten-nachher")), 100);
        Shot("designer-app-planeten-nachher-1100x800");
    }
    const double sunSize = layout.m_dPlanetSize[0];

    // Aspekte: the square's mark hides the squares; the trine turns blue from the strip.
    {
        ClickTab(DesignerPage::Aspects);
        auto* page = Bar()->AspectsPage();
        auto* list = Child<CDesignerList>(page, CChartdesignerAspect::ID_LIST);
        ASSERT_NE(list, nullptr);
        const wxImage before = Picture(doc, "designer-app-aspekte-vorher");
        ClickListItem(list, kSquare, 6);
        EXPECT_FALSE(layout.IsAspectShown(kSquare));
        ClickListItem(list, kTrine, 80);
        EXPECT_EQ(doc->m_nDesignerAspect, kTrine);
        ClickStrip(Child<wxWindow>(page, CChartdesignerAspect::ID_STRIP), 10);
        EXPECT_EQ(g_crAspectColors[kTrine], kBlue);
        EXPECT_GT(Differences(before, Picture(doc, "designer-app-aspekte-nachher")), 100);
        Shot("designer-app-aspekte-nachher-1100x800");
    }

    // Tierkreiszeichen: the pictorial glyphs at once; the glyph ring moved inwards.
    {
        ClickTab(DesignerPage::Zodiac);
        auto* page = Bar()->ZodiacPage();
        auto* pictures = Child<wxCheckBox>(page, CChartdesignerZodiak::ID_PICTURES);
        auto* radius = Child<wxSlider>(page, CChartdesignerZodiak::ID_RADIUS);
        ASSERT_TRUE(pictures && radius);
        const wxImage before = Picture(doc, "designer-app-tierkreis-vorher");
        ClickCentre(pictures);
        EXPECT_EQ(g_bZodiacPictures, 1);
        const wxImage pictured = Picture(doc, "designer-app-tierkreis-bilder");
        EXPECT_GT(Differences(before, pictured), 100) << "the other glyph set shows at once";
        ClickSlider(radius, 0.1);
        EXPECT_LT(layout.m_dSignRadius, 70.0);
        EXPECT_GT(Differences(pictured, Picture(doc, "designer-app-tierkreis-nachher")), 100);
        Shot("designer-app-tierkreis-nachher-1100x800");
    }

    // LayOut: the scale hidden, its colour red from the strip.
    {
        ClickTab(DesignerPage::LayOut);
        auto* page = Bar()->LayOutPage();
        auto* scaleShown = Child<wxCheckBox>(page, kCheckScaleShown);
        ASSERT_NE(scaleShown, nullptr);
        const wxImage before = Picture(doc, "designer-app-layout-vorher");
        ClickCentre(scaleShown);
        EXPECT_EQ(layout.m_nFlags & kLayoutScale, 0);
        ClickStrip(Child<wxWindow>(page, CChartdesignerLayOut::ID_STRIP), 1);
        EXPECT_EQ(layout.m_crScale, kRed);
        EXPECT_GT(Differences(before, Picture(doc, "designer-app-layout-nachher")), 100);
        Shot("designer-app-layout-nachher-1100x800");
    }
    ExpectChanged(Changes::Of(layout), sunSize);
    const wxImage changed = Picture(doc, "designer-app-changed");

    // Closing the chart hides the bar and writes the settings; the chart opened again
    // looks as it was left.
    App().DocManager()->CloseDocuments(true);
    kztest::WaitUntil([] { return g_nOpenCharts == 0 && g_pMainFrame->ShownDesignerBar() == nullptr; },
                      "the chart to close and the designer bar to go");
    EXPECT_EQ(g_nOpenCharts, 0);
    EXPECT_EQ(g_pMainFrame->ShownDesignerBar(), nullptr);
    doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    ExpectChanged(Changes::Of(*doc->m_pLayOut), sunSize);
    EXPECT_LT(Differences(changed, Picture(doc, "designer-app-reopened")), 50);
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();

    // A new start reads them from the settings file.
    Restart();
    EXPECT_EQ(g_layoutMirror.nPVisible & (1 << (15 - kMoon)), 0);
    EXPECT_EQ(g_layoutMirror.nAVisible & (1 << kSquare), 0);
    EXPECT_EQ(g_layoutMirror.crAspectColor[kTrine], kBlue);
    EXPECT_EQ(g_layoutMirror.nTKZeichen, 1);
    EXPECT_EQ(g_layoutMirror.nLayOut & kLayoutScale, 0);
    EXPECT_EQ(g_layoutMirror.crSkalaColor[0], kRed);
    SizeFrame(1270, 990);
    doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    const CLayOut& again = *doc->m_pLayOut;
    ExpectChanged(Changes::Of(again), sunSize);
    ChooseDesignerFromMenu();
    ASSERT_NE(g_pMainFrame->ShownDesignerBar(), nullptr);
    EXPECT_EQ(Bar()->ActivePage(), DesignerPage::Planets) << "the planets page is active first";
    Shot("designer-app-restart-1270x990");

    // "Standard" puts each page's part back: the planets page's "Größe", the aspects
    // page's own button, the zodiac page's "Radius", then "Standard" of the bar's context
    // menu the whole layout, as the chart window's "Standard" does it.
    ClickListItem(Child<CDesignerList>(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_LIST), 0, 80);
    PageStandard(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_STANDARD, 'g');
    EXPECT_NEAR(again.m_dPlanetSize[0], defaultSunSize, 0.001);
    EXPECT_EQ(again.m_bShow[kMoon], 0) << "\"Größe\" leaves the Moon hidden";
    ClickTab(DesignerPage::Aspects);
    ClickCentre(Child<wxWindow>(Bar()->AspectsPage(), CChartdesignerAspect::ID_STANDARD));
    EXPECT_TRUE(again.IsAspectShown(kSquare));
    EXPECT_EQ(g_crAspectColors[kTrine], kDefaultAspectColors[kTrine]);
    ClickTab(DesignerPage::Zodiac);
    PageStandard(Bar()->ZodiacPage(), CChartdesignerZodiak::ID_STANDARD, 'r');
    EXPECT_NEAR(again.m_dSignRadius, 76.923, 0.001);
    Shot("designer-app-standard-menu-1270x990");
    ClickTab(DesignerPage::LayOut);
    BarStandard();
    EXPECT_EQ(again.m_bShow[kMoon], 1);
    EXPECT_EQ(g_bZodiacPictures, 0);
    EXPECT_EQ(again.m_nFlags, kLayoutDefaultFlags);
    EXPECT_EQ(again.m_crScale, 0u);
    EXPECT_TRUE(Child<wxCheckBox>(Bar()->LayOutPage(), kCheckScaleShown)->GetValue());
    EXPECT_EQ(doc->m_pChartView->Canvas()->GetElementCount(), elements) << "the wheel stands once";
    Shot("designer-app-standard-1270x990");
}

// The chart designer's values in the settings file, each as its stored bytes.
std::map<std::string, std::vector<std::uint8_t>> StoredDesignerValues()
{
    const CSettingsStore store(CSettingsStore::Get().FilePath());
    std::map<std::string, std::vector<std::uint8_t>> values;
    for (const char* name : {"TKZeichen", "BkTransparent", "LayOut", "PVisible", "PComVisible", "AVisible",
                             "SkalaColor", "PlanetSize", "RadixSettings", "AspectColor", "PlanetColor", "ZodColor",
                             "BkColorScale", "AspStyle", "AspWidth", "ComObjects"})
        EXPECT_TRUE(store.ReadBinary(kProductKey, name, values[name])) << name;
    long background = 0;
    EXPECT_TRUE(store.ReadNumber(kProductKey, "BkColor", background));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&background);
    values["BkColor"].assign(bytes, bytes + sizeof background);
    return values;
}

// Each designer value of the settings file as it was stored.
void ExpectStoredAsBefore(const std::map<std::string, std::vector<std::uint8_t>>& stored, const char* when)
{
    for (const auto& [name, bytes] : StoredDesignerValues())
        EXPECT_TRUE(bytes == stored.at(name)) << name << ", " << when;
}

// What a chart is drawn with: the shared colour tables and the chart's own layout values.
struct DrawnWith {
    std::vector<COLORREF> colours;
    std::vector<double> layout;

    static DrawnWith Of(const CLayOut& l)
    {
        DrawnWith d;
        d.colours.insert(d.colours.end(), std::begin(g_crPlanetColors), std::end(g_crPlanetColors));
        d.colours.insert(d.colours.end(), std::begin(g_crSignColors), std::end(g_crSignColors));
        d.colours.insert(d.colours.end(), std::begin(g_crAspectColors), std::end(g_crAspectColors));
        d.colours.insert(d.colours.end(), std::begin(g_crRingColors), std::end(g_crRingColors));
        d.colours.push_back(g_crBackground);
        d.colours.push_back(static_cast<COLORREF>(g_bZodiacPictures));
        d.colours.push_back(l.m_crScale);
        d.layout = {l.m_dPlanetRing, l.m_dSignRadius, l.m_dSignSize, l.m_dAspectCircle, l.m_dCentreCircle,
                    l.m_dHouseNumberRadius, l.m_dPlanetSize[0], static_cast<double>(l.m_nFlags)};
        for (int i = 0; i < 28; ++i)
            d.layout.push_back(l.m_bShow[i]);
        return d;
    }
    bool operator==(const DrawnWith&) const = default;
};

// The pixels of exactly that colour in the picture.
long PixelsOf(const wxImage& picture, COLORREF colour)
{
    long n = 0;
    const unsigned char* p = picture.GetData();
    for (long i = 0, end = 3L * picture.GetWidth() * picture.GetHeight(); i < end; i += 3)
        n += p[i] == KzRed(colour) && p[i + 1] == KzGreen(colour) && p[i + 2] == KzBlue(colour);
    return n;
}

// The houses' colour chosen in the designer (with the planets' ring and the trine's colour
// moved too), "Beenden", a new start, a statistics search: the wheel keeps the user's
// colours, in the colour tables, in its pixels and in the settings file, also once the
// program has ended; every other designer value of the settings file stays as it was.
TEST_F(DesignerApp, AStatisticsSearchLeavesTheDesignerSettingsAsTheUserSetThem)
{
    const COLORREF houses = KzRgb(0xC0, 0x00, 0xC0);
    SizeFrame(1100, 800);
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    ChooseDesignerFromMenu();
    ASSERT_NE(g_pMainFrame->ShownDesignerBar(), nullptr);
    if (Bar()->ActivePage() != DesignerPage::Planets)
        ClickTab(DesignerPage::Planets);
    {
        // "Alle Planeten" and their radius.
        auto* list = Child<CDesignerList>(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_LIST);
        ASSERT_NE(list, nullptr);
        list->ScrollToRow(16);
        kztest::Settle();
        ClickListItem(list, 16, 80);
        ASSERT_EQ(doc->m_nSelectedPlanet, 16);
        const double ring = doc->m_pLayOut->m_dPlanetRing;
        ClickSlider(Child<wxSlider>(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_RADIUS), 0.25);
        ASSERT_NE(doc->m_pLayOut->m_dPlanetRing, ring);
    }
    ClickTab(DesignerPage::Aspects);
    ClickListItem(Child<CDesignerList>(Bar()->AspectsPage(), CChartdesignerAspect::ID_LIST), kTrine, 80);
    ClickStrip(Child<wxWindow>(Bar()->AspectsPage(), CChartdesignerAspect::ID_STRIP), 10);
    ASSERT_EQ(g_crAspectColors[kTrine], kBlue);
    // "Häuser", "Farben", the colour typed into the toolkit's chooser.
    wxRadioButton* target = ChooseColourTarget(2);
    ASSERT_TRUE(target && target->GetValue());
    ASSERT_TRUE(PickColourWithFarben("#C000C0"));
    ASSERT_EQ(g_crRingColors[1], houses);
    EXPECT_GT(PixelsOf(Picture(doc, "statistik-designer-gesetzt"), houses), 500);
    const double ring = doc->m_pLayOut->m_dPlanetRing;

    // "Beenden" and a new start: the settings file holds the user's designer values.
    Restart();
    const auto stored = StoredDesignerValues();
    ASSERT_EQ(stored.at("BkColorScale").size(), 40u);
    COLORREF storedHouses = 0;
    std::memcpy(&storedHouses, stored.at("BkColorScale").data() + 2 * sizeof(COLORREF), sizeof storedHouses);
    EXPECT_EQ(storedHouses, houses);
    SizeFrame(1100, 800);
    doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_crRingColors[1], houses);
    EXPECT_EQ(g_crAspectColors[kTrine], kBlue);
    EXPECT_NEAR(doc->m_pLayOut->m_dPlanetRing, ring, 1e-9) << "the planets' ring as the user left it";

    // "Statistiker": the Sun in its sign, searched.
    kztest::ChooseFromMenu(ID_STATISTIK);
    CStatistik* statistik = g_pMainFrame->Statistik();
    ASSERT_TRUE(statistik && g_pMainFrame->StatistikShown());
    const auto button = [statistik](const char* tip) { return kztest::ChildWithTip(statistik, tip); };
    ASSERT_TRUE(button("Neue Auswahl") && button("Berechnen"));
    ClickCentre(button("Neue Auswahl"));
    ASSERT_EQ(statistik->GetMode(), StatisticCriteria::kSign);
    Click(statistik->Grid(), statistik->Grid()->CellCentre(doc->m_pAstroCalc->GetSign(0) + 1, 0));
    ASSERT_TRUE(statistik->Criteria().HasCriterion());
    const DrawnWith before = DrawnWith::Of(*doc->m_pLayOut);
    const wxImage picture = Picture(doc, "statistik-designer-vor-suche");
    ClickCentre(button("Berechnen"));
    kztest::PumpUntil([&] { return !statistik->IsSearching(); }, 20000);
    ASSERT_GT(statistik->HitList()->GetItemCount(), 0);

    EXPECT_TRUE(DrawnWith::Of(*doc->m_pLayOut) == before) << "the colours and the layout the wheel is drawn with";
    const wxImage searched = Picture(doc, "statistik-designer-nach-suche");
    EXPECT_GT(PixelsOf(searched, houses), 500) << "the houses in the user's colour";
    EXPECT_LT(Differences(picture, searched), 50);
    ExpectStoredAsBefore(stored, "after the search");
    Shot("statistik-designer-nach-suche-1100x800");

    // "Beenden": the settings file keeps every designer value; the next start draws the
    // houses in the user's colour.
    ASSERT_TRUE(kztest::RestartProgram());
    ExpectStoredAsBefore(stored, "after the program ended");
    s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_crRingColors[1], houses);
    // The bar the start brought back goes again, as the next tests expect the window.
    if (g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
}

// The pages edit the chart whose window is active, found anew each time; the count of
// open charts is the real one.
TEST_F(DesignerApp, ThePagesFollowTheActiveChart)
{
    CKairoscopeDoc* first = Open(s_ids.firstId);
    CKairoscopeDoc* second = Open(s_ids.secondId);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(g_nOpenCharts, 2);
    second->m_pChildFrame->Activate();
    kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == second; }, 2000);
    ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), second);
    ChooseDesignerFromMenu();
    if (Bar()->ActivePage() != DesignerPage::Planets)
        ClickTab(DesignerPage::Planets);
    auto* page = Bar()->PlanetsPage();
    auto* size = Child<wxSlider>(page, CChartDesignerRadixPlanet::ID_SIZE);
    ClickListItem(Child<CDesignerList>(page, CChartDesignerRadixPlanet::ID_LIST), 0, 80);
    ClickSlider(size, 0.95);
    const double changed = second->m_pLayOut->m_dPlanetSize[0];
    EXPECT_NE(changed, first->m_pLayOut->m_dPlanetSize[0]);

    first->m_pChildFrame->Activate();
    kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == first; }, 2000);
    kztest::Settle();
    ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), first);
    EXPECT_EQ(size->GetValue(), static_cast<int>(-first->m_pLayOut->m_dPlanetSize[0]))
        << "the slider shows the active chart's Sun";
    ClickSlider(size, 0.05);
    EXPECT_DOUBLE_EQ(second->m_pLayOut->m_dPlanetSize[0], changed) << "the other chart keeps its Sun";
    EXPECT_GT(first->m_pLayOut->m_dPlanetSize[0], -5.0);
    Shot("designer-app-two-charts-1270x990");

    App().DocManager()->CloseDocument(second, true);
    kztest::WaitUntil([] { return g_nOpenCharts == 1; }, "the second chart to close");
    EXPECT_EQ(g_nOpenCharts, 1);
}

// An aspect chosen in the data pane's aspectarium is the one the "Aspekte" page shows,
// and the one its sliders edit.
TEST_F(DesignerApp, AnAspectChosenInThePaneIsTheOneThePageEdits)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    ChooseDesignerFromMenu();
    ClickTab(DesignerPage::Aspects);
    auto* page = Bar()->AspectsPage();
    auto* list = Child<CDesignerList>(page, CChartdesignerAspect::ID_LIST);
    auto* style = Child<wxSlider>(page, CChartdesignerAspect::ID_STYLE);
    ASSERT_TRUE(list && style);

    ClickCentre(doc->m_pDataView->GetSheet()->GetTab(2));
    auto* aspectarium = static_cast<CDataPage2*>(doc->m_pDataView->GetSheet()->GetPage(2));
    ASSERT_TRUE(aspectarium->IsShownOnScreen());
    const int shownBefore = list->GetSelection();
    int entry = -1;
    for (int e = 0; e < doc->m_nAspectCount && entry < 0; ++e)
        if (doc->m_pAspect->m_nAspect[e] != shownBefore && doc->m_pLayOut->IsAspectShown(doc->m_pAspect->m_nAspect[e]))
            entry = e;
    ASSERT_GE(entry, 0) << "no aspect of another kind in the chart";
    const int chosen = doc->m_pAspect->m_nAspect[entry];
    CAspectariumWnd* grid = aspectarium->GetGrid();
    const AspectGridCells cells(*doc, CAspectarium::CellSize(), grid->Grid().m_nLabelMargin);
    const KzRect cell = cells.CellRect(cells.CellOfEntry(entry));
    Click(grid, wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    ASSERT_EQ(doc->m_nDesignerAspect, chosen);
    EXPECT_EQ(list->GetSelection(), chosen) << "the page still shows aspect " << shownBefore;

    const CLayOut& layout = *doc->m_pLayOut;
    const std::vector<int> before(std::begin(layout.m_nAspectStyle), std::end(layout.m_nAspectStyle));
    // The line style moved by a key on the focused slider: down, or up at its end.
    const int value = style->GetValue();
    style->SetFocus();
    kztest::Settle();
    for (const int key : {WXK_DOWN, WXK_UP}) {
        if (style->GetValue() == value) {
            kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_KEY_UP; });
            wxUIActionSimulator().Char(key);
            kztest::WaitUntil([&] { return released.Seen(); }, "the key to reach the slider");
            kztest::Settle();
        }
    }
    ASSERT_NE(style->GetValue(), value);
    for (size_t d = 0; d < before.size(); ++d)
        EXPECT_EQ(layout.m_nAspectStyle[d] != before[d], static_cast<int>(d) == chosen) << "aspect " << d;
    Shot("designer-app-aspect-from-pane");
    g_pMainFrame->HideDesignerBar();
    App().DocManager()->CloseDocument(doc, true);
    kztest::Settle();
}

// The name the toolkit's colour chooser gives a colour.
std::string ColourName(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

// "Aspekte" chosen on the LayOut page, then "Farben" twice with a colour typed into the
// toolkit's colour chooser each time: the chooser opens on the disc's colour of the
// moment, the aspect disc takes both colours (in the chart's layout and its stored
// mirror), the zodiac band keeps its own, and the radio button still shows "Aspekte".
TEST_F(DesignerApp, FarbenColoursWhatTheRadioButtonShows)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    ChooseDesignerFromMenu();
    wxRadioButton* aspects = ChooseColourTarget(3);
    ASSERT_TRUE(aspects && aspects->GetValue());
    const COLORREF zodiac = g_crRingColors[4];
    const COLORREF disc = g_crRingColors[2], discStored = g_layoutMirror.crBkColorScale[3];
    const struct {
        const char* typed;
        COLORREF colour;
    } picks[] = {{"#00C000", KzRgb(0, 0xC0, 0)}, {"#C00000", KzRgb(0xC0, 0, 0)}};
    g_crRingColors[2] = KzRgb(0x20, 0x40, 0x80);
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.typed);
        const std::string before = ColourName(g_crRingColors[2]);
        std::string openedOn;
        ASSERT_TRUE(PickColourWithFarben(pick.typed, std::string(KZ_TEST_OUTPUT_DIR) + "/designer-app-farbwahl.png",
                                         &openedOn))
            << "the chooser's colour field and OK button were found";
        EXPECT_EQ(wxString::FromUTF8(openedOn).Upper(), wxString::FromUTF8(before).Upper())
            << "the chooser opens on the aspect disc's colour";
        EXPECT_EQ(g_crRingColors[2], pick.colour) << "the aspect disc";
        EXPECT_EQ(g_layoutMirror.crBkColorScale[3], pick.colour);
        EXPECT_EQ(g_crRingColors[4], zodiac) << "the zodiac band keeps its colour";
        EXPECT_TRUE(aspects->GetValue()) << "the radio button still shows Aspekte";
    }
    Shot("designer-app-layout-aspektfarbe");
    // The next tests start from the colours they know.
    g_crRingColors[2] = disc;
    g_layoutMirror.crBkColorScale[3] = discStored;
    g_pMainFrame->HideDesignerBar();
    App().DocManager()->CloseDocument(doc, true);
    kztest::Settle();
}

// A docked bar beside the chart window takes its width from the chart, not from the data
// pane: the pane keeps every tab whole, and the chart has its width back once the bar
// is gone. The designer and the "Statistiker" bar, at two window sizes.
TEST_F(DesignerApp, DockedBarsLeaveThePaneItsTabsAndGiveTheChartBack)
{
    for (const wxSize size : {wxSize(1100, 800), wxSize(1270, 990)}) {
        SizeFrame(size.x, size.y);
        CKairoscopeDoc* doc = Open(s_ids.firstId);
        ASSERT_NE(doc, nullptr);
        CChartSplitter* splitter = doc->m_pChildFrame->Splitter();
        wxWindow* chart = splitter->GetWindow1();
        wxWindow* pane = splitter->GetWindow2();
        CDataSheetWithTab* sheet = doc->m_pDataView->GetSheet();
        const int chartWidth = chart->GetSize().x;
        const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y);
        const std::pair<const char*, std::function<void()>> bars[] = {
            {"designer", [] { ChooseDesignerFromMenu(); }},
            {"statistiker", [] { kztest::ChooseFromMenu(ID_STATISTIK); kztest::Settle(); }},
        };
        for (const auto& [name, toggle] : bars) {
            toggle();
            EXPECT_LE(chart->GetSize().x, chartWidth) << name;
            EXPECT_GE(pane->GetSize().x, sheet->MinUsableWidth()) << name;
            for (int i = 0; i < CDataSheetWithTab::kPageCount; ++i) {
                const wxToggleButton* tab = sheet->GetTab(i);
                EXPECT_GE(tab->GetSize().x, tab->GetBestSize().x) << name << ", tab " << i;
                EXPECT_LE(tab->GetRect().GetRight(), sheet->GetClientSize().x) << name << ", tab " << i;
            }
            Shot(std::string("docked-") + name + "-" + suffix);
            toggle();
            EXPECT_EQ(chart->GetSize().x, chartWidth) << name << ": the chart stayed narrower";
        }
        App().DocManager()->CloseDocument(doc, true);
        kztest::Settle();
    }
}

// "Standard" of the bar's context menu goes through the chart window, which first puts
// the chart back at its standard moment: a Solar chart of another year becomes this
// year's.
TEST_F(DesignerApp, StandardPutsASolarChartBackToThisYear)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    wxCommandEvent solar(wxEVT_MENU, kChartSolar);
    g_pMainFrame->GetEventHandler()->ProcessEvent(solar);
    kztest::WaitUntil([&] { return doc->ChartKind == kChartSolar; }, "the Solar chart");
    ASSERT_EQ(doc->ChartKind, kChartSolar);
    // The year chosen in the chart toolbar's year list: the second year of life.
    auto* years = g_pMainFrame->RadixBar()->Choice();
    ASSERT_GT(years->GetCount(), 1u);
    years->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, years->GetId());
    chosen.SetEventObject(years);
    chosen.SetInt(1);
    years->GetEventHandler()->ProcessEvent(chosen);
    kztest::WaitUntil([&] { return doc->m_nSolarYear != COleDateTime::GetCurrentTime().GetYear(); }, "the second year of life");
    const int thisYear = COleDateTime::GetCurrentTime().GetYear();
    ASSERT_NE(doc->m_nSolarYear, thisYear);

    ChooseDesignerFromMenu();
    BarStandard();
    EXPECT_EQ(doc->m_nSolarYear, thisYear);
    EXPECT_EQ(doc->ChartKind, kChartSolar);
}

// A sign glyph dragged with the right button to a new radius: once the button is up the
// zodiac page's radius slider and label show where the glyphs stand now.
TEST_F(DesignerApp, ADraggedSignGlyphMovesTheZodiacPagesSlider)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    ChooseDesignerFromMenu();
    ClickTab(DesignerPage::Zodiac);
    auto* radius = Child<wxSlider>(Bar()->ZodiacPage(), CChartdesignerZodiak::ID_RADIUS);
    const double before = doc->m_pLayOut->m_dSignRadius;
    ASSERT_EQ(radius->GetValue(), static_cast<int>(before));

    // A point on a sign glyph (tag kind 1), found as the picture's hit test finds it.
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    const wxSize size = canvas->GetClientSize();
    wxPoint on(-1, -1);
    for (int y = 0; y < size.y && on.y < 0; y += 3)
        for (int x = 0; x < size.x; x += 3)
            if (const int hit = canvas->HitTest(x, y); hit >= 0 && (canvas->GetElementAt(hit)->m_nTag & 0xFF) == 1) {
                on = wxPoint(x, y);
                break;
            }
    ASSERT_NE(on, wxPoint(-1, -1));
    const wxPoint centre(size.x / 2, size.y / 2);
    const wxPoint inwards = on + (centre - on) / 4;

    g_pMainFrame->Raise();
    wxUIActionSimulator sim;
    sim.MouseMove(canvas->ClientToScreen(on));
    kztest::Settle();
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    kztest::Settle();
    for (int step = 1; step <= 4; ++step) {
        sim.MouseMove(canvas->ClientToScreen(on + (inwards - on) * step / 4));
        kztest::Settle();
    }
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    kztest::WaitUntil([&] { return doc->m_pLayOut->m_dSignRadius < before - 2.0; }, "the drag to move the glyphs inwards");
    kztest::Settle();
    const double after = doc->m_pLayOut->m_dSignRadius;
    EXPECT_LT(after, before - 2.0) << "the glyphs stand further in";
    EXPECT_EQ(radius->GetValue(), static_cast<int>(after));
    EXPECT_EQ(Child<wxWindow>(Bar()->ZodiacPage(), GlyphPageControls::ID_RADIUS_LABEL)->GetLabel(),
              wxString::Format("Radius %d", static_cast<int>(after)));
    Shot("designer-app-gezogen-1270x990");
}

// With no chart open the designer command is not offered; a bar shown anyway (as a
// stored bar layout shows it at a start) changes nothing.
TEST_F(DesignerApp, WithoutAChartThePagesChangeNothing)
{
    // The bar is built the first time the designer is chosen on a chart.
    if (!g_pMainFrame->ShownDesignerBar()) {
        ASSERT_NE(Open(s_ids.firstId), nullptr);
        ChooseDesignerFromMenu();
        kztest::CloseCharts();
        kztest::WaitUntil([] { return g_nOpenCharts == 0; }, "the charts to close");
    }
    ASSERT_EQ(g_nOpenCharts, 0);
    EXPECT_FALSE(UpdatedItem(kCmdChartDesigner)->IsEnabled());
    g_pMainFrame->Aui().GetPane("ChartDesigner").Show();
    g_pMainFrame->Aui().Update();
    kztest::WaitUntil([] { return g_pMainFrame->ShownDesignerBar() != nullptr; }, "the designer bar shown");
    kztest::Settle();
    ASSERT_NE(g_pMainFrame->ShownDesignerBar(), nullptr);
    const LayoutMirror mirror = g_layoutMirror;
    COLORREF planets[kPlanetColorCount];
    std::copy(std::begin(g_crPlanetColors), std::end(g_crPlanetColors), planets);
    const COLORREF trine = g_crAspectColors[kTrine];
    const std::string file = SettingsFile();

    if (Bar()->ActivePage() != DesignerPage::Planets)
        ClickTab(DesignerPage::Planets);
    ClickListItem(Child<CDesignerList>(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_LIST), kMoon, 6);
    ClickSlider(Child<wxSlider>(Bar()->PlanetsPage(), CChartDesignerRadixPlanet::ID_SIZE), 0.9);
    Shot("designer-app-ohne-chart-1270x990");
    ClickTab(DesignerPage::Aspects);
    ClickListItem(Child<CDesignerList>(Bar()->AspectsPage(), CChartdesignerAspect::ID_LIST), kTrine, 80);
    ClickStrip(Child<wxWindow>(Bar()->AspectsPage(), CChartdesignerAspect::ID_STRIP), 10);
    ClickTab(DesignerPage::LayOut);
    ClickCentre(Child<wxCheckBox>(Bar()->LayOutPage(), kCheckScaleShown));
    BarStandard();
    EXPECT_EQ(std::memcmp(&mirror, &g_layoutMirror, sizeof mirror), 0);
    EXPECT_TRUE(std::equal(std::begin(planets), std::end(planets), std::begin(g_crPlanetColors)));
    EXPECT_EQ(g_crAspectColors[kTrine], trine);
    EXPECT_EQ(SettingsFile(), file);
    EXPECT_FALSE(Bar()->ApplyCommand(kCmdResetAll));
    g_pMainFrame->Aui().GetPane("ChartDesigner").Hide();
    g_pMainFrame->Aui().Update();
}

}  // namespace
