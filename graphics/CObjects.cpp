#include "CObjects.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMath.h"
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
#include "StringTable.h"

namespace {

constexpr unsigned kSignNameBase = 152;

}  // namespace

using chartobjects::ArcToAngle;
using chartobjects::kMovableLabel;

CObjects::CObjects(CVViewCore* pView, ChartViewState* pState, CChartDocument* pDocument)
    : m_pView(pView), m_pState(pState), m_pDocument(pDocument)
{
}

void CObjects::BuildChart()
{
    switch (m_pDocument->ChartKind) {
    case kChartSynastrie: BuildSynastryChart(); break;
    case kChartTransit:
    case kChartSekDirektion: BuildTransitChart(); break;
    case kChartPrognose: BuildForecastChart(FALSE); break;
    default: BuildSingleChart(); break;
    }
    m_wheelInputs = WheelInputs();
    m_nWheelCount = CountWheelElements();
}

int CObjects::CountWheelElements() const
{
    int wheel = 0;
    for (int i = 0; i < m_pView->GetElementCount(); ++i)
        wheel += !IsMovingKind(CMath::GetTagByte0(m_pView->GetElementAt(i)->m_nTag));
    return wheel;
}

// Where the moving parts stand among the wheel's elements: the number of wheel
// elements before them.
void CObjects::MarkMovingPart(int part) { m_nWheelBefore[part] = CountWheelElements(); }

// The wheel's elements go back in their order, each placed as when it was made, with the
// moving parts made afresh where they stood: labels give way to each other in the order
// they come, so the list, the pushed radii and the extents come out as a full build
// makes them.
void CObjects::RebuildMovingElements()
{
    const UINT kind = m_pDocument->ChartKind;
    if (kind == kChartPrognose || m_wheelInputs != WheelInputs() || CountWheelElements() != m_nWheelCount) {
        m_pView->RemoveAllElements();
        BuildChart();
        return;
    }
    RemoveMovingElements();
    std::vector<std::unique_ptr<CVElement>> wheel = m_pView->TakeAllElements();
    std::size_t next = 0;
    const auto putBack = [&](std::size_t count) {
        for (; next < count && next < wheel.size(); ++next)
            m_pView->AddElement(wheel[next].release(), nullptr);
    };
    if (kind == kChartSynastrie || kind == kChartTransit || kind == kChartSekDirektion) {
        putBack(m_nWheelBefore[0]);
        AddSecondBodies(kind != kChartSynastrie);
        putBack(m_nWheelBefore[1]);
        AddFirstBodies(Wheel::TwoCharts);
    } else {
        putBack(m_nWheelBefore[1]);
        AddFirstBodies(Wheel::Single);
    }
    putBack(wheel.size());
}

// Everything the wheel's elements take by value when they are made; the rest of what
// they show is bound to the layout and read at each drawing.
std::vector<double> CObjects::WheelInputs() const
{
    const CChartDocument& doc = *m_pDocument;
    const CLayOut& l = *doc.m_pLayOut;
    std::vector<double> in = {static_cast<double>(doc.ChartKind), static_cast<double>(l.m_nFlags),
                              static_cast<double>(g_bTransparentRings), l.m_dZodiacOuter,
                              l.m_dZodiacInner, l.m_dScaleInner, l.m_dScaleOuter, l.m_dInnerCircle,
                              l.m_dSecondOuter, l.m_dSecondCuspInner, l.m_dSignSize,
                              l.m_dHouseNumberSize};
    // The moving chart's houses are computed but not drawn; the partner's are.
    const bool secondHouses = doc.ChartKind == kChartSynastrie;
    for (int k = 0; k < 13; ++k) {
        in.push_back(doc.m_pHouse->m_nCusps[k]);
        in.push_back(secondHouses ? doc.m_pHouse->m_nCusps2[k] : 0);
        in.push_back(doc.m_pZodiak->m_nBoundaries[k]);
    }
    for (int k = 0; k < 12; ++k)
        in.push_back(CKosmos::GetSignGlyphChar(k));
    return in;
}

