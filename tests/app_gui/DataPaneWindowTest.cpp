// The data pane in the program's own chart window, under Xvfb, driven as a user would:
// a person of a persons database made here opened through the chart template, the tabs
// clicked, the chart changed through the menus, rows and glyphs clicked, the pane's
// popup menu opened with the right button. The results are read where they land: the
// pages' refresh counts, the document's page id, the wheel's highlight, the tree's
// selection, the text shown from a text database made here, the status bar. The four
// pages are photographed for Radix, Synastrie and Transit at two window sizes.
#include <algorithm>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "AspectGridCells.h"
#include "CAspect.h"
#include "CAspectarium.h"
#include "CAspectariumWnd.h"
#include "CAstroCalc.h"
#include "CAstroDataBase.h"
#include "CChartCanvas.h"
#include "CChartControl.h"
#include "CChartDaten.h"
#include "CChartList.h"
#include "ChartDataRows.h"
#include "CChildFrame.h"
#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDataPage2.h"
#include "CDataPage3.h"
#include "CListGewichtungen.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "CSettingsStore.h"
#include "CUserAspektList.h"
#include "CVElement.h"
#include "CVScreenMap.h"
#include "ChartObjectKinds.h"
#include "ChartViewState.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "FactorTreeModel.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "StringTable.h"
#include "TextsStrings.h"
#include "WxTestLoop.h"

namespace {

using kztest::SizeChartArea;

using kztest::App;
using kztest::DialogActor;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/pane";
constexpr int kMars = 4;
constexpr int kSaturn = 6;

// The text database a person of no group reads, made here with the few texts shown.
void MakeTexts()
{
    kztest::MakeTextDatabase({{"005000000", "Mars", "Der Mars steht für Tatkraft."},
                              {"051000000", "Einleitung", "Die Deutung beginnt hier."}});
}

class DataPaneWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        // After the start-up, which installs the databases it finds.
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        MakeTexts();
        SizeChartArea(1000, 640);
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override { kztest::CloseCharts(); }

    // Anna, whose partner Lucía is kept in her row.
    static CKairoscopeDoc* Open()
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(s_ids.firstId));
        if (doc) {
            kztest::WaitUntil(
                [doc] {
                    return g_pMainFrame->ActiveChartDoc() == doc && doc->m_pDataView->IsShownOnScreen() &&
                           !g_pMainFrame->BarLayoutPending();
                },
                "the chart window with its data pane on the screen");
            g_pMainFrame->Raise();
        }
        kztest::Settle();
        return doc;
    }

    // As a menu item or a bar button of the main window sends it.
    static void Command(CKairoscopeDoc* doc, int id)
    {
        ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        // A new kind lays out its bars on a timer of the main window.
        kztest::WaitUntil([] { return !g_pMainFrame->BarLayoutPending(); }, "the bars laid out after the command");
        kztest::Settle();
    }

    static CDataSheetWithTab& Sheet(CKairoscopeDoc* doc) { return *doc->m_pDataView->GetSheet(); }
    static CDataPageTree& Tree(CKairoscopeDoc* doc) { return *static_cast<CDataPageTree*>(Sheet(doc).GetPage(0)); }

    // Returns once the program has taken the click: the left button's release, or the
    // right button's press (a menu it opens takes the release in the menu's own loop).
    static void ClickAt(const wxPoint& screen, bool right = false)
    {
        kztest::PointerTo(screen);
        const wxEventType taken = right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_UP;
        kztest::EventSeen seen([taken](wxEvent& e) { return e.GetEventType() == taken; });
        wxUIActionSimulator().MouseClick(right ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
        kztest::WaitUntil([&] { return seen.Seen(); },
                          std::string(right ? "the right click" : "the click") + " at " + std::to_string(screen.x) +
                              "," + std::to_string(screen.y));
        kztest::Settle();
    }

    // A click on the tab of that page.
    static void ClickTab(CKairoscopeDoc* doc, int page)
    {
        wxToggleButton* tab = Sheet(doc).GetTab(page);
        kztest::EventSeen toggled(
            [tab](wxEvent& e) { return e.GetEventType() == wxEVT_TOGGLEBUTTON && e.GetEventObject() == tab; });
        ClickAt(tab->GetScreenPosition() + wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
        kztest::WaitUntil([&] { return toggled.Seen(); }, "the tab of page " + std::to_string(page) + " pressed");
        kztest::Settle();
    }

    // A click on the tree row of that item, its node scrolled into sight.
    static void ClickTreeRow(wxTreeCtrl* tree, const wxTreeItemId& item)
    {
        tree->ScrollTo(item);
        wxRect rect;
        kztest::WaitUntil(
            [&] {
                return tree->GetBoundingRect(item, rect, true) && rect.y >= 0 &&
                       rect.GetBottom() < tree->GetClientSize().y;
            },
            "the tree's row scrolled into sight");
        kztest::Settle();
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
        ClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    }

    static std::array<int, 4> UpdateCounts(CKairoscopeDoc* doc)
    {
        std::array<int, 4> counts{};
        for (int p = 0; p < 4; ++p)
            counts[p] = Sheet(doc).GetPage(p)->GetUpdateCount();
        return counts;
    }

    static std::vector<int> TreeNodes(CKairoscopeDoc* doc)
    {
        std::vector<int> bodies;
        wxTreeCtrl* tree = Tree(doc).GetTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = tree->GetFirstChild(tree->GetRootItem(), cookie); n.IsOk();
             n = tree->GetNextChild(tree->GetRootItem(), cookie))
            bodies.push_back(Tree(doc).GetItemCode(n));
        return bodies;
    }

    static std::vector<int> ModelNodes(CKairoscopeDoc* doc)
    {
        std::vector<int> bodies;
        for (const FactorTreeNode& node : FactorTreeModel(*doc).Build())
            bodies.push_back(node.body);
        return bodies;
    }

    static CVElement* BodyGlyph(CKairoscopeDoc* doc, int body)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        const int i = canvas->FindElementByTag(CMath::MakeTag(kKindBodyGlyph, body, 0, 0));
        return i >= 0 ? canvas->GetElementAt(i) : nullptr;
    }

    // A screen point on that element where the wheel's hit test finds it.
    static bool PointOn(CChartCanvas* canvas, const CVElement* e, wxPoint& screen)
    {
        const CVScreenMap map = canvas->WindowMap();
        const int x1 = map.ToScreenX(std::min(e->m_dBoxX1, e->m_dBoxX2)), x2 = map.ToScreenX(std::max(e->m_dBoxX1, e->m_dBoxX2));
        const int y1 = map.ToScreenY(std::min(e->m_dBoxY1, e->m_dBoxY2)), y2 = map.ToScreenY(std::max(e->m_dBoxY1, e->m_dBoxY2));
        for (int y = (y1 + y2) / 2; y <= y2; y += 2)
            for (int x = (x1 + x2) / 2; x <= x2; x += 2)
                if (const int hit = canvas->HitTest(x, y); hit >= 0 && canvas->GetElementAt(hit) == e) {
                    screen = canvas->ClientToScreen(wxPoint(x, y));
                    return true;
                }
        return false;
    }

    static std::string Shot(const std::string& name)
    {
        return kztest::ShotOfWindow(g_pMainFrame, kShots, name);
    }

    static inline kztest::PersonsFixture s_ids;
};

