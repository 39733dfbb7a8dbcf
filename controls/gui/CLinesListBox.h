#pragma once
// A list of line styles (LinePattern.h), each row drawing its pattern across its width
// in the list's pen width and colour; the selected row is framed.
#include <vector>

#include <wx/vlbox.h>

class CLinesListBox : public wxVListBox {
public:
    CLinesListBox(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    // Selects the first row, then adds the style as a new row.
    void AddStyle(int style);
    // The selected row's style, -1 when none is selected.
    int GetSelectedStyle() const;
    void SetLineColor(const wxColour& colour);
    void SetLineWidth(int width);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t) const override { return 18; }

    std::vector<int> m_styles;
    int m_nLineWidth = 1;
    wxColour m_lineColor = *wxBLACK;
};
