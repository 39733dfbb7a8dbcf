// The aspect and body switches of the chart window as a user meets them, under Xvfb:
// "Ansicht > Aspekte" and "Ansicht > Planeten" of the main menu and the same buttons of
// the planet toolbar, on a person of a persons database made here. The results are read
// where they land: the layout's flags, the chart's aspect list, the picture's elements
// and the check marks; the charts are photographed at two sizes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAspect.h"
#include "CChartCanvas.h"
#include "CChildFrame.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "CKosmos.h"
#include "CPlanetBar.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "CDataView.h"
#include "CSettingsStore.h"
#include "CVElement.h"
#include "ChartObjectKinds.h"
#include "ChartTestSupport.h"
#include "ChartVisibilityCommands.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "HouseSystem.h"
#include "ProgramState.h"
#include "RadixBarPlanner.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "WxTestLoop.h"

namespace {

using kztest::SizeChartArea;

using kztest::App;
using kztest::DialogActor;

const std::string kShots = KZ_SHOTS "/toggles";
constexpr int kSquare = 2;
constexpr int kMars = 4;

class ChartToggles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override
    {
        kztest::CloseCharts();
    }

    static CKairoscopeDoc* Open() { return kztest::OpenChart(s_ids.firstId); }

    // A click on the item of the main menu: the menu sends the command as it does for a
    // click, with the item's new check state.
    static void ChooseFromMenu(int command)
    {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
        ASSERT_TRUE(item && menu) << command;
        ASSERT_TRUE(item->IsEnabled()) << command;
        item->Check(!item->IsChecked());
        menu->SendEvent(ToWxId(command), item->IsChecked() ? 1 : 0);
        kztest::Settle();
    }

    // A button of a bar (the planet toolbar's set and ring buttons): its command to the
    // main window.
    static void Press(int command)
    {
        wxCommandEvent event(wxEVT_MENU, ToWxId(command));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    // An entry of a combo of the chart toolbar chosen, reported as the control reports it.
    template <typename Combo>
    static void ChooseEntry(Combo* combo, int id, int index)
    {
        ASSERT_GT(static_cast<int>(combo->GetCount()), index);
        combo->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(combo);
        event.SetInt(index);
        combo->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    // The menus update as they open.
    static bool MenuChecked(int command)
    {
        wxMenuBar* menus = g_pMainFrame->GetMenuBar();
        for (size_t i = 0; i < menus->GetMenuCount(); ++i)
            menus->GetMenu(i)->UpdateUI(g_pMainFrame);
        const wxMenuItem* item = menus->FindItem(ToWxId(command));
        return item && item->IsChecked();
    }

    static void Idle() { kztest::Idle(); }

    static int CountElements(CKairoscopeDoc* doc, int kind, int body = -1)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        int n = 0;
        for (int i = 0; i < canvas->GetElementCount(); ++i) {
            const std::uint32_t tag = canvas->GetElementAt(i)->m_nTag;
            if (CMath::GetTagByte0(tag) == kind && (body < 0 || CMath::GetTagByte1(tag) == body))
                ++n;
        }
        return n;
    }

    static int AspectLinesOf(CKairoscopeDoc* doc, int aspect)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        int n = 0;
        for (int i = 0; i < canvas->GetElementCount(); ++i) {
            const std::uint32_t tag = canvas->GetElementAt(i)->m_nTag;
            if (CMath::GetTagByte0(tag) == kKindAspectLine && CMath::GetTagByte2(tag) == aspect)
                ++n;
        }
        return n;
    }

    // Entries of the chart's aspect list that match.
    template <typename Pred>
    static int ListEntries(CKairoscopeDoc* doc, Pred pred)
    {
        const CAspect& list = *doc->m_pAspect;
        int n = 0;
        for (int i = 0; i < doc->m_nAspectCount; ++i)
            if (pred(list.m_nBodyA[i], list.m_nAspect[i], list.m_nBodyB[i]))
                ++n;
        return n;
    }

    static std::string Shot(const std::string& name)
    {
        Idle();
        g_pMainFrame->Refresh();
        g_pMainFrame->Update();
        kztest::Settle();
        const wxRect r = g_pMainFrame->GetScreenRect();
        const std::string path = kShots + "/" + name + ".png";
        EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << name;
        std::cout << "screenshot: " << path << "\n";
        return path;
    }

    static std::string FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static inline kztest::PersonsFixture s_ids;
};

