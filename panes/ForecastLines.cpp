#include "ForecastLines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CTransitExtender.h"

namespace {

// Record dates are sums of time steps, so a continuing period's end and the next
// record's date may differ in the last bits of the day fraction.
bool SameMoment(const COleDateTime& a, const COleDateTime& b)
{
    return std::fabs(a.Linear() - b.Linear()) < 0.5 / 86400.0;
}

// The events of a record: the engine counts them per body; entries past the list or
// with no moving body are not events.
int EventCount(const CEphemeride& record)
{
    const int sum = std::accumulate(std::begin(record.nAspectCount), std::end(record.nAspectCount), 0);
    return std::clamp(sum, 0, kTransitListSize);
}

}  // namespace

void ForecastLines::BuildLines(const std::vector<CEphemeride>& records)
{
    for (auto& natal : m_periods)
        for (auto& aspects : natal)
            for (auto& periods : aspects)
                periods.clear();
    const COleDateTimeSpan step = records.size() > 1 ? records[1].dtDate - records[0].dtDate
                                                     : COleDateTimeSpan(0.0);
    for (const CEphemeride& record : records) {
        const int count = EventCount(record);
        for (int p = 0; p < count; ++p)
            AddStep(record.dtDate, step, record.nSecondBody[p], record.nFirstBody[p], record.nAspect[p]);
    }
    for (int body = 0; body < kBodies; ++body)
        PackBody(body);
}

void ForecastLines::AddStep(const COleDateTime& date, const COleDateTimeSpan& step, int body,
                            int natal, int aspect)
{
    if (body < 0 || body >= kBodies || natal < 0 || natal >= kBodies || aspect < 0 || aspect >= kAspects)
        return;
    std::vector<CDateInfo>& periods = m_periods[static_cast<size_t>(body)][static_cast<size_t>(natal)]
                                               [static_cast<size_t>(aspect)];
    if (!periods.empty() && SameMoment(periods.back().m_dtTo, date)) {
        periods.back().m_dtTo = date + step;
        return;
    }
    periods.push_back({date, date + step, false});
}

void ForecastLines::PackBody(int body)
{
    std::vector<CLine>& lines = m_lines[static_cast<size_t>(body)];
    lines.clear();
    auto& natals = m_periods[static_cast<size_t>(body)];
    size_t unplaced = 0;
    for (auto& aspects : natals)
        for (auto& periods : aspects)
            unplaced += periods.size();
    for (int line = 0; unplaced > 0; ++line) {
        for (int m = 0; m < kBodies; ++m) {
            for (int n = 0; n < kAspects; ++n) {
                for (CDateInfo& period : natals[static_cast<size_t>(m)][static_cast<size_t>(n)]) {
                    if (period.m_bPlaced || LineOverlaps(lines, period, line))
                        continue;
                    if (static_cast<int>(lines.size()) < line + 1)
                        lines.resize(static_cast<size_t>(line) + 1);
                    lines[static_cast<size_t>(line)].push_back({period.m_dtFrom, period.m_dtTo, body, m, n});
                    period.m_bPlaced = true;
                    --unplaced;
                }
            }
        }
    }
}

bool ForecastLines::LineOverlaps(const std::vector<CLine>& lines, const CDateInfo& period, int line)
{
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return false;
    const double from = period.m_dtFrom.Linear();
    const double to = period.m_dtTo.Linear();
    const double length = to - from;
    auto within = [&](double t) { return t - from >= 0.0 && t - from <= length; };
    for (const CLineElement& bar : lines[static_cast<size_t>(line)]) {
        const double barFrom = bar.m_dtFrom.Linear();
        const double barTo = bar.m_dtTo.Linear();
        if (within(barFrom) || within(barTo) || (barFrom <= from && barTo >= to))
            return true;
    }
    return false;
}

const ForecastLines::CLine* ForecastLines::GetLineAt(int n, bool* pFirst, int* pBody) const
{
    if (n < 0)
        return nullptr;
    for (int body = 0; body < kBodies; ++body) {
        const std::vector<CLine>& lines = m_lines[static_cast<size_t>(body)];
        if (n < static_cast<int>(lines.size())) {
            if (pFirst)
                *pFirst = n == 0;
            if (pBody)
                *pBody = body;
            return &lines[static_cast<size_t>(n)];
        }
        n -= static_cast<int>(lines.size());
    }
    return nullptr;
}

int ForecastLines::LineCount() const
{
    int count = 0;
    for (const auto& lines : m_lines)
        count += static_cast<int>(lines.size());
    return count;
}

const std::vector<ForecastLines::CDateInfo>& ForecastLines::PeriodsOf(int body, int natal, int aspect) const
{
    return m_periods[static_cast<size_t>(body)][static_cast<size_t>(natal)][static_cast<size_t>(aspect)];
}

int ForecastLines::ContentHeight() const
{
    int height = 50;
    for (const auto& lines : m_lines)
        if (!lines.empty())
            height += static_cast<int>(lines.size()) * kLineHeight + kBlockGap;
    return height;
}
