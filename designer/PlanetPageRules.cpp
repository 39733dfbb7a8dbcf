/*
 * Edits glyph visibility, colour, radius and size of the bodies in the active chart's layout. The
 * chart's selected body and m_bSecondChart together decide which layout value a slider reads and
 * writes, through the references that EditedRadius and EditedSize return. Slider moves are applied
 * as differences from m_nLastRadius and m_nLastSize, so RefreshControls has to run after a change
 * of selection, column or chart and before the next move. An edit goes into the layout or the
 * colour table first, then Mirror runs, and then the link rebuilds or repaints.
 */
#include "PlanetPageRules.h"

#include <algorithm>
#include <iterator>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ColorTables.h"
#include "DesignerChartLink.h"
#include "DesignerIds.h"
#include "StringTable.h"

namespace {

// Besides being a selection value, 16 is a real index: the shown flags, sizes and colours each
// have an entry for it behind bodies 0 to 15.
constexpr int kAllBodies = 16;
// Bodies 14 and 15 are left out when all radii are moved or reset together; they move only when
// selected singly.
constexpr int kBodiesWithRing = 14;  // bodies 0 to 13 stand on the common glyph ring

bool TwoCharts(UINT kind) { return HasSecondChart(kind); }
// The moving charts have no second bodies 13 to 15.
bool ShortSecondColumn(UINT kind) { return HasMovingChart(kind); }

// A selection outside 0 to 16 counts as body 0, so the result can index the layout and colour
// arrays.
int SelectedOf(const CChartDocument& chart)
{
    const int s = chart.m_nSelectedPlanet;
    return s >= 0 && s <= kAllBodies ? s : 0;
}

// Entry 16 is derived from entries 0 to 15: one hidden body makes it 0, and showing that body
// again makes it 1.
void SetAllShown(int* shown)
{
    shown[kAllBodies] = std::all_of(shown, shown + 16, [](int v) { return v != 0; }) ? 1 : 0;
}

}  // namespace

int PlanetPageRules::Selected() const
{
    const CChartDocument* chart = Chart();
    return chart ? SelectedOf(*chart) : 0;
}

// The flag may still be true from an earlier two-chart kind, so it counts only together with the
// present kind.
bool PlanetPageRules::SecondChart(const CChartDocument& chart) const
{
    return TwoCharts(chart.ChartKind) && m_bSecondChart;
}

bool PlanetPageRules::EditsSecondChart() const
{
    const CChartDocument* chart = Chart();
    return chart && SecondChart(*chart);
}

bool PlanetPageRules::HasSecondColumn() const
{
    const CChartDocument* chart = Chart();
    return chart && TwoCharts(chart->ChartKind);
}

// With a moving chart, item 12 has an entry in column 1 but item 13 has none. False without a
// chart, which lets callers use the chart pointer once this has returned true.
bool PlanetPageRules::HasEntry(int item, int column) const
{
    const CChartDocument* chart = Chart();
    if (!chart || item < 0 || item > kAllBodies)
        return false;
    if (column == 0)
        return true;
    return TwoCharts(chart->ChartKind) && !(ShortSecondColumn(chart->ChartKind) && item > 12);
}

bool PlanetPageRules::IsShown(int item, int column) const
{
    CChartDocument* chart = Chart();
    if (!HasEntry(item, column))
        return false;
    const CLayOut& layout = Layout(*chart);
    return (column == 0 ? layout.m_bShow[item] : layout.m_bShowSecond[item]) != 0;
}

// Returns a reference into the layout, so writing to it changes the chart's value directly. Index
// 16 has no place in the radius arrays here and leads to the ring radius of the edited chart.
double& PlanetPageRules::EditedRadius(CChartDocument& chart, int body) const
{
    CLayOut& layout = Layout(chart);
    const bool second = SecondChart(chart);
    if (body == kAllBodies)
        return second ? layout.m_dSecondPlanetRing : layout.m_dPlanetRing;
    return second ? layout.m_dSecondRadius[body] : layout.m_dPlanetRadius[body];
}

double& PlanetPageRules::EditedSize(CChartDocument& chart, int body) const
{
    CLayOut& layout = Layout(chart);
    return SecondChart(chart) ? layout.m_dSecondSize[body] : layout.m_dPlanetSize[body];
}

SliderSetting PlanetPageRules::RadiusSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {};
    const SliderRange range = GlyphRadiusRange(Layout(*chart));
    return {range, SliderPosition(EditedRadius(*chart, SelectedOf(*chart)), range)};
}

// Sizes are stored negative while the slider counts positive: a stored -30 stands at position 30,
// if the range allows it.
SliderSetting PlanetPageRules::SizeSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {kPlanetSizeRange, kPlanetSizeRange.nMin};
    return {kPlanetSizeRange,
            SliderPosition(-EditedSize(*chart, SelectedOf(*chart)), kPlanetSizeRange)};
}

// With all bodies selected there is no single value to show, so the caption stands alone.
std::string PlanetPageRules::RadiusLabel() const
{
    CChartDocument* chart = Chart();
    if (!chart || SelectedOf(*chart) == kAllBodies)
        return LoadKzString(IDS_DESIGNER_RADIUS);
    return ValueLabel(IDS_DESIGNER_RADIUS, EditedRadius(*chart, SelectedOf(*chart)));
}

std::string PlanetPageRules::SizeLabel() const
{
    CChartDocument* chart = Chart();
    if (!chart || SelectedOf(*chart) == kAllBodies)
        return LoadKzString(IDS_DESIGNER_SIZE);
    return ValueLabel(IDS_DESIGNER_SIZE, -EditedSize(*chart, SelectedOf(*chart)));
}