void CObjects::RemoveMovingElements()
{
    m_pView->RemoveElementsIf([](const CVElement& e) { return IsMovingKind(CMath::GetTagByte0(e.m_nTag)); });
    m_pView->ClearHighlight();
}

std::string CObjects::BodyTooltip(int body, bool second) const
{
    const CAstroCalc& calc = *m_pDocument->m_pAstroCalc;
    const int degree = second ? calc.GetDegreeInSign2(body) : calc.GetDegreeInSign(body);
    const int sign = second ? calc.GetSign2(body) : calc.GetSign(body);
    return GetBodyName(body) + " " + CAstroCalc::FormatDMS(degree, FALSE) + " " +
           LoadKzString(kSignNameBase + sign);
}

// ---- the single wheel -----------------------------------------------------------

void CObjects::BuildSingleChart()
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    AddSingleWheelRings();
    AddDegreeScale(layout.m_dScaleInner, layout.m_dScaleOuter, 1, kKindDegreeTick);
    AddSigns(Wheel::Single);
    AddFirstHouses(Wheel::Single);
    MarkMovingPart(1);
    AddFirstBodies(Wheel::Single);
}

// Drawn in this order the discs stack into bands: each ring's fill covers the inside
// of the ring before it.
void CObjects::AddSingleWheelRings()
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    CVPElement ring(nullptr, &layout.m_crScale);
    ring.m_nType = CVElement::kCircle;
    ring.m_pHollow = &g_bTransparentRings;
    ring.m_bVisible = 0;

    // A shadow behind the zodiac that is laid out (it widens the picture a little up
    // and to the left) but never drawn.
    ring.m_dAngle1 = -45.0;
    ring.m_dRadius1 = 5.0;
    ring.m_nTag = CMath::MakeTag(kKindShadowRing, 0, 0, 0);
    AddRing(ring, layout.m_dZodiacOuter * 1.05, &g_crRingColors[kRingZodiacBand], nullptr);

    ring.m_dAngle1 = 0.0;
    ring.m_dRadius1 = 0.0;
    ring.m_nTag = CMath::MakeTag(kKindZodiacOuterCircle, 0, 0, 0);
    AddRing(ring, layout.m_dZodiacOuter, &g_crRingColors[kRingZodiacBand], &m_pState->m_bShowOuterCircle);
    ring.m_nTag = CMath::MakeTag(kKindZodiacInnerCircle, 0, 0, 0);
    AddRing(ring, layout.m_dZodiacInner, &g_crRingColors[kRingScaleBand], &m_pState->m_bShowScaleOuterCircle);
    ring.m_nTag = CMath::MakeTag(kKindScaleInnerCircle, 0, 0, 0);
    AddRing(ring, layout.m_dInnerCircle, &g_crRingColors[kRingHouseBand], &m_pState->m_bShowInnerCircle);

    ring.m_pRadius2 = &layout.m_dAspectCircle;
    ring.m_nTag = CMath::MakeTag(kKindAspectCircle, 0, 0, 0);
    AddRing(ring, 0.0, &g_crRingColors[kRingAspectDisc], &m_pState->m_bShowAspectCircle);
    ring.m_pRadius2 = nullptr;
    AddCentreCircle();
    m_pView->AddKeepOffBand(layout.m_dScaleInner, layout.m_dScaleOuter);
}

void CObjects::AddRing(CVPElement& ring, double radius, COLORREF* fill, int* visible)
{
    ring.m_pFillColor = fill;
    ring.m_pVisible = visible;
    ring.SetCircleRadius(radius);
    m_pView->AddElementCopy(&ring, nullptr);
    // Glyphs keep off the ring lines and out of the aspect circle where they have room;
    // the shadow behind the zodiac is never drawn.
    if (ring.m_pRadius2)
        m_pView->AddKeepOffBand(0.0, *ring.m_pRadius2);
    else if (visible)
        m_pView->AddKeepOffBand(radius, radius);
}

