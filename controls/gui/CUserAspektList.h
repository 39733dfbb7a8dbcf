#pragma once
// The aspect list of the aspectarium page: one row per aspect of the chart, with the two
// bodies' glyphs, the aspect glyph, the separation and the orb. Row n shows the n-th
// entry that ShownAspectEntries (AspectRows.h) lets through.
#include <vector>

#include <wx/vlbox.h>

class CChartDocument;

class CUserAspektList : public wxVListBox {
public:
    CUserAspektList(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    // Fills the rows from the document's aspects and selects the given row (-1: none).
    void SetAspects(CChartDocument* document, int selectedRow = -1);
    // Brings the row count in line with the document's aspects, keeping the selection.
    void Refresh(CChartDocument* document, int selectedRow = -1);
    int CountRows() const;
    // The aspect entry a row stands for.
    int EntryOfRow(size_t row) const;

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    std::vector<int> Shown() const;

    CChartDocument* m_pDoc = nullptr;
};
