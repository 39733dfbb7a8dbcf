// The user's routes through the whole program, each iteration a fresh process started as
// a user starts it, driven by the mouse and the keys through the X server's test
// extension and watched from outside only: its windows' titles and pixels, and the
// processor time the kernel counts for it. Compare with kz_statistic_bench and
// kz_text_window_bench, which run the same steps inside the benchmark's own process.
//
// SearchFromClickToIdle: 200,000 generated persons in ten groups; "Horoskop öffnen" at
// the start, the first person's chart opened (Return, Down, Return), "Statistiker" clicked
// on the toolbar, "Neue Auswahl", the square "Sonne in Widder" clicked in the bar's grid.
// Timed: from the click on "Berechnen" until the program last ran before it fell idle
// (150 ms without running) with the hits listed: the search, its count and gauge, the hit
// list filled and drawn, the chart marked, everything the program does for that click.
// Target: within 1.5 times BM_SearchCoreOf200000Persons (the search alone).
//
// TextFromClickInTree: the long text (text:0 200 KB in 3,418 short paragraphs, text:2
// 260 KB without a paragraph break) as the Sun's meaning in the text database; the shipped
// persons, the program started on Einstein's chart (ID on the command line), the chart
// put in text mode (Ctrl+T), the Moon clicked in "Baum" (its one line shown). Timed: from
// the click on "Sonne" in "Baum" until the long text stands drawn in the chart's text area
// (its lower half, empty before, now full of lines).
//
// TextChosenInTextWindow: the same texts; the text window opened as a user opens it
// ("Horoskop", "Export", "Export Text", OK), the Moon chosen in its body list. Timed: from
// the Return that chooses "Sonne" in the dropped list until the long text stands drawn in
// the window. Target for both: within 1 s. Their counter last_ran_ms: from the click
// until the program last ran before it fell idle, the work it still does after drawing.
//
// The clicks land where the program puts its controls on a screen of 1280 x 1024 with a
// window manager: run it under xvfb-run -a -s "-screen 0 1280x1024x24" with openbox.
// Each step checks what the user would see, and a click that missed ends the benchmark
// with an error rather than a figure.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "CAstroDataBase.h"
#include "DataStringIds.h"
#include "RouteTexts.h"
#include "StatisticPersons.h"
#include "StringTable.h"
#include "XWatchSupport.h"

