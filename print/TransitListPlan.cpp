#include "TransitListPlan.h"

#include <algorithm>

#include "CLayOut.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"

namespace {

bool Missing(const COleDateTime& date)
{
    return date.GetStatus() != COleDateTime::valid || date.GetValue() == 0.0;
}

}  // namespace

TransitListPlan::TransitListPlan(std::vector<TransitListEntry> stays, std::vector<TransitListEntry> transits)
{
    Cut(stays);
    Cut(transits);
}

void TransitListPlan::Cut(const std::vector<TransitListEntry>& entries)
{
    for (size_t first = 0; first < entries.size(); first += kEntriesPerGrid) {
        const size_t last = std::min(entries.size(), first + kEntriesPerGrid);
        m_grids.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(first),
                             entries.begin() + static_cast<std::ptrdiff_t>(last));
    }
}

std::vector<TransitListEntry> TransitListPlan::StaysOf(const CChartDocument& doc, int body)
{
    std::vector<TransitListEntry> stays;
    CTransitExtender& engine = *doc.m_pTransit;
    const int count = engine.CollectHouseChanges(body);
    const HouseChangeList& list = engine.GetHouseChanges();
    for (int j = 0; j < count; ++j) {
        TransitListEntry e;
        e.body = body;
        e.house = list.nHouse[j];
        e.from = list.dtDate[j];
        e.to = Missing(list.dtDate[j + 1]) ? doc.m_dtPeriodEnd : list.dtDate[j + 1];
        stays.push_back(e);
    }
    return stays;
}

std::vector<TransitListEntry> TransitListPlan::TransitsOf(const CChartDocument& doc, int body)
{
    std::vector<TransitListEntry> transits;
    CTransitExtender& engine = *doc.m_pTransit;
    engine.CollectEvents(body);
    const TransitEventTable& events = engine.GetEvents();
    for (int e = 0; e < kTransitListSize && events.nMovingBody[e] == body; ++e) {
        TransitListEntry entry;
        entry.body = body;
        entry.aspect = events.nAspect[e];
        entry.radix = events.nNatalBody[e];
        entry.from = events.dtStart[e];
        entry.to = Missing(events.dtEnd[e]) ? doc.m_dtPeriodEnd : events.dtEnd[e];
        transits.push_back(entry);
    }
    return transits;
}

TransitListPlan TransitListPlan::Of(const CChartDocument& doc, bool stays, bool transits)
{
    std::vector<TransitListEntry> houseList, transitList;
    for (int body = 0; body < kMovingBodies; ++body) {
        if (!doc.m_pLayOut->IsSecondBodyShown(body))
            continue;
        if (stays)
            for (const TransitListEntry& e : StaysOf(doc, body))
                houseList.push_back(e);
        if (transits)
            for (const TransitListEntry& e : TransitsOf(doc, body))
                transitList.push_back(e);
    }
    return TransitListPlan(std::move(houseList), std::move(transitList));
}
