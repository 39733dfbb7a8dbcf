#include "CRadix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "ArcSeconds.h"
#include "CAspect.h"
#include "CAstroCalc.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CTransitExtender.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "FormatText.h"
#include "KindsStringIds.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

constexpr int kSun = 0;
constexpr int kMoon = 1;

int CurrentYear() { return COleDateTime::GetCurrentTime().GetYear(); }
int CurrentMonth() { return COleDateTime::GetCurrentTime().GetMonth(); }

// Whole arc seconds of a body at a moment, truncated as the chart stores them.
int BodyArcSeconds(const PlaceRecord& place, const MomentRecord& moment, int body)
{
    CKosmos kosmos;
    return ToArcSeconds(kosmos.CalculateBodyAt(place, moment, body));
}

// The way from one longitude to another the short way round, -half to +half a circle.
int Fold(int d)
{
    if (std::abs(d) > kArcHalfCircle)
        d += d > 0 ? -kArcCircle : kArcCircle;
    return d;
}

// Forward or back by whole minutes, as the return searches step.
void MoveByMinutes(MomentRecord& moment, int minutes)
{
    if (minutes > 0)
        CKosmos::AddTime(moment, minutes / 60, minutes % 60);
    else
        CKosmos::SubtractTime(moment, minutes / 60, minutes % 60);
}

// Days of the date alone (00:00), for the gap between two returns.
double DateOnly(const MomentRecord& moment)
{
    return COleDateTime(moment.nYear, moment.nMonth, moment.nDay, 0, 0, 0).Linear();
}

void WithDecimalHour(MomentRecord& moment)
{
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
}

void Warn(const std::string& text) { KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONWARNING); }

}  // namespace

CRadix::CRadix(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pRadix = this;
}

CRadix::~CRadix()
{
    if (m_pDocument && m_pDocument->m_pRadix == this)
        m_pDocument->m_pRadix = nullptr;
}

int CRadix::MidpointArcSec(int a, int b)
{
    if (a > kArcCircle)
        a -= kArcCircle;
    else if (a < 0)
        a += kArcCircle;
    if (b > kArcCircle)
        b -= kArcCircle;
    else if (b < 0)
        b += kArcCircle;
    const int m = (a + b) / 2;
    if (std::abs(a - b) <= kArcHalfCircle)
        return m;
    return m > kArcHalfCircle ? m - kArcHalfCircle : m + kArcHalfCircle;
}

void CRadix::CalcRadix()
{
    CChartDocument& doc = *m_pDocument;
    CPerson& person = *doc.m_pPerson;
    std::fill(std::begin(doc.m_pPlanet->m_nAspectCount), std::end(doc.m_pPlanet->m_nAspectCount),
              0);
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, person.m_prBirth);
    // The Radix orbs also when this completes a Solar or Lunar chart.
    doc.m_pAspect->FindAspects(&doc, kChartRadix, FALSE);
    doc.m_prChart = person.m_prBirth;
    doc.m_mrChart = person.m_mrMoment;
}

std::optional<MomentRecord> CRadix::SearchSolarReturn(const PlaceRecord& natalPlace,
                                                      const PlaceRecord& returnPlace,
                                                      const MomentRecord& start)
{
    CChartDocument& doc = *m_pDocument;
    const int natal = BodyArcSeconds(natalPlace, doc.m_mrChart, kSun);
    doc.m_mrChart = start;
    int sun = BodyArcSeconds(returnPlace, doc.m_mrChart, kSun);
    int passes = 0;
    for (int step = 0; step < kSolarSearchSteps; ++step) {
        const int d = Fold(natal - sun);
        // 2416 arc seconds: the Sun's motion in 1000 minutes as the search counts it.
        int minutes = d * 1000 / 2416;
        if (minutes == 0)
            minutes = d <= 0 ? -1 : 1;
        MoveByMinutes(doc.m_mrChart, minutes);
        sun = BodyArcSeconds(returnPlace, doc.m_mrChart, kSun);
        if (natal / 5 == sun / 5)
            ++passes;
        if (sun == natal || passes >= 5)
            return doc.m_mrChart;
    }
    return std::nullopt;
}

