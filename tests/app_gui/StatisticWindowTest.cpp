// The statistics search in the program's main window, under Xvfb, driven as a user would:
// "Statistiker" from the menu, a new selection, "Sonne in Widder" clicked into the grid,
// "Berechnen"; the hits are the persons of a persons database made here whose Sun the
// Swiss Ephemeris puts into Widder. A click shows a hit as the Radix of the chart window
// the search began from. Stopping a narrowing keeps the hits not yet tested; a person
// changed during a search leaves no hit. Another kind hides the bar.
#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <swephexp.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>
#include <wx/arrstr.h>
#include <wx/tglbtn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroCalc.h"
#include "CChartDaten.h"
#include "CChartList.h"
#include "CChildFrame.h"
#include "CDao.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "ChartDataRows.h"
#include "ChartFactorCode.h"
#include "PaneDrawing.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "KzCommandIds.h"
#include "CommandIds.h"
#include "CRegistryDB.h"
#include "CSettingsStore.h"
#include "SettingValues.h"
#include "MessageCapture.h"
#include "ProgressSink.h"
#include <wx/gauge.h>
#include "StatisticGrid.h"
#include "StatisticHitList.h"
#include "StatisticPersons.h"
#include "StatisticView.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

// A run on a screen of another size (and font scale) keeps its pictures apart.
const std::string kShots =
    std::string(KZ_SHOTS "/stats") + (std::getenv("KZ_SHOT_SIZE") ? std::string("/") + std::getenv("KZ_SHOT_SIZE") : "");

class StatisticWindow : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        // After the start-up, which installs the databases it finds.
        s_persons = kztest::MakeGeneratedPersons(KZ_PLACES_DB, 10000, 1226);
        kztest::SizeChartArea(1000, 700);
    }

    static CStatistik& Bar() { return *g_pMainFrame->Statistik(); }

    // "Berechnen" with the sink in the status bar's place until the search has ended. The
    // bar's clock moves on a millisecond each time it is read, so that the bar tells its
    // progress every hundred or so persons on any machine, however fast or busy.
    static void CalculateWith(ProgressSink& sink)
    {
        Bar().SetProgressSink(&sink);
        Bar().m_clock = [t = ProgressPace::Clock::time_point{}]() mutable { return t += std::chrono::milliseconds(1); };
        Click(Button("Berechnen"));
        kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);
        Bar().m_clock = ProgressPace::Clock::now;
        Bar().SetProgressSink(g_pMainFrame->ProgressOfWork());
    }

    static void Click(wxWindow* window, wxPoint point)
    {
        kztest::ClickAt(window, point);
    }
    static void Click(wxWindow* window) { Click(window, wxPoint(window->GetSize().x / 2, window->GetSize().y / 2)); }

    // Clicks the point of the window, and in the popup menu that opens goes down with the
    // arrow key until the item of that command is highlighted, then presses Enter; false
    // when that did not happen.
    static bool ChooseFromPopup(wxWindow* window, wxPoint point, wxWindow* owner, int command)
    {
        kztest::PopupChooser chooser(owner, command);
        kztest::EventSeen taken([command](wxEvent& e) { return e.GetEventType() == wxEVT_MENU && e.GetId() == ToWxId(command); });
        Click(window, point);
        kztest::PumpUntil([&] { return chooser.Chosen(); }, 6000);
        if (chooser.Chosen())
            kztest::WaitUntil([&] { return taken.Seen() && !kztest::PopupMenuShown(); },
                              "the command " + std::to_string(command) + " of the popup menu taken");
        kztest::Settle();
        return chooser.Chosen();
    }

    static wxButton* Button(const char* label) { return dynamic_cast<wxButton*>(kztest::ChildWithTip(&Bar(), label)); }

    // The person's chart opened, the bar shown without hits, and Sonne in Widder its only
    // criterion; null when that did not happen.
    static CKairoscopeDoc* SunInAriesFrom(long personId)
    {
        CKairoscopeDoc* chart = kztest::OpenChart(personId);
        if (!chart)
            return nullptr;
        if (!g_pMainFrame->StatistikShown())
            kztest::ChooseFromMenu(ID_STATISTIK);
        Click(Button("Treffer löschen"));
        if (Bar().GetMode() != StatisticCriteria::kSign &&
            !ChooseFromPopup(Button("Konstellationen"), wxPoint(10, 10), &Bar(), CStatistik::ID_MODE_SIGN))
            return nullptr;
        Click(Button("Neue Auswahl"));
        Click(Bar().Grid(), Bar().Grid()->CellCentre(1, 0));
        return Bar().Criteria().GetSign(0) == 0 ? chart : nullptr;
    }

    static std::vector<kztest::GeneratedPerson> s_persons;
};
std::vector<kztest::GeneratedPerson> StatisticWindow::s_persons;

