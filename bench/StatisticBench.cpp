// The statistics search over a persons database of 10,000 generated persons: every
// natal chart computed and tested, the progress told on every person. Target for "Sonne
// in Widder" (the first): under 150 ms.
// Over 200,000 persons in ten groups: the time until the bar first shows a count of the
// persons read, which the user waits for after "Berechnen" (target: under 0.1 s), and
// until the first person is tested, all of them read.
// "Sonne in Widder" over the 200,000 persons, once as the search alone and once as the
// user starts it in the running program: a click on "Berechnen" in the "Statistiker" bar
// beside an open chart window, until the last hit is listed and the program is idle. The
// bar's time should stay within 1.5 times the search's. The bar needs a display: run
// under xvfb-run -a -s "-screen 0 1280x1024x24" (without one it is skipped and the rest
// still runs). The figures of a busy machine scatter: take the
// medians of the repetitions, mixed so that a busy spell does not fall on one of the two
// alone, e.g. --benchmark_filter='200000|OnScreen' --benchmark_enable_random_interleaving=true.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include "AppBenchSupport.h"
#include "COrbisDoc.h"
#include "CDaoDatabase.h"
#include "CRegistryDB.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "PersonsIndexes.h"
#include "ProgressSink.h"
#include "StatisticPersons.h"
#include "StatisticSearch.h"
#include "StatisticHitList.h"
#include "StatisticView.h"
#include "StatisticStringIds.h"
#include "StringTable.h"
#include "XInputTestSupport.h"

namespace {

class CountingProgress : public StatisticProgress {
public:
    void Begin(int count) override { upper = count; }
    bool Step(int position) override
    {
        last = position;
        return true;
    }
    void End() override {}
    int upper = 0, last = 0;
};

// Stops the search at its first count of persons read (or, told to read on, at the first
// person tested).
class FirstCount : public StatisticProgress {
public:
    explicit FirstCount(bool readOn) : m_readOn(readOn) {}
    void Begin(int) override {}
    bool Step(int) override { return false; }
    void End() override {}
    bool Reading(int rows) override
    {
        counted = rows;
        return m_readOn || rows == 0;
    }
    int counted = 0;

private:
    bool m_readOn;
};

// The status bar's gauge as the bar moves it, noting how often and how far apart in time
// the bar's count changed while the persons were tested.
class WatchedGauge : public ProgressSink {
public:
    explicit WatchedGauge(ProgressSink* gauge) : m_gauge(gauge) {}
    void ShowProgress(int upper) override
    {
        m_gauge->ShowProgress(upper);
        m_last = Clock::now();
        m_count = g_pMainFrame->Statistik()->CountText();
    }
    void SetProgressPos(int position) override
    {
        m_gauge->SetProgressPos(position);
        const wxString count = g_pMainFrame->Statistik()->CountText();
        if (count == m_count)
            return;
        m_count = count;
        const auto now = Clock::now();
        longestGap = std::max(longestGap, std::chrono::duration<double, std::milli>(now - m_last).count());
        m_last = now;
        ++changes;
    }
    void HideProgress() override { m_gauge->HideProgress(); }

    int changes = 0;
    double longestGap = 0.0;  // ms

private:
    using Clock = std::chrono::steady_clock;
    ProgressSink* m_gauge;
    Clock::time_point m_last;
    wxString m_count;
};

std::string g_folder, g_small, g_large;

void Prepare()
{
    static bool done = false;
    if (done)
        return;
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    kztest::MakeGeneratedPersons(KZ_PLACES_DB, 10000, 4711);
    g_small = g_strPersonsDb;
    g_large = g_folder + "/pGross.mdb";
    kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_large, 10, 20000, 4711);
    // The files as the user has them: the program adds its indexes at the first opening.
    for (const std::string& path : {g_small, g_large}) {
        CDaoDatabase db;
        db.Open(path);
        PersonsIndexes::Ensure(db);
    }
    done = true;
}

StatisticCriteria SunInAriesOrOpposition(int mode)
{
    StatisticCriteria criteria;
    criteria.SetMode(mode);
    if (mode == StatisticCriteria::kSign)
        criteria.SetSign(0, 0);  // Sonne in Widder
    else
        criteria.SetAspect(0, 1, 1);  // Sonne-Mond-Opposition
    return criteria;
}

void BM_SearchAllPersons(benchmark::State& state)
{
    Prepare();
    g_strPersonsDb = g_small;
    const StatisticCriteria criteria = SunInAriesOrOpposition(static_cast<int>(state.range(0)));
    StatisticSearch search;
    size_t hits = 0;
    CountingProgress progress;
    for (auto _ : state) {
        const StatisticResult result = search.SearchAllPersons(criteria, &progress);
        hits = result.hits.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["persons"] = progress.upper;
    state.counters["hits"] = static_cast<double>(hits);
}

// Arg 0: until the first count of persons read; 1: until the first person is tested.
void BM_FirstCountOf200000Persons(benchmark::State& state)
{
    Prepare();
    g_strPersonsDb = g_large;
    const StatisticCriteria criteria = SunInAriesOrOpposition(StatisticCriteria::kSign);
    StatisticSearch search;
    FirstCount progress(state.range(0) == 1);
    for (auto _ : state) {
        const StatisticResult result = search.SearchAllPersons(criteria, &progress);
        benchmark::DoNotOptimize(result.stopped);
    }
    state.counters["rows_counted"] = progress.counted;
}

// The whole search over the 200,000 persons, told to a progress that only counts.
void BM_SearchCoreOf200000Persons(benchmark::State& state)
{
    Prepare();
    g_strPersonsDb = g_large;
    const StatisticCriteria criteria = SunInAriesOrOpposition(StatisticCriteria::kSign);
    StatisticSearch search;
    CountingProgress progress;
    size_t hits = 0;
    for (auto _ : state) {
        const StatisticResult result = search.SearchAllPersons(criteria, &progress);
        hits = result.hits.size();
    }
    state.counters["persons"] = progress.last;
    state.counters["hits"] = static_cast<double>(hits);
}

// The button of the bar whose tip is that text.
wxWindow* ButtonWithTip(wxWindow* parent, const wxString& tip)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->GetToolTipText() == tip)
            return child;
        if (wxWindow* inner = ButtonWithTip(child, tip))
            return inner;
    }
    return nullptr;
}

