/*
 * Translates between pixels of the aspect grid, its cells and the entries of the document's aspect
 * list. A point goes through CellAt to a cell, EntryAt searches the list for the entry belonging
 * there, and TextKey or TipText turns that entry into text. The chart kind is looked up on each
 * call and decides between the triangle and the square grid, so CellAt, CellRect and CellOfEntry
 * have to follow the same arrangement.
 */
#include "AspectGridCells.h"

#include <algorithm>

#include "CAspect.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartFactorCode.h"
#include "ChartKind.h"
#include "ChartNames.h"

bool AspectGridCells::OneChart() const { return !HasSecondChart(m_doc.ChartKind); }

int AspectGridCells::Rows() const { return HasMovingChart(m_doc.ChartKind) ? 13 : 16; }

std::optional<AspectGridCell> AspectGridCells::CellAt(int x, int y) const
{
    const int c = m_nCell;
    // Rejected before any division: a cell size of 0 would divide by zero.
    if (c <= 0 || x < 0 || y < 0)
        return std::nullopt;
    // Points on a grid line belong to no cell.
    if (OneChart()) {
        if (x % c == 0 || y % c == 0)
            return std::nullopt;
        // With c = 20 the point (30, 50) gives column 0, row 2, whose rectangle spans 20 to 40
        // across and 40 to 60 down. The first 20 pixels across give column -1 and belong to no
        // cell.
        const AspectGridCell cell{x / c - 1, y / c};
        if (cell.column < 0 || cell.row > 15 || cell.column >= cell.row)
            return std::nullopt;
        return cell;
    }
    if (x < m_nMargin || (x - m_nMargin) % c == 0 || y % c == 0)
        return std::nullopt;
    // One cell's width after the margin and one cell's height at the top are not part of the
    // cells. With c = 20 and a margin of 10, x = 25 gives 15 / 20 - 1 = -1 and is rejected.
    const AspectGridCell cell{(x - m_nMargin) / c - 1, y / c - 1};
    if (cell.column < 0 || cell.column > 15 || cell.row < 0 || cell.row >= Rows())
        return std::nullopt;
    return cell;
}

KzRect AspectGridCells::CellRect(const AspectGridCell& cell) const
{
    const int c = m_nCell;
    if (OneChart())
        return {(cell.column + 1) * c, cell.row * c, (cell.column + 2) * c, (cell.row + 1) * c};
    return {m_nMargin + (cell.column + 1) * c, (cell.row + 1) * c, m_nMargin + (cell.column + 2) * c,
            (cell.row + 2) * c};
}

AspectGridCell AspectGridCells::CellOfEntry(int entry) const
{
    const CAspect& list = *m_doc.m_pAspect;
    const int a = list.m_nBodyA[entry], b = list.m_nBodyB[entry];
    if (OneChart())
        return {std::min(a, b), std::max(a, b)};
    return {a, b};
}

int AspectGridCells::EntryAt(const AspectGridCell& cell, bool visibleOnly) const
{
    const CAspect& list = *m_doc.m_pAspect;
    // Clamped so that a negative or oversized count cannot run the loop past the list size.
    const int count = std::clamp(m_doc.m_nAspectCount, 0, kAspectListSize);
    for (int n = 0; n < count; ++n) {
        const int k = list.m_nAspect[n];
        if (k < 0 || k > 10 || !(CellOfEntry(n) == cell))
            continue;
        // A hidden match does not end the search, so a later entry in the same cell can still be
        // found when its aspect is shown.
        if (!visibleOnly || m_doc.m_pLayOut->IsAspectShown(k))
            return n;
    }
    return -1;
}

std::array<int, 3> AspectGridCells::TextKey(int entry) const
{
    if (entry < 0 || entry >= std::clamp(m_doc.m_nAspectCount, 0, kAspectListSize))
        return kPrologueKey;
    const CAspect& list = *m_doc.m_pAspect;
    // The bodies go in as listed; FactorTextKey puts them in the order the texts are filed under.
    return FactorTextKey(MakeFactorCode(FactorKindAspect, list.m_nBodyA[entry], list.m_nAspect[entry],
                                        list.m_nBodyB[entry]),
                         m_doc.ChartKind);
}

std::string AspectGridCells::TipText(int entry, bool first) const
{
    // entry must be a real index into the list; a -1 from EntryAt has to be filtered out by the
    // caller.
    const CAspect& list = *m_doc.m_pAspect;
    int named = list.m_nBodyA[entry], other = list.m_nBodyB[entry];
    if (HasMovingChart(m_doc.ChartKind))
        std::swap(named, other);
    const std::string aspect = GetAspectName(list.m_nAspect[entry]);
    if (first)
        return GetBodyName(named) + " " + aspect + " " + GetBodyName(other);
    return aspect + "  " + GetBodyName(named) + " - " + GetBodyName(other);
}