// A chart change reaches only the page the user turned to; turning to a page writes its
// id into the document and shows the chart as it is now, though it changed meanwhile.
TEST_F(DataPaneWindow, AChartChangeRefreshesOnlyTheActivePage)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_pDataView->GetActivePage(), 0);
    EXPECT_EQ(doc->m_nDataPageId, 32862);
    for (int page = 0; page < 4; ++page) {
        ClickTab(doc, page);
        ASSERT_EQ(doc->m_pDataView->GetActivePage(), page);
        EXPECT_EQ(doc->m_nDataPageId, 32862 + page);
        // "Ansicht > Häusersystem" recomputes the chart: a refresh in place.
        const auto before = UpdateCounts(doc);
        Command(doc, ID_HOUSE_PLACIDUS + 1 - page % 2);
        const auto after = UpdateCounts(doc);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(after[p] - before[p], p == page ? 1 : 0) << "active " << page << ", page " << p;
    }

    // The weightings follow a new kind while they are shown, built once for it ...
    const auto before = UpdateCounts(doc);
    Command(doc, 32706);
    ASSERT_EQ(doc->ChartKind, kChartTransit);
    const auto after = UpdateCounts(doc);
    EXPECT_EQ(after[3] - before[3], 1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(after[p], before[p]) << p;
    auto* weightings = static_cast<CDataPage3*>(Sheet(doc).GetPage(3));
    EXPECT_EQ(weightings->GetGraph(0)->GetElements().at(0).m_strLabel, "K");
    // ... and the tree, untouched by the change, shows the transit tree when turned to.
    ClickTab(doc, 0);
    EXPECT_EQ(TreeNodes(doc), ModelNodes(doc));
    EXPECT_LE(TreeNodes(doc).back(), 12) << "a transit tree has the moving bodies only";
    EXPECT_EQ(doc->m_nLastShownKind, static_cast<int>(kChartTransit));

    // Back to Radix on the tree; the weightings, turned to, count the Radix again.
    Command(doc, 32700);
    ClickTab(doc, 3);
    EXPECT_EQ(weightings->GetGraph(0)->GetElements().at(0).m_strLabel, "");
    EXPECT_EQ(doc->m_nDataPageId, 32865);
    // "Text/Graphikmodus" has nothing to switch on the weightings.
    wxUpdateUIEvent update(ToWxId(ID_TEXT_GRAPHIC_MODE));
    doc->ProcessEvent(update);
    EXPECT_FALSE(update.GetEnabled());
}

// A body chosen in the tree is marked in the wheel and its text shows; a glyph clicked in
// the wheel selects its body in the tree.
TEST_F(DataPaneWindow, TreeAndWheelChooseTheSameBody)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CDataPageTree& page = Tree(doc);
    wxTreeCtrl* tree = page.GetTree();
    EXPECT_EQ(page.GetTextView()->GetValue(), wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));

    const wxTreeItemId mars = page.FindNode(kMars);
    ASSERT_TRUE(mars.IsOk());
    ClickTreeRow(tree, mars);
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, kMars);
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    const auto& marked = canvas->GetHighlightList();
    EXPECT_NE(std::find(marked.begin(), marked.end(), BodyGlyph(doc, kMars)), marked.end());
    EXPECT_EQ(page.GetTextView()->GetValue(), wxString::FromUTF8("Mars\n\nDer Mars steht für Tatkraft."));
    Shot("tree-mars-chosen");

    CVElement* saturn = BodyGlyph(doc, kSaturn);
    ASSERT_NE(saturn, nullptr);
    wxPoint at;
    ASSERT_TRUE(PointOn(canvas, saturn, at));
    ClickAt(at);
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, kSaturn);
    EXPECT_EQ(page.GetItemCode(tree->GetSelection()), kSaturn);
    EXPECT_EQ(page.GetTextView()->GetValue().utf8_string(), std::string("Saturn\n\n") + TextsStrings::kNoTextBody)
        << "no text of Saturn in the database: its name and the note";
    Shot("wheel-saturn-clicked");
}

// The right button opens the pane's menu on every page; a chart kind chosen from it
// switches the chart.
TEST_F(DataPaneWindow, TheRightButtonOpensThePaneMenu)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    // Once the menu shows: photographed, then down to "Transit" and Enter.
    kztest::PopupChooser chooser(g_pMainFrame, ID_KIND_RADIX + 6, [] {
        // The whole screen: the menu may reach past the main window.
        const wxSize screen = wxGetDisplaySize();
        kztest::ScreenShot(0, 0, screen.x, screen.y, kShots + "/pane-menu.png");
        std::cout << "screenshot: " << kShots << "/pane-menu.png\n";
    });
    wxTreeCtrl* tree = Tree(doc).GetTree();
    ClickAt(tree->ClientToScreen(wxPoint(tree->GetClientSize().x / 2, 30)), true);
    kztest::PumpUntil([&] { return chooser.Chosen() && doc->ChartKind == kChartTransit; }, 6000);
    EXPECT_EQ(chooser.Opened(), 1);
    EXPECT_TRUE(chooser.Chosen());
    EXPECT_EQ(doc->ChartKind, kChartTransit);

    // Over the text, which has a popup of its own, it is still the pane's; Escape closes
    // it, choosing nothing.
    const auto escapeFromPopup = [](const char* what, const std::function<void()>& open) {
        kztest::PopupMenuWatchdog escape(what, [] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        open();
        EXPECT_TRUE(escape.WaitGone()) << what;
    };
    wxTextCtrl* text = Tree(doc).GetTextView();
    escapeFromPopup("the pane's popup menu over the text",
                    [&] { ClickAt(text->GetScreenPosition() + wxPoint(20, 10), true); });
    EXPECT_EQ(chooser.Opened(), 2);

    // The weightings open it when the button is let go.
    ClickTab(doc, 3);
    auto* weightings = static_cast<CDataPage3*>(Sheet(doc).GetPage(3));
    escapeFromPopup("the pane's popup menu over the weightings",
                    [&] { ClickAt(weightings->GetGraph(0)->GetScreenPosition() + wxPoint(20, 20), true); });
    EXPECT_EQ(chooser.Opened(), 3);
    EXPECT_EQ(doc->ChartKind, kChartTransit);
    EXPECT_EQ(doc->m_pDataView->GetActivePage(), 3);
}

