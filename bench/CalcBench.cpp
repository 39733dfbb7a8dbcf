// One chart's positions as the chart passes compute them: a calculator for the houses
// and a fresh one per body for the sixteen bodies, each set to the moment and place,
// calculated and asked once. Beside it the same library calls made directly, so the
// calculator's own cost shows as the ratio of the two.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "CKosmosEx.h"
#include "SharedFolder.h"

namespace {

struct Moment {
    int year, month, day, hour, minute;
};

constexpr double kZone = 1.0;
constexpr double kLongitude = 30960 / 3600.0;
constexpr double kLatitude = 182940 / 3600.0;

// A new day for every chart, so the library cannot answer from its last position.
Moment MomentOf(long chart)
{
    return {1975 + static_cast<int>(chart / 336 % 50), 1 + static_cast<int>(chart / 28 % 12),
            1 + static_cast<int>(chart % 28), 11, 30};
}

double ThroughCalculator(const Moment& m, int body)
{
    CKosmosEx k;
    k.SetDateTime(m.year, m.month, m.day, m.hour, m.minute, 0);
    k.SetTimeZone(kZone);
    k.SetLongitudeDeg(kLongitude);
    k.SetLatitudeDeg(kLatitude);
    k.Calculate();
    if (body < 0)
        return k.GetAsc() + k.GetMC() + k.GetCusp(10, TRUE);  // the houses pass
    return k.GetLongitude(body, FALSE, 0);
}

void BM_ChartThroughCalculator(benchmark::State& state)
{
    long chart = 0;
    for (auto _ : state) {
        const Moment m = MomentOf(chart++);
        double sum = ThroughCalculator(m, -1);
        for (int body = 0; body < kChartBodyCount; ++body)
            sum += ThroughCalculator(m, body);
        benchmark::DoNotOptimize(sum);
    }
}

double Position(double julianDayET, int body)
{
    double values[6];
    char error[256] = "";
    return swe_calc(julianDayET, body, SEFLG_SWIEPH, values, error) < 0 ? 0.0 : values[0];
}

double Direct(const Moment& m, int body)
{
    const int calendar =
        m.year * 10000 + m.month * 100 + m.day >= 15821015 ? SE_GREG_CAL : SE_JUL_CAL;
    const double hour = m.hour + m.minute / 60.0 - kZone;
    const double ut = swe_julday(m.year, m.month, m.day, hour, calendar);
    int y, mo, d;
    double h;
    swe_revjul(ut + 0.5 / 86400.0, calendar, &y, &mo, &d, &h);
    const double et = ut + swe_deltat(ut);
    double cusps[37], angles[10];
    swe_houses(ut, kLatitude, kLongitude, 'P', cusps, angles);
    static const int kLibraryBody[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                       SE_CHIRON, SE_MEAN_APOG, SE_MEAN_NODE};
    if (body < 0)
        return angles[0] + angles[1] + cusps[10] - angles[0];
    if (body <= 12)
        return Position(et, kLibraryBody[body]) - angles[0];
    if (body == 13)
        return Position(et, SE_MOON) - Position(et, SE_SUN);
    return (body == 14 ? angles[0] : angles[1]) - angles[0];
}

void BM_ChartDirect(benchmark::State& state)
{
    swe_set_ephe_path(GetEphemerisPathList().c_str());
    long chart = 0;
    for (auto _ : state) {
        const Moment m = MomentOf(chart++);
        double sum = Direct(m, -1);
        for (int body = 0; body < kChartBodyCount; ++body)
            sum += Direct(m, body);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_ChartDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartThroughCalculator)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
