#pragma once
// What the benchmarks of the whole program share, which start it as a process of its own
// and watch it from outside: its windows through the X server (titles, pixels), its work
// through the processor time the kernel counts for it. Nothing here reaches into the
// program; what the user would see or wait for is all there is to go by.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CRegistryDB.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "XInputTestSupport.h"

extern char** environ;

namespace kzbench {

using Clock = std::chrono::steady_clock;

inline const char* const kDialogTitle = "Horoskop öffnen";
// The main window's title once it shows a chart.
inline const char* const kChartTitle = "Kairoscope - [";

// The watching connection to the X server; opened by the benchmark's main.
inline Display* g_display = nullptr;

// The window's title as the toolkit sets it (UTF-8), else its plain name.
inline std::string TitleOf(Window w)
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

// The viewable top-level window whose title is that one (exact) or starts so, at most a
// few levels below the root (a window manager puts a frame around it); 0 when none is.
inline Window WindowTitled(Window w, const std::string& start, int depth, bool exact = false)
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
        const std::string title = TitleOf(children[i]);
        if (exact ? title == start : title.rfind(start, 0) == 0)
            found = children[i];
        else if (depth > 0)
            found = WindowTitled(children[i], start, depth - 1, exact);
    }
    if (children)
        XFree(children);
    return found;
}

inline Window WindowTitled(const std::string& start) { return WindowTitled(DefaultRootWindow(g_display), start, 2); }

inline bool DialogShown() { return WindowTitled(DefaultRootWindow(g_display), kDialogTitle, 2, true) != 0; }

