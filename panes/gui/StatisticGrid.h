#pragma once
// The criteria grid of the statistics search for its current mode: the bodies by the
// twelve houses or signs (a left click chooses a body's cell, a right click clears it),
// or the triangle of body pairs whose cells take an aspect from a menu (a right click on
// one marks its aspect in the chart). Glyphs in the colours of the chart's layout.
#include <functional>

#include <wx/window.h>

class StatisticCriteria;

class CStatistikGrid : public wxWindow {
public:
    CStatistikGrid(wxWindow* parent, StatisticCriteria& criteria);

    // Cell side in pixels.
    int Cell() const { return m_nCell; }
    // The grid's rows and width for the criteria's mode; refreshes.
    void Reset();
    // The body row chosen last; -1 for none.
    int SelectedRow() const { return m_nSelectedRow; }
    // The cell's centre in window coordinates, for the house and sign grids column
    // 1..12, for the aspect grid column = first body; row = body.
    wxPoint CellCentre(int column, int row) const;
    // Called after a criterion changed.
    std::function<void()> m_onChanged;
    // Called after a left click chose a body's cell, with the body's row.
    std::function<void(int row)> m_onRowChosen;
    // Called after a right click on an aspect cell that holds an aspect.
    std::function<void(int first, int second, int aspect)> m_onAspectChosen;

private:
    int Rows() const;
    int BodyRows() const;
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnAspectMenu(wxCommandEvent& event);
    void DrawBodyRow(wxDC& dc, int row);
    void DrawHeaderRow(wxDC& dc, int row);
    void DrawAspectRow(wxDC& dc, int row);
    void Changed();

    StatisticCriteria& m_criteria;
    int m_nCell;
    int m_nSelectedRow = -1;
    wxPoint m_menuCell{-1, -1};
};
