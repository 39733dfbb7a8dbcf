#pragma once
// What the forecast list's header and bars say and where they lead: the cell labels and
// the highlighted cell, which cell a click hits and which moment it chooses, and the
// tooltip of a bar.
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "ForecastGrid.h"
#include "ForecastLines.h"

class ForecastHeader {
public:
    static constexpr int kLeftMargin = 30;  // the column of the body glyphs
    static constexpr int kHeight = 20;

    struct Cell {
        COleDateTime dtDate;  // the cell's first moment
        std::string strLabel;
        std::string strShortLabel;  // for a cell too narrow for the label: the day alone
        bool bHighlighted = false;  // the cell of the chart's moment
    };

    ForecastHeader(int range, const COleDateTime& start, const ForecastGrid& grid)
        : m_nRange(range), m_dtStart(start), m_grid(grid)
    {
    }

    // The cells from the start; the day range has no labels.
    std::vector<Cell> Cells(const COleDateTime& transitMoment) const;
    // The moment of cell i: hours for the day, week and month ranges, calendar months for
    // the year.
    COleDateTime CellMoment(int cell) const;
    // The header cell under a point of a list `width` pixels wide; -1 outside the header.
    int CellAt(int x, int y, int width) const;
    // The moment a click on cell i chooses; invalid for the day range or no cell.
    COleDateTime ClickMoment(int cell) const;

    double CellWidth(int width) const;
    // The day of the list's last cell.
    COleDateTime LastDay() const;
    // x of a moment on a list `width` pixels wide.
    int XOf(const COleDateTime& moment, int width) const;

    // "Quadrat Mars Sonne  <-01.02.2024 - 05.02.2024 ->": the arrows mark a bar that
    // began before the list's start or goes on past its end; such a bar ends with the
    // list's last day.
    std::string Tooltip(const ForecastLines::CLineElement& bar) const;

private:
    std::string Label(const COleDateTime& date) const;

    int m_nRange;
    COleDateTime m_dtStart;
    ForecastGrid m_grid;
};