TEST_F(StatisticWindow, SunInAriesIsFoundAndAClickedHitShowsInTheStartingWindow)
{
    const kztest::GeneratedPerson& own = s_persons[3];
    CKairoscopeDoc* chart = kztest::OpenChart(own.id);
    ASSERT_NE(chart, nullptr);
    const int ownSun = chart->m_pPlanet->m_chart1.nLongitude[0];
    const std::string ownName = chart->m_pPerson->m_strName;

    kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    kztest::WaitUntil([] { return Bar().IsShownOnScreen() && !g_pMainFrame->BarLayoutPending(); },
                      "the statistics bar on the screen");
    kztest::Settle();
    // Preset from the chart: every body in its sign; the new selection clears them.
    EXPECT_TRUE(Bar().Criteria().HasCriterion());
    auto* newSelection = Button("Neue Auswahl");
    auto* calculate = Button("Berechnen");
    ASSERT_TRUE(newSelection && calculate);
    Click(newSelection);
    EXPECT_FALSE(Bar().Criteria().HasCriterion());
    CStatistikGrid* grid = Bar().Grid();
    Click(grid, grid->CellCentre(1, 0));  // Sonne, first sign
    EXPECT_EQ(Bar().Criteria().GetSign(0), 0);
    // The chosen body lights up in the chart the search began from.
    EXPECT_EQ(chart->m_pLayOut->m_nSelectedBody, 0);
    EXPECT_EQ(chart->m_nSelectedPlanet, 0);
    kztest::Settle();
    kztest::ShotOfWindow(chart->m_pChildFrame, kShots, "statistik_sonne_marked");
    // "Neue Auswahl" shows all again: no body stays marked.
    Click(newSelection);
    EXPECT_EQ(chart->m_pLayOut->m_nSelectedBody, -1);
    Click(grid, grid->CellCentre(1, 0));
    Click(calculate);
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);

    std::set<long> expected, found;
    for (const kztest::GeneratedPerson& p : s_persons)
        if (kztest::LibraryLongitude(SE_SUN, p) < 30.0)
            expected.insert(p.id);
    CStatistikHitList* hits = Bar().HitList();
    for (long row = 0; row < hits->GetItemCount(); ++row)
        found.insert(hits->IdAt(row));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
    ASSERT_GT(hits->GetItemCount(), 1);

    // Two window sizes that fit the screen with the bar beside the charts.
    kztest::SizeChartArea(640, 520);
    kztest::ShotOfWindow(Bar().GetParent(), kShots, "statistik_hits_small");
    kztest::SizeChartArea(860, 820);
    kztest::ShotOfWindow(Bar().GetParent(), kShots, "statistik_hits_large");

    // A click on the second hit shows its Radix in the chart window the search began
    // from; double clicks on it go to that window and open no other.
    const long hitId = hits->IdAt(1);
    const auto hit = std::find_if(s_persons.begin(), s_persons.end(), [&](const auto& p) { return p.id == hitId; });
    ASSERT_NE(hit, s_persons.end());
    wxRect itemRect;
    ASSERT_TRUE(hits->GetItemRect(1, itemRect));
    wxGetTopLevelParent(hits)->Raise();
    kztest::Settle();
    wxUIActionSimulator sim;
    kztest::PointerTo(hits->ClientToScreen(itemRect.GetPosition() + wxPoint(30, itemRect.height / 2)));
    sim.MouseClick();
    kztest::PumpUntil([&] { return chart->m_pPerson->m_nID == hitId; }, 3000);
    EXPECT_EQ(chart->m_pPerson->m_nID, hitId);
    EXPECT_EQ(chart->ChartKind, static_cast<UINT>(kChartRadix));
    EXPECT_NE(chart->m_pChildFrame->GetTitle().Find(wxString::FromUTF8(hit->name)), wxNOT_FOUND)
        << chart->m_pChildFrame->GetTitle();
    EXPECT_NE(chart->m_pPlanet->m_chart1.nLongitude[0], ownSun) << "the hit's chart is computed";
    EXPECT_EQ(chart->m_pLayOut->m_nSelectedBody, 0);  // Sonne marked there
    EXPECT_EQ(Bar().HitList()->GetItemCount(), hits->GetItemCount()) << "the hits stay";
    // The hit shown is the last person's chart the next start opens.
    EXPECT_EQ(g_nLastPersonID, hitId);
    // Each double click a few pixels beside the last: the toolkit takes it as a double
    // click of its own, not as the third click of the one before, however soon it comes.
    // The list's inner window hands each one on to the list, so one is seen more than once.
    kztest::EventCount doubleClicks(wxEVT_LEFT_DCLICK);
    for (int i = 0; i < 3; ++i) {
        const int before = doubleClicks.Count();
        kztest::PointerTo(hits->ClientToScreen(itemRect.GetPosition() + wxPoint(45 + 15 * i, itemRect.height / 2)));
        sim.MouseDblClick();
        kztest::WaitUntil([&] { return doubleClicks.Count() > before; },
                          "double click " + std::to_string(i + 1) + " on the hit");
        kztest::Settle();
    }
    EXPECT_EQ(App().DocManager()->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(g_pMainFrame->ActiveChartDoc(), chart);
    EXPECT_EQ(chart->m_pPerson->m_nID, hitId);
    EXPECT_NE(ownName, "");
    // Closing the window writes it as "LastID" into the settings file.
    kztest::CloseCharts();
    std::vector<std::uint8_t> lastId;
    ASSERT_TRUE(CSettingsStore(CSettingsStore::Get().FilePath()).ReadBinary(kProductKey, "LastID", lastId));
    ASSERT_EQ(lastId.size(), 4u);
    std::int32_t stored = 0;
    std::memcpy(&stored, lastId.data(), sizeof stored);
    EXPECT_EQ(stored, hitId);
}

