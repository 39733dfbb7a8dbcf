/*
 * Builds the grids of the forecast's list pages from the transit engine. Of gathers house stays
 * and transits body by body into two lists, and the constructor cuts the stays first and the
 * transits second, so grid order is print order. Within each list the entries are therefore
 * grouped by body, not sorted by date across bodies.
 */
#include "TransitListPlan.h"

#include <algorithm>

#include "CLayOut.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "TransitPasses.h"

TransitListPlan::TransitListPlan(std::vector<TransitListEntry> stays, std::vector<TransitListEntry> transits)
{
    Cut(stays);
    Cut(transits);
}

// Each call opens new grids, so two lists never share one, and an empty list adds none. 100
// entries give grids of 47, 47 and 6.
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
    // Must run before the list is read, as it gathers the changes for this body.
    const int count = engine.CollectHouseChanges(body);
    const HouseChangeList& list = engine.GetHouseChanges();
    for (int j = 0; j < count; ++j) {
        // The aspect stays at -1, which is how IsHouseStay knows the entry.
        TransitListEntry e;
        e.body = body;
        e.house = list.nHouse[j];
        e.from = list.dtDate[j];
        // A stay ends on the day the next begins; the last one at the period's last day.
        e.to = ListedUntil(doc, list.dtDate[j + 1], false);
        // For the last stay the end was read from dtDate[count], so the list must carry one date
        // more than it has stays.
        stays.push_back(e);
    }
    return stays;
}

std::vector<TransitListEntry> TransitListPlan::TransitsOf(const CChartDocument& doc, int body)
{
    // Every pass the forecast list draws, a transit the body comes back to once per pass.
    std::vector<TransitListEntry> transits;
    // The records cover more than one body, so each call goes through all passes and keeps its
    // own.
    for (const TransitPass& pass : TransitPassesOf(doc.m_pTransit->m_records)) {
        if (pass.body != body)
            continue;
        TransitListEntry entry;
        entry.body = body;
        entry.aspect = pass.aspect;
        entry.radix = pass.natal;
        entry.from = pass.from;
        entry.to = ListedUntil(doc, pass.until, pass.runsOn);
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
