// The transit engine and the transit finder at the sizes the program asks of them.
// BM_TransitYear: a year of daily transit records for one chart (Transit kind), then the
// aspect events and house stays of all thirteen moving bodies; the target is under 5 ms.
// BM_FarPlutoIngress: Pluto's ingress into the natal house whose cusp lies farthest ahead
// of it, decades away; the target is under 5 s (or the search's bound with its message).
// BM_SolarReturn and BM_LunarYear: the return searches of the Solar and Lunar kinds.
#include <benchmark/benchmark.h>

#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CTransitExtender.h"
#include "CTransitFind.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "FinderLists.h"

namespace {

struct Person {
    Person()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_pLayOut->SetDefaults();
        for (auto* r : {&doc.m_pPerson->m_prBirth, &doc.m_pPerson->m_prSavedBirth,
                        &doc.m_pPerson->m_prResidence, &doc.m_pPartner->m_prBirth}) {
            r->nLongitude = 31260;
            r->nLatitude = 180420;
            r->dZoneHours = 1.0;
        }
        MomentRecord& m = doc.m_pPerson->m_mrMoment;
        m.nYear = 1975;
        m.nMonth = 3;
        m.nDay = 14;
        m.nHour = 7;
        m.nMinute = 30;
        doc.m_pPerson->m_dtBirth = doc.m_pPerson->m_dtChart = COleDateTime(1975, 3, 14, 7, 30, 0);
        doc.m_pPartner->m_strName = "Partner";
        doc.m_pPartner->m_mrMoment = m;
        doc.ChartKind = kChartTransit;
        doc.m_dtTransitMoment = COleDateTime(2024, 6, 1, 12, 0, 0);
        doc.m_dtPeriodStart = COleDateTime(2024, 1, 1, 0, 0, 0);
        doc.m_tsTimeStep = COleDateTimeSpan(1, 0, 0, 0);
        doc.m_nStepCount = 366;
        doc.m_dtPeriodEnd = doc.m_dtPeriodStart + COleDateTimeSpan(366, 0, 0, 0);
    }
    CChartDocument doc;
};

// One entry per number, the first selected: enough of the toolbar for a search.
class Selection : public FinderLists {
public:
    Selection(int moving, int third) : m_data{moving, 0, third} {}
    void ResetList(FinderList) override {}
    void AddEntry(FinderList, const std::string&, int) override {}
    int GetEntryCount(FinderList) const override { return 1; }
    void SelectEntry(FinderList, int) override {}
    int GetSelectedEntry(FinderList) const override { return 0; }
    int GetEntryData(FinderList list, int) const override { return m_data[static_cast<int>(list)]; }
    void SetDate(const COleDateTime&) override {}

private:
    int m_data[3];
};

void BM_TransitYear(benchmark::State& state)
{
    Person p;
    int events = 0;
    for (auto _ : state) {
        p.doc.m_pTransit->Recalculate(TRUE);
        events = p.doc.m_pTransit->CountEvents() + p.doc.m_pTransit->CountHouseChanges();
        benchmark::DoNotOptimize(events);
    }
    state.counters["records"] = static_cast<double>(p.doc.m_pTransit->m_records.size());
    state.counters["events"] = events;
}

void BM_FarPlutoIngress(benchmark::State& state)
{
    Person p;
    p.doc.m_pTransit->Recalculate(FALSE);
    // The cusp farthest ahead of Pluto at the transit moment.
    int house = 0;
    int farthest = -1;
    for (int h = 0; h < 12; ++h) {
        const int ahead = ((p.doc.m_pHouse->m_nCusps[h] - p.doc.m_pPlanet->m_chart2.nLongitude[9]) %
                               1296000 + 1296000) % 1296000;
        if (ahead > farthest) {
            farthest = ahead;
            house = h;
        }
    }
    Selection lists(9, house);
    p.doc.m_pFinderLists = &lists;
    double years = 0;
    for (auto _ : state) {
        CTransitFind finder(&p.doc);
        const MomentRecord found = finder.FindHouseIngress();
        years = found.nYear - 2024 + (found.nMonth - 6) / 12.0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["years"] = years;
    state.counters["degrees"] = farthest / 3600.0;
}

void BM_SolarReturn(benchmark::State& state)
{
    Person p;
    p.doc.ChartKind = kChartSolar;
    int year = 2000;
    for (auto _ : state) {
        p.doc.m_pPerson->UpdateDateFields();
        p.doc.m_pRadix->CalcSolar(year++ % 100 + 1950);
        benchmark::DoNotOptimize(p.doc.m_mrSolarReturn);
    }
}

void BM_LunarYear(benchmark::State& state)
{
    Person p;
    p.doc.ChartKind = kChartLunar;
    int year = 2000;
    for (auto _ : state) {
        p.doc.m_pPerson->UpdateDateFields();
        p.doc.m_pRadix->CalcLunarYear(1, year++ % 100 + 1950);
        benchmark::DoNotOptimize(p.doc.m_pKosmos);
    }
}

}  // namespace

BENCHMARK(BM_TransitYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FarPlutoIngress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolarReturn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LunarYear)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
