// The program's steps over persons as a large persons database makes them: a group opened
// in "Horoskop öffnen" until its rows are shown, the return to that dialog, a name's
// beginning typed in that group until the person is selected and shown, a chart opened
// until its first drawing, and another person chosen in the chart toolbar until that
// chart is drawn. Each step runs over three databases in the same run: 8 persons in one
// group (the reference), 20,000 persons in one group, and 200,000 persons in ten groups
// of 20,000; opening a group and the typing also over 50,000 persons in one group (the
// group's persons are counted whenever it opens). Targets: each step within 1.5 times its
// figure with 8 persons, opening a group within a few milliseconds more (its count: about
// 2 ms for 50,000), and none over 0.3 s with 200,000. Needs a display:
// run under xvfb-run -a. The figures of a busy machine scatter: take the medians of
// several runs, their repetitions mixed so that a busy spell does not fall on one database
// alone, e.g. --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
// --benchmark_report_aggregates_only=true.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>

#include "AppBenchSupport.h"
#include "CAdvancedListCtrl.h"
#include "CChartCanvas.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "CRadixBar.h"
#include "CLongChoice.h"
#include "RadixBarPlanner.h"
#include "CPerson.h"
#include "CDaoDatabase.h"
#include "PersonsIndexes.h"
#include "CRegistryDB.h"
#include "ProgramState.h"
#include "StatisticPersons.h"
#include "WxTestLoop.h"

