/*
 * Carries the layout page's check boxes, radius sliders, colour choices and resets over to the
 * active chart's layout and the global ring and background colours. The check boxes go through one
 * table that ties a control id to a flag bit, and m_nApplied remembers the state last applied for
 * each table entry. RefreshControls must reload that memory when the flags change by another way
 * than SetCheck, or SetCheck would take a real change for a repeated one. Changes to a radius have
 * the elements' positions computed again before the repaint, while colours are just repainted.
 */
#include "LayoutPageRules.h"

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ColorTables.h"
#include "DesignerChartLink.h"
#include "DesignerIds.h"
#include "DesignerPalette.h"
#include "LayoutMirror.h"

// An entry's place here is also its index in m_nApplied. Find returns the first entry with an id,
// so each id may stand here only once.
const LayoutCheck kLayoutChecks[kLayoutCheckCount] = {
    {19005, kLayoutAspectCircle, "Aspektkreis"},
    {19006, kLayoutOuterCircle, "Außenkreis"},
    {19000, kLayoutScale, "Sichtbar"},
    {19001, kLayoutInnerCircle, "Innenkreis"},
    {19003, kLayoutScaleOuterCircle, "Kreis außen"},
    {19004, kLayoutOnlyFiveDegrees, "Nur 5 Grad"},
    {19010, kLayoutHouseNumbers, "Zahlen"},
    {19008, kLayoutHousesInside, "Innen"},
    {19009, kLayoutCusps, "Spitzen"},
    {19007, kLayoutCentreCircle, "Mittelkreis"},
};

namespace {

// Index into g_crDesignerPalette, whose entry 12 is 0x0; if the palette is reordered, this must
// follow.
constexpr int kBlackSwatch = 12;
constexpr int kBackgroundSlot = 5;

// Valid only for a pointer into kLayoutChecks, such as Find returns; null must be ruled out
// before.
int IndexOf(const LayoutCheck* check) { return static_cast<int>(check - kLayoutChecks); }

}  // namespace

const LayoutCheck* LayoutPageRules::Find(int id)
{
    for (const LayoutCheck& check : kLayoutChecks)
        if (check.nId == id)
            return &check;
    return nullptr;
}

bool LayoutPageRules::IsChecked(int id) const
{
    CChartDocument* chart = Chart();
    const LayoutCheck* check = Find(id);
    return chart && check && (Layout(*chart).m_nFlags & check->nBit) != 0;
}

// Only two boxes depend on the kind of chart, and both tests rely on the order of the chart kind
// values. Other ids are enabled whenever there is a chart.
bool LayoutPageRules::IsCheckEnabled(int id) const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    if (id == kCheckHousesInside)
        return chart->ChartKind < kChartSynastrie;
    if (id == kCheckOuterCircle)
        return chart->ChartKind < kChartTransit;
    return true;
}

// Inside the scale the cusp lines run from the inner circle to the aspect circle;
// outside the zodiac from its outer edge on. The house numbers follow.
void LayoutPageRules::ApplyHousesInside(CLayOut& layout, bool inside) const
{
    const double n = layout.m_dHouseNumberSize;
    if (inside) {
        layout.m_dAspectBase = layout.m_dAspectCircle;
        layout.m_dInnerCircle = layout.m_dScaleInner;
        layout.m_dHouseNumberRadius = layout.m_dAspectCircle - n;
    } else {
        layout.m_dAspectBase = layout.m_dZodiacOuter;
        layout.m_dInnerCircle = layout.m_dCuspOuter;
        layout.m_dHouseNumberRadius = layout.m_dZodiacOuter - n;
    }
}

// Returns false and changes nothing when there is no chart, the id is unknown, or the box already
// has the state last applied. That last test looks at m_nApplied, not at the layout's flags.
bool LayoutPageRules::SetCheck(int id, bool checked)
{
    CChartDocument* chart = Chart();
    const LayoutCheck* check = Find(id);
    if (!chart || !check || m_nApplied[IndexOf(check)] == (checked ? 1 : 0))
        return false;
    CLayOut& layout = Layout(*chart);
    int bits = check->nBit;
    // The two-chart wheels draw the scale between the charts, inside the outer circle.
    if (id == kCheckScaleShown && chart->ChartKind > kChartKomposit)
        bits |= kLayoutOuterCircle;
    // All chosen bits go on or off together and the other flags stay. Switching the scale on a
    // two-chart wheel therefore switches the outer circle with it.
    layout.m_nFlags = checked ? layout.m_nFlags | bits : layout.m_nFlags & ~bits;
    if (id == kCheckHousesInside)
        ApplyHousesInside(layout, checked);
    m_nApplied[IndexOf(check)] = checked ? 1 : 0;
    Mirror(*chart);
    Link().RepaintChart();
    Link().UpdateAllCharts();
    return true;
}