// Over a cell of the aspect grid the status bar names the aspect; off the cells of a
// Radix it is emptied.
TEST_F(DataPaneWindow, TheStatusBarNamesTheHoveredAspect)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTab(doc, 2);
    ASSERT_GT(doc->m_nAspectCount, 0);
    CAspectariumWnd* grid = static_cast<CDataPage2*>(Sheet(doc).GetPage(2))->GetGrid();
    const AspectGridCells cells(*doc, CAspectarium::CellSize(), grid->Grid().m_nLabelMargin);
    const KzRect cell = cells.CellRect(cells.CellOfEntry(0));
    wxStatusBar* bar = g_pMainFrame->GetStatusBar();
    kztest::PointerTo(grid->ClientToScreen(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
    kztest::WaitUntil([&] { return bar->GetStatusText(1).utf8_string() == cells.TipText(0, true); },
                      "the status bar naming the aspect under the pointer");
    EXPECT_EQ(bar->GetStatusText(1).utf8_string(), cells.TipText(0, true));
    Shot("aspect-hovered");
    kztest::PointerTo(grid->ClientToScreen(wxPoint(2, 2)));
    kztest::WaitUntil([&] { return bar->GetStatusText(1).empty(); }, "the status bar emptied off the cells");
    EXPECT_EQ(bar->GetStatusText(1), "");
}

// A pair chosen in the grid stays chosen when "Liste" and "Chart" are clicked: the list
// of a one-chart kind is found anew on each switch, in an order of its own.
TEST_F(DataPaneWindow, TheChosenAspectStaysAcrossChartAndListe)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTab(doc, 2);
    ASSERT_GT(doc->m_nAspectCount, 1);
    auto* page = static_cast<CDataPage2*>(Sheet(doc).GetPage(2));
    CAspectariumWnd* grid = page->GetGrid();
    const AspectGridCells cells(*doc, CAspectarium::CellSize(), grid->Grid().m_nLabelMargin);
    // The last entry: the one most likely to stand elsewhere in a list found anew.
    const AspectGridCell chosenCell = cells.CellOfEntry(doc->m_nAspectCount - 1);
    const KzRect rect = cells.CellRect(chosenCell);
    ClickAt(grid->ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)));
    ChartViewState& state = doc->m_pChildFrame->ViewState();
    ASSERT_GE(state.m_nSelectedAspect, 0);
    ASSERT_TRUE(cells.CellOfEntry(state.m_nSelectedAspect) == chosenCell);
    const int bodyA = doc->m_nSelectedBodyA, bodyB = doc->m_nSelectedBodyB;
    const int aspect = doc->m_nSelectedAspectKind;
    const wxString text = page->GetTextView()->GetValue();
    ASSERT_NE(text, wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));

    // The notebook's tabs lie in its top strip; a click there on the wanted tab.
    auto clickNotebookTab = [&](int wanted) {
        wxNotebook* tabs = nullptr;
        for (wxWindow* w = grid->GetParent(); w && !tabs; w = w->GetParent())
            tabs = dynamic_cast<wxNotebook*>(w);
        if (!tabs)
            return false;
        for (int y = 2; y < 40; y += 3)
            for (int x = 2; x < tabs->GetSize().x; x += 4)
                if (tabs->HitTest(wxPoint(x, y)) == wanted) {
                    ClickAt(tabs->ClientToScreen(wxPoint(x + 6, y + 3)));
                    return tabs->GetSelection() == wanted;
                }
        return false;
    };
    for (int tab : {1, 0, 1}) {
        ASSERT_TRUE(clickNotebookTab(tab)) << "tab " << tab;
        const int entry = state.m_nSelectedAspect;
        ASSERT_GE(entry, 0) << "tab " << tab;
        EXPECT_TRUE(cells.CellOfEntry(entry) == chosenCell) << "tab " << tab;
        EXPECT_EQ(doc->m_pAspect->m_nAspect[entry], aspect) << "tab " << tab;
        EXPECT_EQ(std::minmax(doc->m_nSelectedBodyA, doc->m_nSelectedBodyB), std::minmax(bodyA, bodyB)) << "tab " << tab;
        EXPECT_EQ(page->GetTextView()->GetValue(), text) << "tab " << tab;
        if (tab == 1) {
            const int row = page->GetList()->GetSelection();
            ASSERT_GE(row, 0);
            EXPECT_EQ(page->GetList()->EntryOfRow(static_cast<size_t>(row)), entry);
        }
    }
    Shot("aspect-kept-in-list");
}

// What each page shows of a chart: the rows of its lists and the bars of its graphs.
struct PageRows {
    std::vector<int> tree, person, partner, aspects;
    std::vector<std::string> bars;
    bool operator==(const PageRows&) const = default;
};

void PrintTo(const PageRows& rows, std::ostream* out)
{
    for (const auto* list : {&rows.tree, &rows.person, &rows.partner, &rows.aspects}) {
        for (int x : *list)
            *out << std::hex << x << ' ';
        *out << std::dec << "| ";
    }
    for (const std::string& bar : rows.bars)
        *out << bar << ' ';
}

// Kinds switched in a row on one chart; the page shown through the first switch, then the
// ones after it in turn.
struct SwitchChain {
    const char* name;
    UINT leadIn;  // the kind reached before, not checked
    int firstPage;
    std::vector<UINT> kinds;
};

void PrintTo(const SwitchChain& chain, std::ostream* out) { *out << chain.name; }

class PageSwitches : public DataPaneWindow, public testing::WithParamInterface<SwitchChain> {
protected:
    // The rows of the page now shown, read from its controls; the other fields stay empty.
    static PageRows ReadActive(CKairoscopeDoc* doc)
    {
        PageRows rows;
        switch (const int page = doc->m_pDataView->GetActivePage(); page) {
        case 0: {
            wxTreeCtrl* tree = Tree(doc).GetTree();
            wxTreeItemIdValue cookie, inner;
            for (wxTreeItemId n = tree->GetFirstChild(tree->GetRootItem(), cookie); n.IsOk();
                 n = tree->GetNextChild(tree->GetRootItem(), cookie)) {
                rows.tree.push_back(Tree(doc).GetItemCode(n));
                for (wxTreeItemId c = tree->GetFirstChild(n, inner); c.IsOk(); c = tree->GetNextChild(n, inner))
                    rows.tree.push_back(Tree(doc).GetItemCode(c));
            }
            break;
        }
        case 1: {
            auto* data = static_cast<CChartDaten*>(Sheet(doc).GetPage(1));
            rows.person = data->GetPersonList()->GetRows();
            rows.partner = data->GetPartnerList()->GetRows();
            EXPECT_EQ(data->GetPersonList()->GetItemCount(), rows.person.size());
            break;
        }
        case 2: {
            CUserAspektList* list = static_cast<CDataPage2*>(Sheet(doc).GetPage(2))->GetList();
            for (int r = 0; r < list->CountRows(); ++r)
                rows.aspects.push_back(list->EntryOfRow(static_cast<size_t>(r)));
            break;
        }
        default: {
            auto* weightings = static_cast<CDataPage3*>(Sheet(doc).GetPage(3));
            for (int g = 0; g < 4; ++g)
                for (const CChartElement& e : weightings->GetGraph(g)->GetElements())
                    rows.bars.push_back(e.m_strLabel + ":" + std::to_string(e.m_nValue));
            break;
        }
        }
        return rows;
    }

