// Start-up of the program to its shown main window and to its shown open-chart dialog,
// and a later chart of a session until its window has painted it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include "CChartCanvas.h"
#include "CKairoscopeApp.h"
#include "CMainFrame.h"
#include "CSettingsStore.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "WxTestLoop.h"

namespace {

// The application object this program made (no wxIMPLEMENT_APP here).
CKairoscopeApp& App() { return static_cast<CKairoscopeApp&>(*wxTheApp); }

void CloseMainFrame()
{
    if (g_pMainFrame) {
        g_pMainFrame->Close(true);
        kztest::PumpUntil([] {
            wxTheApp->ProcessIdle();
            return g_pMainFrame == nullptr;
        }, kztest::kWaitBoundMs);
    }
}

// The settings file the starts read: the defaults with this start-up mode.
void StoreStartupMode(int mode)
{
    ResetSettingsToDefaults();
    LoadUser = mode;
    SaveSettings();
}

// One start without splash: returns once the main window is on the screen and, when
// asked for, the open-chart dialog too (which is then cancelled). A dialog that shows
// unasked is cancelled all the same, so that no start hangs in it.
void StartUntilShown(bool untilDialog)
{
    bool dialogShown = false;
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShownOnScreen()) {
                dialogShown = true;
                d->EndModal(wxID_CANCEL);
                return;
            }
    });
    probe.Start(1);
    App().StartUp({"/nologo"});
    kztest::PumpUntil(
        [&] {
            const bool frame = g_pMainFrame && g_pMainFrame->IsShownOnScreen();
            return frame && (!untilDialog || dialogShown);
        },
        3000);
    probe.Stop();
}

// Starts with the stored start-up mode, each to the shown main window and, with mode 1,
// on to the shown open-chart dialog.
void MeasureStarts(benchmark::State& state, int startupMode)
{
    StoreStartupMode(startupMode);
    for (auto _ : state) {
        StartUntilShown(startupMode == 1);
        state.PauseTiming();
        CloseMainFrame();
        state.ResumeTiming();
    }
}

// "LoadUser" 0: the main window alone.
void StartToMainWindow(benchmark::State& state) { MeasureStarts(state, 0); }
BENCHMARK(StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// "LoadUser" 1: the main window, then the open-chart dialog.
void StartToOpenDialog(benchmark::State& state) { MeasureStarts(state, 1); }
BENCHMARK(StartToOpenDialog)->Unit(benchmark::kMillisecond)->Iterations(10);

// Notes the first paint of a chart's picture.
class ChartPaintSeen : public wxEventFilter {
public:
    ChartPaintSeen() { wxEvtHandler::AddFilter(this); }
    ~ChartPaintSeen() override { wxEvtHandler::RemoveFilter(this); }
    ChartPaintSeen(const ChartPaintSeen&) = delete;
    ChartPaintSeen& operator=(const ChartPaintSeen&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && dynamic_cast<CChartCanvas*>(event.GetEventObject()))
            m_seen = true;
        return Event_Skip;
    }
    bool Seen() const { return m_seen; }

private:
    bool m_seen = false;
};

// Einstein's chart (in the persons the program ships) opened as the open dialog opens
// it, until its window has painted it: the paint is handled before the loop looks again.
bool OpenUntilPainted(const char* id = "3")
{
    ChartPaintSeen painted;
    if (!App().OpenChartOfId(id))
        return false;
    return kztest::PumpUntil([&] { return painted.Seen(); }, 3000);
}

// A chart of a session that has drawn one before: from the open to the painted picture,
// through the program's event loop. The counter first_ms is the session's first chart
// (Einstein's), opened after the program has waited a second for the user (run the
// benchmark alone, so that no chart was drawn before it); first_over_later compares it
// with the mean of the later ones. With argument 0 every later chart is Einstein's again,
// with 1 it is each time another of the shipped persons, as a user opens one after the
// other. The first chart of a process started with a person ID is kz_process_start_bench's
// StartWithPersonIdToChartDrawn.
void LaterChartToDrawn(benchmark::State& state)
{
    const char* const others[] = {"4", "5", "6", "7"};
    const bool otherPersons = state.range(0) == 1;
    StoreStartupMode(0);
    StartUntilShown(false);
    // The user looks at the window for a second before choosing a chart: the program
    // falls idle, as often as it asks to be.
    const auto looked = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < looked) {
        if (!wxTheApp->ProcessIdle())
            kztest::Settle();
    }
    const auto t0 = std::chrono::steady_clock::now();
    OpenUntilPainted();
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
    double laterMs = 0;
    int later = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!OpenUntilPainted(otherPersons ? others[later % 4] : "3")) {
            state.SkipWithError("the chart was not drawn");
            break;
        }
        laterMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++later;
        state.PauseTiming();
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = firstMs;
    if (later > 0)
        state.counters["first_over_later"] = firstMs / (laterMs / later);
    CloseMainFrame();
}
BENCHMARK(LaterChartToDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

int main(int argc, char** argv)
{
    // A settings file of its own, present before the first measured start.
    const std::string dir = std::filesystem::temp_directory_path() / "kz-app-bench";
    std::filesystem::create_directories(dir + "/common");
    if (!std::getenv("KAIROSCOPE_CONFIG")) {
        // A first start each time: it shows the open-chart dialog.
        std::filesystem::remove(dir + "/Kairoscope.ini");
        setenv("KAIROSCOPE_CONFIG", (dir + "/Kairoscope.ini").c_str(), 1);
    }
    setenv("KAIROSCOPE_COMMON_FILES", (dir + "/common").c_str(), 0);
    wxApp::SetInstance(new CKairoscopeApp);
    wxInitializer init;
    if (!init.IsOk()) {
        std::fprintf(stderr, "kz_app_bench: no display; the main window needs one. "
                             "Run it under xvfb-run -a.\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    App().UseDialogMessageBoxes(false);
    // The first start seeds the shared folder and stores a window placement; it is not
    // measured.
    StoreStartupMode(0);
    StartUntilShown(true);
    CloseMainFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
