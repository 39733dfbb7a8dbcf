// The two-chart wheels: the first chart inside, the second chart's degree scale, houses
// and bodies outside the zodiac band.
#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CObjects.h"
#include "CObjectsSupport.h"
#include "CPlanet.h"
#include "CVPElement.h"
#include "CVViewCore.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ChartFonts.h"
#include "ChartNames.h"
#include "ChartObjectKinds.h"
#include "ChartViewState.h"
#include "ColorTables.h"

using chartobjects::ArcToAngle;
using chartobjects::kMovableLabel;

// Elements go in from the back to the front: the filled rings come first because they would cover
// anything added before them. The second chart's houses and bodies precede the zodiac signs, and
// the first chart's parts follow. The transit wheel keeps the same order with the second houses
// left out.
void CObjects::BuildSynastryChart()
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    const double z = layout.m_dZodiacOuter;
    // The second chart's scale borrows the width of the first chart's scale and sits directly on
    // the zodiac's outer edge. With a scale from 80 to 90 and a zodiac edge at 120, w is 10 and
    // the second scale runs from 120 to 130.
    const double w = layout.m_dScaleOuter - layout.m_dScaleInner;
    AddTwoChartRings(true);
    // The larger radius is passed first here, while the first chart's scale further down passes
    // its inner radius first.
    AddDegreeScale(z + w, z, DegreeStep(), kKindUntagged);
    AddSecondHouses();
    MarkMovingPart(0);
    AddSecondBodies(false);
    AddSigns(Wheel::TwoCharts);
    AddFirstHouses(Wheel::TwoCharts);
    MarkMovingPart(1);
    AddFirstBodies(Wheel::TwoCharts);
    AddDegreeScale(layout.m_dScaleInner, layout.m_dScaleOuter, DegreeStep(), kKindUntagged);
    AddCentreCircle();
}

void CObjects::BuildTransitChart()
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    const double z = layout.m_dZodiacOuter;
    const double w = layout.m_dScaleOuter - layout.m_dScaleInner;
    // False drops the outermost house disc, because this wheel adds no second houses to fill it.
    AddTwoChartRings(false);
    AddDegreeScale(z + w, z, DegreeStep(), kKindUntagged);
    MarkMovingPart(0);
    AddSecondBodies(true);
    AddSigns(Wheel::TwoCharts);
    AddFirstHouses(Wheel::TwoCharts);
    MarkMovingPart(1);
    AddFirstBodies(Wheel::TwoCharts);
    AddDegreeScale(layout.m_dScaleInner, layout.m_dScaleOuter, DegreeStep(), kKindUntagged);
    AddCentreCircle();
}

// Outermost first, so that each disc's fill covers the inside of the one before.
void CObjects::AddTwoChartRings(bool withSecondOuter)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const double z = layout.m_dZodiacOuter;
    const double w = layout.m_dScaleOuter - layout.m_dScaleInner;
    // One element serves as the pattern for all the rings. It has no bound radius 1, so its centre
    // stays at radius 0, the middle of the chart.
    CVPElement ring(nullptr, &layout.m_crScale);
    ring.m_nType = CVElement::kCircle;
    // Bound to one shared flag, so switching transparency reaches every ring without a rebuild.
    ring.m_pHollow = &g_bTransparentRings;
    ChartViewState& s = *m_pState;
    if (withSecondOuter)
        AddRing(ring, layout.m_dSecondOuter, &g_crRingColors[kRingHouseBand], &s.m_bShowOuterCircle);
    AddRing(ring, z + w, &g_crRingColors[kRingScaleBand], &s.m_bShowScaleOuterCircle);
    AddRing(ring, z, &g_crRingColors[kRingZodiacBand], &s.m_bShowInnerCircle);
    AddRing(ring, layout.m_dZodiacInner, &g_crRingColors[kRingScaleBand], &s.m_bShowScaleOuterCircle);
    AddRing(ring, layout.m_dInnerCircle, &g_crRingColors[kRingHouseBand], &s.m_bShowInnerCircle);
    // Set only after the other rings, which would otherwise all read this radius. GetRadius2 now
    // takes the aspect disc's size from the layout, so the disc follows later changes there.
    ring.m_pRadius2 = &layout.m_dAspectCircle;
    AddRing(ring, 0.0, &g_crRingColors[kRingAspectDisc], &s.m_bShowAspectCircle);
    // Both degree scales, before any glyph is placed (the inner one is drawn last).
    m_pView->AddKeepOffBand(z, z + w);
    m_pView->AddKeepOffBand(layout.m_dScaleInner, layout.m_dScaleOuter);
}