// "Ansicht > Aspekte > Quadrate": the squares leave the chart's aspect list and the
// picture, the check mark goes; the same item brings them back.
TEST_F(ChartToggles, QuadrateFromTheMenuHidesAndShowsTheSquares)
{
    SizeChartArea(1000, 640);
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const auto squares = [](int, int k, int) { return k == kSquare; };
    ASSERT_GT(ListEntries(doc, squares), 0) << "the test person's Radix needs a square";
    ASSERT_GT(AspectLinesOf(doc, kSquare), 0);
    const int entries = doc->m_nAspectCount;
    EXPECT_TRUE(MenuChecked(kAspectCommands[kSquare]));
    const std::string before = Shot("radix-all-aspects");

    ChooseFromMenu(kAspectCommands[kSquare]);
    EXPECT_FALSE(doc->m_pLayOut->IsAspectShown(kSquare));
    EXPECT_EQ(ListEntries(doc, squares), 0);
    EXPECT_LT(doc->m_nAspectCount, entries);
    EXPECT_EQ(AspectLinesOf(doc, kSquare), 0);
    EXPECT_GT(AspectLinesOf(doc, 0) + AspectLinesOf(doc, 1) + AspectLinesOf(doc, 3), 0) << "other aspects stay";
    EXPECT_EQ(doc->m_nDesignerAspect, kSquare);
    EXPECT_FALSE(MenuChecked(kAspectCommands[kSquare]));
    const std::string hidden = Shot("radix-no-squares-1000");
    EXPECT_NE(FileBytes(before), FileBytes(hidden)) << "the picture did not change";

    ChooseFromMenu(kAspectCommands[kSquare]);
    EXPECT_TRUE(doc->m_pLayOut->IsAspectShown(kSquare));
    EXPECT_EQ(doc->m_nAspectCount, entries);
    EXPECT_GT(AspectLinesOf(doc, kSquare), 0);
    EXPECT_TRUE(MenuChecked(kAspectCommands[kSquare]));
}

// The planet toolbar's aspect button reaches the same command: a click hides, the
// button shows it as released, a second click shows again.
TEST_F(ChartToggles, ThePlanetToolbarButtonSwitchesTheSameAspect)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CPlanetBar* bar = g_pMainFrame->PlanetBar();
    ASSERT_EQ(g_pMainFrame->PlanetBarSet(), 0);
    const int tool = ToWxId(kAspectCommands[kSquare]);
    ASSERT_TRUE(bar->FindTool(tool));
    Idle();
    EXPECT_TRUE(bar->GetToolToggled(tool));
    // The button follows the flag whatever switched it: here the menu.
    ChooseFromMenu(kAspectCommands[kSquare]);
    Idle();
    EXPECT_FALSE(bar->GetToolToggled(tool));
    ChooseFromMenu(kAspectCommands[kSquare]);
    Idle();
    ASSERT_TRUE(bar->GetToolToggled(tool));

    const auto click = [&] {
        g_pMainFrame->Raise();
        kztest::Settle();
        const wxRect rect = bar->GetToolRect(tool);
        ASSERT_FALSE(rect.IsEmpty());
        wxUIActionSimulator sim;
        sim.MouseMove(bar->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
        kztest::Settle();
        kztest::EventSeen clicked([&](wxEvent& e) { return e.GetEventType() == wxEVT_TOOL && e.GetId() == tool; });
        sim.MouseClick();
        kztest::WaitUntil([&] { return clicked.Seen(); }, "the click on the aspect button");
        kztest::Settle();
    };
    click();
    EXPECT_FALSE(doc->m_pLayOut->IsAspectShown(kSquare));
    EXPECT_EQ(AspectLinesOf(doc, kSquare), 0);
    Idle();
    EXPECT_FALSE(bar->GetToolToggled(tool));
    click();
    EXPECT_TRUE(doc->m_pLayOut->IsAspectShown(kSquare));
    EXPECT_GT(AspectLinesOf(doc, kSquare), 0);
    Idle();
    EXPECT_TRUE(bar->GetToolToggled(tool));
}

