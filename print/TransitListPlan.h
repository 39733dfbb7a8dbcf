#pragma once
// The list pages of the forecast printout: the stays of the moving bodies in the radix
// houses and the transit list (each aspect of a moving body to a radix body, from and
// to), cut into grids of 47 entries under a header row of their own. The transit list
// begins in a grid of its own after the last house-stay grid; two grids share a page.
#include <vector>

#include "COleDateTime.h"

class CChartDocument;

struct TransitListEntry {
    int body = 0;    // moving body
    int house = 0;   // house-stay entry: radix house 1..12
    int aspect = -1; // transit-list entry: aspect 0..10
    int radix = 0;   // transit-list entry: radix body
    COleDateTime from;
    COleDateTime to;
    bool IsHouseStay() const { return aspect < 0; }
};

class TransitListPlan {
public:
    static constexpr int kRowsPerGrid = 48;  // the header row and 47 entries
    static constexpr int kEntriesPerGrid = kRowsPerGrid - 1;

    TransitListPlan(std::vector<TransitListEntry> stays, std::vector<TransitListEntry> transits);
    // The lists of the document's transit engine over its period, for the moving bodies
    // the second chart shows; each list only when asked for.
    static TransitListPlan Of(const CChartDocument& doc, bool stays, bool transits);
    // The house stays of one moving body in time order; a stay that lasts to the period's
    // end ends with its last day.
    static std::vector<TransitListEntry> StaysOf(const CChartDocument& doc, int body);
    // The passes of one moving body's transits as the forecast list draws them, in the
    // order they begin: "bis" is the first step without the aspect, or the period's last
    // day for a pass that runs on.
    static std::vector<TransitListEntry> TransitsOf(const CChartDocument& doc, int body);

    int GridCount() const { return static_cast<int>(m_grids.size()); }
    int PageCount() const { return (GridCount() + 1) / 2; }
    const std::vector<TransitListEntry>& Grid(int grid) const { return m_grids[static_cast<size_t>(grid)]; }

private:
    void Cut(const std::vector<TransitListEntry>& entries);

    std::vector<std::vector<TransitListEntry>> m_grids;
};
