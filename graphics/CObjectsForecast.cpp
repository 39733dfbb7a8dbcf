// The forecast wheel: the radix inside the two-chart wheel and around it a time spiral,
// one ring per step of the forecast period, along which the moving bodies' paths run,
// with day rings at chosen dates and a red ring at the current moment.
#include <algorithm>
#include <cmath>

#include "CDateTime.h"
#include "CEpheData.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CObjects.h"
#include "CObjectsSupport.h"
#include "CPlanet.h"
#include "CVPElement.h"
#include "CVViewCore.h"
#include "ChartDocument.h"
#include "ChartFonts.h"
#include "ChartObjectKinds.h"
#include "ChartViewState.h"
#include "ColorTables.h"

using chartobjects::ArcToAngle;
using chartobjects::kMovableLabel;

namespace {

constexpr COLORREF kCurrentDayColour = 0x0000FF;
constexpr COLORREF kDayRingColour = 0x828282;

// Which dates of a period of n days get a grey ring: every one in a short period, the
// Sundays and Thursdays in a month, the first of each month in longer ones.
// Whole days of a span, truncated; sums of whole-day steps may land a hair below the
// whole number they stand for.
long WholeDays(const COleDateTimeSpan& span)
{
    return static_cast<long>(std::floor(span.GetTotalDays() + 1e-7));
}

bool MarksDay(long n, const COleDateTime& d)
{
    if (n <= 8)
        return true;
    if (n <= 31)
        return d.GetDayOfWeek() == 1 || d.GetDayOfWeek() == 5;
    return d.GetDay() == 1;
}

}  // namespace

void CObjects::BuildForecastChart(BOOL movingOnly)
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    const double z = layout.m_dZodiacOuter;
    const double w = layout.m_dScaleOuter - layout.m_dScaleInner;
    if (!movingOnly) {
        AddTimeSpiral();
        AddTwoChartRings(false);
        AddDegreeScale(z + w, z, DegreeStep(), kKindUntagged);
    }
    AddMovingBodies();
    if (!movingOnly) {
        AddSigns(Wheel::TwoCharts);
        AddFirstHouses(Wheel::TwoCharts);
    }
    AddFirstBodies(Wheel::TwoCharts);
    if (!movingOnly) {
        AddDegreeScale(layout.m_dScaleInner, layout.m_dScaleOuter, DegreeStep(), kKindUntagged);
        AddCentreCircle();
    }
}

// One ring per step from the two-chart wheel's outer edge to the forecast's. A step of
// no whole day never advances the date, so there is no spiral; a period shorter than
// one step still gets one ring's width; a path segment is drawn only where the table
// has both its rows, so a table not yet computed leaves the paths out.
void CObjects::AddTimeSpiral()
{
    CChartDocument& doc = *m_pDocument;
    CLayOut& layout = *doc.m_pLayOut;
    const CEpheData* table = doc.m_pEpheData;
    if (!table)
        return;
    const long n = WholeDays(table->m_dtEnd - table->m_dtStart);
    const long s = WholeDays(table->m_tsStep);
    if (s <= 0 || table->m_dtStart.GetStatus() != COleDateTime::valid)
        return;
    const long rings = std::max(1L, n / s);
    const double delta = (layout.m_dForecastOuter - layout.m_dSecondOuter) / rings;
    double r = layout.m_dSecondOuter;
    long c = 0;
    for (COleDateTime d = table->m_dtStart; d <= table->m_dtEnd; d += table->m_tsStep) {
        const long days = WholeDays(d - table->m_dtStart);
        AddPathSegments(c, rings, r, delta);
        ++c;
        const bool current = d == doc.m_dtTransitMoment;
        if (current || MarksDay(n, d)) {
            // Under everything else; the user may point at it for its date.
            CVElement ring;
            ring.m_nType = CVElement::kCircle;
            ring.m_crPen = current ? kCurrentDayColour : kDayRingColour;
            ring.SetCircleRadius(r);
            ring.m_nTag = DayRingTag(static_cast<int>(days));
            ring.m_bNoHitTest = 0;
            ring.m_strTooltip = CDateTime::DateString(doc.m_dtPeriodStart + COleDateTimeSpan(days, 0, 0, 0));
            m_pView->InsertElementCopyAtFront(&ring, nullptr);
            if (current)
                doc.m_dCurrentRadius = r;
        }
        r += delta;
    }
}

// The table has a row every interval steps, and one more after the period's end. From
// the row on ring `ring` each shown body's path runs to the next row's ring; past the
// outermost ring there is no date of the period, so a segment that would reach beyond it
// ends there, at the point between the two rows.
void CObjects::AddPathSegments(long ring, long rings, double radius, double delta)
{
    const CEpheData& table = *m_pDocument->m_pEpheData;
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const long interval = std::max(1, table.m_nRecordInterval);
    const long row = ring / interval;
    if (ring % interval != 0 || ring >= rings || row + 1 >= static_cast<long>(table.m_arDays.size()))
        return;
    const long reach = std::min(interval, rings - ring);
    const double share = static_cast<double>(reach) / interval;
    const CDay& from = table.m_arDays[row];
    const CDay& to = table.m_arDays[row + 1];
    for (int b = 0; b < 13; ++b) {
        if (!layout.m_bShowSecond[b])
            continue;
        double end = ArcToAngle(to.nLongitude[b]);
        if (reach < interval) {
            // The shorter way round: no body moves half the zodiac between two rows.
            const double start = ArcToAngle(from.nLongitude[b]);
            end = start + std::remainder(end - start, 360.0) * share;
        }
        CVPElement segment(nullptr, &g_crPlanetColors[b]);
        segment.m_nType = CVElement::kLine;
        segment.m_pVisible = &layout.m_bShowSecond[b];
        segment.SetPoints(ArcToAngle(from.nLongitude[b]), radius, end, radius + reach * delta);
        m_pView->AddElementCopy(&segment, nullptr);
    }
}

// The moving bodies stand on the current moment's ring of the last full build; before
// any build has found that ring they stand on the spiral's innermost ring.
void CObjects::AddMovingBodies()
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const PositionSet& chart = m_pDocument->m_pPlanet->m_chart2;
    const double radius = m_pDocument->m_dCurrentRadius > 0.0 ? m_pDocument->m_dCurrentRadius
                                                              : layout.m_dSecondOuter;
    for (int b = 0; b < 13; ++b) {
        if (!layout.m_bShowSecond[b])
            continue;
        CVPElement glyph(nullptr, &g_crPlanetColors[b]);
        glyph.m_nType = CVElement::kLabel;
        glyph.m_bNoHitTest = 0;
        glyph.m_pVisible = &layout.m_bShowSecond[b];
        glyph.m_pFontHeight = &layout.m_dSecondSize[b];
        glyph.m_font = ChartFont(kChartGlyphFace, layout.m_dSecondSize[b]);
        glyph.SetPoint1(ArcToAngle(chart.nLongitude[b]), radius);
        glyph.m_nTag = CMath::MakeTag(kKindSecondBodyGlyph, b, 0, 0);
        glyph.m_strText = chart.strGlyph[b];
        glyph.m_strTooltip = BodyTooltip(b, true);
        m_pView->AddElementCopy(&glyph, kMovableLabel);
        AddAxisOrTick(b, true, layout.m_dZodiacOuter, layout.m_dSecondAxisOuter,
                      layout.m_dSecondTickInner, layout.m_dSecondTickOuter, &layout.m_bShowSecond[b]);
    }
}