// "Ansicht > Planeten > Mars" takes Mars out of the picture and the aspect list.
TEST_F(ChartToggles, ABodyFromTheMenuLeavesThePicture)
{
    const std::pair<int, int> sizes[] = {{1000, 640}, {1240, 860}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(w);
        SizeChartArea(w, h);
        CKairoscopeDoc* doc = Open();
        ASSERT_NE(doc, nullptr);
        const auto withMars = [](int a, int, int b) { return a == kMars || b == kMars; };
        ASSERT_EQ(CountElements(doc, kKindBodyGlyph, kMars), 1);
        const int marsAspects = ListEntries(doc, withMars);
        // A highlighted body goes with the switch.
        doc->m_pLayOut->m_nSelectedBody = 0;

        ChooseFromMenu(kFirstBodyCommand + kMars);
        EXPECT_FALSE(doc->m_pLayOut->IsBodyShown(kMars));
        EXPECT_EQ(CountElements(doc, kKindBodyGlyph, kMars), 0);
        EXPECT_EQ(CountElements(doc, kKindBodyTick, kMars), 0);
        EXPECT_EQ(ListEntries(doc, withMars), 0);
        EXPECT_EQ(CountElements(doc, kKindBodyGlyph, 0), 1) << "the Sun stays";
        EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, -1);
        EXPECT_FALSE(MenuChecked(kFirstBodyCommand + kMars));
        EXPECT_FALSE(MenuChecked(kAllBodiesCommand));
        EXPECT_FALSE(doc->m_bAllBodies);
        Shot("radix-no-mars-" + std::to_string(w));

        // Squares hidden as well, for the picture at this size.
        ChooseFromMenu(kAspectCommands[kSquare]);
        Shot("radix-no-squares-no-mars-" + std::to_string(w));
        ChooseFromMenu(kAspectCommands[kSquare]);

        ChooseFromMenu(kFirstBodyCommand + kMars);
        EXPECT_EQ(CountElements(doc, kKindBodyGlyph, kMars), 1);
        EXPECT_EQ(ListEntries(doc, withMars), marsAspects);
        EXPECT_TRUE(MenuChecked(kAllBodiesCommand));
        EXPECT_TRUE(doc->m_bAllBodies);
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
    }
    SizeChartArea(1000, 640);
}

// "Alle Planeten" with all bodies shown hides all sixteen; again shows all; with one
// hidden it shows all. The check mark follows without any idle-time change of the
// highlighted body.
TEST_F(ChartToggles, AllBodiesHidesAllThenShowsAll)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(CountElements(doc, kKindBodyGlyph), 16);
    EXPECT_TRUE(MenuChecked(kAllBodiesCommand));

    ChooseFromMenu(kAllBodiesCommand);
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph), 0);
    EXPECT_EQ(doc->m_nAspectCount, 0);
    for (int b = 0; b < 16; ++b)
        EXPECT_FALSE(doc->m_pLayOut->IsBodyShown(b)) << b;
    EXPECT_FALSE(MenuChecked(kAllBodiesCommand));
    EXPECT_EQ(doc->m_nSelectedPlanet, 16);
    Shot("radix-no-bodies");

    ChooseFromMenu(kAllBodiesCommand);
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph), 16);
    EXPECT_GT(doc->m_nAspectCount, 0);
    EXPECT_TRUE(MenuChecked(kAllBodiesCommand));

    ChooseFromMenu(kFirstBodyCommand + 1);
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph), 15);
    ChooseFromMenu(kAllBodiesCommand);
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph), 16);

    // The menus and bars update at idle time: a highlighted body stays highlighted.
    Press(ID_VIEW_BODIES);
    ASSERT_TRUE(g_pMainFrame->PlanetBar()->FindTool(kAllBodiesCommand));
    doc->m_pLayOut->m_nSelectedBody = 3;
    MenuChecked(kAllBodiesCommand);
    Idle();
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, 3);
    EXPECT_TRUE(g_pMainFrame->PlanetBar()->GetToolToggled(kAllBodiesCommand));
    Press(ID_VIEW_ASPECTS);
}

