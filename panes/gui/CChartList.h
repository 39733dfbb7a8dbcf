#pragma once
// The chart data page's lists: rows of the bodies with glyph, degree, sign and house,
// the main axes and the twelve houses, each drawn from the chart when painted. The
// person's list (CChartList) marks its selected row and knows the hot spot the mouse
// rests on; the partner's list (CComChartList) only shows.
#include <vector>

#include <wx/vlbox.h>

#include "ChartDataRows.h"

class CChartDocument;

class CChartList : public wxVListBox {
public:
    CChartList(wxWindow* parent, CChartDocument* doc, bool partner = false);

    void FillList();
    const std::vector<int>& GetRows() const { return m_rows; }
    int GetItemData(int row) const;
    HoverMode GetHoverMode() const { return m_hoverMode; }
    // The row of the layout's highlighted body selected.
    void SelectHighlightedBody();
    // The row of that body selected (the first row when it has none).
    void SelectBody(int body);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    void OnMotion(wxMouseEvent& event);

    CChartDocument* m_pDoc;
    bool m_bPartner;
    std::vector<int> m_rows;
    HoverMode m_hoverMode = HoverMode::Body;
};

class CComChartList : public CChartList {
public:
    CComChartList(wxWindow* parent, CChartDocument* doc) : CChartList(parent, doc, true) {}
};