    // Mars chosen, as a user leaves a body chosen while switching.
    static void SwitchTo(CKairoscopeDoc* doc, UINT kind)
    {
        doc->m_pLayOut->m_nSelectedBody = kMars;
        Command(doc, static_cast<int>(kind));
        ASSERT_EQ(doc->ChartKind, kind);
    }

    // The four pages of a chart opened fresh and switched once from Radix to that kind.
    static std::array<PageRows, 4> FreshRows(UINT kind)
    {
        std::array<PageRows, 4> rows;
        CKairoscopeDoc* doc = Open();
        EXPECT_NE(doc, nullptr);
        if (!doc)
            return rows;
        if (kind != kChartRadix)
            SwitchTo(doc, kind);
        // The reference turns the pages as the tabs do, without the mouse's wait.
        for (int page = 0; page < 4; ++page) {
            doc->m_pDataView->SetActivePage(page);
            kztest::WaitUntil([&] { return doc->m_pDataView->GetActivePage() == page; },
                              "page " + std::to_string(page) + " turned to");
            kztest::Settle();
            rows[page] = ReadActive(doc);
        }
        App().DocManager()->CloseDocuments(true);
        kztest::WaitUntil([] { return g_nOpenCharts == 0; }, "the reference chart closed");
        kztest::Settle();
        return rows;
    }
};

// A page shows the same rows for a chart however the chart was reached: the kinds are
// switched in several chains, each page sometimes active through the switch (refreshed
// in place) and sometimes turned to afterwards, and compared with a fresh chart.
TEST_P(PageSwitches, EveryPageShowsTheRowsOfAFreshChartOfItsKind)
{
    const SwitchChain& chain = GetParam();
    std::map<UINT, std::array<PageRows, 4>> fresh;
    for (UINT kind : chain.kinds)
        if (!fresh.count(kind)) {
            fresh[kind] = FreshRows(kind);
            ASSERT_FALSE(fresh[kind][1].person.empty()) << "a fresh chart of kind " << kind << " shows rows";
        }

    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    if (chain.leadIn != kChartRadix)
        SwitchTo(doc, chain.leadIn);
    int step = chain.firstPage;
    for (UINT kind : chain.kinds) {
        // The page shown through the switch, then the next one turned to.
        const int shown = step++ % 4, next = (shown + 1) % 4;
        ClickTab(doc, shown);
        SwitchTo(doc, kind);
        EXPECT_EQ(ReadActive(doc), fresh[kind][shown]) << "kind " << kind << ", page " << shown << " shown";
        ClickTab(doc, next);
        EXPECT_EQ(ReadActive(doc), fresh[kind][next]) << "kind " << kind << ", page " << next << " turned to";
    }
    ClickTab(doc, 1);
    Shot(std::string("pane-after-switches-") + chain.name);
}

// Each switch of a chain comes from the kind before it, the first from the lead-in.
INSTANTIATE_TEST_SUITE_P(
    Chains, PageSwitches,
    testing::Values(SwitchChain{"TransitRadixSynastrie", kChartRadix, 0, {kChartTransit, kChartRadix, kChartSynastrie}},
                    SwitchChain{"RadixSekDirektionLunar", kChartSynastrie, 3, {kChartRadix, kChartSekDirektion, kChartLunar}},
                    SwitchChain{"TransitSolarKombin", kChartLunar, 6, {kChartTransit, kChartSolar, kChartKombin}},
                    SwitchChain{"KompositPrognoseSynastrie", kChartKombin, 9, {kChartKomposit, kChartPrognose, kChartSynastrie}},
                    SwitchChain{"SekDirektionRadix", kChartSynastrie, 12, {kChartSekDirektion, kChartRadix}}),
    [](const testing::TestParamInfo<SwitchChain>& info) { return std::string(info.param.name); });

// Turned to without a chosen body, the chart data page shows Sonne's text and selects
// Sonne's row, not the heading above it.
TEST_F(DataPaneWindow, ChartDataSelectsTheRowOfTheTextShown)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_pLayOut->m_nSelectedBody, -1);
    ClickTab(doc, 1);
    CChartList* list = static_cast<CChartDaten*>(Sheet(doc).GetPage(1))->GetPersonList();
    EXPECT_EQ(doc->m_nSelectedPlanet, 0);
    ASSERT_GE(list->GetSelection(), 0);
    EXPECT_EQ(list->GetItemData(list->GetSelection()), 0x1000) << "Sonne's row";
}

// The left edges of the runs of dark pixels (text) of a row of a picture from x on,
// with the gaps before them: the widest gap of a body row's house column lies between
// the distance and "H. n".
std::vector<std::pair<int, int>> TextRuns(const wxImage& image, int x0)
{
    std::vector<std::pair<int, int>> runs;  // (start, gap before it)
    int gap = 0;
    bool inRun = false;
    for (int x = x0; x < image.GetWidth(); ++x) {
        bool dark = false;
        for (int y = 0; y < image.GetHeight() && !dark; ++y)
            dark = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300;
        if (dark && !inRun)
            runs.emplace_back(x, gap);
        gap = dark ? 0 : gap + 1;
        inRun = dark;
    }
    return runs;
}

// What the user does on the chart data page: a click on a part of a body row, the arrow
// key down, or "Text/Graphikmodus" and back.
enum class Act { BodyGlyph, Degree, SignGlyph, HouseDistance, HouseLabel, KeyDown, TextModeAndBack };

struct Step {
    int body;  // the row clicked, or the row the key moves to
    Act act;
};

struct ClickSequence {
    const char* name;
    wxSize chartArea;
    std::vector<Step> steps;
};

void PrintTo(const ClickSequence& sequence, std::ostream* out) { *out << sequence.name; }

constexpr int kSonne = 0, kMond = 1, kVenus = 3, kJupiter = 5;