// On a Synastrie with the planet toolbar on the outer ring ("Planeten außen") a body
// switch changes the partner's body only.
TEST_F(ChartToggles, SynastrieOuterRingSwitchesThePartnersBodyOnly)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ChooseFromMenu(32705);
    ASSERT_EQ(doc->ChartKind, kChartSynastrie);
    // The bodies' set of the planet toolbar, then its ring switch to the outer ring.
    Press(ID_VIEW_BODIES);
    Press(ID_PLANETS_OUTER);
    ASSERT_TRUE(doc->m_pChildFrame->m_bOuterPlanets);
    EXPECT_TRUE(g_pMainFrame->PlanetBar()->FindTool(ID_PLANETS_INNER)) << "the ring switch shows the outer ring";
    ASSERT_EQ(CountElements(doc, kKindSecondBodyGlyph, 0), 1);

    ChooseFromMenu(kFirstBodyCommand);
    EXPECT_TRUE(doc->m_pLayOut->IsBodyShown(0));
    EXPECT_FALSE(doc->m_pLayOut->IsSecondBodyShown(0));
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph, 0), 1);
    EXPECT_EQ(CountElements(doc, kKindSecondBodyGlyph, 0), 0);
    EXPECT_FALSE(MenuChecked(kFirstBodyCommand));
    Shot("synastrie-no-partner-sun");

    // Back on the inner ring the same item switches the person's Sun, and its mark shows
    // the person's.
    Press(ID_PLANETS_INNER);
    EXPECT_TRUE(MenuChecked(kFirstBodyCommand));
    ChooseFromMenu(kFirstBodyCommand);
    EXPECT_FALSE(doc->m_pLayOut->IsBodyShown(0));
    EXPECT_FALSE(doc->m_pLayOut->IsSecondBodyShown(0));
    ChooseFromMenu(kFirstBodyCommand);
    Press(ID_PLANETS_OUTER);
    ChooseFromMenu(kFirstBodyCommand);
    EXPECT_TRUE(doc->m_pLayOut->IsSecondBodyShown(0));
    EXPECT_EQ(CountElements(doc, kKindSecondBodyGlyph, 0), 1);
    Press(ID_VIEW_ASPECTS);
}

// The aspect switch on every kind: the squares leave each picture and come back. The
// forecast computes its transits again for the switched aspects.
TEST_F(ChartToggles, TheAspectSwitchWorksOnEveryKind)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    for (int kind = 32700; kind <= 32708; ++kind) {
        SCOPED_TRACE(kind);
        ChooseFromMenu(kind);
        ASSERT_EQ(doc->ChartKind, static_cast<UINT>(kind));
        ChooseFromMenu(kAspectCommands[kSquare]);
        EXPECT_FALSE(doc->m_pLayOut->IsAspectShown(kSquare));
        EXPECT_EQ(AspectLinesOf(doc, kSquare), 0);
        EXPECT_EQ(ListEntries(doc, [](int, int k, int) { return k == kSquare; }), 0);
        EXPECT_GT(CountElements(doc, kKindBodyGlyph), 0);
        ChooseFromMenu(kAspectCommands[kSquare]);
        EXPECT_TRUE(doc->m_pLayOut->IsAspectShown(kSquare));
    }
    ChooseFromMenu(32700);
}

// The year lists of the chart toolbar, chosen as the control reports a choice: the Solar
// chart of that year, the lunar returns of that year.
TEST_F(ChartToggles, TheYearChoiceMakesTheChartOfThatYear)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRadixBar* bar = g_pMainFrame->RadixBar();

    ChooseFromMenu(32701);
    ASSERT_EQ(doc->ChartKind, kChartSolar);
    // the bar is laid out for the kind a moment later, on a timer of its own
    kztest::WaitUntil([&] { return bar->Choice()->IsShown(); }, "the Solar years in the chart toolbar");
    ASSERT_TRUE(bar->Choice()->IsShown());
    ASSERT_EQ(bar->Choice()->GetString(0), "1975");
    ChooseEntry(bar->Choice(), kRadixChoice, 30);
    EXPECT_EQ(doc->ChartKind, kChartSolar);
    EXPECT_EQ(doc->m_nSolarYear, 2005);
    EXPECT_EQ(doc->m_mrSolarReturn.nYear, 2005);
    kztest::WaitUntil([&] { return bar->Choice()->GetSelection() == 30; }, "the year 2005 chosen in the bar");
    EXPECT_EQ(bar->Choice()->GetSelection(), 30);

    ChooseFromMenu(32702);
    ASSERT_EQ(doc->ChartKind, kChartLunar);
    kztest::WaitUntil([&] { return bar->YearChoice()->IsShown(); }, "the Lunar years in the chart toolbar");
    ASSERT_TRUE(bar->YearChoice()->IsShown());
    ChooseEntry(bar->YearChoice(), kRadixYear, 40);
    EXPECT_EQ(doc->ChartKind, kChartLunar);
    EXPECT_EQ(doc->m_nLunarYear, 2015);
    EXPECT_EQ(doc->m_pKosmos->m_mrLunarReturns[1].nYear, 2015);
    EXPECT_EQ(std::string(doc->GetTitle().utf8_string()), "[Placidus] Lunar: Anna Weber");
}