// A persons database that cannot be read ends the search with a German message naming
// the file; the progress bar is gone, the bar takes clicks again, the chart is unchanged.
TEST_F(StatisticWindow, ADatabaseFailureEndsTheSearchCleanly)
{
    CKairoscopeDoc* chart = kztest::OpenChart(s_persons[5].id);
    ASSERT_NE(chart, nullptr);
    const int ownSun = chart->m_pPlanet->m_chart1.nLongitude[0];
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    auto* calculate = Button("Berechnen");
    ASSERT_TRUE(calculate);
    ASSERT_TRUE(Bar().Criteria().HasCriterion());  // preset from the chart
    const std::string saved = g_strPersonsDb;
    const std::string broken = kztest::MakeTempDir("statistik") + "/pKaputt.mdb";
    {
        FILE* f = std::fopen(broken.c_str(), "wb");
        std::fputs("keine Datenbank", f);
        std::fclose(f);
    }
    g_strPersonsDb = broken;
    kztest::MessageCapture capture;
    Click(calculate);
    kztest::PumpUntil([&] { return capture.Count() > 0; }, 5000);
    g_strPersonsDb = saved;
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find(broken), std::string::npos) << capture.Messages()[0].text;
    EXPECT_NE(capture.Messages()[0].text.find("lässt sich nicht lesen"), std::string::npos);
    EXPECT_FALSE(Bar().IsSearching());
    EXPECT_TRUE(calculate->IsEnabled());
    EXPECT_FALSE(g_pMainFrame->Progress()->IsShown());
    EXPECT_EQ(chart->m_pPerson->m_nID, s_persons[5].id);
    EXPECT_EQ(chart->m_pPlanet->m_chart1.nLongitude[0], ownSun);
}

// "Planetenaspekte" from the "Konstellationen" menu, "Oppositionen" on the cell Sonne -
// Mond: the hits are those of the headless search for that aspect.
TEST_F(StatisticWindow, AnAspectChosenByTheMenusIsSearched)
{
    CKairoscopeDoc* chart = kztest::OpenChart(s_persons[7].id);
    ASSERT_NE(chart, nullptr);
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(Button("Konstellationen") && Button("Treffer löschen") && Button("Neue Auswahl"));
    Click(Button("Treffer löschen"));
    EXPECT_EQ(Bar().HitList()->GetItemCount(), 0);
    wxButton* modes = Button("Konstellationen");
    ASSERT_TRUE(ChooseFromPopup(modes, wxPoint(10, 10), &Bar(), CStatistik::ID_MODE_ASPECT));
    ASSERT_EQ(Bar().GetMode(), StatisticCriteria::kAspect);
    Click(Button("Neue Auswahl"));
    EXPECT_FALSE(Bar().Criteria().HasCriterion());
    CStatistikGrid* grid = Bar().Grid();
    ASSERT_TRUE(ChooseFromPopup(grid, grid->CellCentre(0, 1), grid, 32905));  // "Oppositionen"
    ASSERT_EQ(Bar().Criteria().Aspects().size(), 1u);
    EXPECT_EQ(Bar().Criteria().GetAspect(0, 1), 1);
    chart->m_pLayOut->m_nSelectedBody = 2;
    Click(Button("Berechnen"));
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);
    EXPECT_EQ(chart->m_pLayOut->m_nSelectedBody, -1);  // an aspect search marks no body

    StatisticSearch search;
    std::set<long> expected, found;
    for (const StatisticHit& hit : search.SearchAllPersons(Bar().Criteria()).hits)
        expected.insert(hit.id);
    CStatistikHitList* hits = Bar().HitList();
    for (long row = 0; row < hits->GetItemCount(); ++row)
        found.insert(hits->IdAt(row));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
    kztest::ShotOfWindow(Bar().GetParent(), kShots, "statistik_aspects");

    // A right click on the cell marks its opposition in the chart.
    kztest::PointerTo(grid->ClientToScreen(grid->CellCentre(0, 1)));
    kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_RIGHT_UP; });
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    kztest::WaitUntil([&] { return released.Seen(); }, "the right click on the cell Sonne - Mond");
    kztest::Settle();
    EXPECT_EQ(chart->m_nSelectedBodyA, 0);
    EXPECT_EQ(chart->m_nSelectedBodyB, 1);
    EXPECT_EQ(chart->m_nSelectedAspectKind, 1);
}

// Another person chosen in the chart toolbar makes the hits stale: they are cleared and
// the criteria start again from the new person's chart.
TEST_F(StatisticWindow, AnotherPersonInTheChartToolbarClearsTheHits)
{
    CKairoscopeDoc* chart = kztest::OpenChart(s_persons[1].id);
    ASSERT_NE(chart, nullptr);
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    Click(Button("Neue Auswahl"));
    Click(Bar().Grid(), Bar().Grid()->CellCentre(1, 0));  // Sonne, Widder
    Click(Button("Berechnen"));
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);
    ASSERT_GT(Bar().HitList()->GetItemCount(), 0);

    auto* persons = g_pMainFrame->RadixBar()->Choice();
    int other = -1;
    for (unsigned row = 0; row < persons->GetCount() && other < 0; ++row) {
        persons->SetSelection(static_cast<int>(row));
        const long id = g_pMainFrame->RadixBar()->GetChoicePersonId();
        if (id > 0 && id != s_persons[1].id)
            other = static_cast<int>(row);
    }
    ASSERT_GE(other, 0);
    wxCommandEvent chosen(wxEVT_CHOICE, persons->GetId());
    chosen.SetInt(other);
    chosen.SetEventObject(persons);
    persons->Command(chosen);
    kztest::WaitUntil([&] { return chart->m_pPerson->m_nID != s_persons[1].id; }, "the chart showing the other person");
    kztest::Settle();
    EXPECT_NE(chart->m_pPerson->m_nID, s_persons[1].id);
    EXPECT_EQ(Bar().HitList()->GetItemCount(), 0);
    EXPECT_TRUE(Bar().Hits().empty());
    EXPECT_NE(Bar().Criteria().GetSign(0), -1);  // preset from the new person's chart
}

