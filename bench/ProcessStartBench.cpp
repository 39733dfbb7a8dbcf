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
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <poll.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CRegistryDB.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "StatisticPersons.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kDialogTitle = "Horoskop öffnen";

Display* g_display = nullptr;

// The window's title as the toolkit sets it (UTF-8), else its plain name.
std::string TitleOf(Window w)
{
    static const Atom netName = XInternAtom(g_display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(g_display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(g_display, w, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Whether a viewable window of that title stands on the screen, at most a few levels
// below the root (a window manager puts a frame around it).
bool TitleShown(Window w, int depth)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(g_display, w, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(g_display, children[i], &a) || a.map_state != IsViewable)
            continue;
        found = TitleOf(children[i]) == kDialogTitle || (depth > 0 && TitleShown(children[i], depth - 1));
    }
    if (children)
        XFree(children);
    return found;
}

bool DialogShown() { return TitleShown(DefaultRootWindow(g_display), 2); }

// The viewable top-level window whose title starts so, at most a few levels below the
// root; 0 when none is.
Window WindowTitled(Window w, const std::string& start, int depth)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(g_display, w, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(g_display, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (TitleOf(children[i]).rfind(start, 0) == 0)
            found = children[i];
        else if (depth > 0)
            found = WindowTitled(children[i], start, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

// The pixels of a line across the left of the main window's chart area (the window
// titled so), where the wheel stands; none while no such window is on the screen.
std::vector<unsigned long> ChartAreaLine(const std::string& titleStart)
{
    const Window main = WindowTitled(DefaultRootWindow(g_display), titleStart, 2);
    XWindowAttributes a;
    if (!main || !XGetWindowAttributes(g_display, main, &a) || a.width < 100 || a.height < 100)
        return {};
    const int width = a.width * 5 / 8;
    XImage* line = XGetImage(g_display, main, 0, a.height * 11 / 20, static_cast<unsigned>(width), 1, AllPlanes,
                             ZPixmap);
    if (!line)
        return {};
    std::vector<unsigned long> pixels(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        pixels[static_cast<size_t>(x)] = XGetPixel(line, x, 0);
    XDestroyImage(line);
    return pixels;
}

// The chart of the person is drawn: the main window's title names the chart, and the
// line across the chart area shows its rings and glyphs in many colours (the empty area
// is one colour).
bool ChartDrawn(const std::string& titleStart)
{
    std::vector<unsigned long> colours;
    for (unsigned long pixel : ChartAreaLine(titleStart))
        if (colours.size() < 6 && std::find(colours.begin(), colours.end(), pixel) == colours.end())
            colours.push_back(pixel);
    return colours.size() >= 6;
}

// Waits until the screen shows what is asked or the time is up. The screen is looked at
// again whenever the X server reports a window mapped, unmapped, made or gone below the
// root (a window manager's frame included), and every 5 ms besides: the measure ends
// when the window is mapped, not at the next turn of a busy poll, and the watching does
// not load the server that the program draws on.
bool WaitUntil(const std::function<bool()>& seen, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    const int fd = ConnectionNumber(g_display);
    for (;;) {
        while (XPending(g_display)) {
            XEvent event;
            XNextEvent(g_display, &event);
        }
        if (seen())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{fd, POLLIN, 0};
        poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), 5)));
    }
}

bool WaitForDialog(bool shown, std::chrono::milliseconds limit)
{
    return WaitUntil([shown] { return DialogShown() == shown; }, limit);
}

// "Horoskop öffnen" is drawn, not only mapped: a column down the left of the dialog
// crosses the grey ground, the list's heading and chosen row and the button "OK" in
// several colours. The toolkit maps the window with an empty white ground and draws into
// it later; on a busy machine that came up to 0.8 s after the mapping.
bool DialogDrawn()
{
    const Window dialog = WindowTitled(DefaultRootWindow(g_display), kDialogTitle, 2);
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

bool WaitForChart(const std::string& titleStart, std::chrono::milliseconds limit)
{
    return WaitUntil([&titleStart] { return ChartDrawn(titleStart); }, limit);
}

// A window that goes while it is looked at (the program is killed, a window manager
// drops a frame) is no failure of the watch.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// KZ_START_PROGRAM names another build of the program to compare with. Without the
// splash unless asked for, as a user starts it.
pid_t Start(const char* personId = nullptr, bool splash = false)
{
    const char* other = std::getenv("KZ_START_PROGRAM");
    std::string program = other && *other ? other : KZ_PROGRAM;
    char nologo[] = "/nologo";
    std::string id = personId ? personId : "";
    std::vector<char*> argv{program.data()};
    if (!splash)
        argv.push_back(nologo);
    if (personId)
        argv.push_back(id.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The program's own processor time so far (user and system, in ms), read while it runs.
double ProcessorMs(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the name in parentheses; utime and stime are the 14th and 15th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i >= 14)
            ticks += std::stod(field);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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

// The shared folder's persons database replaced by a generated one (its journal with it).
void InstallPersons(const std::string& generated)
{
    const std::string shared = CRegistryDB::FindDatabase('p');
    for (const char* extra : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(shared + extra);
    std::filesystem::copy_file(generated, shared, std::filesystem::copy_options::overwrite_existing);
}

void StartToOpenDialogWithPersons(benchmark::State& state)
{
    InstallPersons(g_personsDbs[state.range(0)]);
    state.SetLabel(kPersonsNames[state.range(0)]);
    // The first start of a database adds what the program adds to it: not measured.
    if (const pid_t pid = Start()) {
        WaitForDialog(true, std::chrono::seconds(60));
        Stop(pid);
        WaitForDialog(false, std::chrono::seconds(5));
    }
    StartToOpenDialogProcess(state);
}
BENCHMARK(StartToOpenDialogWithPersons)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The persons database the program ships, kept after the first start seeded it.
std::string g_bundledPersons;
constexpr const char* kEinsteinId = "3";
// The main window's title once it shows a chart.
const char* const kChartTitle = "Kairoscope - [";

// The program started with a person's ID, watched until that chart is drawn.
void StartWithPersonIdToChartDrawn(benchmark::State& state)
{
    if (!g_bundledPersons.empty())
        InstallPersons(g_bundledPersons);
    MeasureStarts(
        state, kEinsteinId, [] { return WaitForChart(kChartTitle, std::chrono::seconds(10)); },
        [] {
            // The next start begins on an empty screen.
            const auto gone = Clock::now() + std::chrono::seconds(5);
            while (WindowTitled(DefaultRootWindow(g_display), "Kairoscope", 2) && Clock::now() < gone)
                poll(nullptr, 0, 5);
        },
        "the chart was not drawn");
}
BENCHMARK(StartWithPersonIdToChartDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The keyboard as the X server's test extension drives it (the toolkit's library; Debian
// ships no header for it).
class TestKeyboard {
public:
    TestKeyboard()
    {
        m_library = dlopen("libXtst.so.6", RTLD_NOW);
        if (m_library)
            m_key = reinterpret_cast<decltype(m_key)>(dlsym(m_library, "XTestFakeKeyEvent"));
    }
    // The library stays: it has hooked itself into the display's closing.
    TestKeyboard(const TestKeyboard&) = delete;
    TestKeyboard& operator=(const TestKeyboard&) = delete;

    bool Usable() const { return m_key != nullptr; }
    // Down and up; done by the server when this returns.
    void Press(KeySym key)
    {
        const unsigned code = XKeysymToKeycode(g_display, key);
        m_key(g_display, code, True, CurrentTime);
        m_key(g_display, code, False, CurrentTime);
        XSync(g_display, False);
    }

private:
    void* m_library = nullptr;
    int (*m_key)(Display*, unsigned, int, unsigned long) = nullptr;
};

// The program has fallen idle: its processor time stays the same for 150 ms.
bool WaitForIdle(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    double before = ProcessorMs(pid);
    auto since = Clock::now();
    while (Clock::now() < end) {
        poll(nullptr, 0, 10);
        const double now = ProcessorMs(pid);
        if (now != before) {
            before = now;
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::milliseconds(150)) {
            return true;
        }
    }
    return false;
}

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
    TestKeyboard keys;
    if (!keys.Usable()) {
        state.SkipWithError("the X server's test extension is missing");
        return;
    }
    // The first start of a database adds what the program adds to it: not measured.
    if (const pid_t pid = Start()) {
        WaitForDialog(true, std::chrono::seconds(60));
        Stop(pid);
        WaitForDialog(false, std::chrono::seconds(5));
    }
    std::vector<double> times;
    int blackSeen = 0;
    for (auto _ : state) {
        const pid_t pid = Start();
        const bool ready = pid && WaitForDialog(true, std::chrono::seconds(20)) && WaitForIdle(pid, std::chrono::seconds(20));
        bool inGroup = false, drawn = false, black = false;
        if (ready) {
            keys.Press(XK_Return);
            inGroup = WaitUntil([] { return WindowTitled(DefaultRootWindow(g_display), "Gruppe: ", 2) != 0; },
                                std::chrono::seconds(20));
        }
        if (inGroup) {
            keys.Press(XK_Down);
            WaitForIdle(pid, std::chrono::seconds(20));
            const auto t0 = Clock::now();
            keys.Press(XK_Return);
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
            state.SkipWithError(!ready ? "\"Horoskop öffnen\" did not appear or the program did not fall idle"
                                : !inGroup ? "the first group was not entered"
                                           : "the chart was not drawn");
            break;
        }
        blackSeen += black ? 1 : 0;
        const auto gone = Clock::now() + std::chrono::seconds(5);
        while (WindowTitled(DefaultRootWindow(g_display), "Kairoscope", 2) && Clock::now() < gone)
            poll(nullptr, 0, 5);
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1000.0;
    state.counters["black_seen"] = blackSeen;
}
BENCHMARK(FirstChartFromOpenDialog)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kz-process-start-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "common");
    setenv("KAIROSCOPE_CONFIG", (dir / "Kairoscope.ini").c_str(), 1);
    setenv("KAIROSCOPE_COMMON_FILES", (dir / "common").c_str(), 1);
    g_display = XOpenDisplay(nullptr);
    if (!g_display) {
        std::fprintf(stderr, "kz_process_start_bench: no display. Run it under xvfb-run -a.\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
    // The settings of a user who has the dialog shown at every start.
    ResetSettingsToDefaults();
    LoadUser = 1;
    SaveSettings();
    // The first start seeds the shared folder: it is not measured.
    if (const pid_t pid = Start()) {
        WaitForDialog(true, std::chrono::seconds(20));
        Stop(pid);
        WaitForDialog(false, std::chrono::seconds(5));
    }
    g_bundledPersons = (dir / "bundled.mdb").string();
    std::filesystem::copy_file(CRegistryDB::FindDatabase('p'), g_bundledPersons,
                               std::filesystem::copy_options::overwrite_existing);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    XCloseDisplay(g_display);
    return 0;
}
