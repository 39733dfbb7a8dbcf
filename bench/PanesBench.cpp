// The data pane's work when a Synastrie with all aspects switched on is opened or
// changed: the factor tree's rows and the weightings. Both together should stay under
// 20 ms, so switching charts never waits on the pane.
#include <benchmark/benchmark.h>

#include "CAspect.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ChartTestSupport.h"
#include "FactorTreeModel.h"
#include "HouseSystem.h"
#include "WeightingCounts.h"

namespace {

struct Synastrie {
    Synastrie()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        doc.m_pLayOut->SetDefaults();
        for (int k = 0; k < 11; ++k)
            doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
        kztest::SetPerson(doc, kztest::kAnna);
        kztest::SetPartner(doc, kztest::kLucia);
        kztest::ComputeRadix(doc);
        doc.ChartKind = kChartSynastrie;
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
        doc.m_pHouse->CalculateForPerson(&doc);
        doc.m_pPlanet->CalculateSecondChart(&doc);
        doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    }
    CChartDocument doc;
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
