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

// The longitude from the calculator's own Ascendant within one circle, in arc seconds.
int FromAscendant(CKosmosEx& calculator, int body)
{
    double value = calculator.GetLongitude(body, FALSE, 0);
    if (value < 0.0)
        value += 360.0;
    return ToArcSeconds(value);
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

bool CPlanet::IsRetrogradeMove(int first, int next)
{
    constexpr int kAbove = 340 * 3600;
    constexpr int kBelow = 20 * 3600;
    return next < first && !(first > kAbove && next < kBelow);
}

// All bodies are taken at one day before any is taken at the next: the library works
// out the nutation afresh whenever the day changes, which costs more than a position.
void CPlanet::TestRetrograde(CKosmosEx& calculator, const double* fromAscendant,
                             PositionSet& set, int days)
{
    int first[kLibraryBodies];
    int flag[kLibraryBodies];
    bool decided[kLibraryBodies] = {};
    for (int i = 0; i < kLibraryBodies; ++i)
        first[i] = ToArcSeconds(fromAscendant[i] < 0.0 ? fromAscendant[i] + 360.0
                                                       : fromAscendant[i]);
    const double julianDay = calculator.GetJulianDayET();
    int open = kLibraryBodies;
    for (int day = 1; day <= days && open > 0; ++day) {
        calculator.SetJulianDayET(julianDay + day);
        for (int i = 0; i < kLibraryBodies; ++i) {
            if (decided[i])
                continue;
            const int next = FromAscendant(calculator, i);
            if (next != first[i]) {
                flag[i] = IsRetrogradeMove(first[i], next) ? 1 : 0;
                decided[i] = true;
                --open;
            }
        }
    }
    calculator.SetJulianDayET(julianDay);
    for (int i = 0; i < kLibraryBodies; ++i) {
        if (decided[i])
            m_nLastRetrograde = flag[i];
        set.nRetrograde[i] = m_nLastRetrograde;
        set.strGlyph[i] = GlyphText(i, m_nLastRetrograde == 1);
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
        double fromAscendant[kLibraryBodies];
        for (int i = 0; i < kLibraryBodies; ++i) {
            fromAscendant[i] = calculator.GetLongitude(i, FALSE, 0);
            m_chart1.nLongitude[i] = ToArcSeconds(fromAscendant[i]);
        }
        TestRetrograde(calculator, fromAscendant, m_chart1, 9);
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
    const bool moving = HasMovingChart(pDocument->ChartKind);
    const PlaceRecord& place =
        moving ? pDocument->m_pPerson->m_prResidence : pDocument->m_pPartner->m_prBirth;
    const int offset = pDocument->m_pZodiak->ZodiacOffset();
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, pDocument->m_mrChart, place);
    calculator.Calculate();
    double fromAscendant[kLibraryBodies];
    for (int i = 0; i < kLibraryBodies; ++i) {
        m_nBodyIndex[i] = i;
        m_chart2.nLongitude[i] = ToArcSeconds(calculator.GetLongitude(i, TRUE, 0)) - offset;
        fromAscendant[i] = calculator.GetLongitude(i, FALSE, 0);
    }
    TestRetrograde(calculator, fromAscendant, m_chart2, 10);
    const CHouse& house = *pDocument->m_pHouse;
    const int d = offset - house.m_nChartAscendant;
    int* lon = m_chart2.nLongitude;
    lon[13] = lon[1] - lon[0] - d;
    lon[15] = house.m_nChartMediumCoeli - offset;
    lon[14] = house.m_nChartAscendant - offset;
    for (int i = kLibraryBodies; i < 16; ++i)
        m_chart2.strGlyph[i] = GlyphText(i, false);
}
