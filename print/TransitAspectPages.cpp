/*
 * Collects the shown transit aspects from the document and works out page, block and row for each.
 * Pages count from 0, and all placing rests on PerPage, the product of the block and row limits
 * fixed in the constructor.
 */
#include "TransitAspectPages.h"

#include <algorithm>

#include "CAspect.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartFactorCode.h"

TransitAspectPages::TransitAspectPages(std::vector<TransitAspectEntry> entries, int blocks, int rows)
    : m_entries(std::move(entries)), m_nBlocks(std::clamp(blocks, 1, kBlocks)), m_nRows(std::clamp(rows, 1, kMaxRows))
{
}

std::vector<TransitAspectEntry> TransitAspectPages::EntriesOf(const CChartDocument& doc)
{
    std::vector<TransitAspectEntry> entries;
    const CAspect& list = *doc.m_pAspect;
    // The transit kinds' aspect list holds the radix body first and the moving body second.
    for (int k = 0; k < std::min(doc.m_nAspectCount, kAspectListSize); ++k) {
        const int radix = list.m_nBodyA[k], moving = list.m_nBodyB[k], aspect = list.m_nAspect[k];
        // Skips entries whose bodies or aspect lie out of range before the layout is asked about
        // the aspect.
        if (radix < 0 || radix > 15 || moving < 0 || moving > 15 || aspect < 0 || aspect > 10 ||
            !doc.m_pLayOut->IsAspectShown(aspect))
            continue;
        entries.push_back({moving, aspect, radix, list.m_nDeviation[k]});
    }
    return entries;
}

int TransitAspectPages::PageCount() const
{
    // Rounds up: 86 entries at 85 to a page need 2 pages.
    return std::max(1, (EntryCount() + PerPage() - 1) / PerPage());
}

int TransitAspectPages::CountOnPage(int page) const
{
    // A page past the end holds 0 entries.
    return std::clamp(EntryCount() - page * PerPage(), 0, PerPage());
}

int TransitAspectPages::RowsOnPage(int page) const
{
    // 12 entries in 5 blocks take 12 / 5 + 1 = 3 rows; a full page of 85 would get 18 and is held
    // to 17.
    return std::min(CountOnPage(page) / m_nBlocks + 1, m_nRows);
}

std::vector<PlacedTransitAspect> TransitAspectPages::Page(int page) const
{
    std::vector<PlacedTransitAspect> placed;
    const int rows = RowsOnPage(page), count = CountOnPage(page);
    // With 3 rows, entry 7 stands in block 2, row 1.
    for (int i = 0; i < count; ++i)
        placed.push_back({m_entries[static_cast<size_t>(page * PerPage() + i)], i / rows, i % rows});
    return placed;
}

std::string TransitAspectPages::FormatDeviation(int arcSeconds)
{
    // Below one degree the whole degrees are 0 and carry no sign of their own.
    if (arcSeconds < 0 && arcSeconds > -3600)
        return "-" + FormatDeviationText(-arcSeconds);
    return FormatDeviationText(arcSeconds);
}
