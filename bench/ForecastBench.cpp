// The forecast list of a year: the transit engine over 183 two-day steps, then the bars
// merged and packed into lines. Choosing "1 Jahr" should not keep the user waiting:
// under 50 ms together.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>  // the shared chart setup stands beside a test fixture

#include "CTransitExtender.h"
#include "ChartPictureFixture.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "ForecastLines.h"

namespace {

void BM_ForecastYearComputeAndLayout(benchmark::State& state)
{
    kztest::ChartSetup setup;
    setup.InitChart();
    setup.doc.m_dtPeriodStart = COleDateTime(2024, 1, 1, 0, 0, 0);
    setup.doc.m_dtTransitMoment = setup.doc.m_dtPeriodStart;
    ForecastLines lines;
    for (auto _ : state) {
        ComputeForecast(setup.doc, kForecastYear);
        lines.BuildLines(setup.doc.m_pTransit->m_records);
        benchmark::DoNotOptimize(lines.ContentHeight());
    }
    state.counters["steps"] = static_cast<double>(setup.doc.m_pTransit->m_records.size());
    state.counters["lines"] = lines.LineCount();
}
BENCHMARK(BM_ForecastYearComputeAndLayout)->Unit(benchmark::kMillisecond);

void BM_ForecastYearLayoutOnly(benchmark::State& state)
{
    kztest::ChartSetup setup;
    setup.InitChart();
    setup.doc.m_dtPeriodStart = COleDateTime(2024, 1, 1, 0, 0, 0);
    setup.doc.m_dtTransitMoment = setup.doc.m_dtPeriodStart;
    ComputeForecast(setup.doc, kForecastYear);
    ForecastLines lines;
    for (auto _ : state) {
        lines.BuildLines(setup.doc.m_pTransit->m_records);
        benchmark::DoNotOptimize(lines.LineCount());
    }
}
BENCHMARK(BM_ForecastYearLayoutOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
