/*
 * Reads and edits the aspect settings of the active chart: line style, width, colour and whether
 * an aspect is shown. The queries fall back to 0 or false without a chart, and the changing
 * methods then return false and touch nothing. A change is made in the layout or the colour table,
 * written to the stored form by Mirror, and only then painted. Style, width and colour need just a
 * repaint; a click or a reset has the picture rebuilt first.
 */
#include "AspectPageRules.h"

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "DesignerChartLink.h"
#include "DesignerPalette.h"

namespace {

// The data pane may choose "all aspects" (11 and above); the page then edits the first.
int EditedAspect(const CChartDocument& chart)
{
    // A negative choice and 11 or above both give 0, so the result is 0 to 10 and can index the
    // per-aspect arrays: 4 stays 4, 11 becomes 0.
    const int d = chart.m_nDesignerAspect;
    return d >= 0 && d < 11 ? d : 0;
}

}  // namespace

int AspectPageRules::Selected() const
{
    const CChartDocument* chart = Chart();
    return chart ? EditedAspect(*chart) : 0;
}

// Range and value are both shifted down by one, then the value is clamped, so a stored style
// outside its range still gives a position the slider can take.
SliderSetting AspectPageRules::StyleSlider() const
{
    CChartDocument* chart = Chart();
    const SliderRange positions{kAspectStyleRange.nMin - 1, kAspectStyleRange.nMax - 1};
    if (!chart)
        return {positions, 0};
    return {positions, ClampToRange(Layout(*chart).m_nAspectStyle[EditedAspect(*chart)] - 1,
                                    positions)};
}

SliderSetting AspectPageRules::WidthSlider() const
{
    CChartDocument* chart = Chart();
    const SliderRange positions{kAspectWidthRange.nMin - 1, kAspectWidthRange.nMax - 1};
    if (!chart)
        return {positions, 0};
    return {positions, ClampToRange(Layout(*chart).m_nAspectWidth[EditedAspect(*chart)] - 1,
                                    positions)};
}

bool AspectPageRules::IsShown(int aspect) const
{
    CChartDocument* chart = Chart();
    return chart && Layout(*chart).IsAspectShown(aspect);
}

// Undoes the shift of StyleSlider: position 2 is stored as style 3, as far as kAspectStyleRange
// allows.
bool AspectPageRules::MoveStyle(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    Layout(*chart).m_nAspectStyle[EditedAspect(*chart)] =
        ClampToRange(position + 1, kAspectStyleRange);
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

bool AspectPageRules::MoveWidth(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    Layout(*chart).m_nAspectWidth[EditedAspect(*chart)] =
        ClampToRange(position + 1, kAspectWidthRange);
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// The selection is stored even when the mark was hit, so the aspect shown or hidden also becomes
// the one the sliders edit.
bool AspectPageRules::Click(int aspect, bool onMark)
{
    CChartDocument* chart = Chart();
    if (!chart || aspect < 0 || aspect >= 11)
        return false;
    chart->m_nDesignerAspect = aspect;
    if (onMark) {
        int& shown = Layout(*chart).m_bShow[kShowAspectBase + aspect];
        // Any non-zero flag counts as shown and turns to 0; the flag comes back as 1.
        shown = shown ? 0 : 1;
        Mirror(*chart);
    }
    Link().RebuildChart();
    Link().RepaintChart();
    return true;
}

bool AspectPageRules::PickSwatch(int swatch)
{
    CChartDocument* chart = Chart();
    if (!chart || swatch < 0 || swatch >= kPaletteSize)
        return false;
    g_crAspectColors[EditedAspect(*chart)] = g_crDesignerPalette[swatch];
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

bool AspectPageRules::Reset()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    layout.SetDefaultAspectVisibility();
    layout.SetDefaultAspectColors();
    // With "all aspects" chosen this is aspect 0, so only that one gets its style and width back.
    const int d = EditedAspect(*chart);
    layout.m_nAspectStyle[d] = 1;
    layout.m_nAspectWidth[d] = 1;
    Mirror(*chart);
    Link().RebuildChart();
    Link().RepaintChart();
    return true;
}
