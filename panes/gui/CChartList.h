#pragma once
// The chart data page's lists: rows of the bodies with glyph, degree, sign and house,
// the main axes and the twelve houses, each drawn from the chart when painted. Both the
// person's list (CChartList) and the partner's (CComChartList) mark their selected row
// and answer every click, also on the row already selected, with the factor where the
// click landed.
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
    // The factor the selection names: the one clicked while a click is answered, else
    // (a key moved the selection) the selected body row's body; kNoFactor on other rows.
    ChartFactorCode ChosenFactor() const;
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
    void OnLeftDown(wxMouseEvent& event);
    // The width of a text of a row in the font it is drawn in.
    int TextWidth(const std::string& text) const;

    CChartDocument* m_pDoc;
    bool m_bPartner;
    std::vector<int> m_rows;
    ChartFactorCode m_nClicked = kNoFactor;
};

class CComChartList : public CChartList {
public:
    CComChartList(wxWindow* parent, CChartDocument* doc) : CChartList(parent, doc, true) {}
};