// A rectangle of the window's pixels, row by row; empty while the window is not there
// or smaller.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned long> values;
    bool empty() const { return values.empty(); }
    unsigned long at(int x, int y) const { return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

inline Pixels PixelsOf(Window w, int x, int y, int width, int height)
{
    Pixels p;
    XWindowAttributes a;
    if (!w || width <= 0 || height <= 0 || !XGetWindowAttributes(g_display, w, &a) || x < 0 || y < 0 ||
        x + width > a.width || y + height > a.height)
        return p;
    XImage* image = XGetImage(g_display, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image)
        return p;
    p.width = width;
    p.height = height;
    p.values.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            p.values.push_back(XGetPixel(image, col, row));
    XDestroyImage(image);
    return p;
}

// The window's size; 0 x 0 when it is gone.
inline std::pair<int, int> SizeOf(Window w)
{
    XWindowAttributes a;
    if (!w || !XGetWindowAttributes(g_display, w, &a))
        return {0, 0};
    return {a.width, a.height};
}

// The pixels of a line across the left of the main window's chart area (the window
// titled so), where the wheel stands; none while no such window is on the screen.
inline std::vector<unsigned long> ChartAreaLine(const std::string& titleStart)
{
    const Window main = WindowTitled(titleStart);
    const auto [w, h] = SizeOf(main);
    if (w < 100 || h < 100)
        return {};
    return PixelsOf(main, 0, h * 11 / 20, w * 5 / 8, 1).values;
}

// The chart of the person is drawn: the main window's title names the chart, and the
// line across the chart area shows its rings and glyphs in many colours (the empty area
// is one colour).
inline bool ChartDrawn(const std::string& titleStart)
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
inline bool WaitUntil(const std::function<bool()>& seen, std::chrono::milliseconds limit)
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

inline bool WaitForDialog(bool shown, std::chrono::milliseconds limit)
{
    return WaitUntil([shown] { return DialogShown() == shown; }, limit);
}

inline bool WaitForChart(const std::string& titleStart, std::chrono::milliseconds limit)
{
    return WaitUntil([&titleStart] { return ChartDrawn(titleStart); }, limit);
}

// The next start begins on an empty screen.
inline void WaitForScreenEmpty()
{
    const auto gone = Clock::now() + std::chrono::seconds(5);
    while (WindowTitled("Kairoscope") && Clock::now() < gone)
        poll(nullptr, 0, 5);
}

// A window that goes while it is looked at (the program is killed, a window manager
// drops a frame) is no failure of the watch.
inline int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Opens the display and has the root's changes of windows reported; false without one.
inline bool OpenWatch()
{
    g_display = XOpenDisplay(nullptr);
    if (!g_display)
        return false;
    XSetErrorHandler(IgnoreXError);
    XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
    return true;
}

// KZ_START_PROGRAM names another build of the program to compare with. Without the
// splash unless asked for, as a user starts it.
inline pid_t Start(const char* personId = nullptr, bool splash = false)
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

inline void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The program's own processor time so far (user and system, in ms), read while it runs.
inline double ProcessorMs(pid_t pid)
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

// The time all the program's threads have run so far, in ns, as the scheduler counts it
// (to the nanosecond, where the processor time above counts whole ticks of 10 ms).
// Negative while one of them waits for a processor: on a busy machine a working program
// may stand still longer than an idle one sleeps.
inline long long RunNs(pid_t pid)
{
    long long sum = 0;
    bool waiting = false;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream file(task.path() / "schedstat");
        long long ns = 0;
        if (file >> ns)
            sum += ns;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        waiting = waiting || (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R');
    }
    return waiting ? -1 : sum;
}

// The program has fallen idle: it has not run for 150 ms. The moment it last ran (as
// seen by a look every 2 ms) goes to lastBusy: that is when it was done, not 150 ms on.
inline bool WaitForIdle(pid_t pid, std::chrono::milliseconds limit, Clock::time_point* lastBusy = nullptr)
{
    const auto end = Clock::now() + limit;
    long long before = RunNs(pid);
    auto since = Clock::now();
    while (Clock::now() < end) {
        poll(nullptr, 0, 2);
        const long long now = RunNs(pid);
        if (now < 0 || now != before) {
            before = now;
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::milliseconds(150)) {
            if (lastBusy)
                *lastBusy = since;
            return true;
        }
    }
    return false;
}

// The shared folder's persons database replaced by a generated one (its journal with it).
inline void InstallPersons(const std::string& generated)
{
    const std::string shared = CRegistryDB::FindDatabase('p');
    for (const char* extra : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(shared + extra);
    std::filesystem::copy_file(generated, shared, std::filesystem::copy_options::overwrite_existing);
}

// The program started on a database for the first time adds what it adds to it; that
// start is not measured.
inline void FirstStartOfDatabase()
{
    if (const pid_t pid = Start()) {
        WaitForDialog(true, std::chrono::seconds(60));
        Stop(pid);
        WaitForDialog(false, std::chrono::seconds(5));
    }
}

// In "Horoskop öffnen" as the program shows it at the start: the first group entered
// (Return), its first person chosen (arrow down: the row below ".."), the program left to
// fall idle as while the user looks. Return (as OK) then opens the chart.
inline bool ChooseFirstPerson(pid_t pid, kztest::XInput& keys)
{
    if (!WaitForDialog(true, std::chrono::seconds(20)) || !WaitForIdle(pid, std::chrono::seconds(20)))
        return false;
    keys.PressKey(XK_Return);
    if (!WaitUntil([] { return WindowTitled("Gruppe: ") != 0; }, std::chrono::seconds(20)))
        return false;
    keys.PressKey(XK_Down);
    return WaitForIdle(pid, std::chrono::seconds(20));
}

// A fresh folder in the temporary folder, named after the benchmark, for the program's
// settings and shared data; the display opened; the settings of a user who has
// "Horoskop öffnen" shown at every start; the first start, which seeds the shared folder,
// done unmeasured. The folder, or an empty path without a display.
inline std::filesystem::path SetUpProgram(const std::string& benchmark)
{
    std::string name = benchmark;
    std::replace(name.begin(), name.end(), '_', '-');
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "common");
    setenv("KAIROSCOPE_CONFIG", (dir / "Kairoscope.ini").c_str(), 1);
    setenv("KAIROSCOPE_COMMON_FILES", (dir / "common").c_str(), 1);
    if (!OpenWatch()) {
        std::fprintf(stderr, "%s: no display. Run it under xvfb-run -a.\n", benchmark.c_str());
        return {};
    }
    ResetSettingsToDefaults();
    LoadUser = 1;
    SaveSettings();
    FirstStartOfDatabase();
    return dir;
}

// The persons database the program ships, as the first start left it, kept beside the
// shared folder; its path.
inline std::string KeepShippedPersons(const std::filesystem::path& dir)
{
    const std::string kept = (dir / "bundled.mdb").string();
    std::filesystem::copy_file(CRegistryDB::FindDatabase('p'), kept, std::filesystem::copy_options::overwrite_existing);
    return kept;
}

inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    XCloseDisplay(g_display);
    return 0;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace kzbench