void CRadix::CalcSolar(int year)
{
    CChartDocument& doc = *m_pDocument;
    CPerson& person = *doc.m_pPerson;
    const int returnYear = year != 0 ? year : CurrentYear();
    doc.m_prChart = person.m_prResidence;
    doc.m_mrSolarReturn = doc.m_mrChart;
    doc.m_mrSolarReturn.nYear = returnYear;
    const auto found =
        SearchSolarReturn(person.m_prBirth, person.m_prResidence, doc.m_mrSolarReturn);
    if (!found) {
        // The chart stays the natal one rather than show a moment that is no return.
        Warn(FormatText(LoadKzString(IDS_SOLAR_NOT_FOUND), returnYear));
        person.UpdateDateFields();
        CalcRadix();
        return;
    }
    doc.m_mrSolarReturn = *found;
    person.m_prBirth = person.m_prResidence;
    person.m_mrMoment = doc.m_mrChart;
    person.m_dtChart = CAstroCalc::MakeDateTime(doc.m_mrChart);
    CalcRadix();
}

std::optional<MomentRecord> CRadix::SearchLunarReturn(const PlaceRecord& natalPlace,
                                                      const PlaceRecord& returnPlace,
                                                      const MomentRecord& natalMoment,
                                                      const MomentRecord& start, int startDay)
{
    const int natal = BodyArcSeconds(natalPlace, natalMoment, kMoon);
    // A moment of its own: the chart's moment is the chart's, also while a year's returns
    // are searched for the list.
    MomentRecord moment = start;
    if (moment.nMonth > 12) {
        moment.nMonth = 1;
        ++moment.nYear;
    }
    // A start day past the month's end (the day after a row on the 31st) is carried
    // into the next month, so that the date stepped on is the one computed.
    moment.nDay = 1;
    CKosmos::AddDays(moment, std::max(startDay, 1) - 1);
    int moon = BodyArcSeconds(returnPlace, moment, kMoon);
    // 30 arc seconds a minute: a little below the Moon's own speed, so the steps close
    // in from behind.
    int minutes = (natal >= moon ? natal - moon : natal - moon + kArcCircle) / 30;
    for (int step = 0; step < kLunarSearchSteps; ++step) {
        if (minutes == 0 || natal / 60 == moon / 60)
            return moment;
        MoveByMinutes(moment, minutes);
        moon = BodyArcSeconds(returnPlace, moment, kMoon);
        minutes = Fold(natal - moon) / 30;
    }
    return std::nullopt;
}

void CRadix::CalcLunar(int month, int year, int startDay)
{
    CChartDocument& doc = *m_pDocument;
    CPerson& person = *doc.m_pPerson;
    // The current month and year stand in for 0, here and in the person's moment: a
    // chart is never computed for year 0 or month 0.
    const int returnYear = year != 0 ? year : CurrentYear();
    const int returnMonth = month != 0 ? month : CurrentMonth();
    const int day = std::max(startDay, 1);
    doc.m_prChart = person.m_prResidence;
    doc.m_mrChart = person.m_mrMoment;
    doc.m_mrLunarReturn = doc.m_mrChart;
    doc.m_mrLunarReturn.nYear = returnYear;
    doc.m_mrLunarReturn.nMonth = returnMonth;
    const auto found = SearchLunarReturn(person.m_prBirth, person.m_prResidence,
                                         person.m_mrMoment, doc.m_mrLunarReturn, day);
    if (!found) {
        Warn(LoadKzString(IDS_LUNAR_NOT_FOUND));
        person.UpdateDateFields();
        CalcRadix();
        return;
    }
    doc.m_mrLunarReturn = *found;
    doc.m_mrChart = *found;
    person.m_prBirth = person.m_prResidence;
    // The return's own moment, time of day included: the chart's moment after the pass
    // below is the person's, and what is worked out from it later (the distances of the
    // bodies past their cusps) must meet the houses the chart was drawn with.
    person.m_mrMoment = *found;
    person.m_dtChart = CAstroCalc::MakeDateTime(doc.m_mrChart);
    CalcRadix();
}

