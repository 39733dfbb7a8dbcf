#pragma once
// The weightings list: the fixed table of group headings and category rows, each
// category with the glyphs of its bodies in their colours. Never shows a selection.
#include <array>
#include <string>

#include <wx/vlbox.h>

#include "WeightingCounts.h"

class CListGewichtungen : public wxVListBox {
public:
    explicit CListGewichtungen(wxWindow* parent);

    void SetGlyphs(const std::array<std::string, kCategoryCount>& glyphs) { m_strGlyphs = glyphs; }
    const std::array<std::string, kCategoryCount>& GetGlyphs() const { return m_strGlyphs; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override { return 20; }

private:
    std::array<std::string, kCategoryCount> m_strGlyphs;
};
