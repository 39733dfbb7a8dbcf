#include "AspectTablePlan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CAspect.h"
#include "CLayOut.h"
#include "ChartDocument.h"

AspectTablePlan::AspectTablePlan(const CChartDocument& doc, int maxBlocks)
{
    const CAspect& list = *doc.m_pAspect;
    const int count = std::min(doc.m_nAspectCount, kAspectListSize);
    // The one-chart kinds hold every pair twice, once from each body; the table prints
    // the entry from the lower body only, and the block length counts only what it prints.
    for (int a = 0; a < 16; ++a)
        for (int b = a; b < 16; ++b)
            for (int k = 0; k < count; ++k)
                if (list.m_nBodyA[k] == a && list.m_nBodyB[k] == b && doc.m_pLayOut->IsAspectShown(list.m_nAspect[k]))
                    m_entries.push_back({a, list.m_nAspect[k], b, list.m_nDeviation[k]});
    Place(maxBlocks);
}

AspectTablePlan::AspectTablePlan(std::vector<AspectTableEntry> entries, int maxBlocks)
    : m_entries(std::move(entries))
{
    Place(maxBlocks);
}

void AspectTablePlan::Place(int maxBlocks)
{
    const int n = static_cast<int>(m_entries.size());
    const int blocks = std::clamp(maxBlocks, 1, kBlocks);
    m_nPerBlock = std::min(n / kBlocks, kRowsPerBlock - 1) + 1;
    // Six full blocks hold 96 entries, fewer blocks less: a longer list lengthens the
    // blocks so that every entry still gets its row.
    if (n > blocks * m_nPerBlock)
        m_nPerBlock = (n + blocks - 1) / blocks;
    for (int i = 0; i < n; ++i) {
        m_entries[i].block = i / m_nPerBlock;
        m_entries[i].row = i % m_nPerBlock;
    }
}

int AspectTablePlan::BlockCount() const
{
    const int n = static_cast<int>(m_entries.size());
    return (n + m_nPerBlock - 1) / m_nPerBlock;
}

int AspectTablePlan::RowCount() const
{
    return std::max(kRowsPerBlock, m_nPerBlock);
}

std::string AspectTablePlan::FormatOrb(int arcSeconds)
{
    const int magnitude = std::abs(arcSeconds);
    char text[40];
    // Below one degree the whole degrees are 0 and carry no sign of their own: the sign
    // is written in front so that an orb of -0°30' does not read as +0°30'.
    std::snprintf(text, sizeof text, "%s%d°%d'%d", arcSeconds < 0 ? "-" : "", magnitude / 3600,
                  magnitude % 3600 / 60, magnitude % 60);
    return text;
}
