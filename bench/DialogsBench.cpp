// How quickly the place list pages and the new/edit chart dialog come up, over the places
// database the build made and a persons database made here. Run under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "BenchPlacesDb.h"
#include "CDaoDatabase.h"
#include "CDialogNew.h"
#include "CPersonForm.h"
#include "CRegistryDB.h"
#include "CSmartPager.h"
#include "PersonsTableLayout.h"
#include "SharedFolder.h"

namespace {

const char* const kCountrySql =
    "SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte WHERE (((Orte.LandNummer)=276)) ORDER BY Orte.OrtsName;";
const char* const kAllSql = "SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte ORDER BY Orte.OrtsName;";

// One page read at a jump and the text of one of its rows (the list's drawing of a row).
void PageLoad(benchmark::State& state, const char* sql)
{
    CSmartPager pager(&PlacesDb());
    pager.Requery(sql);
    const int pages = pager.PageCount();
    int page = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pager.Requery(sql);  // a fresh result: no page read yet
        page = (page + 37) % pages;
        state.ResumeTiming();
        pager.LoadPage(page);
        benchmark::DoNotOptimize(pager.Row(static_cast<long>(page) * CSmartPager::kPageRows)->text);
    }
    state.counters["rows"] = static_cast<double>(pager.RowCount());
}
// A fixed count: each iteration needs a fresh result, whose making is not timed.
BENCHMARK_CAPTURE(PageLoad, Germany, kCountrySql)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(PageLoad, AllPlaces, kAllSql)->Unit(benchmark::kMillisecond)->Iterations(20);

// Running a country's statement and counting its rows (choosing a country in the tree).
void Requery(benchmark::State& state, const char* sql)
{
    CSmartPager pager(&PlacesDb());
    for (auto _ : state)
        benchmark::DoNotOptimize(pager.Requery(sql));
}
BENCHMARK_CAPTURE(Requery, Germany, kCountrySql)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Requery, AllPlaces, kAllSql)->Unit(benchmark::kMillisecond)->Iterations(5);

// A persons database with one person born in Köln, living in Wien.
long MakePerson()
{
    const std::string dir = std::filesystem::temp_directory_path() / "kz-dialogs-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setenv("KAIROSCOPE_COMMON_FILES", dir.c_str(), 1);
    std::filesystem::create_directories(GetSharedDataFolder());
    g_strPersonsDb = GetSharedDataFolder() + "pBench.mdb";
    g_strPlacesDb = KZ_PLACES_DB;
    CDaoDatabase persons;
    persons.Create(g_strPersonsDb);
    CreatePersonsTable(persons);
    CPersonForm form;
    form.lastName = "Muster";
    form.firstName = "Erika";
    form.dateText = "15.08.1975";
    form.timeText = "14:30";
    form.groupName = "Freunde";
    CPersonForm::LookupPlace(PlacesDb(), 2886242, form.BirthMoment(), form.birth);
    CPersonForm::LookupPlace(PlacesDb(), 2761369, form.BirthMoment(), form.residence);
    form.Save(persons);
    return form.personID;
}

// From the command to a dialog on screen with the person's row in its controls.
void NewChartDialogReady(benchmark::State& state)
{
    const long id = MakePerson();
    for (auto _ : state) {
        auto* dialog = new CDialogNew(nullptr);
        dialog->SetPersonID(id);
        dialog->Prepare();
        dialog->Show();
        wxTheApp->ProcessPendingEvents();
        dialog->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
}
BENCHMARK(NewChartDialogReady)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    wxInitializer init;
    if (!init.IsOk())
        return 2;  // no display
    delete wxLog::SetActiveTarget(new wxLogStderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
