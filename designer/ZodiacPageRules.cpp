/*
 * Edits the look of the sign glyphs: one radius and one size shared by the twelve signs, a colour
 * for each sign, and the glyph set. Radius and size lie in the active chart's layout, colours and
 * glyph set in globals. An edit stores its value, calls Mirror and then has the link repaint,
 * after a recalculation or rebuild where the method asks for one. Without a chart the edits return
 * false and change nothing.
 */
#include "ZodiacPageRules.h"

#include <algorithm>
#include <iterator>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "DesignerChartLink.h"
#include "DesignerIds.h"
#include "StringTable.h"

namespace {

// A selection outside 0 to 11 counts as sign 0, which keeps the colour table index in range.
int SignOf(const CChartDocument& chart)
{
    const int k = chart.m_nSelectedSign;
    return k >= 0 && k < 12 ? k : 0;
}

}  // namespace

int ZodiacPageRules::Selected() const
{
    const CChartDocument* chart = Chart();
    return chart ? SignOf(*chart) : 0;
}

SliderSetting ZodiacPageRules::RadiusSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {};
    const SliderRange range = GlyphRadiusRange(Layout(*chart));
    return {range, SliderPosition(Layout(*chart).m_dSignRadius, range)};
}

// The stored size is negative and the slider positive, so a size of -13 stands at 13 if the range
// allows it.
SliderSetting ZodiacPageRules::SizeSlider() const
{
    CChartDocument* chart = Chart();
    if (!chart)
        return {kSignSizeRange, kSignSizeRange.nMin};
    return {kSignSizeRange, SliderPosition(-Layout(*chart).m_dSignSize, kSignSizeRange)};
}

std::string ZodiacPageRules::RadiusLabel() const
{
    CChartDocument* chart = Chart();
    return chart ? ValueLabel(IDS_DESIGNER_RADIUS, Layout(*chart).m_dSignRadius)
                 : LoadKzString(IDS_DESIGNER_RADIUS);
}

std::string ZodiacPageRules::SizeLabel() const
{
    CChartDocument* chart = Chart();
    return chart ? ValueLabel(IDS_DESIGNER_SIZE, -Layout(*chart).m_dSignSize)
                 : LoadKzString(IDS_DESIGNER_SIZE);
}

bool ZodiacPageRules::Select(int sign)
{
    CChartDocument* chart = Chart();
    if (!chart || sign < 0 || sign >= 12)
        return false;
    chart->m_nSelectedSign = sign;
    return true;
}

// The position is the new radius itself, not a movement: one value serves all signs, so there is
// no spacing to preserve. The elements are recalculated before the repaint so that it shows the
// new radius.
bool ZodiacPageRules::MoveRadius(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    Layout(*chart).m_dSignRadius = ClampToRange(position, GlyphRadiusRange(Layout(*chart)));
    Mirror(*chart);
    Link().RecalcChartElements();
    Link().RepaintChart();
    return true;
}

// Clamped as a positive number and then negated, to keep the sign that SizeSlider and SizeLabel
// turn round.
bool ZodiacPageRules::MoveSize(int position)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    Layout(*chart).m_dSignSize = -ClampToRange(position, kSignSizeRange);
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

bool ZodiacPageRules::SetPictures(bool pictures)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    g_bZodiacPictures = pictures ? 1 : 0;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

// Changes just the selected sign's entry, whereas ResetColours replaces the table.
bool ZodiacPageRules::PickColour(COLORREF colour)
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    g_crSignColors[SignOf(*chart)] = colour;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

bool ZodiacPageRules::ResetRadius()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    // A base radius of 260 gives a sign radius of 100.
    Layout(*chart).m_dSignRadius = Layout(*chart).m_dBaseRadius / 2.6;
    Mirror(*chart);
    Link().RecalcChartElements();
    Link().RepaintChart();
    return true;
}

bool ZodiacPageRules::ResetSize()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    // The negative divisor yields the stored sign directly: a base radius of 260 gives -13.
    Layout(*chart).m_dSignSize = Layout(*chart).m_dBaseRadius / -20.0;
    Mirror(*chart);
    Link().RepaintChart();
    return true;
}

bool ZodiacPageRules::ResetColours()
{
    CChartDocument* chart = Chart();
    if (!chart)
        return false;
    std::copy(std::begin(kDefaultSignColors), std::end(kDefaultSignColors), g_crSignColors);
    Mirror(*chart);
    Link().RebuildChart();
    Link().RepaintChart();
    return true;
}

// Each step mirrors and repaints by itself. Without a chart the first step fails and the rest is
// skipped, so the glyph set stays as it was.
bool ZodiacPageRules::ResetAll()
{
    if (!ResetRadius() || !ResetSize() || !ResetColours())
        return false;
    return SetPictures(false);
}
