// The program's start-up as a user sees it: the whole process started from nothing
// (loading, linking, toolkit, settings, databases, main window) until the window
// "Horoskop öffnen" is drawn on the screen (its list and buttons painted, not only its
// empty window mapped), watched from outside through the X server.
// The settings ask for that dialog at every start; the splash is suppressed (/nologo).
// Each start is then killed. Target: under 250 ms. Run it under xvfb-run -a.
// The same over generated persons databases: 8 persons in one group, 20,000 in one group
// and 200,000 in ten groups; targets: within 1.5 times the figure with 8 persons, and
// under 0.3 s with 200,000.
// The whole process started with a person ID on its command line until that person's
// chart is drawn: the time past the open dialog's figure is what the first chart of a
// session costs; target: within 1.5 times a later chart (kz_app_bench's
// LaterChartToDrawn).
// The user's own routes, each from a fresh process: the program started as a user starts
// it (no argument: the splash shown) until "Horoskop öffnen" is shown, target under 0.5 s;
// and the session's first chart over 8, 50,000 (one group) and 200,000 persons (ten
// groups): the dialog shown at the start, its first group entered with Return, the first
// person chosen with the arrow key and the program left to fall idle, then Return (as OK)
// until the chart is drawn on the screen. Target: with 200,000 persons within 1.5 times the
// figure with 8, and no black chart area seen on the way (counter black_seen).
// The screen should be as large as a user's: xvfb-run -a -s "-screen 0 1280x1024x24".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "StatisticPersons.h"
#include "XWatchSupport.h"

namespace {

using namespace kzbench;

// "Horoskop öffnen" is drawn, not only mapped: a column down the left of the dialog
// crosses the grey ground, the list's heading and chosen row and the button "OK" in
// several colours. The toolkit maps the window with an empty white ground and draws into
// it later; on a busy machine that came up to 0.8 s after the mapping.
bool DialogDrawn()
{
    const Window dialog = WindowTitled(kDialogTitle);
    XWindowAttributes a;
    if (!dialog || !XGetWindowAttributes(g_display, dialog, &a) || a.width < 50 || a.height < 50)
        return false;
    XImage* column = XGetImage(g_display, dialog, a.width / 16, 0, 1, static_cast<unsigned>(a.height), AllPlanes,
                               ZPixmap);
    if (!column)
        return false;
    std::vector<unsigned long> colours;
    for (int y = 0; y < a.height && colours.size() < 4; ++y) {
        const unsigned long pixel = XGetPixel(column, 0, y);
        if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
            colours.push_back(pixel);
    }
    XDestroyImage(column);
    return colours.size() >= 4;
}

bool WaitForDialogDrawn(std::chrono::milliseconds limit) { return WaitUntil(DialogDrawn, limit); }

// Besides the mean time: the median start, which a busy machine's slowest starts do not
// move, and the program's own processor time until the dialog showed, which the other
// programs on the machine hardly change (the X server's drawing is not in it).
// Starts the program with that person ID (none: nullptr) until shown() finds what is
// waited for on the screen, each start then killed and gone() waiting for the screen to
// be empty again.
void MeasureStarts(benchmark::State& state, const char* personId, const std::function<bool()>& shown,
                   const std::function<void()>& gone, const char* notShown, bool splash = false)
{
    std::vector<double> times, processor;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const pid_t pid = Start(personId, splash);
        if (!pid) {
            state.SkipWithError("the program did not start");
            break;
        }
        const bool seen = shown();
        const auto t1 = Clock::now();
        processor.push_back(ProcessorMs(pid));
        Stop(pid);
        if (!seen) {
            state.SkipWithError(notShown);
            break;
        }
        times.push_back(std::chrono::duration<double>(t1 - t0).count());
        state.SetIterationTime(times.back());
        gone();
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double ms : processor)
        sum += ms;
    state.counters["median_ms"] = times[times.size() / 2] * 1000.0;
    state.counters["cpu_ms"] = sum / static_cast<double>(processor.size());
}

