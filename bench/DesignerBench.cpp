// One step of the planets page's size slider with "Alle Planeten" selected on a
// Synastrie: every glyph of the edited chart grows by one, the chart picture is rebuilt
// as the page asks of the chart window, and redrawn into a 1000 x 800 memory bitmap.
// Target: below 16 ms, so that the chart follows a dragged slider.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include "CAspect.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "CObjects.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CVViewCore.h"
#include "CWxDrawSurface.h"
#include "WxBenchSupport.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ChartTestSupport.h"
#include "ChartViewState.h"
#include "DesignerChartLink.h"
#include "GlyphFont.h"
#include "HouseSystem.h"
#include "PlanetPageRules.h"
#include "ProgramState.h"

namespace {

// The chart window's side of a designer change: rebuild and repaint the picture.
class OffscreenChartWindow : public DesignerChartLink {
public:
    explicit OffscreenChartWindow(CChartDocument& doc) : m_doc(doc), m_objects(&m_view, &m_state, &doc)
    {
        RebuildChart();
    }
    CChartDocument* ActiveChart() override { return &m_doc; }
    // A repaint is asked for; the window paints once, in Draw.
    void RepaintChart() override {}
    void Draw()
    {
        m_state.PrepareDrawing(m_view, *m_doc.m_pLayOut);
        wxBitmap bitmap(1000, 800);
        wxMemoryDC dc(bitmap);
        CWxDrawSurface surface(dc);
        m_view.DrawPicture(surface, KzRect{0, 0, 1000, 800}, true);
        dc.SelectObject(wxNullBitmap);
    }
    void RebuildChart() override
    {
        m_view.RemoveAllElements();
        m_objects.BuildChart();
        m_state.PrepareDrawing(m_view, *m_doc.m_pLayOut);
        m_view.ZoomToFit();
        m_view.CenterExtents();
    }
    void RebuildChartElements() override { RebuildChart(); }
    void RecalcChartElements() override { m_view.RecalcAllElements(); }
    void UpdateAllCharts() override { RebuildChart(); }
    void RefreshChart() override { RebuildChart(); }
    void SaveSettings() override {}
    COLORREF WindowColour() const override { return 0xFFFFFF; }
    int Elements() const { return m_view.GetElementCount(); }

private:
    CChartDocument& m_doc;
    OffscreenView m_view;
    ChartViewState m_state;
    CObjects m_objects;
};

void PlanetsSliderStep(benchmark::State& state)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    g_strHouseSystem.assign(1, 'P');
    CChartDocument doc;
    doc.m_pLayOut->SetDefaults();
    kztest::SetPerson(doc, kztest::kAnna);
    kztest::SetPartner(doc, kztest::kLucia);
    kztest::ComputeRadix(doc);
    doc.ChartKind = kChartSynastrie;
    doc.m_pHouse->CalculateForPerson(&doc);
    doc.m_pPlanet->CalculateSecondChart(&doc);
    doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    g_nOpenCharts = 1;
    OffscreenChartWindow window(doc);
    PlanetPageRules rules(window);
    rules.Select(16, 0);
    int position = rules.SizeSlider().nPos;
    int direction = 1;
    for (auto _ : state) {
        if (position + direction > 20 || position + direction < 4)
            direction = -direction;
        position += direction;
        rules.MoveSize(position);  // the layout change
        window.RebuildChart();     // the rebuild
        window.Draw();             // the redraw
    }
    state.counters["elements"] = window.Elements();
    g_nOpenCharts = 0;
}
BENCHMARK(PlanetsSliderStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWxBenchmarks(argc, argv); }
