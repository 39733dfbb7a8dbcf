#pragma once
// A row of pseudo-three-dimensional bars with a floor and a back wall, one per element,
// scaled to the largest value and captioned with label and value. Painted through an
// off-screen bitmap without erasing, so refilling never flickers.
#include <vector>

#include <wx/window.h>

#include "WeightingCounts.h"

class CChartControl : public wxWindow {
public:
    explicit CChartControl(wxWindow* parent);

    void AddElement(const CChartElement& element) { m_arElements.push_back(element); }
    void RemoveAllElements() { m_arElements.clear(); }
    int GetCount() const { return static_cast<int>(m_arElements.size()); }
    const std::vector<CChartElement>& GetElements() const { return m_arElements; }

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<CChartElement> m_arElements;
    int m_nDepth = 16;
};
