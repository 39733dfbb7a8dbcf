#pragma once
// The designer's way to the charts of the main frame. There is no chart view in the
// MDI children yet: every change to the picture repaints the child windows, which
// draw from the document's layout; the settings go to the program's store.
#include "DesignerChartLink.h"

class wxDocMDIParentFrame;

class CMainDesignerLink : public DesignerChartLink {
public:
    explicit CMainDesignerLink(wxDocMDIParentFrame& frame) : m_frame(frame) {}

    CChartDocument* ActiveChart() override;
    void RepaintChart() override;
    void RebuildChart() override { RepaintChart(); }
    void RebuildChartElements() override { RepaintChart(); }
    void RecalcChartElements() override { RepaintChart(); }
    void UpdateAllCharts() override;
    void RefreshChart() override;
    void SaveSettings() override;
    COLORREF WindowColour() const override;

private:
    wxDocMDIParentFrame& m_frame;
};