// The centre circle is drawn after everything else by the view, which reads its own
// visible field (the chart view keeps it in step with the layout's flag).
void CObjects::AddCentreCircle()
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    CVPElement centre(nullptr, &layout.m_crScale);
    centre.m_nType = CVElement::kCircle;
    centre.m_pHollow = &g_bTransparentRings;
    centre.m_pRadius2 = &layout.m_dCentreCircle;
    centre.m_pFillColor = g_bTransparentRings ? &g_crBackground : &g_crRingColors[kRingCentreDisc];
    centre.m_pVisible = &m_pState->m_bShowCentreCircle;
    centre.m_bVisible = (layout.m_nFlags & kLayoutCentreCircle) != 0;
    centre.m_nTag = CMath::MakeTag(kKindCentreCircle, 0, 0, 0);
    m_pView->AddElementCopy(&centre, nullptr);
}

int CObjects::DegreeStep() const
{
    return (m_pDocument->m_pLayOut->m_nFlags & kLayoutOnlyFiveDegrees) ? 5 : 1;
}

// Every tenth degree spans the whole scale, every fifth three quarters of it, the
// others half.
void CObjects::AddDegreeScale(double from, double to, int step, int kind)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const double width = to - from;
    const double offset = ArcToAngle(m_pDocument->m_pZodiak->ZodiacOffset());
    CVPElement tick(nullptr, &layout.m_crScale);
    tick.m_nType = CVElement::kLine;
    tick.m_nTag = CMath::MakeTag(kind, 0, 0, 0);
    for (int i = 0; i < 360; i += step) {
        double end = to;
        tick.m_pVisible = &m_pState->m_bShowScale;
        if (i % 10 != 0 && i % 5 == 0) {
            end = to - 0.25 * width;
        } else if (i % 5 != 0) {
            end = to - 0.5 * width;
            tick.m_pVisible = &m_pState->m_bShowDegreeTicks;
        }
        const double a = i - offset;
        tick.SetPoints(a, from, a, end);
        m_pView->AddElementCopy(&tick, nullptr);
    }
}

void CObjects::AddSigns(Wheel wheel)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const CZodiak& zodiak = *m_pDocument->m_pZodiak;
    CVPElement boundary(nullptr, &layout.m_crScale);
    boundary.m_nType = CVElement::kLine;
    boundary.m_nTag = CMath::MakeTag(wheel == Wheel::Single ? kKindSignBoundary : 0, 0, 0, 0);
    for (int k = 0; k < 12; ++k) {
        const double b = -ArcToAngle(zodiak.m_nBoundaries[k]);
        boundary.SetPoints(b, layout.m_dZodiacOuter, b, layout.m_dZodiacInner);
        m_pView->AddElementCopy(&boundary, nullptr);

        // All twelve share one radius, so dragging one moves them all.
        auto* glyph = new CVPElement(&layout.m_dSignRadius, &g_crSignColors[k]);
        glyph->m_nType = CVElement::kLabel;
        glyph->m_bNoHitTest = 0;
        if (wheel == Wheel::Single)
            glyph->m_pDragMin = &layout.m_dAspectCircle;
        glyph->m_pFontHeight = &layout.m_dSignSize;
        glyph->m_font = ChartFont(kChartGlyphFace, layout.m_dSignSize);
        glyph->m_dAngle1 = b + 15.0;
        glyph->m_strText = std::string(1, CKosmos::GetSignGlyphChar(k));
        glyph->m_nTag = CMath::MakeTag(kKindSignGlyph, k, 0, 0);
        glyph->m_strTooltip = zodiak.m_strSignName[k];
        m_pView->AddElement(glyph, nullptr);
    }
}