// The status bar's progress, and once the search has begun, something the user does
// while it runs.
class DuringSearch : public ProgressSink {
public:
    explicit DuringSearch(std::function<void()> act) : m_act(std::move(act)) {}
    void ShowProgress(int upper) override
    {
        m_upper = upper;
        whileReading = g_pMainFrame->Statistik()->CountText().utf8_string();
    }
    void SetProgressPos(int position) override
    {
        last = position;
        counts.insert(g_pMainFrame->Statistik()->CountText().utf8_string());
        if (position > 0 && m_act)
            std::exchange(m_act, nullptr)();
    }
    void HideProgress() override { whileTesting = g_pMainFrame->Statistik()->CountText().utf8_string(); }
    int last = 0;
    // The counts the bar told while it tested.
    std::set<std::string> counts;
    // What the bar told while the persons were read, and at the last person tested.
    std::string whileReading, whileTesting;

private:
    std::function<void()> m_act;
    int m_upper = 0;
};

// A click on "Anhalten", as a user makes it while the search runs, and taken: the bar
// tests no further person once the click has reached it.
std::function<void()> ClickOn(wxButton* button)
{
    return [button] {
        wxUIActionSimulator sim;
        sim.MouseMove(button->ClientToScreen(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2)));
        sim.MouseClick();
        kztest::PumpUntil([] { return g_pMainFrame->Statistik()->IsStopRequested(); }, 5000);
    };
}

std::set<long> ListedIds()
{
    std::set<long> ids;
    CStatistikHitList* hits = g_pMainFrame->Statistik()->HitList();
    for (long row = 0; row < hits->GetItemCount(); ++row)
        ids.insert(hits->IdAt(row));
    return ids;
}

// The ways a user closes the program, taken while a search runs: the search stops at the
// person it tests, and the program then closes by itself, without a second close and
// without a word (nothing was changed).
struct CloseRoad {
    const char* name;
    bool underWindowManager;
    std::function<void(kztest::WindowManager*)> close;
};

void PrintTo(const CloseRoad& road, std::ostream* os) { *os << road.name; }

class ClosingDuringASearch : public StatisticWindow, public testing::WithParamInterface<CloseRoad> {};

TEST_P(ClosingDuringASearch, StopsTheSearchAndThenCloses)
{
    std::unique_ptr<kztest::WindowManager> wm;
    if (GetParam().underWindowManager) {
        wm = std::make_unique<kztest::WindowManager>();
        ASSERT_TRUE(kztest::PumpUntil([&] { return wm->Manages(g_pMainFrame); }, 10000))
            << "openbox did not take the main window";
    }
    ASSERT_TRUE(SunInAriesFrom(s_persons[5].id));
    kztest::MessageCapture boxes;
    bool searchingWhenClosed = false;
    DuringSearch user([&] {
        GetParam().close(wm.get());
        kztest::PumpUntil([] { return Bar().IsStopRequested(); }, 10000);
        searchingWhenClosed = Bar().IsSearching();
    });
    Bar().SetProgressSink(&user);
    Bar().m_clock = [t = ProgressPace::Clock::time_point{}]() mutable { return t += std::chrono::milliseconds(1); };
    Click(Button("Berechnen"));
    // Closed windows are deleted at idle time, which the test loop does not run.
    const bool ended = kztest::PumpUntil(
        [] {
            wxTheApp->ProcessIdle();
            return g_pMainFrame == nullptr;
        },
        30000);
    EXPECT_TRUE(searchingWhenClosed) << "the close came while the search ran";
    EXPECT_TRUE(ended) << "the program closed once the search had stopped";
    EXPECT_LT(user.last, static_cast<int>(s_persons.size())) << "the search stopped before its end";
    EXPECT_NE(user.whileTesting.find("Personen geprüft"), std::string::npos) << user.whileTesting;
    EXPECT_EQ(boxes.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ClosingDuringASearch,
    testing::Values(CloseRoad{"HoroskopBeenden", false, [](kztest::WindowManager*) { kztest::ChooseFromMenu(wxID_EXIT); }},
                    CloseRoad{"CtrlQ", false,
                              [](kztest::WindowManager*) {
                                  g_pMainFrame->Raise();
                                  wxUIActionSimulator().Char('q', wxMOD_CONTROL);
                              }},
                    CloseRoad{"WindowManagerCloseButton", true,
                              [](kztest::WindowManager* wm) { wm->Close(g_pMainFrame); }},
                    CloseRoad{"AltF4", true,
                              [](kztest::WindowManager*) {
                                  g_pMainFrame->Raise();
                                  wxUIActionSimulator().Char(WXK_F4, wxMOD_ALT);
                              }}),
    [](const testing::TestParamInfo<CloseRoad>& info) { return info.param.name; });

// "Anhalten" clicked while the hits of Sonne in Widder are narrowed to those with the
// Mond in Krebs: the hits tested so far are narrowed, the others all stay.
TEST_F(StatisticWindow, StoppingANarrowingKeepsTheHitsNotYetTested)
{
    ASSERT_TRUE(SunInAriesFrom(s_persons[2].id));
    CStatistikGrid* grid = Bar().Grid();
    Click(Button("Berechnen"));
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);
    const std::set<long> before = ListedIds();
    ASSERT_GE(before.size(), 500u);

    Click(Button("Neue Auswahl"));
    Click(grid, grid->CellCentre(4, 1));  // Mond, Krebs
    std::vector<StatisticHit> beforeHits = Bar().Hits();
    StatisticSearch reference;
    std::set<long> narrowed;
    for (const StatisticHit& h : reference.SearchWithinHits(Bar().Criteria(), beforeHits).hits)
        narrowed.insert(h.id);

    wxButton* stop = Button("Anhalten");
    ASSERT_NE(stop, nullptr);
    DuringSearch user(ClickOn(stop));
    CalculateWith(user);
    const std::set<long> after = ListedIds();
    const int tested = user.last;
    RecordProperty("hits_before", static_cast<int>(before.size()));
    RecordProperty("hits_after", static_cast<int>(after.size()));
    RecordProperty("tested", tested);
    RecordProperty("narrowed_fully", static_cast<int>(narrowed.size()));
    ASSERT_GT(tested, 0);
    ASSERT_LT(tested, static_cast<int>(before.size())) << "stopped before the end";
    EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
    EXPECT_TRUE(std::includes(after.begin(), after.end(), narrowed.begin(), narrowed.end()));
    // Only tested persons can have gone, and only those without the Mond in Krebs.
    EXPECT_GE(after.size() + tested, before.size()) << before.size() << " before, " << after.size() << " after";
    EXPECT_GT(after.size(), narrowed.size() + 100);
    for (long id : before) {
        if (!after.count(id)) {
            EXPECT_EQ(narrowed.count(id), 0u) << id;
        }
    }
    EXPECT_EQ(Bar().Hits().size(), after.size());
}

