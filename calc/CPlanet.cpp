#include "CPlanet.h"

#include <algorithm>
#include <iterator>

#include "ArcSeconds.h"
#include "CHouse.h"
#include "CKosmosEx.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CZodiak.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"

namespace {

constexpr int kLibraryBodies = 13;  // Sonne to Mondknoten come from the library

std::string GlyphText(int body, bool retrograde)
{
    std::string text(1, kBodyGlyphs[body]);
    if (retrograde)
        text += kRetrogradeMark;
    return text;
}

// The library bodies' ecliptic longitudes at a moment and place.
void AbsoluteArcSeconds(const MomentRecord& moment, const PlaceRecord& place, int* longitudes)
{
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, moment, place);
    calculator.Calculate();
    for (int i = 0; i < kLibraryBodies; ++i)
        longitudes[i] = ToArcSeconds(calculator.GetLongitude(i, TRUE, 0));
}

}  // namespace

CPlanet::CPlanet(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    m_chart1.strGlyph[16].assign(1, ']');
    std::fill(std::begin(m_nVisibleBodies), std::end(m_nVisibleBodies), -1);
    if (m_pDocument)
        m_pDocument->m_pPlanet = this;
}

CPlanet::~CPlanet()
{
    if (m_pDocument && m_pDocument->m_pPlanet == this)
        m_pDocument->m_pPlanet = nullptr;
}

// The flag comes from the body's own speed at the chart's moment: a body near its
// station moves too little in a day to show its direction in whole arc seconds.
void CPlanet::TakeBodies(CKosmosEx& calculator, PositionSet& set, int offset, BOOL absolute)
{
    for (int i = 0; i < kLibraryBodies; ++i) {
        const CKosmosEx::Motion motion = calculator.GetLongitudeAndSpeed(i, absolute);
        const bool retrograde = motion.speed < 0.0;
        m_nLastRetrograde = retrograde ? 1 : 0;
        set.nLongitude[i] = ToArcSeconds(motion.longitude) - offset;
        set.nRetrograde[i] = m_nLastRetrograde;
        set.strGlyph[i] = GlyphText(i, retrograde);
    }
}

// Each body at the midpoint of its places in the person's and the partner's own charts.
void CPlanet::CalculateKomposit(CChartDocument* pDocument)
{
    const CPerson* person = pDocument->m_pPerson;
    const CPartner* partner = pDocument->m_pPartner;
    int own[kLibraryBodies];
    int other[kLibraryBodies];
    AbsoluteArcSeconds(person->m_mrMoment, person->m_prBirth, own);
    AbsoluteArcSeconds(partner->m_mrMoment, partner->m_prBirth, other);
    for (int i = 0; i < kLibraryBodies; ++i) {
        m_chart1.nLongitude[i] =
            CRadix::MidpointArcSec(own[i], other[i]) - pDocument->m_pHouse->m_nChartAscendant;
        m_chart1.nRetrograde[i] = 0;
        m_chart1.strGlyph[i] = GlyphText(i, false);
    }
}

void CPlanet::CalculateRadix(CChartDocument* pDocument, const PlaceRecord& place)
{
    for (int i = 0; i < 16; ++i)
        m_nBodyIndex[i] = i;
    const bool komposit = pDocument->ChartKind == kChartKomposit;
    if (komposit) {
        CalculateKomposit(pDocument);
    } else {
        // One calculator serves all bodies: they share the moment and the place.
        CKosmosEx calculator;
        SetMomentAndPlace(calculator, pDocument->m_mrChart, place);
        calculator.Calculate();
        TakeBodies(calculator, m_chart1, 0, FALSE);
    }
    const CHouse& house = *pDocument->m_pHouse;
    const int midheaven = komposit && pDocument->m_pRadix ? pDocument->m_pRadix->m_nCompositeMC
                                                          : house.m_nChartMediumCoeli;
    int* lon = m_chart1.nLongitude;
    lon[13] = lon[1] - lon[0];
    lon[15] = midheaven - house.m_nChartAscendant;
    lon[14] = 0;
    for (int i = kLibraryBodies; i < 16; ++i)
        m_chart1.strGlyph[i] = GlyphText(i, false);
}

void CPlanet::CalculateSecondChart(CChartDocument* pDocument)
{
    // The moment of a Sekundär-Direktionen chart is the birth moment plus a day a year,
    // counted in the birth place's zone: at the residence's zone it would move the
    // progressed bodies by the hours between the two zones, months of progression.
    const UINT kind = pDocument->ChartKind;
    const PlaceRecord& place = kind == kChartSekDirektion ? pDocument->m_pPerson->m_prBirth
                               : HasMovingChart(kind)     ? pDocument->m_pPerson->m_prResidence
                                                          : pDocument->m_pPartner->m_prBirth;
    const int offset = pDocument->m_pZodiak->ZodiacOffset();
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, pDocument->m_mrChart, place);
    // Absolute longitudes need the Julian days only: the houses come from the house pass.
    calculator.CPlaceEx::Calculate();
    for (int i = 0; i < kLibraryBodies; ++i)
        m_nBodyIndex[i] = i;
    TakeBodies(calculator, m_chart2, offset, TRUE);
    const CHouse& house = *pDocument->m_pHouse;
    const int d = offset - house.m_nChartAscendant;
    int* lon = m_chart2.nLongitude;
    lon[13] = lon[1] - lon[0] - d;
    lon[15] = house.m_nChartMediumCoeli - offset;
    lon[14] = house.m_nChartAscendant - offset;
    for (int i = kLibraryBodies; i < 16; ++i)
        m_chart2.strGlyph[i] = GlyphText(i, false);
}