void CObjects::AddSecondHouses()
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const CHouse& house = *m_pDocument->m_pHouse;
    const CAstroCalc& calc = *m_pDocument->m_pAstroCalc;
    const CZodiak& zodiak = *m_pDocument->m_pZodiak;
    const LogFont font = ChartFont(kChartTextFace, layout.m_dHouseNumberSize);
    // The loop reads cusp k + 1 as the end of house k, so the cusp array needs a thirteenth entry
    // that closes house 12. Tags and names count houses from 1, while the sign and text lookups
    // take k from 0.
    for (int k = 0; k < 12; ++k) {
        const double c2 = ArcToAngle(house.m_nCusps2[k]);
        CVPElement cusp(nullptr, &layout.m_crScale);
        cusp.m_nType = CVElement::kLine;
        cusp.m_pVisible = &m_pState->m_bShowCusps;
        // The same angle at both ends makes the line radial. Its radii are copied, whereas the
        // house number's radius stays bound to the layout.
        cusp.SetPoints(c2, layout.m_dSecondOuter, c2, layout.m_dSecondCuspInner);
        cusp.m_nTag = CMath::MakeTag(kKindSecondCuspLine, k + 1, 0, 0);
        m_pView->AddElementCopy(&cusp, nullptr);

        CVPElement number(&layout.m_dSecondHouseNumberRadius, &layout.m_crScale);
        number.m_nType = CVElement::kLabel;
        // Elements are left out of hit testing by default; the number has to opt in.
        number.m_bNoHitTest = 0;
        number.m_pVisible = &m_pState->m_bShowHouseNumbers;
        number.m_pFontHeight = &layout.m_dHouseNumberSize;
        number.m_font = font;
        const double next = ArcToAngle(house.m_nCusps2[k + 1]);
        // Half the house's width is added to its cusp to centre the number. The sum is not
        // wrapped: a cusp at 350 with a half width of 15 gives 365, which the sine and cosine
        // place practically at 5.
        number.m_dAngle1 = c2 + CMath::NormalizeAngle(CMath::AngleDifference(next, c2) / 2.0);
        number.m_nTag = CMath::MakeTag(kKindSecondHouseNumber, k + 1, 0, 0);
        number.m_strText = std::to_string(k + 1);
        number.m_strTooltip = GetHouseName(k + 1) + "  " + zodiak.m_strSignName[calc.GetCuspSign2(k)] +
                              " - " + calc.GetCuspText2(k);
        m_pView->AddElementCopy(&number, nullptr);
    }
}

// Synastrie binds the glyphs to the layout's radii (the partner's axis glyphs move
// together); a moving chart's glyph takes its radius as it is, so dragging one moves
// only that one. The moving chart has no Glückspunkt and no axes.
void CObjects::AddSecondBodies(bool transit)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const PositionSet& chart = m_pDocument->m_pPlanet->m_chart2;
    const int bodies = transit ? 13 : 16;
    for (int i = 0; i < bodies; ++i) {
        // A body that is hidden now gets no element at all, so showing it later takes a rebuild.
        // One that is shown can be hidden live through the bound flag below.
        if (!layout.m_bShowSecond[i])
            continue;
        // Indices 14 and 15 share one radius, so changing it moves both. A transit stops at index
        // 12 and never gets there.
        double* radius = i <= 13 ? &layout.m_dSecondRadius[i] : &layout.m_dSecondAxisGlyphRadius;
        CVPElement glyph(transit ? nullptr : radius, &g_crPlanetColors[i]);
        glyph.m_nType = CVElement::kLabel;
        glyph.m_bNoHitTest = 0;
        glyph.m_pVisible = &layout.m_bShowSecond[i];
        glyph.m_pFontHeight = &layout.m_dSecondSize[i];
        glyph.m_font = ChartFont(kChartGlyphFace, layout.m_dSecondSize[i]);
        glyph.m_dAngle1 = ArcToAngle(chart.nLongitude[i]);
        // Without a binding this is the glyph's working radius; with one, GetRadius1 reads the
        // layout's value instead.
        glyph.m_dRadius1 = *radius;
        glyph.m_nTag = CMath::MakeTag(kKindSecondBodyGlyph, i, 0, 0);
        glyph.m_strText = chart.strGlyph[i];
        glyph.m_strTooltip = BodyTooltip(i, true);
        m_pView->AddElementCopy(&glyph, kMovableLabel);
        // Passing the glyph's own visibility flag makes the axis or tick appear and vanish
        // together with it.
        AddAxisOrTick(i, true, layout.m_dZodiacOuter, layout.m_dSecondAxisOuter,
                      layout.m_dSecondTickInner, layout.m_dSecondTickOuter, &layout.m_bShowSecond[i]);
    }
}