std::string BodyName(int body) { return LoadKzString(164 + static_cast<unsigned>(body)); }
std::string SignName(int sign) { return LoadKzString(152 + static_cast<unsigned>(sign)); }
std::string TextId(int first, int second) { return CDao::MakeTextId(first, second, 0); }

// Texts of Sonne .. Pluto, of each in every sign and in every house, but none of Venus in
// a sign; each text says its text number. And the prologue the tree shows first.
std::vector<std::array<std::string, 3>> FactorTexts()
{
    std::vector<std::array<std::string, 3>> rows = {{"051000000", "Einleitung", "Die Deutung beginnt hier."}};
    for (int body = 0; body < 10; ++body) {
        const auto add = [&](int second, const std::string& title) {
            rows.push_back({TextId(body + 1, second), title, "Text " + TextId(body + 1, second) + "."});
        };
        add(0, BodyName(body));
        for (int sign = 0; sign < 12; ++sign)
            if (body != kVenus)
                add(14 + sign, BodyName(body) + " / " + SignName(sign));
        for (int house = 1; house <= 12; ++house)
            add(36 + house, BodyName(body) + " / " + std::to_string(house) + ". Haus");
    }
    return rows;
}

// The page's clicks in sequence: after each the page shows the text of what was clicked,
// whichever row was selected before, also on the row already selected; where no text is
// stored, the clicked factor's name and the note that there is none.
class ChartDataClicks : public DataPaneWindow, public testing::WithParamInterface<ClickSequence> {
protected:
    void TearDown() override
    {
        DataPaneWindow::TearDown();
        SizeChartArea(1000, 640);
        MakeTexts();
    }

    // The text the column shows after the step, from the chart as it stands.
    static std::string Expected(CKairoscopeDoc* doc, const Step& step, const std::string& before)
    {
        const int body = step.body;
        switch (step.act) {
        case Act::SignGlyph: {
            const int sign = doc->m_pAstroCalc->GetSign(body);
            if (body == kVenus)
                return "Venus im Zeichen " + SignName(sign) +
                       "\n\nFür diese astrologische Konstellation ist kein Text vorhanden.\n"
                       "Mit dem TextManager können Sie jeden Text ändern\nund fehlende Texte selbst schreiben.";
            return BodyName(body) + " / " + SignName(sign) + "\n\nText " + TextId(body + 1, 14 + sign) + ".";
        }
        case Act::HouseDistance:
        case Act::HouseLabel: {
            const int house = doc->m_pAstroCalc->GetHouseOfPlanet(body, 1);
            return BodyName(body) + " / " + std::to_string(house) + ". Haus\n\nText " + TextId(body + 1, 36 + house) + ".";
        }
        case Act::TextModeAndBack:
            return before;
        default:
            return BodyName(body) + "\n\nText " + TextId(body + 1, 0) + ".";
        }
    }

    // Where on the row the act's part is drawn, in the list's client coordinates; the
    // "H. n" is found on the screen, in whatever font the system draws it.
    static wxPoint PartOfRow(CChartList* list, int row, Act act)
    {
        const wxRect r = list->GetItemRect(static_cast<size_t>(row));
        const int y = r.y + r.height / 2;
        switch (act) {
        case Act::BodyGlyph: return {r.x + 10, y};
        case Act::Degree: return {r.x + 50, y};
        case Act::SignGlyph: return {r.x + 117, y};
        case Act::HouseDistance: return {r.x + 156, y};
        default: break;
        }
        const wxPoint at = list->ClientToScreen(r.GetPosition());
        const std::string path = kShots + "/chartdaten-row.png";
        EXPECT_TRUE(kztest::ScreenShot(at.x, at.y, r.width, r.height, path));
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage picture;
        EXPECT_TRUE(picture.LoadFile(path, wxBITMAP_TYPE_PNG));
        const auto runs = TextRuns(picture, 150);
        if (runs.size() < 2) {
            ADD_FAILURE() << "no house column on the screen";
            return {r.x + 156, y};
        }
        const auto label = std::max_element(runs.begin() + 1, runs.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        return {r.x + label->first + 3, y};
    }

    void Do(CKairoscopeDoc* doc, CChartList* list, const Step& step)
    {
        if (step.act == Act::KeyDown) {
            list->SetFocus();
            wxUIActionSimulator().Char(WXK_DOWN);
            kztest::PumpUntil([&] { return doc->m_nSelectedPlanet == step.body; }, 2000);
        } else if (step.act == Act::TextModeAndBack) {
            Command(doc, ID_TEXT_GRAPHIC_MODE);
            ASSERT_TRUE(doc->m_bTextMode);
            Shot(std::string("chartdaten-") + GetParam().name + "-textmodus");
            Command(doc, ID_TEXT_GRAPHIC_MODE);
            ASSERT_FALSE(doc->m_bTextMode);
        } else {
            const int row = ChartDataRows::RowOfBody(list->GetRows(), step.body);
            ASSERT_GT(row, 0) << "no row of body " << step.body;
            if (!list->IsRowVisible(static_cast<size_t>(row))) {
                list->ScrollToRow(static_cast<size_t>(row));
                kztest::WaitUntil([&] { return list->IsRowVisible(static_cast<size_t>(row)); },
                                  "the row of body " + std::to_string(step.body) + " scrolled into sight");
                kztest::Settle();
            }
            ClickAt(list->ClientToScreen(PartOfRow(list, row, step.act)));
        }
    }
};

TEST_P(ChartDataClicks, EachClickShowsTheTextOfWhatWasClicked)
{
    SizeChartArea(GetParam().chartArea.x, GetParam().chartArea.y);
    kztest::MakeTextDatabase(FactorTexts());
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTab(doc, 1);
    auto* page = static_cast<CChartDaten*>(Sheet(doc).GetPage(1));
    CChartList* list = page->GetPersonList();
    std::string shown = Expected(doc, {kSonne, Act::BodyGlyph}, "");
    ASSERT_EQ(page->GetTextView()->GetValue().utf8_string(), shown) << "Sonne's own text when turned to";
    int n = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << n << ": body " << step.body << ", act " << static_cast<int>(step.act));
        Do(doc, list, step);
        shown = Expected(doc, step, shown);
        EXPECT_EQ(page->GetTextView()->GetValue().utf8_string(), shown);
        EXPECT_EQ(doc->m_nSelectedPlanet, step.body);
        EXPECT_EQ(list->GetItemData(list->GetSelection()), kRowBody + step.body);
        Shot(std::string("chartdaten-") + GetParam().name + "-" + std::to_string(n++));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ChartDataClicks,
    testing::Values(
        // From row to row: the part clicked names the text, not the part clicked before.
        ClickSequence{"FromRowToRow", {1000, 640},
                      {{kSonne, Act::HouseLabel}, {kMond, Act::SignGlyph}, {kVenus, Act::SignGlyph},
                       {kVenus, Act::HouseLabel}, {kVenus, Act::SignGlyph}, {kVenus, Act::BodyGlyph}}},
        // Sonne's row stays selected throughout; the chosen house stays through the text mode.
        ClickSequence{"OnTheRowAlreadySelected", {1240, 880},
                      {{kSonne, Act::SignGlyph}, {kSonne, Act::HouseDistance}, {kSonne, Act::TextModeAndBack},
                       {kSonne, Act::Degree}, {kSonne, Act::HouseLabel}}},
        // A key moves to the next row and names its body, not the part clicked last.
        ClickSequence{"AKeyAfterAClick", {1000, 640},
                      {{kMars, Act::HouseLabel}, {kJupiter, Act::KeyDown}, {kJupiter, Act::SignGlyph},
                       {kSaturn, Act::KeyDown}}}),
    [](const testing::TestParamInfo<ClickSequence>& info) { return std::string(info.param.name); });