// The choice of chart is stored before RefreshControls, because the slider positions are read
// through it. It is kept even when no chart is open.
bool PlanetPageRules::ChartChanged(bool refreshAll, bool secondChart)
{
    m_bSecondChart = secondChart;
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    RefreshControls();
    if (refreshAll) {
        SetAllShown(Layout(*chart).m_bShow);
        SetAllShown(Layout(*chart).m_bShowSecond);
    }
    return true;
}

// Records where the sliders stand for the present selection. Without this, the first move after a
// selection change would be measured from the previous body's value.
bool PlanetPageRules::RefreshControls()
{
    if (!Chart())
        return false;
    m_nLastRadius = RadiusSlider().nPos;
    m_nLastSize = SizeSlider().nPos;
    return true;
}

bool PlanetPageRules::MoveRadius(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    const int s = SelectedOf(*chart);
    const SliderRange range = GlyphRadiusRange(Layout(*chart));
    position = ClampToRange(position, range);
    // With the last position 200 and the new one 210, radii 180 and 190 become 190 and 200. Each
    // result is clamped by itself.
    const double delta = position - m_nLastRadius;
    auto move = [&](double& radius) { radius = ClampToRange(radius + delta, range); };
    if (s == kAllBodies) {
        // The ring moves with the bodies: it is what the settings keep of their radii.
        move(EditedRadius(*chart, kAllBodies));
        for (int i = 0; i < kBodiesWithRing; ++i)
            move(EditedRadius(*chart, i));
    } else {
        move(EditedRadius(*chart, s));
    }
    // The clamped position becomes the new base; otherwise the next move would add this distance
    // again.
    m_nLastRadius = position;
    Mirror(*chart);
    Link().RebuildChartElements();
    Link().RepaintChart();
    return true;
}

bool PlanetPageRules::MoveSize(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    const int s = SelectedOf(*chart);
    position = ClampToRange(position, kPlanetSizeRange);
    const double delta = position - m_nLastSize;
    // The sign is turned for the sum and turned back: -30 with a delta of 5 gives 35 and is stored
    // as -35, within the range.
    auto move = [&](double& size) { size = -ClampToRange(-size + delta, kPlanetSizeRange); };
    if (s == kAllBodies) {
        for (int i = 0; i <= kAllBodies; ++i)
            move(EditedSize(*chart, i));
    } else {
        move(EditedSize(*chart, s));
    }
    m_nLastSize = position;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// In one-chart kinds m_bSecondChart stays as it was. The closing RefreshControls makes the new
// body's values the base for later slider moves.
bool PlanetPageRules::Select(int item, int column)
{
    CChartDocument* chart = Chart();
    if (!HasEntry(item, column))
        return false;
    chart->m_nSelectedPlanet = item;
    if (TwoCharts(chart->ChartKind))
        m_bSecondChart = column == 1;
    return RefreshControls();
}

// Selects the item but takes no new slider positions, so Select for the same item and column
// belongs before it. Item 16 flips its own flag and copies it to the 16 bodies; a single body
// flips its flag and entry 16 is derived again.
bool PlanetPageRules::ToggleShown(int item, int column)
{
    CChartDocument* chart = Chart();
    if (!HasEntry(item, column))
        return false;
    chart->m_nSelectedPlanet = item;
    int* shown = column == 0 ? Layout(*chart).m_bShow : Layout(*chart).m_bShowSecond;
    if (item == kAllBodies) {
        shown[kAllBodies] = shown[kAllBodies] ? 0 : 1;
        std::fill(shown, shown + 16, shown[kAllBodies]);
    } else {
        shown[item] = shown[item] ? 0 : 1;
        SetAllShown(shown);
    }
    Mirror(*chart);
    Link().RebuildChart();
    if (!chart->m_bFullScreen)
        Link().RepaintChart();
    return true;
}

// Colours lie in one global table, not in the layout, so a body has the same colour in both
// columns.
bool PlanetPageRules::PickColour(COLORREF colour)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    g_crPlanetColors[SelectedOf(*chart)] = colour;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// One-chart kinds take the layout's default radii. Two-chart kinds put the second chart's radii
// back on its ring: bodies 0 to 13 for the all-bodies entry, otherwise just the selected one.
bool PlanetPageRules::ResetRadius()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    const int s = SelectedOf(*chart);
    if (!TwoCharts(chart->ChartKind)) {
        layout.SetDefaultPlanetRadii();
    } else if (s == kAllBodies) {
        std::fill(layout.m_dSecondRadius, layout.m_dSecondRadius + kBodiesWithRing,
                  layout.m_dSecondPlanetRing);
    } else {
        layout.m_dSecondRadius[s] = layout.m_dSecondPlanetRing;
    }
    Mirror(*chart);
    Link().RebuildChart();
    Link().RepaintChart();
    return RefreshControls();
}

bool PlanetPageRules::ResetSizes()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    Layout(*chart).SetDefaultPlanetSizes();
    Mirror(*chart);
    Link().RebuildChart();
    Link().RepaintChart();
    return RefreshControls();
}

bool PlanetPageRules::ResetColours()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    std::copy(std::begin(kDefaultPlanetColors), std::end(kDefaultPlanetColors), g_crPlanetColors);
    // Set after the copy, so the all-bodies entry ends as 0 whatever the default table holds.
    g_crPlanetColors[kAllBodiesColor] = 0;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// Brings both all-shown entries into line with the body flags, without Mirror or a repaint.
bool PlanetPageRules::SyncAllVisibleFlags()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    RefreshControls();
    SetAllShown(Layout(*chart).m_bShow);
    SetAllShown(Layout(*chart).m_bShowSecond);
    return true;
}
