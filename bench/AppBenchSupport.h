#pragma once
// What the benchmarks of the program's windows share: the program started on a fresh
// folder of its own (settings, shared data, the persons database made there), its first
// "Horoskop öffnen" cancelled, and ended again after the benchmarks.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include "CKairoscopeApp.h"
#include "CMainFrame.h"
#include "ChartTestSupport.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "WxTestLoop.h"

namespace kzbench {

inline CKairoscopeApp& App() { return static_cast<CKairoscopeApp&>(*wxTheApp); }

// Runs the benchmarks in the started program; before runs once it is up, with the ids of
// the two persons made for it. The exit status of the benchmark program. Without a
// display the program is not started: with headlessToo the benchmarks run all the same
// (those that need the program find no main frame), else none does.
template <typename Before>
int RunInProgram(int argc, char** argv, const std::string& dir, const char* name, Before before,
                 bool headlessToo = false)
{
    // A fresh folder each run, the persons database made in it too.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/common");
    setenv("KZ_TEST_TMP", dir.c_str(), 1);
    setenv("KAIROSCOPE_CONFIG", (dir + "/Kairoscope.ini").c_str(), 1);
    setenv("KAIROSCOPE_COMMON_FILES", (dir + "/common").c_str(), 0);
    const auto run = [&argc, argv] {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    };
    wxApp::SetInstance(new CKairoscopeApp);
    wxInitializer init;
    if (!init.IsOk()) {
        std::fprintf(stderr, "%s: no display. Run it under xvfb-run -a.\n", name);
        if (!headlessToo)
            return 1;
        run();
        return 0;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    App().UseDialogMessageBoxes(false);
    ResetSettingsToDefaults();
    LoadUser = 0;
    SaveSettings();
    // A first start asks for a person: that dialog is cancelled.
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                d->EndModal(wxID_CANCEL);
    });
    probe.Start(20);
    App().StartUp({"/nologo"});
    kztest::Pump(1500);
    probe.Stop();
    if (!before(kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia)))
        return 1;
    run();
    App().DocManager()->CloseDocuments(true);
    if (g_pMainFrame)
        g_pMainFrame->Close(true);
    kztest::Pump(50);
    return 0;
}

}  // namespace kzbench