// What the user chooses before switching kinds: on the tree the Sun's node or its first
// aspect row; on the chart data page the Sun's row at its glyph, at its sign or at its
// house, on the person's list or on the partner's.
enum class Chosen { TreeSun, TreeSunAspect, PersonSun, PersonSunSign, PartnerSunSign, PartnerSunHouse };

struct KindTextChain {
    const char* name;
    wxSize chartArea;
    UINT start;  // the kind the choice is made on
    Chosen chosen;
    std::vector<UINT> kinds;  // chosen in turn from the main menu's "Horoskoparten"
};

void PrintTo(const KindTextChain& chain, std::ostream* out) { *out << chain.name; }

// The pane's text of the chosen factor follows every kind switch: the factor's text of
// the new kind's table, or its name with the note that there is none. Two chains run on
// a larger chart area, for the photographs at two sizes. Texts of the Sun
// are stored for Radix, Transit (and Prognose, which reads the same table) and
// Synastrie, none for the others.
class KindTexts : public DataPaneWindow, public testing::WithParamInterface<KindTextChain> {
protected:
    void TearDown() override
    {
        DataPaneWindow::TearDown();
        SizeChartArea(1000, 640);
        MakeTexts();
    }

    // The table a kind's texts are read from; Prognose reads the transit texts.
    static int TableOf(UINT kind)
    {
        const int textKind = CAstroCalc::GetChartKindIndex(kind);
        return textKind == 6 ? 3 : textKind;
    }

    void MakeKindTexts()
    {
        kztest::MakeTextDatabase(FactorTexts());
        for (const auto& r : FactorTexts())
            m_texts[{0, r[0]}] = r[1] + "\n\n" + r[2];
        std::vector<std::array<std::string, 3>> transit = {{TextId(1, 0), "Transit-Sonne", "Die Sonne läuft."}};
        std::vector<std::array<std::string, 3>> synastrie = {{TextId(1, 0), "Synastrie-Sonne", "Zwei Sonnen."}};
        for (int sign = 0; sign < 12; ++sign) {
            const std::string id = TextId(1, 14 + sign);
            transit.push_back({id, "Transit-Sonne / " + SignName(sign), "T " + id});
            synastrie.push_back({id, "Synastrie-Sonne / " + SignName(sign), "S " + id});
        }
        for (int house = 1; house <= 12; ++house)
            synastrie.push_back({TextId(1, 36 + house), "Synastrie-Sonne / " + std::to_string(house) + ". Haus",
                                 "S " + TextId(1, 36 + house)});
        for (const auto& [table, name, rows] :
             {std::tuple{3, "TransitTexte", transit}, std::tuple{4, "SynastrieTexte", synastrie}}) {
            kztest::AddTextRows(name, rows);
            for (const auto& r : rows)
                m_texts[{table, r[0]}] = r[1] + "\n\n" + r[2];
        }
    }

    // The factor's text in the chart's kind, as stored, or its name and the note.
    std::string Expected(CKairoscopeDoc* doc, ChartFactorCode factor) const
    {
        const auto key = FactorTextKey(factor, doc->ChartKind);
        const auto it = m_texts.find({TableOf(doc->ChartKind), CDao::MakeTextId(key[0], key[1], key[2])});
        return it != m_texts.end() ? it->second : FactorName(factor) + "\n\n" + TextsStrings::kNoTextBody;
    }

    static CChartDaten* ChartData(CKairoscopeDoc* doc) { return static_cast<CChartDaten*>(Sheet(doc).GetPage(1)); }

    // The tab "Partner" clicked where the notebook has it.
    static void ClickPartnerTab(CKairoscopeDoc* doc)
    {
        wxNotebook* tabs = ChartData(doc)->GetTabs();
        for (int y = 4; y < 48; y += 4)
            for (int x = 4; x < tabs->GetClientSize().x; x += 4)
                if (tabs->HitTest(wxPoint(x, y)) == 1) {
                    ClickAt(tabs->ClientToScreen(wxPoint(x + 8, y + 4)));
                    return;
                }
        ADD_FAILURE() << "no tab \"Partner\"";
    }

    // The Sun's row clicked at its glyph, its sign or its house.
    static void ClickSunRow(CChartList* list, Chosen chosen)
    {
        const int row = ChartDataRows::RowOfBody(list->GetRows(), kSonne);
        ASSERT_GT(row, 0);
        const wxRect r = list->GetItemRect(static_cast<size_t>(row));
        const int x = chosen == Chosen::PersonSun ? 10 : chosen == Chosen::PartnerSunHouse ? 156 : 117;
        ClickAt(list->ClientToScreen(wxPoint(r.x + x, r.y + r.height / 2)));
    }

    // The choice made as the user makes it; the aspect row chosen, if any.
    ChartFactorCode Choose(CKairoscopeDoc* doc, Chosen chosen)
    {
        if (chosen == Chosen::TreeSun || chosen == Chosen::TreeSunAspect) {
            CDataPageTree& page = Tree(doc);
            wxTreeCtrl* tree = page.GetTree();
            const wxTreeItemId sun = page.FindNode(kSonne);
            EXPECT_TRUE(sun.IsOk());
            ClickTreeRow(tree, sun);
            if (chosen == Chosen::TreeSun)
                return kNoFactor;
            wxUIActionSimulator().Char(WXK_RIGHT);  // the node opened with the key
            kztest::PumpUntil([&] { return tree->IsExpanded(sun); }, 2000);
            wxTreeItemIdValue cookie;
            for (wxTreeItemId c = tree->GetFirstChild(sun, cookie); c.IsOk(); c = tree->GetNextChild(sun, cookie))
                if (GetFactorKind(page.GetItemCode(c)) == FactorKindAspect) {
                    ClickTreeRow(tree, c);
                    return page.GetItemCode(c);
                }
            ADD_FAILURE() << "the Sun has no aspect row";
            return kNoFactor;
        }
        ClickTab(doc, 1);
        CChartDaten* page = ChartData(doc);
        CChartList* list = page->GetPersonList();
        if (chosen == Chosen::PartnerSunSign || chosen == Chosen::PartnerSunHouse) {
            ClickPartnerTab(doc);
            EXPECT_EQ(page->GetTabs()->GetSelection(), 1);
            list = page->GetPartnerList();
        }
        ClickSunRow(list, chosen);
        // The row clicked is the one marked.
        EXPECT_EQ(list->GetItemData(list->GetSelection()), kRowBody + kSonne);
        return kNoFactor;
    }