void CObjects::AddFirstHouses(Wheel wheel)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const CHouse& house = *m_pDocument->m_pHouse;
    const CAstroCalc& calc = *m_pDocument->m_pAstroCalc;
    const CZodiak& zodiak = *m_pDocument->m_pZodiak;
    // The two-chart wheels keep the first chart's houses inside; the chart view applies
    // the layout's choice again before drawing.
    m_pState->SetCuspRadii(layout, wheel == Wheel::TwoCharts ||
                                       (layout.m_nFlags & kLayoutHousesInside) != 0);
    const LogFont font = ChartFont(kChartTextFace, layout.m_dHouseNumberSize);
    for (int k = 0; k < 12; ++k) {
        const double c = ArcToAngle(house.m_nCusps[k]);
        CVPElement cusp(&m_pState->m_dCuspFrom, &layout.m_crScale);
        cusp.m_nType = CVElement::kLine;
        cusp.m_pRadius2 = &m_pState->m_dCuspTo;
        cusp.m_pVisible = &m_pState->m_bShowCusps;
        cusp.m_dAngle1 = cusp.m_dAngle2 = c;
        cusp.m_nTag = CMath::MakeTag(kKindCuspLine, k + 1, 0, 0);
        m_pView->AddElementCopy(&cusp, nullptr);

        auto* number = new CVPElement(&layout.m_dHouseNumberRadius, &layout.m_crScale);
        number->m_nType = CVElement::kLabel;
        number->m_bNoHitTest = 0;
        number->m_pVisible = &m_pState->m_bShowHouseNumbers;
        number->m_pFontHeight = &layout.m_dHouseNumberSize;
        number->m_font = font;
        const double next = ArcToAngle(house.m_nCusps[k + 1]);
        number->m_dAngle1 = c + CMath::NormalizeAngle(CMath::AngleDifference(next, c) / 2.0);
        number->m_nTag = CMath::MakeTag(kKindHouseNumber, k + 1, 0, 0);
        // Between the cusp lines' ends, 2 units short of each; with the houses outside
        // the two bounds cross and the range runs the other way.
        number->m_pDragMax = &m_pState->m_dCuspFrom;
        number->m_pDragMin = &m_pState->m_dCuspTo;
        number->m_dLowerMargin = number->m_dUpperMargin = -2.0;
        number->m_strText = std::to_string(k + 1);
        number->m_strTooltip = GetHouseName(k + 1) + " " + zodiak.m_strSignName[calc.GetCuspSign(k)] +
                               " - " + calc.GetCuspText(k);
        m_pView->AddElement(number, nullptr);
    }
}

void CObjects::AddFirstBodies(Wheel wheel)
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    for (int i = 0; i < 16; ++i) {
        if (!layout.m_bShow[i])
            continue;
        AddFirstBody(i);
        if (wheel == Wheel::Single)
            AddSingleWheelAspects(i);
        else
            AddTwoChartAspects(i);
    }
}

void CObjects::AddFirstBody(int body)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const PositionSet& chart = m_pDocument->m_pPlanet->m_chart1;
    const double p = ArcToAngle(chart.nLongitude[body]);
    // The Medium Coeli shares the Ascendant's radius so that both axis glyphs move
    // together.
    CVPElement glyph(&layout.m_dPlanetRadius[body == 15 ? 14 : body], &g_crPlanetColors[body]);
    glyph.m_nType = CVElement::kLabel;
    glyph.m_bNoHitTest = 0;
    glyph.m_dAngle1 = p;
    glyph.m_nTag = CMath::MakeTag(kKindBodyGlyph, body, 0, 0);
    glyph.m_pFontHeight = &layout.m_dPlanetSize[body];
    glyph.m_font = ChartFont(kChartGlyphFace, layout.m_dPlanetSize[body]);
    glyph.m_strText = chart.strGlyph[body];
    glyph.m_strTooltip = BodyTooltip(body, false);
    m_pView->AddElementCopy(&glyph, kMovableLabel);
    AddAxisOrTick(body, false, layout.m_dScaleInner, layout.m_dAxisOuter, layout.m_dTickInner,
                  layout.m_dTickOuter, nullptr);
}