void CRadix::CalcLunarYear(int month, int year)
{
    CChartDocument& doc = *m_pDocument;
    CPerson& person = *doc.m_pPerson;
    MomentRecord* table = doc.m_pKosmos->m_mrLunarReturns;
    const PlaceRecord natalPlace = person.m_prBirth;
    const PlaceRecord returnPlace = person.m_prResidence;
    const MomentRecord natalMoment = person.m_mrMoment;
    for (int row = 0; row < 16; ++row) {
        table[row].nDay = table[row].nMonth = table[row].nYear = 0;
        table[row].nHour = table[row].nMinute = 0;
    }
    const int y = year != 0 ? year : CurrentYear();
    MomentRecord& lunar = doc.m_mrLunarReturn;
    lunar = doc.m_mrChart;
    lunar.nYear = y;
    lunar.nMonth = month != 0 ? month : CurrentMonth();
    int row = 0;
    int startDay = 1;
    bool retried = false;
    // Returns come every 27.3 days: at most 14 in a year, and each one needs at most
    // one search again from the day after the row before.
    for (int search = 0; search < 40 && row < 16; ++search) {
        // Every search starts at midnight: one from the birth time of day would pass
        // over a return earlier on its first day.
        lunar.nHour = lunar.nMinute = 0;
        const auto found = SearchLunarReturn(natalPlace, returnPlace, natalMoment, lunar, startDay);
        if (!found) {
            // An empty table is the caller's to explain: it keeps the chart it showed.
            if (row > 0)
                Warn(FormatText(LoadKzString(IDS_LUNAR_YEAR_INCOMPLETE), y));
            return;
        }
        // A search from the first of the next month passes over a second return in the
        // month before, also in December: look again from the day after the last row.
        if (row > 0 && !retried && DateOnly(*found) - DateOnly(table[row - 1]) > 30.0) {
            retried = true;
            startDay = table[row - 1].nDay + 1;
            lunar = *found;
            lunar.nYear = table[row - 1].nYear;
            lunar.nMonth = table[row - 1].nMonth;
            continue;
        }
        if (found->nYear != y)
            return;
        retried = false;
        lunar = *found;
        table[row++] = lunar;
        startDay = 1;
        ++lunar.nMonth;
    }
}

void CRadix::MakeKombinMoment()
{
    CChartDocument& doc = *m_pDocument;
    const CPerson& person = *doc.m_pPerson;
    const CPartner& partner = *doc.m_pPartner;
    m_prKombin = PlaceRecord{};
    m_prKombin.strPlace.clear();
    m_prKombin.strCountry.clear();
    m_prKombin.nLongitude = (person.m_prBirth.nLongitude + partner.m_prBirth.nLongitude) / 2;
    m_prKombin.nLatitude = (person.m_prBirth.nLatitude + partner.m_prBirth.nLatitude) / 2;
    m_prKombin.dZoneHours = 0.0;
    MomentRecord own, other;
    CKosmos::ToUniversalTime(person.m_mrMoment, own, person.m_prBirth);
    CKosmos::ToUniversalTime(partner.m_mrMoment, other, partner.m_prBirth);
    const double mean =
        (CKosmos::ToOleDateTime(own).Linear() + CKosmos::ToOleDateTime(other).Linear()) / 2.0;
    const COleDateTime value(COleDateTime::FromLinear(mean));
    MomentRecord kombin;
    kombin.nDay = value.GetDay();
    kombin.nMonth = value.GetMonth();
    kombin.nYear = value.GetYear();
    kombin.nHour = value.GetHour();
    kombin.nMinute = value.GetMinute();
    WithDecimalHour(kombin);
    doc.m_mrChart = kombin;
    doc.m_prChart = m_prKombin;
    doc.m_pPerson->m_dtChart = CAstroCalc::MakeDateTime(kombin);
}