namespace {

using namespace kzbench;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A place in the main window: x from its left edge or, for what stands at its right (the
// bar, the data pane), from its right edge; y from its top.
struct Spot {
    int x, y;
    bool fromRight;
};

// Where the controls stand on a screen of 1280 x 1024 (the main window maximized).
const Spot kStatistikerButton{755, 38, false};
const Spot kNewSelection{184, 168, true};
const Spot kSunInAries{247, 235, true};
const Spot kCalculate{221, 168, true};
const Spot kTreeSun{387, 281, true};
const Spot kTreeMoon{389, 304, true};
const Spot kBodyList{88, 172, false};

// A part of the main window in fractions of its size.
struct Area {
    double left, top, right, bottom;
};
// The bar's grid of bodies and signs, and its hit list below its heading.
const Area kGrid{0.80, 0.25, 0.96, 0.50};
const Area kHitList{0.80, 0.59, 0.98, 0.75};
// The lower half of the chart's text area in text mode, and the foot of the text
// window's page (below the dropped body list, which goes with the Return).
const Area kChartText{0.04, 0.50, 0.55, 0.80};
const Area kWindowText{0.01, 0.82, 0.50, 0.92};

// The main window: the one whose title starts "Kairoscope".
Window MainWindow() { return WindowTitled("Kairoscope"); }

bool ClickAt(kztest::XInput& mouse, const Spot& spot)
{
    const Window main = MainWindow();
    const auto [w, h] = SizeOf(main);
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (!w || !XTranslateCoordinates(g_display, main, DefaultRootWindow(g_display), spot.fromRight ? w - spot.x : spot.x,
                                     spot.y, &rootX, &rootY, &child))
        return false;
    mouse.MoveTo({rootX, rootY});
    mouse.Button(true);
    mouse.Button(false);
    return true;
}

Pixels AreaPixels(const Area& area)
{
    const Window main = MainWindow();
    const auto [w, h] = SizeOf(main);
    const int x = static_cast<int>(area.left * w), y = static_cast<int>(area.top * h);
    return PixelsOf(main, x, y, static_cast<int>(area.right * w) - x, static_cast<int>(area.bottom * h) - y);
}

// The share of the area's pixels that differ from before.
double ChangedShare(const Pixels& before, const Pixels& now)
{
    if (before.empty() || now.empty() || before.values.size() != now.values.size())
        return 0.0;
    size_t changed = 0;
    for (size_t i = 0; i < now.values.size(); ++i)
        changed += now.values[i] != before.values[i] ? 1 : 0;
    return static_cast<double>(changed) / static_cast<double>(now.values.size());
}

// A long text fills the lines of the area: far more of it changes than a star or a
// caret would.
bool Filled(const Pixels& before, const Area& area) { return ChangedShare(before, AreaPixels(area)) > 0.02; }

// Each iteration's program, killed at its end; its figures kept.
class Route {
public:
    explicit Route(benchmark::State& state) : m_state(state) {}
    ~Route()
    {
        if (m_pid)
            Stop(m_pid);
        WaitForScreenEmpty();
    }
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    pid_t Begin(const char* personId)
    {
        m_pid = Start(personId);
        return m_pid;
    }
    pid_t Pid() const { return m_pid; }
    bool Idle() { return WaitForIdle(m_pid, seconds(30)); }
    // Fails the benchmark with what the user would not have seen.
    bool Fail(const char* what)
    {
        m_state.SkipWithError(what);
        return false;
    }

private:
    benchmark::State& m_state;
    pid_t m_pid = 0;
};

std::string g_persons200000, g_bundledPersons;
std::vector<double> g_times;
// For the texts: from the click until the program last ran before it fell idle, which
// shows what it still does after the text is drawn.
std::vector<double> g_lastRan;

void ReportMedian(benchmark::State& state)
{
    if (!g_times.empty())
        state.counters["median_ms"] = Median(g_times) * 1000.0;
    if (!g_lastRan.empty())
        state.counters["last_ran_ms"] = Median(g_lastRan) * 1000.0;
    g_times.clear();
    g_lastRan.clear();
}

// The text drawn at that moment, the click at t0: the figure kept, and when the program
// then last ran.
void TextDrawn(benchmark::State& state, pid_t pid, Clock::time_point t0)
{
    g_times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    state.SetIterationTime(g_times.back());
    Clock::time_point done;
    if (WaitForIdle(pid, seconds(30), &done))
        g_lastRan.push_back(std::chrono::duration<double>(done - t0).count());
}

// One search as the user makes it; false (the benchmark failed) when a step was not seen.
bool SearchOnce(benchmark::State& state, kztest::XInput& input, double& cpuMs)
{
    Route route(state);
    const pid_t pid = route.Begin(nullptr);
    if (!pid || !ChooseFirstPerson(pid, input))
        return route.Fail("the first person was not chosen in \"Horoskop öffnen\"");
    input.PressKey(XK_Return);
    if (!WaitForChart(kChartTitle, seconds(30)) || !route.Idle())
        return route.Fail("the chart was not drawn");
    const Pixels noBar = AreaPixels(kGrid);
    if (!ClickAt(input, kStatistikerButton) || !route.Idle() || ChangedShare(noBar, AreaPixels(kGrid)) < 0.3)
        return route.Fail("\"Statistiker\" was not shown");
    if (!ClickAt(input, kNewSelection) || !route.Idle() || !ClickAt(input, kSunInAries) || !route.Idle())
        return route.Fail("\"Sonne in Widder\" was not chosen");
    const Pixels empty = AreaPixels(kHitList);
    const double ranBefore = ProcessorMs(pid);
    const auto t0 = Clock::now();
    ClickAt(input, kCalculate);
    Clock::time_point done;
    if (!WaitForIdle(pid, seconds(120), &done))
        return route.Fail("the program did not fall idle after \"Berechnen\"");
    if (ChangedShare(empty, AreaPixels(kHitList)) < 0.02)
        return route.Fail("no hits were listed");
    cpuMs += ProcessorMs(pid) - ranBefore;
    g_times.push_back(std::chrono::duration<double>(done - t0).count());
    state.SetIterationTime(g_times.back());
    return true;
}

void SearchFromClickToIdle(benchmark::State& state)
{
    InstallPersons(g_persons200000);
    FirstStartOfDatabase();
    kztest::XInput input;
    if (!input.Usable()) {
        state.SkipWithError("the X server's test extension is missing");
        return;
    }
    double cpuMs = 0;
    for (auto _ : state)
        if (!SearchOnce(state, input, cpuMs))
            break;
    if (!g_times.empty())
        state.counters["cpu_ms"] = cpuMs / static_cast<double>(g_times.size());
    ReportMedian(state);
}
BENCHMARK(SearchFromClickToIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The texts every person of the shipped groups reads, men and women.
void StoreTexts(int shape)
{
    for (unsigned id : {IDS_TXTDB_DEFAULT_MALE, IDS_TXTDB_DEFAULT_FEMALE})
        StoreSunAndMoon(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(id)), "Die Sonne", RouteText(shape));
}

constexpr const char* kEinsteinId = "3";

// The program started on Einstein's chart, drawn and idle.
bool OpenEinstein(Route& route)
{
    const pid_t pid = route.Begin(kEinsteinId);
    return pid && WaitForChart(kChartTitle, seconds(30)) && route.Idle();
}

bool TreeOnce(benchmark::State& state, kztest::XInput& input)
{
    Route route(state);
    if (!OpenEinstein(route))
        return route.Fail("the chart was not drawn");
    input.CtrlKey('t');
    if (!route.Idle() || !ClickAt(input, kTreeMoon) || !route.Idle())
        return route.Fail("the Moon's text was not shown");
    const Pixels moon = AreaPixels(kChartText);
    const auto t0 = Clock::now();
    ClickAt(input, kTreeSun);
    if (!WaitUntil([&moon] { return Filled(moon, kChartText); }, seconds(30)))
        return route.Fail("the Sun's text was not drawn");
    TextDrawn(state, route.Pid(), t0);
    return true;
}

// The shipped persons and the text of the shape asked for; each iteration one route.
void RunTextRoute(benchmark::State& state, bool (*once)(benchmark::State&, kztest::XInput&))
{
    InstallPersons(g_bundledPersons);
    StoreTexts(static_cast<int>(state.range(0)));
    kztest::XInput input;
    for (auto _ : state)
        if (!once(state, input))
            break;
    ReportMedian(state);
}

void TextFromClickInTree(benchmark::State& state) { RunTextRoute(state, TreeOnce); }
BENCHMARK(TextFromClickInTree)->ArgName("text")->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The body list dropped down with a click; then the key moves in it.
bool DropBodyList(Route& route, kztest::XInput& input) { return ClickAt(input, kBodyList) && route.Idle(); }

bool TextWindowOnce(benchmark::State& state, kztest::XInput& input)
{
    Route route(state);
    if (!OpenEinstein(route))
        return route.Fail("the chart was not drawn");
    // "Horoskop", "Export", "Export Text": the dialog of the parts to export, then OK.
    input.AltKey('h');
    input.PressKey(XK_x);
    input.PressKey(XK_x);
    if (!WaitUntil([] { return WindowTitled("Export: ") != 0; }, seconds(20)) || !route.Idle())
        return route.Fail("\"Export Text\" was not opened");
    input.PressKey(XK_Return);
    if (!WaitUntil([] { return WindowTitled("Export: ") == 0; }, seconds(20)) || !route.Idle())
        return route.Fail("the text window was not opened");
    // The window opens on "Sonne": the Moon one step down.
    if (!DropBodyList(route, input))
        return route.Fail("the body list did not drop down");
    input.PressKey(XK_Down);
    input.PressKey(XK_Return);
    if (!route.Idle() || !DropBodyList(route, input))
        return route.Fail("the Moon's text was not shown");
    input.PressKey(XK_Up);
    if (!route.Idle())
        return route.Fail("the body list did not move");
    const Pixels moon = AreaPixels(kWindowText);
    const auto t0 = Clock::now();
    input.PressKey(XK_Return);
    if (!WaitUntil([&moon] { return Filled(moon, kWindowText); }, seconds(30)))
        return route.Fail("the Sun's text was not drawn");
    TextDrawn(state, route.Pid(), t0);
    return true;
}

void TextChosenInTextWindow(benchmark::State& state) { RunTextRoute(state, TextWindowOnce); }
BENCHMARK(TextChosenInTextWindow)->ArgName("text")->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir = SetUpProgram("kz_process_route_bench");
    if (dir.empty())
        return 1;
    g_bundledPersons = KeepShippedPersons(dir);
    g_persons200000 = (dir / "p200000.mdb").string();
    kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_persons200000, 10, 20000, 4711);
    return RunBenchmarks(argc, argv);
}
