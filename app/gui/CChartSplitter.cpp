#include "CChartSplitter.h"

#include <algorithm>


CChartSplitter::CChartSplitter(wxWindow* parent) : CAdvancedSplitterWnd(parent)
{
    SetMinimumPaneSize(0);
    SetSashGravity(0.0);
    Bind(wxEVT_SIZE, &CChartSplitter::OnSizeFirst, this);
}

int CChartSplitter::MinDataPaneWidth() const
{
    return std::max(kMinDataPaneWidth, m_minPane ? m_minPane() : 0);
}

bool CChartSplitter::IsRealWidth(int width) const { return width > 2 * MinDataPaneWidth(); }

void CChartSplitter::SplitChart(wxWindow* chart, wxWindow* dataPane)
{
    const int width = GetSize().x;
    SplitVertically(chart, dataPane, InitialChartPaneWidth(width));
    m_bPlaced = IsRealWidth(width);
    if (m_bPlaced)
        m_nWantedChart = InitialChartPaneWidth(width);
}

int CChartSplitter::OnSashPositionChanging(int newSashPosition)
{
    const int position = CAdvancedSplitterWnd::OnSashPositionChanging(newSashPosition);
    if (position < 0)
        return position;
    m_nWantedChart = ClampChartPaneWidth(position, GetClientSize().x, GetSashSize(), MinDataPaneWidth());
    return m_nWantedChart;
}

// The new width is known before the splitter lays its panes out again. The sizes a
// window passes through while it is made (a few pixels) squeeze the divider; the first
// real width then places it anew.
void CChartSplitter::OnSizeFirst(wxSizeEvent& event)
{
    const int width = event.GetSize().x;
    if (IsSplit()) {
        if (!IsRealWidth(width)) {
            m_bPlaced = false;
        } else if (!m_bPlaced) {
            m_nWantedChart = InitialChartPaneWidth(width);
            SetSashPosition(m_nWantedChart, false);
            m_bPlaced = true;
        } else {
            const int wanted = m_nWantedChart >= 0 ? m_nWantedChart : GetSashPosition();
            const int clamped = ClampChartPaneWidth(wanted, width, GetSashSize(), MinDataPaneWidth());
            if (clamped != GetSashPosition())
                SetSashPosition(clamped, false);
        }
    }
    event.Skip();
}