SliderSetting LayoutPageRules::HouseNumberSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {};
    // The range is worked out from the layout as it is now, so it has to be asked for again after
    // another radius has moved.
    const SliderRange range = HouseNumberRange(Layout(*chart));
    return {range, SliderPosition(Layout(*chart).m_dHouseNumberRadius, range)};
}

SliderSetting LayoutPageRules::AspectCircleSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {};
    const SliderRange range = AspectCircleRange(Layout(*chart));
    return {range, SliderPosition(Layout(*chart).m_dAspectCircle, range)};
}

SliderSetting LayoutPageRules::CentreCircleSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {};
    const SliderRange range = CentreCircleRange(Layout(*chart));
    return {range, SliderPosition(Layout(*chart).m_dCentreCircle, range)};
}

// Follows the scale colour target: the background colour of the scale when it is set, else the
// scale's own colour. A colour outside the palette gives -1, not kPaletteSize.
int LayoutPageRules::ScaleColourIndex() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return -1;
    const CLayOut& layout = Layout(*chart);
    const int i = PaletteIndexOf(m_nScaleColourTarget ? layout.m_crScaleBack : layout.m_crScale);
    return i < kPaletteSize ? i : -1;
}

std::string LayoutPageRules::HouseNumberLabel() const
{
    CChartDocument* chart = Chart();
    return chart ? ValueLabel(IDS_DESIGNER_RADIUS, Layout(*chart).m_dHouseNumberRadius) : "";
}

std::string LayoutPageRules::AspectCircleLabel() const
{
    CChartDocument* chart = Chart();
    return chart ? ValueLabel(IDS_DESIGNER_RADIUS, Layout(*chart).m_dAspectCircle) : "";
}

std::string LayoutPageRules::CentreCircleLabel() const
{
    CChartDocument* chart = Chart();
    return chart ? ValueLabel(IDS_DESIGNER_RADIUS, Layout(*chart).m_dCentreCircle) : "";
}

bool LayoutPageRules::MoveHouseNumbers(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    // Clamped against the current layout, so a position from a slider whose range is out of date
    // cannot leave the allowed range.
    layout.m_dHouseNumberRadius = ClampToRange(position, HouseNumberRange(layout));
    Mirror(*chart);
    Link().RecalcChartElements();
    Link().RepaintChart();
    return true;
}

// With houses inside, the house numbers keep at least 2 units beyond the circle. If the circle
// moves to 50, numbers at 51 go to 52, while numbers at 53 stay, since 53 - 2 is still more than
// 50.
bool LayoutPageRules::MoveAspectCircle(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    layout.m_dAspectCircle = ClampToRange(position, AspectCircleRange(layout));
    // Houses inside: the numbers are pushed out ahead of the growing aspect circle.
    if ((layout.m_nFlags & kLayoutHousesInside) &&
        !(layout.m_dHouseNumberRadius - 2.0 > layout.m_dAspectCircle))
        layout.m_dHouseNumberRadius = layout.m_dAspectCircle + 2.0;
    Mirror(*chart);
    Link().RecalcChartElements();
    Link().RepaintChart();
    return true;
}

bool LayoutPageRules::MoveCentreCircle(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    layout.m_dCentreCircle = ClampToRange(position, CentreCircleRange(layout));
    Mirror(*chart);
    Link().RecalcChartElements();
    Link().RepaintChart();
    return true;
}

bool LayoutPageRules::MoveScaleColour(int position)
{
    CChartDocument* chart = Chart();
    if (!chart || position < 0 || position >= kPaletteSize)
        return false;
    CLayOut& layout = Layout(*chart);
    (m_nScaleColourTarget ? layout.m_crScaleBack : layout.m_crScale) =
        g_crDesignerPalette[position];
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// Same change as the slider makes, but a click also updates all open charts, which MoveScaleColour
// leaves out.
bool LayoutPageRules::PickSwatch(int swatch)
{
    if (!MoveScaleColour(swatch))
        return false;
    Link().UpdateAllCharts();
    return true;
}

// A target out of range is ignored and the old one kept, because m_nTarget is used as an index
// into kRingOfTarget.
void LayoutPageRules::SetTarget(int target)
{
    if (target >= 0 && target < kTargetCount)
        m_nTarget = target;
}

// Makes the background the colour target whether or not the rings are to be transparent;
// SetTransparent does so only when they are. The chart is needed just as a condition, for the
// values changed here are globals.
bool LayoutPageRules::ChooseBackground(bool transparent)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    m_nTarget = kTargetBackground;
    g_layoutMirror.crBkColorScale[kBackgroundSlot] = g_crBackground;
    g_bTransparentRings = transparent ? 1 : 0;
    Link().RepaintChart();
    Link().UpdateAllCharts();
    return true;
}

