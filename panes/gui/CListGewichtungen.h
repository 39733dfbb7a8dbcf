#pragma once
// The weightings list: the fixed table of group headings and category rows, each
// category with the glyphs of its bodies in their colours. Never shows a selection. A
// row longer than the pane (both charts' glyphs of a Synastrie) scrolls sideways.
#include <array>
#include <string>

#include <wx/vscroll.h>

#include "WeightingCounts.h"

class CListGewichtungen : public wxHVScrolledWindow {
public:
    explicit CListGewichtungen(wxWindow* parent);

    // The glyph strings of the category rows; the list takes the width they need.
    void SetGlyphs(const std::array<std::string, kCategoryCount>& glyphs);
    const std::array<std::string, kCategoryCount>& GetGlyphs() const { return m_strGlyphs; }
    // The width of the rows as drawn, past the pane's when they are longer.
    int ContentWidth() const { return m_nContentWidth; }
    // A row's rectangle in the window, scrolled as it shows.
    wxRect ItemRect(int row) const;

    static constexpr int kRowHeight = 20;
    static constexpr int kColumnWidth = 8;

protected:
    wxCoord OnGetRowHeight(size_t) const override { return kRowHeight; }
    wxCoord OnGetColumnWidth(size_t) const override { return kColumnWidth; }

private:
    void OnPaint(wxPaintEvent& event);
    void DrawRow(wxDC& dc, const wxRect& rect, int n) const;
    int NamesWidth();

    std::array<std::string, kCategoryCount> m_strGlyphs;
    int m_nContentWidth = 0;
};