namespace {

using kzbench::App;

struct PersonsDb {
    std::string path;
    long firstId = 0;   // the first person of the first group
};

PersonsDb g_dbs[4];
const char* const kDbNames[] = {"8 persons", "20000 persons in one group", "200000 persons in ten groups",
                                "50000 persons in one group"};

void Use(benchmark::State& state, const PersonsDb& db)
{
    g_strPersonsDb = db.path;
    state.SetLabel(kDbNames[state.range(0)]);
}

// Pending events and idle work done and the window painted, as the user would see it.
void Settle(wxWindow* window)
{
    wxTheApp->ProcessPendingEvents();
    for (int i = 0; i < 5 && wxTheApp->ProcessIdle(); ++i)
        wxTheApp->ProcessPendingEvents();
    window->Refresh();
    window->Update();
}

long RowNamed(COpenDialog& d, const wxString& text)
{
    for (long i = 0; i < d.List()->GetItemCount() && i < 50; ++i)
        if (d.List()->GetItemText(i) == text)
            return i;
    return -1;
}

// The first group's row chosen (as by a double click) until its rows are painted.
void OpenGroup(benchmark::State& state)
{
    Use(state, g_dbs[state.range(0)]);
    COpenDialog d(g_pMainFrame);
    d.Show();
    Settle(&d);
    for (auto _ : state) {
        const long row = RowNamed(d, "Gruppe 1");
        if (row < 0) {
            state.SkipWithError("no group \"Gruppe 1\"");
            break;
        }
        d.SelectRow(row);
        d.OnOK();
        Settle(d.List());
        state.PauseTiming();
        if (d.List()->GetItemCount() < 9)
            state.SkipWithError("the group's rows are not listed");
        d.SelectRow(0);  // ".." back to the top
        d.OnOK();
        Settle(&d);
        state.ResumeTiming();
    }
    d.Hide();
}
BENCHMARK(OpenGroup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The dialog shown, gone into the first group.
void IntoFirstGroup(COpenDialog& d)
{
    d.Show();
    d.SelectRow(RowNamed(d, "Gruppe 1"));
    d.OnOK();
}

// The dialog, inside the first group with its last person selected, activated again (as
// after a message box or another window) until it is painted.
void ReturnToDialog(benchmark::State& state)
{
    Use(state, g_dbs[state.range(0)]);
    COpenDialog d(g_pMainFrame);
    IntoFirstGroup(d);
    d.SelectRow(d.List()->GetItemCount() - 1);
    Settle(&d);
    for (auto _ : state) {
        wxActivateEvent activate(wxEVT_ACTIVATE, true, d.GetId());
        activate.SetEventObject(&d);
        d.ProcessWindowEvent(activate);
        Settle(&d);
    }
    if (d.List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) != d.List()->GetItemCount() - 1)
        state.SkipWithError("the selection was not kept");
    d.Hide();
}
BENCHMARK(ReturnToDialog)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The rows in view asked for, as painting the list asks for them: each row's cells at
// once (the dialogs of these steps are not painted on the screen; drawing the same rows
// costs the same in any group).
void AskRowsInView(CAdvancedListCtrl* list)
{
    const long top = list->GetTopItem();
    for (long row = top; row < top + list->GetCountPerPage() && row < list->GetItemCount(); ++row)
        list->GetItemText(row);
}

// Inside the first group, its rows read anew (as after "Neu" or "Löschen": nothing of the
// group is known) and shown from the top, "..", selected: "Zi" typed, until the first
// person whose name begins so is selected, scrolled into view and the rows in view read.
void TypeToSearch(benchmark::State& state)
{
    Use(state, g_dbs[state.range(0)]);
    COpenDialog d(g_pMainFrame);
    IntoFirstGroup(d);
    wxWindow* rows = d.List()->RowsWindow();
    for (auto _ : state) {
        state.PauseTiming();
        d.FillList();
        d.List()->SetFocus();
        Settle(&d);
        AskRowsInView(d.List());
        state.ResumeTiming();
        for (const char c : {'Z', 'i'}) {
            wxKeyEvent key(wxEVT_CHAR);
            key.m_keyCode = c;
            key.m_uniChar = static_cast<wxChar>(c);
            key.SetEventObject(rows);
            rows->ProcessWindowEvent(key);
        }
        Settle(d.List());
        AskRowsInView(d.List());
        state.PauseTiming();
        const long row = d.List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        const long top = d.List()->GetTopItem();
        if (row < 0 || !d.List()->GetItemText(row).StartsWith("Zi"))
            state.SkipWithError("no person beginning with \"Zi\" is selected");
        else if (row < top || row >= top + d.List()->GetCountPerPage())
            state.SkipWithError("the person found is not in view");
        state.ResumeTiming();
    }
    d.Hide();
}
BENCHMARK(TypeToSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

void DrawNow(CKairoscopeDoc* doc)
{
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    wxClientDC dc(canvas);
    canvas->OnDraw(dc);
}

// A person's chart opened (document, window, panes, chart toolbar) and drawn.
void OpenChart(benchmark::State& state)
{
    const PersonsDb& db = g_dbs[state.range(0)];
    Use(state, db);
    for (auto _ : state) {
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(db.firstId));
        if (!doc) {
            state.SkipWithError("the chart did not open");
            break;
        }
        Settle(g_pMainFrame);
        DrawNow(doc);
        state.PauseTiming();
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// In a Radix chart, the next person chosen in the chart toolbar's person list, until the
// chart of that person is drawn; the two persons take turns.
void ChoosePersonInToolbar(benchmark::State& state)
{
    const PersonsDb& db = g_dbs[state.range(0)];
    Use(state, db);
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(db.firstId));
    kztest::Settle();
    CRadixBar* bar = g_pMainFrame->RadixBar();
    long next = db.firstId + 1;
    for (auto _ : state) {
        const long index = bar->FindChoicePerson(next);
        if (!doc || index < 0) {
            state.SkipWithError("the person is not in the chart toolbar's list");
            break;
        }
        bar->SelectChoice(static_cast<int>(index));
        wxCommandEvent choice(wxEVT_CHOICE, kRadixChoice);
        choice.SetInt(static_cast<int>(index));
        choice.SetEventObject(bar->Choice());
        bar->Choice()->ProcessWindowEvent(choice);
        Settle(g_pMainFrame);
        DrawNow(doc);
        state.PauseTiming();
        if (doc->m_pPerson->m_nID != next)
            state.SkipWithError("the chosen person is not shown");
        next = next == db.firstId ? db.firstId + 1 : db.firstId;
        state.ResumeTiming();
    }
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
}
BENCHMARK(ChoosePersonInToolbar)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = std::filesystem::temp_directory_path() / "kz-persons-scale-bench";
    return kzbench::RunInProgram(argc, argv, dir, "kz_persons_scale_bench", [&dir](const kztest::PersonsFixture&) {
        const int layouts[4][2] = {{1, 8}, {1, 20000}, {10, 20000}, {1, 50000}};
        for (int i = 0; i < 4; ++i) {
            g_dbs[i].path = dir + "/p" + std::to_string(i) + ".mdb";
            g_dbs[i].firstId = kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_dbs[i].path, layouts[i][0],
                                                                  layouts[i][1], 4711);
            // The group index, as the program's first "Horoskop öffnen" adds it to a file,
            // whichever step runs first.
            CDaoDatabase db;
            db.Open(g_dbs[i].path);
            PersonsIndexes::Ensure(db);
        }
        return true;
    });
}
