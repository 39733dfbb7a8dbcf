#include "TransitPasses.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "COleDateTimeSpan.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"

namespace {

constexpr int kBodies = 16;
constexpr int kAspects = 11;

// The aspects of a record: the engine counts them per body; entries past the list are
// none of its aspects.
int AspectCount(const CEphemeride& record)
{
    const int sum = std::accumulate(std::begin(record.nAspectCount), std::end(record.nAspectCount), 0);
    return std::clamp(sum, 0, kTransitListSize);
}

bool Listable(int body, int natal, int aspect)
{
    return body >= 0 && body < kBodies && natal >= 0 && natal < kBodies && aspect >= 0 && aspect < kAspects;
}

}  // namespace

std::vector<TransitPass> TransitPassesOf(const std::vector<CEphemeride>& records)
{
    std::vector<TransitPass> passes;
    if (records.empty())
        return passes;
    const COleDateTimeSpan step = records.size() > 1 ? records[1].dtDate - records[0].dtDate : COleDateTimeSpan(0.0);
    // Per (moving body, natal body, aspect): its latest pass and the last step holding it.
    std::map<std::tuple<int, int, int>, std::pair<size_t, size_t>> latest;
    for (size_t r = 0; r < records.size(); ++r) {
        const CEphemeride& record = records[r];
        const COleDateTime until = r + 1 < records.size() ? records[r + 1].dtDate : record.dtDate + step;
        const int count = AspectCount(record);
        for (int p = 0; p < count; ++p) {
            const int body = record.nSecondBody[p], natal = record.nFirstBody[p], aspect = record.nAspect[p];
            if (!Listable(body, natal, aspect))
                continue;
            auto [it, fresh] = latest.try_emplace({body, natal, aspect}, passes.size(), r);
            if (!fresh && it->second.second + 1 == r) {
                // The step continues the pass.
                passes[it->second.first].until = until;
                it->second.second = r;
                continue;
            }
            if (!fresh && it->second.second == r)
                continue;  // the same aspect twice in one step
            it->second = {passes.size(), r};
            passes.push_back({body, natal, aspect, record.dtDate, until, false});
        }
    }
    for (const auto& [key, where] : latest)
        if (where.second + 1 == records.size())
            passes[where.first].runsOn = true;
    return passes;
}

COleDateTime ListedUntil(const CChartDocument& doc, const COleDateTime& until, bool runsOn)
{
    // Dates are sums of steps: an end within half a second of the period's end is that end.
    const bool atEnd = until.GetStatus() != COleDateTime::valid || until.GetValue() == 0.0 ||
                       until.Linear() > doc.m_dtPeriodEnd.Linear() - 0.5 / 86400.0;
    return runsOn || atEnd ? doc.LastPeriodDay() : until;
}
