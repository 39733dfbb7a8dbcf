#include "CChartSplitter.h"

#include "ChartWindowRules.h"

CChartSplitter::CChartSplitter(wxWindow* parent) : CAdvancedSplitterWnd(parent)
{
    SetMinimumPaneSize(0);
    SetSashGravity(0.0);
    Bind(wxEVT_SIZE, &CChartSplitter::OnSizeFirst, this);
}

bool CChartSplitter::IsRealWidth(int width) { return width > 2 * kMinDataPaneWidth; }

void CChartSplitter::SplitChart(wxWindow* chart, wxWindow* dataPane)
{
    const int width = GetSize().x;
    SplitVertically(chart, dataPane, InitialChartPaneWidth(width));
    m_bPlaced = IsRealWidth(width);
}

int CChartSplitter::OnSashPositionChanging(int newSashPosition)
{
    const int position = CAdvancedSplitterWnd::OnSashPositionChanging(newSashPosition);
    if (position < 0)
        return position;
    return ClampChartPaneWidth(position, GetClientSize().x, GetSashSize());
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
            SetSashPosition(InitialChartPaneWidth(width), false);
            m_bPlaced = true;
        } else {
            const int clamped = ClampChartPaneWidth(GetSashPosition(), width, GetSashSize());
            if (clamped != GetSashPosition())
                SetSashPosition(clamped, false);
        }
    }
    event.Skip();
}