// The Ascendant and the Medium Coeli get their whole axis, the opposite half first;
// every other body a short tick.
void CObjects::AddAxisOrTick(int body, bool second, double axisInner, double axisOuter,
                             double tickInner, double tickOuter, int* visible)
{
    const PositionSet& chart = second ? m_pDocument->m_pPlanet->m_chart2 : m_pDocument->m_pPlanet->m_chart1;
    const double p = ArcToAngle(chart.nLongitude[body]);
    CVPElement tick(nullptr, &g_crPlanetColors[body]);
    tick.m_nType = CVElement::kLine;
    tick.m_pVisible = visible;
    if (body == 14 || body == 15) {
        tick.SetPoints(p + 180.0, axisInner, p + 180.0, axisOuter);
        tick.m_nTag = CMath::MakeTag(second ? kKindSecondAxisOpposite : kKindAxisOpposite, body, 0, 0);
        m_pView->AddElementCopy(&tick, nullptr);
        tick.SetPoints(p, axisInner, p, axisOuter);
    } else if (second) {
        tick.SetPoints(p, tickInner, p, tickOuter);
    } else {
        tick.SetPoints(p, tickOuter, p, tickInner);
    }
    tick.m_nTag = CMath::MakeTag(second ? kKindSecondBodyTick : kKindBodyTick, body, 0, 0);
    m_pView->AddElementCopy(&tick, nullptr);
}

// One line per pair of shown bodies: the first aspect the list holds for the pair,
// whichever of the two it names first.
void CObjects::AddSingleWheelAspects(int body)
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    const CAspect& aspects = *m_pDocument->m_pAspect;
    const PositionSet& chart = m_pDocument->m_pPlanet->m_chart1;
    const int count = std::min(m_pDocument->m_nAspectCount, kAspectListSize);
    for (int j = body + 1; j < 16; ++j) {
        if (!layout.m_bShow[j])
            continue;
        for (int n = 0; n < count; ++n) {
            const int a = aspects.m_nBodyA[n], b = aspects.m_nBodyB[n];
            if ((a == body && b == j) || (a == j && b == body)) {
                AddAspectLine(n, body, j, ArcToAngle(chart.nLongitude[j]));
                break;
            }
        }
    }
}

// From a first-chart body to the second chart's bodies: only entries that name the
// first chart's body first.
void CObjects::AddTwoChartAspects(int body)
{
    const CLayOut& layout = *m_pDocument->m_pLayOut;
    const CAspect& aspects = *m_pDocument->m_pAspect;
    const PositionSet& second = m_pDocument->m_pPlanet->m_chart2;
    const int count = std::min(m_pDocument->m_nAspectCount, kAspectListSize);
    for (int j = 0; j < 16; ++j) {
        if (!layout.m_bShowSecond[j])
            continue;
        for (int n = 0; n < count; ++n) {
            if (aspects.m_nBodyA[n] == body && aspects.m_nBodyB[n] == j) {
                AddAspectLine(n, body, j, ArcToAngle(second.nLongitude[j]));
                break;
            }
        }
    }
}

void CObjects::AddAspectLine(int entry, int bodyA, int bodyB, double angleB)
{
    CLayOut& layout = *m_pDocument->m_pLayOut;
    const int k = m_pDocument->m_pAspect->m_nAspect[entry];
    if (k < 0 || k > 10 || !layout.m_bShow[kShowAspectBase + k])
        return;
    CVPElement line(&layout.m_dAspectCircle, &g_crAspectColors[k]);
    line.m_nType = CVElement::kLine;
    line.m_bNoHitTest = 0;
    line.m_pRadius2 = &layout.m_dAspectCircle;
    line.m_pLineStyle = &layout.m_nAspectStyle[k];
    line.m_pPenWidth = &layout.m_nAspectWidth[k];
    line.m_dAngle1 = ArcToAngle(m_pDocument->m_pPlanet->m_chart1.nLongitude[bodyA]);
    line.m_dAngle2 = angleB;
    line.m_nTag = CMath::MakeTag(kKindAspectLine, bodyA, k, bodyB);
    line.m_strTooltip = GetAspectName(k) + " " + GetBodyName(bodyA) + "-" + GetBodyName(bodyB);
    m_pView->AddElementCopy(&line, nullptr);
}
