// The data pane in the program's own chart window, under Xvfb, driven as a user would:
// a person of a persons database made here opened through the chart template, the tabs
// clicked, the chart changed through the menus, rows and glyphs clicked, the pane's
// popup menu opened with the right button. The results are read where they land: the
// pages' refresh counts, the document's page id, the wheel's highlight, the tree's
// selection, the text shown from a text database made here, the status bar. The four
// pages are photographed for Radix, Synastrie and Transit at two window sizes.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>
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
#include "CAstroDataBase.h"
#include "CChartCanvas.h"
#include "CChartControl.h"
#include "CChartDaten.h"
#include "CChartList.h"
#include "CChildFrame.h"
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
        kztest::Pump(300);
        if (doc) {
            g_pMainFrame->Raise();
            kztest::Pump(100);
        }
        return doc;
    }

    // As a menu item or a bar button of the main window sends it.
    static void Command(CKairoscopeDoc* doc, int id)
    {
        ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Pump(200);
    }

    static CDataSheetWithTab& Sheet(CKairoscopeDoc* doc) { return *doc->m_pDataView->GetSheet(); }
    static CDataPageTree& Tree(CKairoscopeDoc* doc) { return *static_cast<CDataPageTree*>(Sheet(doc).GetPage(0)); }

    static void ClickAt(const wxPoint& screen, bool right = false)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        kztest::Pump(120);
        sim.MouseClick(right ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
        kztest::Pump(250);
    }

    // A click on the tab of that page.
    static void ClickTab(CKairoscopeDoc* doc, int page)
    {
        wxToggleButton* tab = Sheet(doc).GetTab(page);
        ClickAt(tab->GetScreenPosition() + wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
        kztest::Pump(150);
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
    tree->ScrollTo(mars);
    kztest::Pump(100);
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(mars, rect, true));
    ClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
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
    EXPECT_EQ(page.GetTextView()->GetValue(), "") << "no text of Saturn in the database";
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
    wxTimer escape;
    escape.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    escape.StartOnce(500);
    wxTextCtrl* text = Tree(doc).GetTextView();
    ClickAt(text->GetScreenPosition() + wxPoint(20, 10), true);
    kztest::PumpUntil([&] { return chooser.Opened() == 2; }, 2000);
    kztest::Pump(300);
    EXPECT_EQ(chooser.Opened(), 2);

    // The weightings open it when the button is let go.
    ClickTab(doc, 3);
    escape.StartOnce(500);
    auto* weightings = static_cast<CDataPage3*>(Sheet(doc).GetPage(3));
    ClickAt(weightings->GetGraph(0)->GetScreenPosition() + wxPoint(20, 20), true);
    kztest::PumpUntil([&] { return chooser.Opened() == 3; }, 2000);
    kztest::Pump(300);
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
    wxUIActionSimulator sim;
    sim.MouseMove(grid->ClientToScreen(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
    kztest::Pump(300);
    wxStatusBar* bar = g_pMainFrame->GetStatusBar();
    EXPECT_EQ(bar->GetStatusText(1).utf8_string(), cells.TipText(0, true));
    Shot("aspect-hovered");
    sim.MouseMove(grid->ClientToScreen(wxPoint(2, 2)));
    kztest::Pump(300);
    EXPECT_EQ(bar->GetStatusText(1), "");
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

class PageSwitches : public DataPaneWindow {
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
        for (int page = 0; page < 4; ++page) {
            ClickTab(doc, page);
            rows[page] = ReadActive(doc);
        }
        App().DocManager()->CloseDocuments(true);
        kztest::Pump(150);
        return rows;
    }
};

// A page shows the same rows for a chart however the chart was reached: the kinds are
// switched in several orders, each page sometimes active through the switch (refreshed
// in place) and sometimes turned to afterwards, and compared with a fresh chart.
TEST_F(PageSwitches, EveryPageShowsTheRowsOfAFreshChartOfItsKind)
{
    std::map<UINT, std::array<PageRows, 4>> fresh;
    for (UINT kind = kChartRadix; kind <= kChartSekDirektion; ++kind)
        fresh[kind] = FreshRows(kind);
    ASSERT_FALSE(fresh[kChartRadix][1].person.empty());
    EXPECT_NE(fresh[kChartRadix][1].person, fresh[kChartTransit][1].person);

    const std::vector<UINT> orders[] = {
        {kChartTransit, kChartRadix, kChartSynastrie, kChartRadix, kChartSekDirektion, kChartLunar, kChartTransit},
        {kChartSolar, kChartKombin, kChartKomposit, kChartPrognose, kChartSynastrie, kChartSekDirektion,
         kChartRadix},
    };
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    int step = 0;
    for (const auto& order : orders) {
        for (UINT kind : order) {
            // The page shown through the switch, then the next one turned to.
            const int shown = step++ % 4, next = (shown + 1) % 4;
            ClickTab(doc, shown);
            SwitchTo(doc, kind);
            EXPECT_EQ(ReadActive(doc), fresh[kind][shown]) << "kind " << kind << ", page " << shown << " shown";
            ClickTab(doc, next);
            EXPECT_EQ(ReadActive(doc), fresh[kind][next]) << "kind " << kind << ", page " << next << " turned to";
        }
    }
    ClickTab(doc, 1);
    Shot("pane-after-switches");
}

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

// The pointer on the "H. n" drawn in the selected row (found on the screen, in whatever
// font the system draws it) picks the house: the next row clicked shows its body's text
// in its house, and that chosen text stays through "Text/Graphikmodus" and back.
TEST_F(DataPaneWindow, TheDrawnHouseOfTheSelectedRowPicksTheHouseText)
{
    std::vector<std::array<const char*, 3>> rows = {{"005000000", "Mars", "Der Mars steht für Tatkraft."},
                                                    {"051000000", "Einleitung", "Die Deutung beginnt hier."},
                                                    {"007000000", "Saturn", "Der Saturn steht für Grenzen."}};
    std::vector<std::string> keys, titles;
    for (int h = 1; h <= 12; ++h) {
        keys.push_back("0070" + std::to_string(36 + h) + "000");  // Saturn, house h
        titles.push_back("Saturn im " + std::to_string(h) + ". Haus");
    }
    for (int h = 0; h < 12; ++h)
        rows.push_back({keys[h].c_str(), titles[h].c_str(), "Grenzen im Haus."});
    kztest::MakeTextDatabase({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8],
                              rows[9], rows[10], rows[11], rows[12], rows[13], rows[14]});
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTab(doc, 1);
    auto* page = static_cast<CChartDaten*>(Sheet(doc).GetPage(1));
    CChartList* list = page->GetPersonList();
    const auto rowOf = [&](int body) { return ChartDataRows::RowOfBody(list->GetRows(), body); };
    const auto clickRow = [&](int body, int x) {
        const wxRect r = list->GetItemRect(static_cast<size_t>(rowOf(body)));
        ClickAt(list->ClientToScreen(wxPoint(r.x + x, r.y + r.height / 2)));
    };
    clickRow(kMars, 8);  // on Mars's glyph: its own text
    ASSERT_EQ(doc->m_nSelectedPlanet, kMars);
    EXPECT_NE(page->GetTextView()->GetValue().Find("Tatkraft"), wxNOT_FOUND);

    // Mars's row as the screen shows it; its house column's widest gap precedes "H. n".
    const wxRect row = list->GetItemRect(static_cast<size_t>(rowOf(kMars)));
    const wxPoint at = list->ClientToScreen(row.GetPosition());
    const std::string path = kShots + "/chartdaten-mars-row.png";
    ASSERT_TRUE(kztest::ScreenShot(at.x, at.y, row.width, row.height, path));
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(path, wxBITMAP_TYPE_PNG));
    const auto runs = TextRuns(picture, 150);
    ASSERT_GE(runs.size(), 2u);
    const auto house = std::max_element(runs.begin() + 1, runs.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    wxUIActionSimulator sim;
    sim.MouseMove(at + wxPoint(house->first + 2, row.height / 2));
    kztest::Pump(200);
    sim.MouseMove(at + wxPoint(house->first + 3, row.height / 2));
    kztest::Pump(200);
    EXPECT_EQ(list->GetHoverMode(), HoverMode::House) << "pointer at x " << house->first + 3;

    const int saturnHouse = ChartDataRows(*doc, false).HouseOfRow(kSaturn);
    ASSERT_GE(saturnHouse, 1);
    clickRow(kSaturn, 60);
    ASSERT_EQ(doc->m_nSelectedPlanet, kSaturn);
    const wxString houseText = wxString::FromUTF8(titles[saturnHouse - 1]);
    EXPECT_NE(page->GetTextView()->GetValue().Find(houseText), wxNOT_FOUND) << page->GetTextView()->GetValue();
    Shot("chartdaten-saturn-im-haus");

    Command(doc, ID_TEXT_GRAPHIC_MODE);
    ASSERT_TRUE(doc->m_bTextMode);
    Shot("chartdaten-textmodus");
    Command(doc, ID_TEXT_GRAPHIC_MODE);
    ASSERT_FALSE(doc->m_bTextMode);
    EXPECT_NE(page->GetTextView()->GetValue().Find(houseText), wxNOT_FOUND)
        << "the house text stays chosen: " << page->GetTextView()->GetValue();
    MakeTexts();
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
    for (int i = 0; i < 12 && rowsEnd() > list->GetClientSize().x; ++i)
        ClickAt(list->GetScreenPosition() + wxPoint(size.x - 20, size.y - 6));
    EXPECT_LE(rowsEnd(), list->GetClientSize().x) << "scrolled to the rows' end";
    EXPECT_GT(list->GetVisibleColumnsBegin(), 0u);
    Shot("gewichtungen-synastrie-rechts");
}

// The four pages of Radix, Synastrie and Transit, Mars chosen, at two window sizes.
TEST_F(DataPaneWindow, PhotographsOfTheFourPages)
{
    const std::pair<const char*, int> kinds[] = {{"radix", 32700}, {"synastrie", 32705}, {"transit", 32706}};
    const wxSize sizes[] = {{1000, 640}, {1240, 880}};
    for (const wxSize& size : sizes) {
        SizeChartArea(size.x, size.y);
        CKairoscopeDoc* doc = Open();
        ASSERT_NE(doc, nullptr);
        for (const auto& [name, kind] : kinds) {
            Command(doc, kind);
            ASSERT_EQ(doc->ChartKind, static_cast<UINT>(kind));
            doc->m_pLayOut->m_nSelectedBody = kMars;
            for (int page = 0; page < 4; ++page) {
                ClickTab(doc, page);
                doc->RefreshAll(0);
                Shot(std::string("pane-") + name + "-" + std::to_string(page) + "-" + std::to_string(size.x) + "x" +
                     std::to_string(size.y));
            }
            ClickTab(doc, 0);
        }
        App().DocManager()->CloseDocuments(true);
        kztest::Pump(150);
    }
    SizeChartArea(1000, 640);
}

}  // namespace
