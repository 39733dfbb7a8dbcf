// How fast the place dialogs find places in the places database the build made: the
// place chooser's name lookup (exact name, or name and more words; then ever shorter
// beginnings), the new-place dialog's list of a country, and one zone lookup.
#include <benchmark/benchmark.h>

#include <string>

#include "CPlaceSearch.h"
#include "CTimeZone.h"
#include "BenchPlacesDb.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoRecordset.h"

namespace {

// The chooser's search: the whole name, then beginnings of one character less, down to
// three characters. Returns the number of places found.
long ChooserSearch(CDaoDatabase& db, const std::string& text)
{
    CPlaceSearch search;
    search.Fill(db, text);
    return static_cast<long>(search.Rows().size());
}

void BM_ChooserSearch(benchmark::State& state, const char* name)
{
    CDaoDatabase& db = PlacesDb();
    long found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = ChooserSearch(db, name));
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_ChooserSearch, exact_Berlin, "Berlin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooserSearch, first_word_Frankfurt, "Frankfurt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooserSearch, lower_case_muenchen, "münchen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooserSearch, misspelt_Heidelbrg, "Heidelbrg")->Unit(benchmark::kMillisecond);

void BM_CountryList(benchmark::State& state)
{
    CDaoDatabase& db = PlacesDb();
    for (auto _ : state) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte WHERE "
                               "(((Orte.LandNummer)=276)) ORDER BY Orte.OrtsName;");
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.GetAbsolutePosition());
    }
}
BENCHMARK(BM_CountryList)->Unit(benchmark::kMillisecond);

void BM_QueryPlace(benchmark::State& state)
{
    CDaoDatabase& db = PlacesDb();
    const COleDateTime when(1990, 7, 15, 14, 30, 0);
    for (auto _ : state) {
        std::string zone;
        CTimeZone::QueryPlace(&db, 2950159, when, zone);
        benchmark::DoNotOptimize(zone);
    }
}
BENCHMARK(BM_QueryPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
