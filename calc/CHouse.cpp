#include "CHouse.h"

#include <cstdio>

#include "ArcSeconds.h"
#include "CDateTime.h"
#include "LocaleProbe.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CZodiak.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "CAstroCalc.h"
#include "FormatText.h"
#include "KindsStringIds.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

// The absolute angles of a calculation into the house object.
void TakeAngles(CHouse& house, CKosmosEx& calculator)
{
    house.m_nAscendant = ToArcSeconds(calculator.GetAsc());
    house.m_nMediumCoeli = ToArcSeconds(calculator.GetMC());
    house.m_nChartAscendant = house.m_nAscendant;
    house.m_nChartMediumCoeli = house.m_nMediumCoeli;
}

// Cusp k + 1 for k = 0 to 12: the thirteenth entry is the cusp of house 1 again.
int AbsoluteCusp(CKosmosEx& calculator, int k)
{
    return ToArcSeconds(calculator.GetCusp(k + 1, FALSE));
}

}  // namespace

CHouse::CHouse(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pHouse = this;
}

CHouse::~CHouse()
{
    if (m_pDocument && m_pDocument->m_pHouse == this)
        m_pDocument->m_pHouse = nullptr;
}

// The user's locale writes the sidereal time as it writes any time of day, seconds
// included: "23:05:31" in German, "11:05:31 PM" on a twelve-hour clock.
std::string CHouse::FormatSiderealTime(const COleDateTime& time)
{
    return FormatLocaleTime(time.GetHour(), time.GetMinute(), time.GetSecond());
}

void CHouse::NoteHouseSystem(const CKosmosEx& calculator, char& used)
{
    used = calculator.GetHouseSystemUsed();
    const char asked = calculator.GetHouseSystem();
    if (used == asked) {
        m_cFallbackTold = 0;
        return;
    }
    // Once per chart: recalculating the same chart (another kind, a new transit step)
    // does not ask again.
    if (m_cFallbackTold == asked)
        return;
    m_cFallbackTold = asked;
    KzMessageBox(FormatText(LoadKzString(IDS_HOUSES_FALLBACK), CAstroCalc::GetHouseSystemName(asked),
                            CAstroCalc::GetHouseSystemName(used)),
                 "Kairoscope", MB_OK | MB_ICONINFORMATION);
}

void CHouse::Calculate(CChartDocument* pDocument)
{
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, pDocument->m_mrChart, pDocument->m_prChart);
    calculator.Calculate();
    NoteHouseSystem(calculator, m_cHouseSystem);
    if (pDocument->m_pPerson)
        pDocument->m_pPerson->m_strSiderealTime = FormatSiderealTime(calculator.GetSiderealTime());
    pDocument->m_prChart.nHouseValue1 = (ToArcSeconds(calculator.GetAsc()) + 50) / 100;
    TakeAngles(*this, calculator);
    for (int k = 0; k <= 12; ++k)
        m_nCusps[k] = AbsoluteCusp(calculator, k) - m_nChartAscendant;
    pDocument->m_prChart.nHouseValue2 = m_nCusps[9];
}

void CHouse::CalculateForPerson(CChartDocument* pDocument)
{
    const CPartner* partner = pDocument->m_pPartner;
    const CPerson* person = pDocument->m_pPerson;
    if (!partner || !person)
        return;
    // The second chart is the partner's in the two-person kinds but the person's own
    // birth chart under a moving chart: only a missing partner in the first case leaves
    // the houses as they are, so a person without a partner still gets natal houses in
    // a Transit chart.
    const bool moving = HasMovingChart(pDocument->ChartKind);
    if ((moving ? person->m_strName : partner->m_strName).empty())
        return;
    pDocument->m_mrChart = moving ? person->m_mrMoment : partner->m_mrMoment;
    const PlaceRecord& place = moving ? person->m_prBirth : partner->m_prBirth;
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, pDocument->m_mrChart, place);
    calculator.Calculate();
    NoteHouseSystem(calculator, m_cHouseSystem2);
    TakeAngles(*this, calculator);
    const int offset = pDocument->m_pZodiak->ZodiacOffset();
    for (int k = 0; k <= 12; ++k)
        m_nCusps2[k] = AbsoluteCusp(calculator, k) - offset;
}
