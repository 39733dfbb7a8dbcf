// The statistics search over a persons database of 10,000 generated persons: every
// natal chart computed and tested, the progress told on every person. Target for "Sonne
// in Widder" (the first): under 150 ms.
#include <benchmark/benchmark.h>

#include "COrbisDoc.h"
#include "StatisticPersons.h"
#include "StatisticSearch.h"

namespace {

class CountingProgress : public StatisticProgress {
public:
    void Begin(int count) override { upper = count; }
    bool Step(int position) override
    {
        last = position;
        return true;
    }
    void End() override {}
    int upper = 0, last = 0;
};

void Prepare()
{
    static bool done = false;
    if (done)
        return;
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    kztest::MakeGeneratedPersons(KZ_PLACES_DB, 10000, 4711);
    done = true;
}

void BM_SearchAllPersons(benchmark::State& state)
{
    Prepare();
    StatisticCriteria criteria;
    criteria.SetMode(state.range(0));
    if (state.range(0) == StatisticCriteria::kSign)
        criteria.SetSign(0, 0);  // Sonne in Widder
    else
        criteria.SetAspect(0, 1, 1);  // Sonne-Mond-Opposition
    StatisticSearch search;
    size_t hits = 0;
    CountingProgress progress;
    for (auto _ : state) {
        const StatisticResult result = search.SearchAllPersons(criteria, &progress);
        hits = result.hits.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["persons"] = progress.upper;
    state.counters["hits"] = static_cast<double>(hits);
}

}  // namespace

BENCHMARK(BM_SearchAllPersons)->Arg(StatisticCriteria::kSign)->Arg(StatisticCriteria::kAspect)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
