/*
 * Turns the transit passes found in the records into periods filed by moving body, natal body and
 * aspect, then packs each moving body's periods into display lines whose bars do not touch.
 * BuildLines fills all the periods first and then runs PackBody for each body, which asks
 * LineOverlaps whether a bar fits. The line and height queries read the packed result, so they
 * describe the latest BuildLines call.
 */
#include "ForecastLines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CTransitExtender.h"
#include "TransitPasses.h"

void ForecastLines::BuildLines(const std::vector<CEphemeride>& records)
{
    // A rebuild starts from empty period lists, or the passes of the previous records would be
    // packed again; PackBody empties the lines.
    for (auto& natal : m_periods)
        for (auto& aspects : natal)
            for (auto& periods : aspects)
                periods.clear();
    // The passes the printed transit list lists too, each one bar.
    for (const TransitPass& pass : TransitPassesOf(records))
        m_periods[static_cast<size_t>(pass.body)][static_cast<size_t>(pass.natal)][static_cast<size_t>(pass.aspect)]
            .push_back({pass.from, pass.until, false, pass.runsOn});
    for (int body = 0; body < kBodies; ++body)
        PackBody(body);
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
    // This ends because a round starts on a line not made yet, where LineOverlaps is false, so at
    // least one period is placed.
    for (int line = 0; unplaced > 0; ++line) {
        for (int m = 0; m < kBodies; ++m) {
            for (int n = 0; n < kAspects; ++n) {
                for (CDateInfo& period : natals[static_cast<size_t>(m)][static_cast<size_t>(n)]) {
                    if (period.m_bPlaced || LineOverlaps(lines, period, line))
                        continue;
                    if (static_cast<int>(lines.size()) < line + 1)
                        lines.resize(static_cast<size_t>(line) + 1);
                    lines[static_cast<size_t>(line)].push_back({period.m_dtFrom, period.m_dtTo, body, m, n, period.m_bRunsOn});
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
    // For a period 10-20, a bar 20-25 counts through its start; a bar 5-30 has neither end inside
    // and needs the third test.
    for (const CLineElement& bar : lines[static_cast<size_t>(line)]) {
        const double barFrom = bar.m_dtFrom.Linear();
        const double barTo = bar.m_dtTo.Linear();
        if (within(barFrom) || within(barTo) || (barFrom <= from && barTo >= to))
            return true;
    }
    return false;
}

// n is counted down body by body: with 2 lines for body 0 and 3 for body 1, n = 3 becomes 1, the
// second line of body 1. pFirst tells whether the line opens its body's block. Both outputs stay
// untouched when null is returned, and the pointer holds only until the next BuildLines.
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
    // The indices are not checked: body and natal must be below kBodies, aspect below kAspects.
    return m_periods[static_cast<size_t>(body)][static_cast<size_t>(natal)][static_cast<size_t>(aspect)];
}

int ForecastLines::ContentHeight() const
{
    // Two bodies with 2 and 1 lines give 50 + 45 + 25 = 120.
    int height = 50;
    for (const auto& lines : m_lines)
        if (!lines.empty())
            height += static_cast<int>(lines.size()) * kLineHeight + kBlockGap;
    return height;
}