// "Anhalten" early in a search over all persons: while it ran the bar told the persons
// read, then those tested and the hits found; stopped, it lists those hits.
TEST_F(StatisticWindow, StoppingASearchGivesTheHitsFoundSoFar)
{
    ASSERT_TRUE(SunInAriesFrom(s_persons[6].id));
    wxButton* stop = Button("Anhalten");
    ASSERT_NE(stop, nullptr);
    DuringSearch user(ClickOn(stop));
    CalculateWith(user);
    EXPECT_NE(user.whileReading.find("Personen gelesen"), std::string::npos) << user.whileReading;
    int tested = -1, total = -1, found = -1;
    ASSERT_EQ(std::sscanf(user.whileTesting.c_str(), "%d von %d Personen geprüft, %d Treffer", &tested, &total, &found), 3)
        << user.whileTesting;
    EXPECT_EQ(total, static_cast<int>(s_persons.size()));
    EXPECT_EQ(tested, user.last);
    EXPECT_LT(tested, total) << "stopped before the end";
    EXPECT_GE(user.counts.size(), 2u) << "the count changed while the search ran";
    EXPECT_EQ(Bar().HitList()->GetItemCount(), found);
    EXPECT_EQ(Bar().CountText(), wxString::FromUTF8(std::to_string(found) + " Treffer (angehalten)"));
    kztest::ShotOfWindow(Bar().GetParent(), kShots, "statistik_angehalten");
}

// The three searches of the bar: over all persons by sign, within the hits of that
// search, and over all persons by aspect.
enum class SearchKind { AllPersons, WithinHits, Aspect };

struct SearchKindCase {
    const char* name;
    SearchKind kind;
};

class StatisticSearchKinds : public StatisticWindow, public testing::WithParamInterface<SearchKindCase> {
protected:
    // The bar without hits, and the criteria of the case set; for a search within the
    // hits, the hits of "Sonne in Widder" listed first. The hits searched within.
    static std::vector<StatisticHit> Prepare(SearchKind kind)
    {
        CStatistik& bar = Bar();
        bar.OnClearHits();
        bar.SetMode(kind == SearchKind::Aspect ? StatisticCriteria::kAspect : StatisticCriteria::kSign);
        bar.Criteria().Clear();
        if (kind == SearchKind::Aspect) {
            bar.Criteria().SetAspect(0, 1, 1);  // Sonne-Mond-Opposition
            return {};
        }
        bar.Criteria().SetSign(0, 0);  // Sonne in Widder
        if (kind == SearchKind::AllPersons)
            return {};
        DuringSearch first(nullptr);
        CalculateWith(first);
        bar.Criteria().Clear();
        bar.Criteria().SetSign(1, 3);  // Mond in Krebs
        return bar.Hits();
    }
    // The chart of the person opened, the bar shown and the case's criteria set; the hits
    // searched within.
    static std::vector<StatisticHit> OpenAndPrepare(long personId)
    {
        EXPECT_NE(kztest::OpenChart(personId), nullptr);
        if (!g_pMainFrame->StatistikShown())
            kztest::ChooseFromMenu(ID_STATISTIK);
        return Prepare(GetParam().kind);
    }
    // The IDs of the hits that the search without a window finds with the bar's criteria.
    static std::set<long> WholeSearch(const std::vector<StatisticHit>& before)
    {
        StatisticSearch reference;
        const StatisticResult found = GetParam().kind == SearchKind::WithinHits
                                          ? reference.SearchWithinHits(Bar().Criteria(), before)
                                          : reference.SearchAllPersons(Bar().Criteria());
        std::set<long> ids;
        for (const StatisticHit& hit : found.hits)
            ids.insert(hit.id);
        return ids;
    }
    // The IDs the hit list shows.
    static std::set<long> Listed()
    {
        std::set<long> ids;
        for (long row = 0; row < Bar().HitList()->GetItemCount(); ++row)
            ids.insert(Bar().HitList()->IdAt(row));
        return ids;
    }
};

// While the search runs the count changes again and again; its hits are those of the
// search without a window, and the bar tells how many.
TEST_P(StatisticSearchKinds, TheCountMovesAndTheHitsAreTheSearchs)
{
    const std::vector<StatisticHit> before = OpenAndPrepare(s_persons[8].id);
    ASSERT_TRUE(GetParam().kind != SearchKind::WithinHits || before.size() > 500u) << before.size();
    const std::set<long> expectedIds = WholeSearch(before);

    DuringSearch user(nullptr);
    CalculateWith(user);
    EXPECT_GT(user.counts.size(), 2u) << "the count changed while the search ran";
    EXPECT_FALSE(expectedIds.empty());
    EXPECT_EQ(Listed(), expectedIds);
    EXPECT_EQ(Bar().CountText(), wxString::FromUTF8(std::to_string(expectedIds.size()) + " Treffer"));
    kztest::ShotOfWindow(Bar().GetParent(), kShots, std::string("statistik_suche_") + GetParam().name);
}

