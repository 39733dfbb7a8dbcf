// One full Radix as the chart document computes it (houses, sign ring, sixteen bodies
// with their retrograde test, aspects) beside the bare library calls that the same chart
// needs at least: the houses once and the thirteen library bodies once with their speeds
// (the other three come from those). A new day for every chart, so the library cannot
// answer from its last position. BM_RadixOverBareCalls times both on the same charts and
// reports their ratio as the counter "ratio"; the target is at most 1.3.
#include <chrono>

#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "CAspect.h"
#include "CHouse.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "CLayOut.h"
#include "SharedFolder.h"

namespace {

constexpr double kZone = 1.0;
constexpr int kLongitude = 30960;
constexpr int kLatitude = 182940;

MomentRecord MomentOf(long chart)
{
    MomentRecord m;
    m.nYear = 1950 + static_cast<int>(chart / 336 % 80);
    m.nMonth = 1 + static_cast<int>(chart / 28 % 12);
    m.nDay = 1 + static_cast<int>(chart % 28);
    m.nHour = static_cast<int>(chart % 24);
    m.nMinute = 30;
    return m;
}

struct Chart {
    Chart()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_pLayOut->SetDefaults();
        PlaceRecord& place = doc.m_pPerson->m_prBirth;
        place.nLongitude = kLongitude;
        place.nLatitude = kLatitude;
        place.dZoneHours = kZone;
    }

    int Compute(const MomentRecord& moment)
    {
        doc.m_pPerson->m_mrMoment = moment;
        doc.m_mrChart = moment;
        doc.m_prChart = doc.m_pPerson->m_prBirth;
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
        doc.m_pAspect->FindAspects(&doc, kChartRadix, FALSE);
        return doc.m_nAspectCount + doc.m_pPlanet->m_chart1.nLongitude[1];
    }

    CChartDocument doc;
};

double BareCalls(const MomentRecord& m)
{
    const double ut = swe_julday(m.nYear, m.nMonth, m.nDay, m.nHour + m.nMinute / 60.0 - kZone,
                                 SE_GREG_CAL);
    const double et = ut + swe_deltat(ut);
    double cusps[37], angles[10];
    swe_houses(ut, kLatitude / 3600.0, kLongitude / 3600.0, 'P', cusps, angles);
    static const int kBodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                  SE_CHIRON, SE_MEAN_APOG, SE_MEAN_NODE};
    double sum = angles[0] + angles[1] + cusps[10];
    for (int body : kBodies) {
        double values[6];
        char error[256];
        if (swe_calc(et, body, SEFLG_SWIEPH | SEFLG_SPEED, values, error) >= 0)
            sum += values[0] + values[3];
    }
    return sum;
}

void BM_FullRadix(benchmark::State& state)
{
    Chart chart;
    long n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.Compute(MomentOf(n++)));
}

void BM_BareLibraryCalls(benchmark::State& state)
{
    swe_set_ephe_path(GetEphemerisPathList().c_str());
    long n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BareCalls(MomentOf(n++)));
}

void BM_RadixOverBareCalls(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Chart chart;
    Clock::duration radix{}, bare{};
    long n = 0;
    for (auto _ : state) {
        // The bare calls take another day than the chart: on the chart's own day the
        // library would answer them from the positions the chart has just asked for.
        const MomentRecord m = MomentOf(n);
        const MomentRecord other = MomentOf(n + 5);
        ++n;
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(chart.Compute(m));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareCalls(other));
        const auto t2 = Clock::now();
        radix += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["ratio"] = bare.count() ? static_cast<double>(radix.count()) / bare.count() : 0;
}

}  // namespace

BENCHMARK(BM_FullRadix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLibraryCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadixOverBareCalls)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
