// The data pane's work when a Synastrie with all aspects switched on is opened or
// changed: the factor tree's rows and the weightings. Both together should stay under
// 20 ms, so switching charts never waits on the pane.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>  // the shared chart setup stands beside a test fixture

#include "ChartPictureFixture.h"
#include "FactorTreeModel.h"
#include "WeightingCounts.h"

namespace {

// The shared person and partner's Synastrie with every aspect switched on.
struct Synastrie : kztest::ChartSetup {
    Synastrie()
    {
        InitChart();
        for (int k = 0; k < 11; ++k)
            doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
        ComputeSynastrie();
    }
};

void BM_SynastrieTreeAndWeightings(benchmark::State& state)
{
    Synastrie s;
    size_t rows = 0;
    for (auto _ : state) {
        const auto nodes = FactorTreeModel(s.doc).Build();
        const Weightings w = ComputeWeightings(s.doc);
        rows = 0;
        for (const auto& n : nodes)
            rows += 1 + n.children.size();
        benchmark::DoNotOptimize(w);
    }
    state.counters["aspects"] = s.doc.m_nAspectCount;
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SynastrieTreeAndWeightings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