// The body combo of the chart toolbar highlights its body; the entries after the bodies
// highlight none.
TEST_F(ChartToggles, TheBodyComboHighlightsItsBody)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRadixBar* bar = g_pMainFrame->RadixBar();
    bar->FillPlanetTexts();
    wxChoice* combo = bar->BodyChoice();
    for (const auto& [index, body] : {std::pair{4, 4}, std::pair{0, 0}, std::pair{16, -1}}) {
        ChooseEntry(combo, kRadixBody, index);
        EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, body) << index;
    }
}

// "Alles anzeigen" drops every selection; "Chart Daten" shows the data pane's first page;
// "Diagramdarstellung" changes nothing and is never checked.
TEST_F(ChartToggles, ShowAllChartDataAndDiagram)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const auto update = [&](int command) {
        wxUpdateUIEvent event(ToWxId(command));
        doc->ProcessEvent(event);
        return event;
    };
    doc->m_pLayOut->m_nSelectedBody = 5;
    doc->m_nSelectedBodyA = 1;
    doc->m_nSelectedAspectKind = 3;
    doc->m_nSelectedBodyB = 2;
    doc->m_pChartView->State().m_nSelectedAspect = 0;
    Press(ID_SHOW_ALL);
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, -1);
    EXPECT_EQ(doc->m_nSelectedBodyA, -1);
    EXPECT_EQ(doc->m_nSelectedAspectKind, -1);
    EXPECT_EQ(doc->m_nSelectedBodyB, -1);
    EXPECT_EQ(doc->m_pChartView->State().m_nSelectedAspect, -1);
    EXPECT_TRUE(doc->m_pChartView->Canvas()->GetHighlightList().empty());
    EXPECT_FALSE(update(ID_SHOW_ALL).GetChecked());
    EXPECT_TRUE(update(ID_SHOW_ALL).GetEnabled());

    doc->m_pDataView->SetActivePage(2);
    kztest::Settle();
    Press(ID_CHART_DATA);
    EXPECT_EQ(doc->m_pDataView->GetActivePage(), 0);
    EXPECT_EQ(doc->m_nDataPageId, ID_CHART_DATA);
    EXPECT_TRUE(update(ID_CHART_DATA).GetChecked());

    const int elements = doc->m_pChartView->Canvas()->GetElementCount();
    Press(ID_DIAGRAM);
    EXPECT_EQ(doc->m_pChartView->Canvas()->GetElementCount(), elements);
    EXPECT_FALSE(update(ID_DIAGRAM).GetChecked());

    // In text mode the switches and these commands are off.
    doc->m_bTextMode = TRUE;
    EXPECT_FALSE(update(kAspectCommands[0]).GetEnabled());
    EXPECT_FALSE(update(kFirstBodyCommand).GetEnabled());
    EXPECT_FALSE(update(kAllBodiesCommand).GetEnabled());
    EXPECT_FALSE(update(ID_SHOW_ALL).GetEnabled());
    EXPECT_FALSE(update(ID_CHART_DATA).GetEnabled());
    doc->m_bTextMode = FALSE;
}

// The planet toolbar's arrow opens the sets' menu; "Planeten" from it shows the bodies.
TEST_F(ChartToggles, ThePlanetToolbarArrowOffersTheSets)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CPlanetBar* bar = g_pMainFrame->PlanetBar();
    ASSERT_EQ(g_pMainFrame->PlanetBarSet(), 0);
    g_pMainFrame->Raise();
    kztest::Settle();
    const wxRect rect = bar->GetToolRect(ID_VIEW_BODIES);
    ASSERT_FALSE(rect.IsEmpty());
    // Once the menu shows: down to its second entry, "Planeten" (the first, "Aspekte", is
    // the set shown and disabled, so the keys pass over it), and Enter.
    kztest::PopupMenuWatchdog keys("the body set menu", [] {
        wxUIActionSimulator sim;
        sim.Char(WXK_DOWN);
        sim.Char(WXK_RETURN);
    });
    wxUIActionSimulator sim;
    sim.MouseMove(bar->ClientToScreen(wxPoint(rect.GetRight() - 3, rect.y + rect.height / 2)));
    kztest::Settle();
    sim.MouseClick();
    EXPECT_TRUE(keys.WaitGone());
    kztest::PumpUntil([&] { return g_pMainFrame->PlanetBarSet() == 1; }, 3000);
    EXPECT_EQ(g_pMainFrame->PlanetBarSet(), 1);
    EXPECT_TRUE(bar->FindTool(kAllBodiesCommand));
    Shot("radix-body-set");
    Press(ID_VIEW_ASPECTS);
    EXPECT_EQ(g_pMainFrame->PlanetBarSet(), 0);
}