    // The factor whose text the pane is to show now: on the tree the row it selects (the
    // aspect chosen, where the chart has it, else the Sun); on the chart data page the
    // Sun at its glyph, sign or house as the list shown draws its row.
    static ChartFactorCode ShownFactor(CKairoscopeDoc* doc, Chosen chosen, ChartFactorCode aspect)
    {
        if (chosen == Chosen::TreeSun)
            return kSonne;
        if (chosen == Chosen::TreeSunAspect) {
            const ChartFactorCode selected = Tree(doc).GetItemCode(Tree(doc).GetTree()->GetSelection());
            EXPECT_TRUE(selected == aspect || selected == kSonne) << std::hex << selected;
            return selected;
        }
        if (chosen == Chosen::PersonSun)
            return kSonne;
        const bool partner = ChartData(doc)->GetTabs()->GetSelection() == 1;
        const ChartDataRows rows(*doc, partner);
        return chosen == Chosen::PartnerSunHouse
                   ? MakeFactorCode(FactorKindHouse, kSonne, rows.HouseOfRow(kSonne), 0)
                   : MakeFactorCode(FactorKindSign, kSonne, rows.SignOfRow(kSonne), 0);
    }

    static std::string TextShown(CKairoscopeDoc* doc, Chosen chosen)
    {
        const bool tree = chosen == Chosen::TreeSun || chosen == Chosen::TreeSunAspect;
        wxTextCtrl* text = tree ? Tree(doc).GetTextView() : ChartData(doc)->GetTextView();
        return text->GetValue().utf8_string();
    }

    std::map<std::pair<int, std::string>, std::string> m_texts;
};

TEST_P(KindTexts, ThePaneShowsTheChosenFactorsTextOfEachKind)
{
    const KindTextChain& chain = GetParam();
    SizeChartArea(chain.chartArea.x, chain.chartArea.y);
    MakeKindTexts();
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    if (chain.start != kChartRadix)
        kztest::ChooseFromMenu(static_cast<int>(chain.start));
    ASSERT_EQ(doc->ChartKind, chain.start);
    const ChartFactorCode aspect = Choose(doc, chain.chosen);
    EXPECT_EQ(TextShown(doc, chain.chosen), Expected(doc, ShownFactor(doc, chain.chosen, aspect))) << "as chosen";
    Shot(std::string("kindtexts-") + chain.name + "-chosen");
    for (const UINT kind : chain.kinds) {
        kztest::ChooseFromMenu(static_cast<int>(kind));
        ASSERT_EQ(doc->ChartKind, kind);
        kztest::Settle();
        EXPECT_EQ(TextShown(doc, chain.chosen), Expected(doc, ShownFactor(doc, chain.chosen, aspect)))
            << "after the switch to " << kind;
    }
    Shot(std::string("kindtexts-") + chain.name + "-last");
}

INSTANTIATE_TEST_SUITE_P(
    Chains, KindTexts,
    testing::Values(
        // Radix, "Chart Daten", the Sun; Prognose; back to Radix; then every other kind.
        KindTextChain{"ChartDataSunThroughEveryKind", {1000, 640}, kChartRadix, Chosen::PersonSun,
                      {kChartPrognose, kChartRadix, kChartSolar, kChartLunar, kChartKombin, kChartKomposit,
                       kChartSynastrie, kChartTransit, kChartSekDirektion, kChartRadix}},
        KindTextChain{"ChartDataSunSign", {1000, 640}, kChartRadix, Chosen::PersonSunSign,
                      {kChartTransit, kChartSynastrie, kChartRadix}},
        // The partner's list of a Synastrie; another kind has the person's list only, and
        // a Synastrie reached again starts on it.
        KindTextChain{"PartnerSunSign", {1240, 880}, kChartSynastrie, Chosen::PartnerSunSign,
                      {kChartRadix, kChartSynastrie}},
        KindTextChain{"PartnerSunHouse", {1000, 640}, kChartSynastrie, Chosen::PartnerSunHouse,
                      {kChartTransit, kChartSynastrie}},
        KindTextChain{"TreeSun", {1000, 640}, kChartRadix, Chosen::TreeSun,
                      {kChartPrognose, kChartSolar, kChartSynastrie, kChartRadix}},
        // No aspect has a text: the aspect's name and the note, where the kind has it.
        KindTextChain{"TreeSunAspect", {1240, 880}, kChartRadix, Chosen::TreeSunAspect,
                      {kChartLunar, kChartTransit, kChartRadix}}),
    [](const testing::TestParamInfo<KindTextChain>& info) { return std::string(info.param.name); });

// The tree page's title is broken into lines at the page's width: after every kind
// switch, also back to a kind shown before at that width, after the pane's width changed
// and after the desktop's font changed, it reads as the title broken anew reads, and it
// is high enough for all its lines.
class TreeTitle : public DataPaneWindow {
protected:
    void TearDown() override
    {
        SetDesktopFont(m_fontBefore);
        DataPaneWindow::TearDown();
        SizeChartArea(1000, 640);
    }

    static wxStaticText* Title(CKairoscopeDoc* doc)
    {
        for (wxWindow* child : Tree(doc).GetChildren())
            if (auto* title = dynamic_cast<wxStaticText*>(child))
                return title;
        return nullptr;
    }