bool LayoutPageRules::SetTransparent(bool transparent)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    g_bTransparentRings = transparent ? 1 : 0;
    // Transparent rings leave the background as the target; otherwise it goes back to the first
    // ring target.
    m_nTarget = transparent ? kTargetBackground : 0;
    Link().RepaintChart();
    Link().UpdateAllCharts();
    return true;
}

COLORREF LayoutPageRules::TargetColour() const
{
    return m_nTarget == kTargetBackground ? g_crBackground : g_crRingColors[kRingOfTarget[m_nTarget]];
}

bool LayoutPageRules::ApplyColour(COLORREF colour)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    if (m_nTarget == kTargetBackground) {
        // The background colour is kept in two places, and both must get the new value to stay
        // equal.
        g_crBackground = colour;
        g_layoutMirror.crBkColorScale[kBackgroundSlot] = colour;
    } else {
        g_crRingColors[kRingOfTarget[m_nTarget]] = colour;
    }
    Mirror(*chart);
    Link().RepaintChart();
    // The target stays the one the radio buttons show: the next pick colours it again.
    Link().UpdateAllCharts();
    return true;
}

// Any non-zero value selects the scale's background colour. The choice is kept even without a
// chart; only the selected body, 0 or -1, needs one.
void LayoutPageRules::SetScaleColourTarget(int which)
{
    m_nScaleColourTarget = which ? 1 : 0;
    if (CChartDocument* chart = Chart())
        Layout(*chart).m_nSelectedBody = which ? 0 : -1;
    Link().RepaintChart();
    Link().UpdateAllCharts();
}

// Takes over the state of the layout without applying anything to the flags. Afterwards SetCheck
// acts only on a box that differs from the layout.
bool LayoutPageRules::RefreshControls()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    for (int i = 0; i < kLayoutCheckCount; ++i)
        m_nApplied[i] = (Layout(*chart).m_nFlags & kLayoutChecks[i].nBit) ? 1 : 0;
    // The target must agree with the transparency flag: transparent rings force the background,
    // and a background target left over from before falls back to 0. Other ring targets stay.
    if (g_bTransparentRings)
        m_nTarget = kTargetBackground;
    else if (m_nTarget == kTargetBackground)
        m_nTarget = 0;
    Mirror(*chart);
    return true;
}

bool LayoutPageRules::ResetRings()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    layout.SetDefaultRingRadii();
    // Replaces all the flags at once, going past SetCheck, so RefreshControls has to run below to
    // bring m_nApplied into line and to mirror the layout.
    layout.m_nFlags = kLayoutDefaultFlags;
    Link().RebuildChart();
    Link().RepaintChart();
    RefreshControls();
    Link().UpdateAllCharts();
    return true;
}

bool LayoutPageRules::ResetHouses()
{
    if (!Chart())
        return false;
    for (int id : {kCheckHousesInside, kCheckHouseNumbers, kCheckCusps}) {
        // Marks the box as off so that SetCheck does not return early. The flag is then set even
        // if the box was on already, and for houses inside the radii are derived again from the
        // current rings.
        m_nApplied[IndexOf(Find(id))] = 0;
        SetCheck(id, true);
    }
    Link().UpdateAllCharts();
    return true;
}

bool LayoutPageRules::ResetColours()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    CLayOut& layout = Layout(*chart);
    layout.m_crScale = g_crDesignerPalette[kBlackSwatch];
    layout.SetDefaultColors();
    g_crBackground = Link().WindowColour();
    Mirror(*chart);
    Link().RepaintChart();
    Link().UpdateAllCharts();
    return true;
}

// The order counts: the rings come first because the house reset derives its radii from them.
// Without a chart ResetRings fails and nothing after it runs.
bool LayoutPageRules::ResetAll()
{
    if (!ResetRings() || !ResetHouses() || !ResetColours())
        return false;
    g_crRingColors[3] = 0xFF;  // the centre disc
    SetTransparent(false);
    Link().RefreshChart();
    // RefreshChart has put the layout back to its defaults, so the stored form is written again.
    // The chart is asked for anew, not kept from before the call.
    if (CChartDocument* chart = Chart())
        Mirror(*chart);
    Link().RepaintChart();
    return true;
}
