// The chart window: opening it for a person (document, view, panes, the first drawing of
// the wheel), switching its kind Radix -> Transit -> Synastrie as the user does, each
// until it is on the screen, one tick of the stepping of a Transit at a 1000 x 800
// picture, and the GIF export of the chart at 1000 by 800.
// Targets: under 50 ms per open, under 24 ms for the three switches (8 ms each) and
// under 5 ms per tick, so that stepping and dragging the calendar stay smooth. Needs a
// display.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/ctrlsub.h>
#include <wx/timer.h>
#include <wx/init.h>
#include <wx/log.h>

#include "AppBenchSupport.h"
#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CChildFrame.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRadixBar.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "ShellSettings.h"
#include "SettingValues.h"
#include "WxTestLoop.h"

namespace {

using kzbench::App;

kztest::PersonsFixture g_ids;

// The picture drawn at once, as the window's paint would draw it.
void DrawNow(CKairoscopeDoc* doc)
{
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    wxClientDC dc(canvas);
    canvas->OnDraw(dc);
}

// The charts closed and their windows deleted, as the program's main loop deletes them
// once it is idle: the next chart opens as a user's next chart does, not beside the
// windows and pictures of every chart before it.
void CloseCharts()
{
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
    wxTheApp->ProcessIdle();
}

void OpenChartWindow(benchmark::State& state)
{
    for (auto _ : state) {
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
        if (!doc) {
            state.SkipWithError("the chart did not open");
            break;
        }
        DrawNow(doc);
        state.PauseTiming();
        CloseCharts();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChartWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// What the chart toolbar shows: its tools by command. It changes with the chart's kind.
std::vector<int> ChartBarTools()
{
    std::vector<int> tools;
    if (CRadixBar* bar = g_pMainFrame->RadixBar())
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            tools.push_back(tool->GetId());
            // A list's entries: the partner bar and the selection differ in them only.
            if (const auto* list = dynamic_cast<const wxItemContainerImmutable*>(tool->GetWindow())) {
                tools.push_back(static_cast<int>(list->GetCount()));
                tools.push_back(static_cast<int>(std::hash<std::string>{}(list->GetStringSelection().utf8_string())));
            }
        }
    return tools;
}

// Counts the paints of one window.
class PaintCount : public wxEventFilter {
public:
    explicit PaintCount(wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~PaintCount() override { wxEvtHandler::RemoveFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == m_window)
            ++m_count;
        return Event_Skip;
    }
    int Count() const { return m_count; }

private:
    wxWindow* m_window;
    int m_count = 0;
};

// Waits until the X server has carried out every request sent to it (found in the loaded
// toolkit: the bench is built without the GTK headers).
void SyncWithServer()
{
    using Display = void* (*)();
    using Sync = void (*)(void*);
    static const auto display = reinterpret_cast<Display>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (display && sync)
        if (void* shown = display())
            sync(shown);
}

// Runs the program's events as its main loop does (the toolkit paints on its frame clock,
// the main window lays out its bars on a timer) until shown() holds and nothing is left to
// do: no event of the toolkit's or the program's pending after a round trip to the X
// server, so that what was drawn is on the screen. False when that takes over 10 s.
bool RunUntilShown(const std::function<bool()>& shown)
{
    wxGUIEventLoop own;
    std::unique_ptr<wxEventLoopActivator> activator;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        activator = std::make_unique<wxEventLoopActivator>(&own);
        loop = &own;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        while (loop->Pending())
            loop->Dispatch();
        if (wxTheApp->HasPendingEvents()) {
            wxTheApp->ProcessPendingEvents();
            continue;
        }
        if (shown()) {
            SyncWithServer();
            if (!loop->Pending() && !wxTheApp->HasPendingEvents())
                return true;
            continue;
        }
        // A paint comes with the toolkit's next frame, the bars with their timer.
        loop->DispatchTimeout(100);
    }
    return false;
}

// One iteration is three switches, to Transit, to Synastrie and back to Radix, each as the
// user makes it: the kind chosen in the menu "Horoskoparten", until the chart window has
// painted the new chart, the bars are laid out for the new kind and the program and the X
// server have nothing left to do. The program is left to fall idle between the switches
// (not timed), as between a user's clicks. The screen should be as large as a user's
// (1280x1024).
void SwitchRadixTransitSynastrie(benchmark::State& state)
{
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
    kztest::Pump(100);
    const UINT kinds[] = {kChartTransit, kChartSynastrie, kChartRadix};
    // The chart toolbar of each kind, once the program has settled after the switch.
    std::map<UINT, std::vector<int>> barOf;
    for (UINT kind : kinds) {
        g_pMainFrame->ProcessCommand(ToWxId(static_cast<int>(kind)));
        kztest::Pump(100);
        barOf[kind] = ChartBarTools();
    }
    if (barOf[kChartTransit] == barOf[kChartSynastrie] || barOf[kChartSynastrie] == barOf[kChartRadix] ||
        barOf[kChartRadix] == barOf[kChartTransit]) {
        state.SkipWithError("the chart toolbar does not tell the kinds apart");
        return;
    }
    PaintCount paints(doc->m_pChartView->Canvas());
    for (auto _ : state) {
        for (UINT kind : kinds) {
            const int before = paints.Count();
            const auto shown = [&] { return paints.Count() > before && ChartBarTools() == barOf[kind]; };
            if (!g_pMainFrame->ProcessCommand(ToWxId(static_cast<int>(kind))) || !RunUntilShown(shown) ||
                doc->ChartKind != kind) {
                state.SkipWithError("the kind was not switched or not drawn");
                break;
            }
            state.PauseTiming();
            kztest::Pump(20);
            state.ResumeTiming();
        }
    }
    CloseCharts();
}
BENCHMARK(SwitchRadixTransitSynastrie)->Unit(benchmark::kMillisecond)->Iterations(10);

// The picture's window made 1000 x 800: the frame's height and the divider moved.
bool SizePicture(CKairoscopeDoc* doc, int w, int h)
{
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    for (int i = 0; i < 6 && canvas->GetClientSize() != wxSize(w, h); ++i) {
        const wxSize now = canvas->GetClientSize();
        const wxSize frame = g_pMainFrame->GetSize();
        g_pMainFrame->SetSize(std::max(frame.x, w + 400), frame.y + h - now.y);
        kztest::Settle();
        CChartSplitter* split = doc->m_pChildFrame->Splitter();
        split->SetSashPosition(split->GetSashPosition() + w - canvas->GetClientSize().x);
        kztest::Settle();
    }
    return canvas->GetClientSize() == wxSize(w, h);
}

// One tick of "Vor": the transit moment a day on, the chart computed, the picture built
// and drawn, the calendar bar and the chart toolbar showing the new day.
void StepTransitChart(benchmark::State& state)
{
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
    kztest::Settle();
    doc->RunKindCommand(kChartTransit);
    if (!SizePicture(doc, 1000, 800)) {
        state.SkipWithError("the picture could not be made 1000 x 800");
        return;
    }
    DrawNow(doc);
    for (auto _ : state) {
        g_pMainFrame->StepActiveChart(1);
        DrawNow(doc);
    }
    CloseCharts();
}
BENCHMARK(StepTransitChart)->Unit(benchmark::kMillisecond)->Iterations(100);

// "Export Graphik" of a Radix whose view draws at 1000 by 800: drawn off-screen, reduced
// to 256 colours, compressed and written.
void ExportChartGif1000x800(benchmark::State& state)
{
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
    kztest::Settle();
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    const KzRect size{0, 0, 1000, 800};
    canvas->SetDrawRect(&size);
    canvas->ZoomToFit();
    canvas->CenterExtents();
    const std::string path = std::filesystem::temp_directory_path() / "kz-chartwin-bench" / "chart.gif";
    for (auto _ : state) {
        if (!doc->m_pChartView->RenderToGif(path, 1000, 800, 0xFFFFFF)) {
            state.SkipWithError("the GIF was not written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    CloseCharts();
}
BENCHMARK(ExportChartGif1000x800)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    return kzbench::RunInProgram(argc, argv, std::filesystem::temp_directory_path() / "kz-chartwin-bench",
                                 "kz_chartwin_bench", [](const kztest::PersonsFixture& ids) {
                                     g_ids = ids;
                                     return true;
                                 });
}