// "Anhalten" at the bar's first count of persons tested ends the search there: the count
// tells it stopped, and only hits the whole search finds are listed.
TEST_P(StatisticSearchKinds, AnhaltenEndsTheSearch)
{
    const SearchKind kind = GetParam().kind;
    const std::vector<StatisticHit> before = OpenAndPrepare(s_persons[9].id);
    const std::set<long> whole = WholeSearch(before);

    wxButton* stop = Button("Anhalten");
    ASSERT_NE(stop, nullptr);
    DuringSearch user(ClickOn(stop));
    CalculateWith(user);
    EXPECT_FALSE(Bar().IsSearching());
    EXPECT_TRUE(Button("Berechnen")->IsEnabled());
    const int total = kind == SearchKind::WithinHits ? static_cast<int>(before.size()) : static_cast<int>(s_persons.size());
    EXPECT_GT(user.last, 0);
    EXPECT_LT(user.last, total) << "stopped before the end";
    const std::set<long> listed = Listed();
    EXPECT_EQ(Bar().CountText(), wxString::FromUTF8(std::to_string(listed.size()) + " Treffer (angehalten)"));
    if (kind == SearchKind::WithinHits) {
        // The hits not tested yet stay: nearly all of those before.
        EXPECT_GE(listed.size() + user.last, before.size());
    } else {
        EXPECT_LT(listed.size(), whole.size());
        EXPECT_TRUE(std::includes(whole.begin(), whole.end(), listed.begin(), listed.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatisticSearchKinds,
                         testing::Values(SearchKindCase{"AllePersonen", SearchKind::AllPersons},
                                         SearchKindCase{"InDenTreffern", SearchKind::WithinHits},
                                         SearchKindCase{"Aspekte", SearchKind::Aspect}),
                         [](const testing::TestParamInfo<SearchKindCase>& info) { return info.param.name; });

// Another person chosen in the chart toolbar while a search runs: the search ends, no hit
// of the person shown before is listed, and the criteria start from the new person.
TEST_F(StatisticWindow, APersonChangedDuringASearchLeavesNoHits)
{
    CKairoscopeDoc* chart = SunInAriesFrom(s_persons[4].id);
    ASSERT_NE(chart, nullptr);
    DuringSearch user([] {
        auto* persons = g_pMainFrame->RadixBar()->Choice();
        for (unsigned row = 0; row < persons->GetCount(); ++row) {
            persons->SetSelection(static_cast<int>(row));
            const long id = g_pMainFrame->RadixBar()->GetChoicePersonId();
            if (id > 0 && id != s_persons[4].id) {
                wxCommandEvent chosen(wxEVT_CHOICE, persons->GetId());
                chosen.SetInt(static_cast<int>(row));
                chosen.SetEventObject(persons);
                persons->Command(chosen);
                return;
            }
        }
    });
    Bar().SetProgressSink(&user);
    Click(Button("Berechnen"));
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);
    Bar().SetProgressSink(g_pMainFrame->ProgressOfWork());
    EXPECT_NE(chart->m_pPerson->m_nID, s_persons[4].id);
    EXPECT_EQ(Bar().HitList()->GetItemCount(), 0);
    EXPECT_TRUE(Bar().Hits().empty());
    EXPECT_NE(Bar().Criteria().GetSign(1), -1) << "preset from the new person's chart";
}

// Where on a body row of the chart data page the pointer picks a text: the sign's glyph
// or the house column.
enum class TextSpot { Sign, House };

struct TextCase {
    const char* name;
    TextSpot spot;
};

class StatisticHitText : public StatisticWindow, public testing::WithParamInterface<TextCase> {
protected:
    static const char* SignName(int sign)
    {
        static const char* const names[] = {"Widder", "Stier",   "Zwillinge", "Krebs",      "Löwe",       "Jungfrau",
                                            "Waage",  "Skorpion", "Schütze",  "Steinbock", "Wassermann", "Fische"};
        return names[sign];
    }
    static std::string SignTitle(int sign) { return std::string("Sonne in ") + SignName(sign); }
    static std::string HouseTitle(int house) { return "Sonne im " + std::to_string(house) + ". Haus"; }

    // The Sun's texts in each sign and each house, titled by their factor.
    static void MakeSunTexts()
    {
        std::vector<std::array<std::string, 3>> rows;
        const auto add = [&rows](int kind, int number, const std::string& title) {
            const auto key = FactorTextKey(MakeFactorCode(kind, 0, number, 0), kChartRadix);
            rows.push_back({CDao::MakeTextId(key[0], key[1], key[2]), title, "Deutung: " + title + "."});
        };
        for (int sign = 0; sign < 12; ++sign)
            add(FactorKindSign, sign, SignTitle(sign));
        for (int house = 1; house <= 12; ++house)
            add(FactorKindHouse, house, HouseTitle(house));
        kztest::MakeTextDatabase(rows);
    }

    // The pointer moves onto the row of the body at x and clicks there.
    static void ClickRow(CChartList* list, int body, int x)
    {
        const wxRect r = list->GetItemRect(static_cast<size_t>(ChartDataRows::RowOfBody(list->GetRows(), body)));
        const wxPoint at = list->ClientToScreen(wxPoint(r.x + x, r.y + r.height / 2));
        wxGetTopLevelParent(list)->Raise();
        kztest::PointerTo(at - wxPoint(1, 0));
        kztest::PointerTo(at);
        kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP; });
        wxUIActionSimulator().MouseClick();
        kztest::WaitUntil([&] { return released.Seen(); }, "the click on the row of body " + std::to_string(body));
        kztest::Settle();
    }

    // Where the spot of the body's row lies, as the row is drawn.
    static int SpotX(CKairoscopeDoc* doc, CChartList* list, int body, TextSpot spot)
    {
        wxClientDC dc(list);
        dc.SetFont(PaneTextFont(false));
        const auto spots = ChartDataRows(*doc, false).HotSpotsOf(body, [&dc](const std::string& text) {
            return dc.GetTextExtent(wxString::FromUTF8(text)).x;
        });
        return spot == TextSpot::Sign ? (spots.signFrom + spots.signTo) / 2 : spots.houseTo - 3;
    }
};

