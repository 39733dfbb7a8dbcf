#pragma once
// The aspectarium page's cells: which aspect-list entry a point of the grid stands for,
// the text key of an entry and the tip over its cell. The grid draws a one-chart
// entry in the triangle at column = the smaller body, row = the larger; a two-chart
// entry at column = the list's first body (the person's, or the natal body of the
// transit kinds) and row = its second body (the partner's, or the moving body).
#include <array>
#include <optional>
#include <string>

#include "KzRect.h"
#include "KzTypes.h"

class CChartDocument;

struct AspectGridCell {
    int column = 0;
    int row = 0;
    bool operator==(const AspectGridCell&) const = default;
};

class AspectGridCells {
public:
    // cell: the cell size; margin: the square grids' left margin. Points are in the
    // grid window's pixels.
    AspectGridCells(const CChartDocument& doc, int cell, int margin) : m_doc(doc), m_nCell(cell), m_nMargin(margin) {}

    // The cell under a point, strictly inside its lines; none outside the grid.
    std::optional<AspectGridCell> CellAt(int x, int y) const;
    KzRect CellRect(const AspectGridCell& cell) const;
    // The first entry drawn in the cell: with visibleOnly only an entry of a shown
    // aspect; -1 when there is none.
    int EntryAt(const AspectGridCell& cell, bool visibleOnly) const;
    AspectGridCell CellOfEntry(int entry) const;

    // The key of an entry's text for the document's kind; the prologue for -1.
    std::array<int, 3> TextKey(int entry) const;
    // "Sonne Quadrat Mars" for the first tip, "Quadrat  Sonne - Mars" for the moving tip;
    // the transit kinds name the moving body first.
    std::string TipText(int entry, bool first) const;

private:
    bool OneChart() const;
    int Rows() const;

    const CChartDocument& m_doc;
    int m_nCell;
    int m_nMargin;
};
