#include "CChartSplitter.h"

#include <algorithm>


CChartSplitter::CChartSplitter(wxWindow* parent) : CAdvancedSplitterWnd(parent)
{
    // Any least size but 0 keeps the toolkit from taking a pane away when the divider
    // is dragged to an edge or double-clicked; the panes' own minimums are set below.
    SetMinimumPaneSize(1);
    SetSashGravity(0.0);
    Bind(wxEVT_SIZE, &CChartSplitter::OnSizeFirst, this);
}

int CChartSplitter::MinDataPaneWidth() const
{
    return std::max(kMinDataPaneWidth, m_minPane ? m_minPane() : 0);
}

// A chart window made while the main window is still taking its place on the screen (a
// chart opened at start, a docked bar shown at start) passes through sizes that are not
// its own: the proportion, not a width taken from one of them, decides the split.
int CChartSplitter::SashPositionFor(int width) const
{
    const int wanted = DraggedByUser() ? m_nDraggedChart : InitialChartPaneWidth(width);
    return ClampChartPaneWidth(wanted, width, GetSashSize(), MinDataPaneWidth());
}

void CChartSplitter::SplitChart(wxWindow* chart, wxWindow* dataPane)
{
    // A position of 0 would ask for the middle.
    SplitVertically(chart, dataPane, std::max(1, SashPositionFor(GetSize().x)));
}

// Only the mouse moves the divider through here.
int CChartSplitter::OnSashPositionChanging(int newSashPosition)
{
    const int position = CAdvancedSplitterWnd::OnSashPositionChanging(newSashPosition);
    if (position < 0)
        return position;
    m_nDraggedChart = DraggedChartPaneWidth(position, GetClientSize().x, GetSashSize(), MinDataPaneWidth());
    return m_nDraggedChart;
}

// The new width is known before the splitter lays its panes out again.
void CChartSplitter::OnSizeFirst(wxSizeEvent& event)
{
    if (IsSplit()) {
        const int position = SashPositionFor(event.GetSize().x);
        if (position != GetSashPosition())
            SetSashPosition(position, false);
    }
    event.Skip();
}