    // What measure() finds on a hidden label of its own on the page, made like the title.
    template <typename Measure>
    static auto OnOwnLabel(CKairoscopeDoc* doc, Measure measure)
    {
        auto* probe = new wxStaticText(&Tree(doc), wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
        probe->Hide();
        const auto found = measure(*probe);
        probe->Destroy();
        return found;
    }

    // The title of the chart's kind broken at the page's width by a label of its own.
    static wxString BrokenAnew(CKairoscopeDoc* doc)
    {
        return OnOwnLabel(doc, [doc](wxStaticText& probe) {
            probe.SetLabelText(wxString::FromUTF8(doc->m_pAstroCalc->BuildHeaderText(doc->ChartKind)));
            probe.Wrap(Tree(doc).GetClientSize().x - 8);
            return probe.GetLabel();
        });
    }

    static wxTreeCtrl* Rows(CKairoscopeDoc* doc)
    {
        for (wxWindow* child : Tree(doc).GetChildren())
            if (auto* rows = dynamic_cast<wxTreeCtrl*>(child))
                return rows;
        return nullptr;
    }

    // The height the title's label takes whole, measured by a label of its own.
    static int WholeHeight(CKairoscopeDoc* doc)
    {
        return OnOwnLabel(doc, [doc](wxStaticText& probe) {
            probe.SetLabel(Title(doc)->GetLabel());
            return probe.GetBestSize().y;
        });
    }

    // The desktop's font as the toolkit's settings name it; returns the one before.
    static std::string SetDesktopFont(const std::string& font)
    {
        return kztest::SetDesktopSetting("gtk-font-name", font);
    }

    std::string m_fontBefore;
};

TEST_F(TreeTitle, ReadsAsTheTitleBrokenAnew)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(Title(doc), nullptr);
    ASSERT_NE(Rows(doc), nullptr);
    // A larger font, so that the page's width breaks the title's lines.
    m_fontBefore = SetDesktopFont("DejaVu Sans 15");
    ASSERT_FALSE(m_fontBefore.empty());
    const auto switchTo = [&](UINT kind, const std::string& when) {
        kztest::ChooseFromMenu(static_cast<int>(kind));
        EXPECT_EQ(doc->ChartKind, kind);
        EXPECT_EQ(Title(doc)->GetLabel(), BrokenAnew(doc)) << when << ", after the switch to " << kind;
        EXPECT_GE(Title(doc)->GetSize().y, WholeHeight(doc)) << when << ", after the switch to " << kind;
        EXPECT_GE(Rows(doc)->GetPosition().y, Title(doc)->GetRect().GetBottom())
            << when << ", after the switch to " << kind << ": the rows begin below the title";
        return Title(doc)->GetLabel();
    };
    for (const UINT kind : {kChartTransit, kChartSynastrie, kChartRadix, kChartTransit})
        switchTo(kind, "narrow");
    const wxString narrow = switchTo(kChartRadix, "narrow");
    const int narrowWidth = Tree(doc).GetClientSize().x;
    SizeChartArea(1240, 880);
    ASSERT_NE(Tree(doc).GetClientSize().x, narrowWidth) << "the pane's width changed";
    kztest::WaitUntil([&] { return Title(doc)->GetLabel() == BrokenAnew(doc); }, "the title broken at the new width");
    switchTo(kChartTransit, "wider");
    const wxString wide = switchTo(kChartRadix, "wider");
    EXPECT_NE(wide, narrow) << "the width breaks the title elsewhere";
    SetDesktopFont(m_fontBefore);
    switchTo(kChartTransit, "in the font before");
    EXPECT_NE(switchTo(kChartRadix, "in the font before"), wide) << "the font breaks the title elsewhere";
}

// In a Synastrie the weightings list is as wide as its longest row, both charts' glyphs
// and their marks; narrower, the pane scrolls sideways, with the mouse, to the row's end.
TEST_F(DataPaneWindow, TheWeightingsOfASynastrieScrollSideways)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(doc, 32705);
    ASSERT_EQ(doc->ChartKind, static_cast<UINT>(32705));
    ClickTab(doc, 3);
    CListGewichtungen* list = static_cast<CDataPage3*>(Sheet(doc).GetPage(3))->GetList();
    size_t longest = 0;
    for (const std::string& glyphs : list->GetGlyphs())
        longest = std::max(longest, glyphs.size());
    EXPECT_GE(list->ContentWidth(), 100 + static_cast<int>(longest + 1) * 16) << "the longest row whole";
    ASSERT_GT(list->ContentWidth(), list->GetClientSize().x) << "a Synastrie's rows reach past the pane";
    Shot("gewichtungen-synastrie-links");
    // Clicks into the scroll bar's trough near its right end, as a user pages along.
    const wxSize size = list->GetSize();
    const auto rowsEnd = [&] {
        return list->ContentWidth() - static_cast<int>(list->GetVisibleColumnsBegin()) * CListGewichtungen::kColumnWidth;
    };
    // The scroll bar is the toolkit's own: what shows that it took a click is the rows moved.
    for (int i = 0; i < 12 && rowsEnd() > list->GetClientSize().x; ++i) {
        const size_t begin = list->GetVisibleColumnsBegin();
        kztest::PointerTo(list->GetScreenPosition() + wxPoint(size.x - 20, size.y - 6));
        wxUIActionSimulator().MouseClick();
        kztest::WaitUntil([&] { return list->GetVisibleColumnsBegin() != begin; },
                          "the rows moved by the click into the scroll bar");
        kztest::Settle();
    }
    EXPECT_LE(rowsEnd(), list->GetClientSize().x) << "scrolled to the rows' end";
    EXPECT_GT(list->GetVisibleColumnsBegin(), 0u);
    Shot("gewichtungen-synastrie-rechts");
}

struct PhotographedChart {
    const char* name;
    int kind;
    wxSize chartArea;
};

void PrintTo(const PhotographedChart& chart, std::ostream* out) { *out << chart.name; }

class Photographs : public DataPaneWindow, public testing::WithParamInterface<PhotographedChart> {
protected:
    void TearDown() override
    {
        DataPaneWindow::TearDown();
        SizeChartArea(1000, 640);
    }
};

// The four pages of Radix, Synastrie and Transit, Mars chosen, at two window sizes.
TEST_P(Photographs, OfTheFourPages)
{
    const PhotographedChart& chart = GetParam();
    SizeChartArea(chart.chartArea.x, chart.chartArea.y);
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(doc, chart.kind);
    ASSERT_EQ(doc->ChartKind, static_cast<UINT>(chart.kind));
    doc->m_pLayOut->m_nSelectedBody = kMars;
    for (int page = 0; page < 4; ++page) {
        ClickTab(doc, page);
        doc->RefreshAll(0);
        Shot(std::string("pane-") + chart.name + "-" + std::to_string(page));
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndSizes, Photographs,
                         testing::Values(PhotographedChart{"radix_1000x640", 32700, {1000, 640}},
                                         PhotographedChart{"synastrie_1000x640", 32705, {1000, 640}},
                                         PhotographedChart{"transit_1000x640", 32706, {1000, 640}},
                                         PhotographedChart{"radix_1240x880", 32700, {1240, 880}},
                                         PhotographedChart{"synastrie_1240x880", 32705, {1240, 880}},
                                         PhotographedChart{"transit_1240x880", 32706, {1240, 880}}),
                         [](const testing::TestParamInfo<PhotographedChart>& info) { return std::string(info.param.name); });

}  // namespace