// The Sun's text in its sign or house shown for one person; "Sonne in <another sign>"
// searched and a hit clicked whose Sun stands in another house: the page shows the Sun's
// text in the sign or house of the hit's chart, not the one of the person before.
TEST_P(StatisticHitText, AClickedHitShowsItsOwnText)
{
    const TextSpot spot = GetParam().spot;
    MakeSunTexts();
    // A first person whose Sun lies clear of its sign's edges.
    const auto first = std::find_if(s_persons.begin(), s_persons.end(), [](const kztest::GeneratedPerson& p) {
        const double into = std::fmod(kztest::LibraryLongitude(SE_SUN, p), 30.0);
        return into > 1.0 && into < 29.0;
    });
    ASSERT_NE(first, s_persons.end());
    CKairoscopeDoc* chart = kztest::OpenChart(first->id);
    ASSERT_NE(chart, nullptr);
    // The pane as wide as it is without the bar, so that the house column stands clear of
    // the list's scroll bar.
    if (g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    kztest::SizeChartArea(1000, 700);
    const int firstSign = chart->m_pAstroCalc->GetSign(0);
    const int firstHouse = ChartDataRows(*chart, false).HouseOfRow(0);
    const std::string before = spot == TextSpot::Sign ? SignTitle(firstSign) : HouseTitle(firstHouse);

    // "Chart Daten": the Moon chosen, then the Sun's row clicked on its sign glyph or its
    // house column, the pointer having rested there on the Moon's row.
    Click(chart->m_pDataView->GetSheet()->GetTab(1));
    auto* page = static_cast<CChartDaten*>(chart->m_pDataView->GetSheet()->GetPage(1));
    ASSERT_TRUE(page->IsShownOnScreen());
    CChartList* list = page->GetPersonList();
    ClickRow(list, 1, 8);
    ASSERT_EQ(chart->m_nSelectedPlanet, 1);
    ClickRow(list, 1, SpotX(chart, list, 1, spot));
    ClickRow(list, 0, SpotX(chart, list, 0, spot));
    ASSERT_EQ(chart->m_nSelectedPlanet, 0);
    ASSERT_NE(page->GetTextView()->GetValue().Find(wxString::FromUTF8(before)), wxNOT_FOUND)
        << page->GetTextView()->GetValue();
    kztest::ShotOfWindow(chart->m_pChildFrame, kShots, std::string("text_vorher_") + GetParam().name);

    // "Sonne in" the next sign, searched with the bar's buttons and grid.
    const int searched = (firstSign + 1) % 12;
    kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    if (Bar().GetMode() != StatisticCriteria::kSign) {
        ASSERT_TRUE(ChooseFromPopup(Button("Konstellationen"), wxPoint(10, 10), &Bar(), CStatistik::ID_MODE_SIGN));
    }
    Click(Button("Neue Auswahl"));
    Click(Bar().Grid(), Bar().Grid()->CellCentre(searched + 1, 0));
    ASSERT_EQ(Bar().Criteria().GetSign(0), searched);
    Click(Button("Berechnen"));
    kztest::PumpUntil([] { return !Bar().IsSearching(); }, 20000);

    // A hit whose Sun stands in another house than the first person's.
    CStatistikHitList* hits = Bar().HitList();
    long row = -1;
    for (long r = 0; r < hits->GetItemCount() && row < 0; ++r) {
        const long id = hits->IdAt(r);
        const auto p = std::find_if(s_persons.begin(), s_persons.end(), [id](const auto& g) { return g.id == id; });
        if (p != s_persons.end() && kztest::LibraryHouse(SE_SUN, *p) != firstHouse)
            row = r;
    }
    ASSERT_GE(row, 0);
    const long hitId = hits->IdAt(row);
    hits->EnsureVisible(row);
    wxRect itemRect;
    kztest::WaitUntil(
        [&] {
            return hits->GetItemRect(row, itemRect) && itemRect.y >= 0 &&
                   itemRect.GetBottom() < hits->GetClientSize().y;
        },
        "the hit's row scrolled into sight");
    kztest::Settle();
    ASSERT_TRUE(hits->GetItemRect(row, itemRect));
    Click(hits, itemRect.GetPosition() + wxPoint(30, itemRect.height / 2));
    kztest::PumpUntil([&] { return chart->m_pPerson->m_nID == hitId; }, 3000);
    ASSERT_EQ(chart->m_pPerson->m_nID, hitId);

    // The chart shown is the hit's: the text is its Sun's.
    const int hitSign = chart->m_pAstroCalc->GetSign(0);
    const int hitHouse = ChartDataRows(*chart, false).HouseOfRow(0);
    ASSERT_EQ(hitSign, searched);
    ASSERT_NE(hitHouse, firstHouse);
    const std::string after = spot == TextSpot::Sign ? SignTitle(hitSign) : HouseTitle(hitHouse);
    const wxString shown = page->GetTextView()->GetValue();
    EXPECT_NE(shown.Find(wxString::FromUTF8(after)), wxNOT_FOUND) << shown;
    EXPECT_EQ(shown.Find(wxString::FromUTF8(before)), wxNOT_FOUND) << "the person before's text: " << shown;
    kztest::ShotOfWindow(chart->m_pChildFrame, kShots, std::string("text_treffer_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Spots, StatisticHitText,
                         testing::Values(TextCase{"Zeichen", TextSpot::Sign}, TextCase{"Haus", TextSpot::House}),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A persons database as large as a user's of many years: 200,000 persons in ten groups.
class StatisticLargeDatabase : public kztest::MainWindowTest, public testing::WithParamInterface<wxSize> {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_path = kztest::MakeTempDir("statistik_gross") + "/pGross.mdb";
        s_first = kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, s_path, 10, 20000, 2024);
    }
    void SetUp() override { g_strPersonsDb = s_path; }

    static inline std::string s_path;
    static inline long s_first = 0;
};

// What the count under the bar's caption shows at the 20,000th person tested, where the
// bar is photographed, and the lines of its texts cut off by the bar's edge; then
// "Anhalten".
class CountAt20000 : public ProgressSink {
public:
    void ShowProgress(int upper) override { total = upper; }
    void SetProgressPos(int position) override
    {
        if (position < 20000 || !text.empty())
            return;
        CStatistik& bar = *g_pMainFrame->Statistik();
        text = bar.CountText().utf8_string();
        // The caption and the count, each line within its label and the bar.
        for (wxWindow* child : bar.GetChildren()) {
            auto* label = dynamic_cast<wxStaticTextBase*>(child);
            if (!label)
                continue;
            wxClientDC dc(label);
            dc.SetFont(label->GetFont());
            const int room = bar.GetClientSize().x - label->GetPosition().x;
            for (const wxString& line : wxSplit(label->GetLabel(), '\n', 0)) {
                const int width = dc.GetTextExtent(line).x;
                widest = std::max(widest, width);
                if (width > label->GetSize().x || width > room)
                    cut += line.utf8_string() + "; ";
            }
            if (label->GetSize().y < label->GetBestSize().y)
                cut += "lower than its lines: " + label->GetLabel().utf8_string();
        }
        bar.Update();
        const wxRect r = bar.GetScreenRect();
        kztest::ScreenShot(r.x, r.y, r.width, r.height, shot);
        bar.RequestStop();
    }
    void HideProgress() override {}

    std::string shot, text, cut;
    int total = 0, widest = 0;
};

// "Sonne in Widder" searched over 200,000 persons: at the 20,000th person tested the bar
// tells all of them and the hits so far, its caption and count whole, at two window sizes.
TEST_P(StatisticLargeDatabase, TheRunningCountIsWholeInTheBar)
{
    const wxSize size = GetParam();
    kztest::SizeChartArea(size.x, size.y);
    CKairoscopeDoc* chart = kztest::OpenChart(s_first);
    ASSERT_NE(chart, nullptr);
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    CStatistik& bar = *g_pMainFrame->Statistik();
    std::map<wxString, wxWindow*> buttons;
    for (wxWindow* child : bar.GetChildren())
        buttons[child->GetToolTipText()] = child;
    const auto click = [&buttons](const char* tip) {
        wxWindow* button = buttons[wxString::FromUTF8(tip)];
        ASSERT_NE(button, nullptr) << tip;
        kztest::ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
    };
    click("Treffer löschen");
    click("Neue Auswahl");
    kztest::ClickAt(bar.Grid(), bar.Grid()->CellCentre(1, 0));  // Sonne, Widder
    ASSERT_EQ(bar.Criteria().GetSign(0), 0);

    CountAt20000 sink;
    const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y);
    sink.shot = kShots + "/statistik_zaehler_" + suffix + ".png";
    bar.SetProgressSink(&sink);
    click("Berechnen");
    kztest::PumpUntil([&] { return !bar.IsSearching(); }, 50000);
    bar.SetProgressSink(g_pMainFrame->ProgressOfWork());
    ASSERT_FALSE(bar.IsSearching());
    EXPECT_EQ(sink.total, 200000);
    int tested = 0, total = 0, found = 0;
    ASSERT_EQ(std::sscanf(sink.text.c_str(), "%d von %d Personen geprüft, %d Treffer", &tested, &total, &found), 3)
        << sink.text;
    EXPECT_GT(tested, 19000);
    EXPECT_EQ(total, 200000);
    EXPECT_GT(found, 0);
    EXPECT_EQ(sink.cut, "") << "widest line " << sink.widest << " px, the bar " << bar.GetClientSize().x << " px";
    std::cout << "screenshot: " << sink.shot << "\n";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StatisticLargeDatabase, testing::Values(wxSize(640, 520), wxSize(1000, 760)),
                         [](const testing::TestParamInfo<wxSize>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// The bar searches Radix charts: a chart of another kind hides it.
TEST_F(StatisticWindow, AnotherKindHidesTheBar)
{
    CKairoscopeDoc* chart = kztest::OpenChart(s_persons[0].id);
    ASSERT_NE(chart, nullptr);
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->StatistikShown());
    kztest::ChooseFromMenu(ID_KIND_RADIX + 1);  // Solar
    kztest::PumpUntil([] { return !g_pMainFrame->StatistikShown(); }, 3000);
    EXPECT_FALSE(g_pMainFrame->StatistikShown());
}

}  // namespace