// Runs the program's event loop as its main loop runs, idle time included, until the
// condition holds when the program falls idle (nothing left to handle or paint), or the
// time is up; returns the condition.
bool RunUntilIdleAnd(const std::function<bool()>& condition, int milliseconds)
{
    wxGUIEventLoop loop;
    bool met = false;
    const auto onIdle = [&](wxIdleEvent& event) {
        event.Skip();
        if (!event.MoreRequested() && condition()) {
            met = true;
            loop.ScheduleExit();
        }
    };
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.ScheduleExit(); });
    limit.StartOnce(milliseconds);
    // A timer wakes the loop now and then, so that an idle loop looks again.
    wxTimer wake;
    wake.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxWakeUpIdle(); });
    wake.Start(20);
    wxTheApp->Bind(wxEVT_IDLE, onIdle);
    loop.Run();
    wxTheApp->Unbind(wxEVT_IDLE, onIdle);
    return met;
}

// The user's route: with the chart window open and drawn and the bar shown from the menu,
// a click of the mouse (through the X server) on "Berechnen", until the last hit is
// listed and the program has fallen idle, its windows painted. The search runs inside the
// program's event loop, which takes the click, the repaints of the chart, the hit list,
// the count and the status bar's gauge in between, as for the user. Compare with
// BM_SearchCoreOf200000Persons (the search alone over the same persons); the screen should
// be as large as a user's (xvfb-run -a -s "-screen 0 1280x1024x24").
void BM_SearchOnScreen(benchmark::State& state)
{
    CStatistik* bar = g_pMainFrame ? g_pMainFrame->Statistik() : nullptr;
    if (!bar || !g_pMainFrame->StatistikShown()) {
        state.SkipWithError("the bar needs a display: run under xvfb-run -a");
        return;
    }
    kztest::XInput mouse;
    wxWindow* calculate = ButtonWithTip(bar, wxString::FromUTF8(LoadKzString(IDS_STAT_CALCULATE)));
    if (!mouse.Usable() || !calculate) {
        state.SkipWithError("no mouse through the X server's test extension, or no button \"Berechnen\"");
        return;
    }
    Prepare();
    g_strPersonsDb = g_large;
    bar->OnClearHits();
    bar->SetMode(StatisticCriteria::kSign);
    bar->Criteria() = SunInAriesOrOpposition(StatisticCriteria::kSign);
    WatchedGauge gauge(g_pMainFrame->ProgressOfWork());
    bar->SetProgressSink(&gauge);
    const auto listed = [bar] { return !bar->IsSearching() && bar->HitList()->GetItemCount() > 0; };
    for (auto _ : state) {
        state.PauseTiming();
        bar->OnClearHits();
        RunUntilIdleAnd([] { return true; }, 2000);
        mouse.MoveTo(calculate->GetScreenRect().GetPosition() + calculate->GetSize() / 2);
        state.ResumeTiming();
        mouse.Button(true);
        mouse.Button(false);
        if (!RunUntilIdleAnd(listed, 120000)) {
            state.SkipWithError("the hits were not listed");
            break;
        }
    }
    bar->SetProgressSink(g_pMainFrame->ProgressOfWork());
    state.counters["hits"] = static_cast<double>(bar->HitList()->GetItemCount());
    state.counters["count_changes"] = benchmark::Counter(gauge.changes, benchmark::Counter::kAvgIterations);
    state.counters["longest_gap_ms"] = gauge.longestGap;
}

}  // namespace

BENCHMARK(BM_SearchAllPersons)->Arg(StatisticCriteria::kSign)->Arg(StatisticCriteria::kAspect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstCountOf200000Persons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchCoreOf200000Persons)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_SearchOnScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char** argv)
{
    g_folder = (std::filesystem::temp_directory_path() / "kz-statistic-bench").string();
    // The bar in the program on the persons database it starts with: a chart of it open,
    // the bar shown from the menu.
    return kzbench::RunInProgram(argc, argv, g_folder, "kz_statistic_bench", [](const kztest::PersonsFixture& ids) {
        if (!kzbench::App().OpenChartOfId(std::to_string(ids.firstId)))
            return false;
        RunUntilIdleAnd([] { return true; }, 5000);
        wxCommandEvent command(wxEVT_MENU, ToWxId(ID_STATISTIK));
        g_pMainFrame->ProcessWindowEvent(command);
        RunUntilIdleAnd([] { return true; }, 5000);
        return g_pMainFrame->StatistikShown();
    }, true);
}
