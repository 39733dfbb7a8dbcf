// The chart window: opening it for a person (document, view, panes, the first drawing of
// the wheel), switching its kind Radix -> Transit -> Synastrie, each with its drawing,
// one tick of the stepping of a Transit at a 1000 x 800 picture, and the GIF export of
// the chart at 1000 by 800.
// Targets: under 50 ms per open, under 24 ms for the three switches (8 ms each) and
// under 5 ms per tick, so that stepping and dragging the calendar stay smooth. Needs a
// display.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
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
#include "ChartTestSupport.h"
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
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChartWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// One iteration is three switches: to Transit, to Synastrie and back to Radix.
void SwitchRadixTransitSynastrie(benchmark::State& state)
{
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
    kztest::Settle();
    for (auto _ : state) {
        for (UINT kind : {kChartTransit, kChartSynastrie, kChartRadix}) {
            doc->RunKindCommand(kind);
            DrawNow(doc);
        }
    }
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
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
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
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
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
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
