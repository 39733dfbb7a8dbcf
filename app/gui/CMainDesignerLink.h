#pragma once
// The designer's way to the charts of the main frame: the active chart window's view
// repaints, rebuilds or lays out its picture again; the settings go to the program's
// store.
#include "DesignerChartLink.h"

class wxAuiMDIParentFrame;

class CMainDesignerLink : public DesignerChartLink {
public:
    explicit CMainDesignerLink(wxAuiMDIParentFrame& frame) : m_frame(frame) {}

    CChartDocument* ActiveChart() override;
    void RepaintChart() override;
    void RebuildChart() override;
    void RebuildChartElements() override;
    void RecalcChartElements() override;
    void UpdateAllCharts() override;
    void RefreshChart() override;
    void SaveSettings() override;
    COLORREF WindowColour() const override;

private:
    wxAuiMDIParentFrame& m_frame;
};
