#pragma once
// A chart open in a chart window as the designer's pages see it: the person's computed
// chart with the factory layout, a link that records what the pages ask of the window,
// and the chart's picture in a view without a window, so that the pages' changes can be
// seen where they land.
#include <string>
#include <vector>

#include "ChartPictureFixture.h"
#include "DesignerChartLink.h"
#include "LayoutMirror.h"
#include "ProgramState.h"

namespace kztest {

class RecordingLink : public DesignerChartLink {
public:
    CChartDocument* ActiveChart() override { return chart; }
    void RepaintChart() override { calls.push_back("repaint"); }
    void RebuildChart() override { calls.push_back("rebuild"); }
    void RebuildChartElements() override { calls.push_back("elements"); }
    void RecalcChartElements() override { calls.push_back("recalc"); }
    void UpdateAllCharts() override { calls.push_back("all"); }
    void RefreshChart() override
    {
        calls.push_back("refresh");
        if (chart)
            chart->m_pLayOut->SetDefaults();
    }
    void SaveSettings() override { calls.push_back("save"); }
    COLORREF WindowColour() const override { return 0xF0F0F0; }

    bool Called(const std::string& call) const
    {
        for (const auto& c : calls)
            if (c == call)
                return true;
        return false;
    }

    CChartDocument* chart = nullptr;
    std::vector<std::string> calls;
};

// One chart window open with the person's Radix active.
class DesignerTest : public ChartPictureTest {
protected:
    void SetUp() override
    {
        ChartPictureTest::SetUp();
        g_crBackground = kDefaultBackground;
        g_layoutMirror = LayoutMirror{};
        g_nOpenCharts = 1;
        link.chart = &doc;
    }
    void TearDown() override
    {
        g_nOpenCharts = 0;
        g_layoutMirror = LayoutMirror{};
        g_crPlanetColors[16] = 0;
        doc.m_pLayOut->SetDefaults();
    }

public:
    CLayOut& layout() { return *doc.m_pLayOut; }

protected:
    RecordingLink link;
};

}  // namespace kztest