// The set button names the set the bar shows; the overflow arrow stands only while a
// button is out of sight, so that its menu is never empty.
TEST_F(ChartToggles, ThePlanetToolbarNamesItsSetAndHidesAnEmptyOverflow)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CPlanetBar* bar = g_pMainFrame->PlanetBar();
    const struct {
        int command;  // of a button that shows the set
        const char* name;
    } sets[] = {{ID_VIEW_BODIES, "Ansicht Aspekte"}, {ID_VIEW_ASPECTS, "Ansicht Planeten"}};
    for (const auto& set : sets) {
        ASSERT_GT(bar->GetToolCount(), 0u);
        EXPECT_EQ(bar->FindToolByIndex(0)->GetLabel().utf8_string(), set.name);
        Press(set.command);
    }
    for (const int width : {1600, 700}) {
        g_pMainFrame->SetSize(width, g_pMainFrame->GetSize().y);
        kztest::Settle();
        bool hidden = false;
        for (int i = 0; i < static_cast<int>(bar->GetToolCount()); ++i)
            hidden = hidden || !bar->GetToolFitsByIndex(i);
        EXPECT_EQ(bar->GetOverflowVisible(), hidden) << width;
    }
    SizeChartArea(1000, 640);
}

// The keyboard road: Alt+A opens "Ansicht", A its "Aspekte", Q "Quadrate". The open
// menu is photographed with its check marks.
TEST_F(ChartToggles, QuadrateByTheMenusMnemonics)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    doc->m_pChildFrame->Raise();
    g_pMainFrame->Raise();
    doc->m_pChartView->Canvas()->SetFocus();
    kztest::Settle();
    // "Ansicht" by Alt+A, then the submenu's and the item's letters; the open menus are
    // photographed on the way.
    const auto byKeys = [&](char submenu, const std::string& shot, char item, const std::function<bool()>& done) {
        wxUIActionSimulator sim;
        sim.Char('a', wxMOD_ALT);
        kztest::WaitUntil([] { return kztest::PopupMenuCount() >= 1; }, "the menu \"Ansicht\"");
        sim.Char(submenu);
        kztest::WaitUntil([] { return kztest::PopupMenuCount() >= 2; }, "the submenu of \"Ansicht\"");
        Shot(shot);
        sim.Char(item);
        return kztest::PumpUntil(done, 2000);
    };
    EXPECT_TRUE(byKeys('a', "menu-ansicht-aspekte", 'q', [&] { return !doc->m_pLayOut->IsAspectShown(kSquare); }));
    EXPECT_EQ(AspectLinesOf(doc, kSquare), 0);
    ChooseFromMenu(kAspectCommands[kSquare]);
    EXPECT_TRUE(doc->m_pLayOut->IsAspectShown(kSquare));

    // "Planeten" the same way: M hides the Moon.
    EXPECT_TRUE(byKeys('p', "menu-ansicht-planeten", 'm', [&] { return !doc->m_pLayOut->IsBodyShown(1); }));
    EXPECT_EQ(CountElements(doc, kKindBodyGlyph, 1), 0);
    ChooseFromMenu(kFirstBodyCommand + 1);
}

// Without a chart window the switches have nothing to act on.
TEST_F(ChartToggles, WithoutAChartTheSwitchesAreOff)
{
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
    MenuChecked(kAllBodiesCommand);  // the menus updated
    wxMenuBar* menus = g_pMainFrame->GetMenuBar();
    for (const int command : {kAspectCommands[0], kAspectCommands[kSquare], kAllBodiesCommand, kFirstBodyCommand,
                              kLastBodyCommand})
        EXPECT_FALSE(menus->FindItem(ToWxId(command))->IsEnabled()) << command;
}

}  // namespace
