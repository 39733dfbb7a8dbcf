// The statistics search over a persons database of 10,000 generated persons: every
// natal chart computed and tested, the progress told on every person. Target for "Sonne
// in Widder" (the first): under 150 ms.
// Over 200,000 persons in ten groups: the time until the bar first shows a count of the
// persons read, which the user waits for after "Berechnen" (target: under 0.1 s), and
// until the first person is tested, all of them read.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "COrbisDoc.h"
#include "CRegistryDB.h"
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

// Stops the search at its first count of persons read (or, told to read on, at the first
// person tested).
class FirstCount : public StatisticProgress {
public:
    explicit FirstCount(bool readOn) : m_readOn(readOn) {}
    void Begin(int) override {}
    bool Step(int) override { return false; }
    void End() override {}
    bool Reading(int rows) override
    {
        counted = rows;
        return m_readOn || rows == 0;
    }
    int counted = 0;

private:
    bool m_readOn;
};

std::string g_small, g_large;

void Prepare()
{
    static bool done = false;
    if (done)
        return;
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    kztest::MakeGeneratedPersons(KZ_PLACES_DB, 10000, 4711);
    g_small = g_strPersonsDb;
    const auto dir = std::filesystem::temp_directory_path() / ("kz_statistic_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    g_large = (dir / "pGross.mdb").string();
    kztest::MakeGroupedPersonsDatabase(KZ_PLACES_DB, g_large, 10, 20000, 4711);
    done = true;
}

StatisticCriteria SunInAriesOrOpposition(int mode)
{
    StatisticCriteria criteria;
    criteria.SetMode(mode);
    if (mode == StatisticCriteria::kSign)
        criteria.SetSign(0, 0);  // Sonne in Widder
    else
        criteria.SetAspect(0, 1, 1);  // Sonne-Mond-Opposition
    return criteria;
}

void BM_SearchAllPersons(benchmark::State& state)
{
    Prepare();
    g_strPersonsDb = g_small;
    const StatisticCriteria criteria = SunInAriesOrOpposition(static_cast<int>(state.range(0)));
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

// Arg 0: until the first count of persons read; 1: until the first person is tested.
void BM_FirstCountOf200000Persons(benchmark::State& state)
{
    Prepare();
    g_strPersonsDb = g_large;
    const StatisticCriteria criteria = SunInAriesOrOpposition(StatisticCriteria::kSign);
    StatisticSearch search;
    FirstCount progress(state.range(0) == 1);
    for (auto _ : state) {
        const StatisticResult result = search.SearchAllPersons(criteria, &progress);
        benchmark::DoNotOptimize(result.stopped);
    }
    state.counters["rows_counted"] = progress.counted;
}

}  // namespace

BENCHMARK(BM_SearchAllPersons)->Arg(StatisticCriteria::kSign)->Arg(StatisticCriteria::kAspect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstCountOf200000Persons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