void CRadix::CalcKombin()
{
    CChartDocument& doc = *m_pDocument;
    MakeKombinMoment();
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, m_prKombin);
    doc.m_pAspect->FindAspects(&doc, kChartKombin, FALSE);
}

namespace {

struct OwnHouses {
    int ascendant;
    int medium;
    int cusps[13];
};

OwnHouses HousesOf(CChartDocument& doc, const MomentRecord& moment, const PlaceRecord& place)
{
    doc.m_mrChart = moment;
    doc.m_prChart = place;
    CHouse& house = *doc.m_pHouse;
    house.Calculate(&doc);
    OwnHouses own{house.m_nAscendant, house.m_nMediumCoeli, {}};
    std::copy(std::begin(house.m_nCusps), std::end(house.m_nCusps), own.cusps);
    return own;
}

}  // namespace

void CRadix::CalcKompositPositions()
{
    CChartDocument& doc = *m_pDocument;
    CHouse& house = *doc.m_pHouse;
    doc.m_mrPartner = doc.m_pPartner->m_mrMoment;
    const OwnHouses own = HousesOf(doc, doc.m_pPerson->m_mrMoment, doc.m_pPerson->m_prBirth);
    const OwnHouses other = HousesOf(doc, doc.m_pPartner->m_mrMoment, doc.m_pPartner->m_prBirth);
    const int ascendant = MidpointArcSec(own.ascendant, other.ascendant);
    doc.m_prChart.nHouseValue1 = ascendant;
    doc.m_prChart.nHouseValue2 = own.medium;
    m_nCompositeMC = MidpointArcSec(own.medium, other.medium);
    for (int k = 0; k <= 12; ++k)
        house.m_nCusps[k] = MidpointArcSec(own.cusps[k], other.cusps[k]);
    house.m_nChartAscendant = ascendant;
    house.m_nChartMediumCoeli = own.medium;
    if (house.m_nCusps[12] == 0)
        house.m_nCusps[12] = kArcCircle;
    for (int k = 0; k < 12; ++k) {
        int middle = (house.m_nCusps[k] + house.m_nCusps[k + 1]) / 2;
        if (house.m_nCusps[k] > 0 && house.m_nCusps[k + 1] < 0)
            middle += kArcHalfCircle;
        house.m_nHouseMiddles[k] = middle;
    }
}

void CRadix::CalcKomposit()
{
    CChartDocument& doc = *m_pDocument;
    CalcKompositPositions();
    doc.m_pZodiak->CalculatePoints(&doc);
    // Komposit takes every body from both persons' own moments and places.
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_prChart);
    doc.m_pAspect->FindAspects(&doc, kChartKomposit, FALSE);
}

void CRadix::CalcSynastrie()
{
    CChartDocument& doc = *m_pDocument;
    doc.ChartKind = kChartSynastrie;
    doc.m_mrChart = doc.m_pPerson->m_mrMoment;
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    doc.m_mrChart = doc.m_pPartner->m_mrMoment;
    doc.m_pHouse->CalculateForPerson(&doc);
    doc.m_pPlanet->CalculateSecondChart(&doc);
    doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
}

void CRadix::StartTransit() { m_pDocument->m_pTransit->Recalculate(FALSE); }

void CRadix::CalcSekDirektion()
{
    CChartDocument& doc = *m_pDocument;
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    doc.m_pHouse->CalculateForPerson(&doc);
    doc.m_pTransit->RecalcForRadix();
}