void StartToOpenDialogProcess(benchmark::State& state)
{
    MeasureStarts(
        state, nullptr, [] { return WaitForDialogDrawn(std::chrono::seconds(10)); },
        [] { WaitForDialog(false, std::chrono::seconds(5)); }, "\"Horoskop öffnen\" was not drawn");
}
BENCHMARK(StartToOpenDialogProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// As a user starts it, with no argument: the splash shown, then the main window, then
// "Horoskop öffnen".
void StartAsUserToOpenDialog(benchmark::State& state)
{
    MeasureStarts(
        state, nullptr, [] { return WaitForDialogDrawn(std::chrono::seconds(10)); },
        [] { WaitForDialog(false, std::chrono::seconds(5)); }, "\"Horoskop öffnen\" was not drawn", true);
}
BENCHMARK(StartAsUserToOpenDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The generated persons databases, made once beside the shared folder.
std::string g_personsDbs[3];
const char* const kPersonsNames[] = {"8 persons", "20000 persons in one group", "200000 persons in ten groups"};

void StartToOpenDialogWithPersons(benchmark::State& state)
{
    InstallPersons(g_personsDbs[state.range(0)]);
    state.SetLabel(kPersonsNames[state.range(0)]);
    FirstStartOfDatabase();
    StartToOpenDialogProcess(state);
}
BENCHMARK(StartToOpenDialogWithPersons)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The persons database the program ships, kept after the first start seeded it.
std::string g_bundledPersons;
constexpr const char* kEinsteinId = "3";

// The program started with a person's ID, watched until that chart is drawn.
void StartWithPersonIdToChartDrawn(benchmark::State& state)
{
    if (!g_bundledPersons.empty())
        InstallPersons(g_bundledPersons);
    MeasureStarts(
        state, kEinsteinId, [] { return WaitForChart(kChartTitle, std::chrono::seconds(10)); },
        WaitForScreenEmpty, "the chart was not drawn");
}
BENCHMARK(StartWithPersonIdToChartDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The chart area of the main window (titled so) shows black: the line across it is
// nearly all black. The program paints nothing black there, neither the window's
// background nor the chart's.
bool ChartAreaBlack(const std::string& titleStart)
{
    const std::vector<unsigned long> line = ChartAreaLine(titleStart);
    const auto black = std::count(line.begin(), line.end(), 0UL);
    return !line.empty() && black * 10 >= static_cast<long>(line.size()) * 9;
}

// The generated persons databases of the first chart: 8, 50,000 in one group and 200,000
// in ten groups.
std::string g_firstChartDbs[3];
const char* const kFirstChartNames[] = {"8 persons", "50000 persons in one group", "200000 persons in ten groups"};

// A user's first chart of a session: the program started with "Horoskop öffnen" at once,
// the first group entered (Return), its first person chosen (arrow down: the row below
// ".."), the program left to fall idle as while the user looks; measured from Return (as
// OK) until the chart is drawn on the screen. Each iteration a fresh process.
void FirstChartFromOpenDialog(benchmark::State& state)
{
    InstallPersons(g_firstChartDbs[state.range(0)]);
    state.SetLabel(kFirstChartNames[state.range(0)]);
    kztest::XInput keys;
    if (!keys.Usable()) {
        state.SkipWithError("the X server's test extension is missing");
        return;
    }
    FirstStartOfDatabase();
    std::vector<double> times;
    int blackSeen = 0;
    for (auto _ : state) {
        const pid_t pid = Start();
        const bool chosen = pid && ChooseFirstPerson(pid, keys);
        bool drawn = false, black = false;
        if (chosen) {
            const auto t0 = Clock::now();
            keys.PressKey(XK_Return);
            drawn = WaitUntil(
                [&black] {
                    black = black || ChartAreaBlack("Kairoscope");
                    return ChartDrawn(kChartTitle);
                },
                std::chrono::seconds(20));
            times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
            state.SetIterationTime(times.back());
        }
        if (pid)
            Stop(pid);
        if (!drawn) {
            state.SkipWithError(!chosen ? "the first person was not chosen in \"Horoskop öffnen\""
                                        : "the chart was not drawn");
            break;
        }
        blackSeen += black ? 1 : 0;
        WaitForScreenEmpty();
    }
    if (times.empty())
        return;
    state.counters["median_ms"] = Median(times) * 1000.0;
    state.counters["black_seen"] = blackSeen;
}
BENCHMARK(FirstChartFromOpenDialog)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir = SetUpProgram("kz_process_start_bench");
    if (dir.empty())
        return 1;
    g_bundledPersons = KeepShippedPersons(dir);
    const int layouts[3][2] = {{1, 8}, {1, 20000}, {10, 20000}};
    for (int i = 0; i < 3; ++i) {
        g_personsDbs[i] = (dir / ("p" + std::to_string(i) + ".mdb")).string();
        kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_personsDbs[i], layouts[i][0], layouts[i][1], 4711);
    }
    // The first chart's: 8 and 200,000 as above, and 50,000 in one group.
    g_firstChartDbs[0] = g_personsDbs[0];
    g_firstChartDbs[2] = g_personsDbs[2];
    g_firstChartDbs[1] = (dir / "p50000.mdb").string();
    kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_firstChartDbs[1], 1, 50000, 4711);
    return RunBenchmarks(argc, argv);
}
