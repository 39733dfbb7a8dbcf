#include "ExportChartReader.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDao.h"
#include "CDateTime.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ChartNames.h"
#include "FormatText.h"
#include "TextsStrings.h"
#include "TransitPasses.h"

namespace {

using namespace TextsStrings;

constexpr int kBodies = 16;

int BodyObject(int body) { return CAstroCalc::GetTextObjectId(0, body); }

std::string Date(const COleDateTime& value) { return CDateTime::DateString(value); }

std::string BodyGlyph(int body) { return std::string(1, kBodyGlyphs[body]); }

void AddPersonLines(std::vector<std::string>& lines, const std::string& name,
                    const COleDateTime& birth, const std::string& place)
{
    lines.insert(lines.end(), {name, kBornOn, Date(birth), kIn, place, kAt,
                               CDateTime::TimeString(birth)});
}

std::string DateAndTime(const COleDateTime& value) { return Date(value) + " " + CDateTime::TimeString(value); }

// A chart moved with the calendar bar away from the birth shows the positions of the
// moment it was moved to: the title page names that moment after the birth data, so that
// the positions below do not pass for the birth's.
void AddMovedMoment(std::vector<std::string>& lines, const CPerson& person)
{
    if (person.m_dtChart.GetStatus() != COleDateTime::valid ||
        DateAndTime(person.m_dtChart) == DateAndTime(person.m_dtBirth))
        return;
    lines.insert(lines.end(), {kForTheDay, DateAndTime(person.m_dtChart)});
}

std::vector<std::string> TitleLines(const CChartDocument& doc, int textKind)
{
    std::vector<std::string> lines;
    const CPerson& person = *doc.m_pPerson;
    auto personLines = [&] {
        lines.push_back(kFor);
        AddPersonLines(lines, person.m_strName, person.m_dtBirth, person.m_prBirth.strPlace);
    };
    auto partnerLines = [&] {
        lines.push_back(kAnd);
        if (const CPartner* partner = doc.m_pPartner)
            AddPersonLines(lines, partner->m_strName, partner->m_dtBirth, partner->m_prBirth.strPlace);
    };
    switch (textKind) {
    case 0:
        lines.push_back("Geburts-Horoskopdeutung");
        personLines();
        AddMovedMoment(lines, person);
        break;
    case 1:
        lines.insert(lines.end(), {"Solarhoroskop Deutung", kFor,
                                   FormatText("%d", static_cast<int>(doc.m_mrSolarReturn.nYear)), kOf});
        AddPersonLines(lines, person.m_strName, person.m_dtBirth, person.m_prBirth.strPlace);
        break;
    case 2:
        break;  // the lunar chart has no title page of its own
    case 3:
        lines.push_back("Tageshoroskopdeutung");
        personLines();
        lines.push_back(kForTheDay);
        lines.push_back(DateAndTime(doc.m_dtTransitMoment));
        break;
    case 4:
    case 5:
        lines.push_back(textKind == 4 ? "Partnerschaftsdeutung - Synastrie"
                                      : "Partnerschaftsdeutung - Kombin");
        personLines();
        // Synastrie steps the person's moment as Radix does.
        if (textKind == 4)
            AddMovedMoment(lines, person);
        partnerLines();
        break;
    case 6:
        lines.push_back("Transitdeutung");
        personLines();
        lines.insert(lines.end(), {kFrom, Date(doc.m_dtPeriodStart), kUntil, Date(doc.LastPeriodDay())});
        break;
    case 7:
        lines.push_back("Sekundär-Direktionen");
        personLines();
        lines.push_back(kForTheDay);
        lines.push_back(Date(doc.m_dtTransitMoment));
        break;
    }
    return lines;
}

bool FirstChartPlacement(int textKind) { return textKind <= 2 || textKind == 5; }

ExportEntry SignEntry(const CAstroCalc& calc, int textKind, int body)
{
    const int sign = FirstChartPlacement(textKind) ? calc.GetSign(body) : calc.GetSign2(body);
    const std::string line = BodyGlyph(body) + " \x8a" +
                             CAstroCalc::ToGlyphText(calc.GetPlanetDegreeText(body)) + " " +
                             CKosmos::GetSignGlyphChar(calc.GetSign(body)) + "\x8b";
    return {CDao::MakeTextId(BodyObject(body), CAstroCalc::GetTextObjectId(3, sign), 0), line};
}

void AddChartHouse(const CAstroCalc& calc, int textKind, ExportBody& out)
{
    const int body = out.body;
    int house = 0;
    std::string distance;
    if (FirstChartPlacement(textKind)) {
        house = calc.GetHouseOfPlanet(body);
        distance = calc.GetPlanetHouseDistanceText(body);
    } else if (textKind == 4) {
        house = calc.GetHouse(body);
        distance = calc.GetHouseDistanceText(body);
    } else {
        house = calc.GetHouse2(body);
        distance = calc.GetHouseDistanceText2(body);
    }
    if (house < 1 || house > 12)
        return;  // in no house: there is no house text to give
    const std::string line =
        BodyGlyph(body) + CAstroCalc::ToGlyphText(FormatText(" \x8a%s %d\x8b", distance, house));
    out.houses.push_back(
        {CDao::MakeTextId(BodyObject(body), CAstroCalc::GetTextObjectId(2, house), 0), line});
}

void AddChartAspects(const CChartDocument& doc, ExportBody& out)
{
    const CAspect& aspects = *doc.m_pAspect;
    for (int k = 0; k < doc.m_nAspectCount && k < kAspectListSize; ++k) {
        if (aspects.m_nBodyA[k] != out.body)
            continue;
        const int other = aspects.m_nBodyB[k];
        const int aspect = aspects.m_nAspect[k];
        if (other < 0 || other >= kBodies || aspect < 0 || aspect > 10)
            continue;
        out.aspects.push_back({CDao::MakeTextId(BodyObject(out.body),
                                                CAstroCalc::GetTextObjectId(1, aspect),
                                                BodyObject(other)),
                               BodyGlyph(out.body) + " " + CAspect::GetEntryLongText(aspect) + " " +
                                   BodyGlyph(other)});
    }
}

// The natal houses a moving body passes through, one line per house; a house it comes
// back to lists its later ranges under the first. A stay or aspect that runs on to the
// period's end is listed with its last day.
struct HouseStay {
    int house;
    std::string from, until;
};

std::vector<HouseStay> HouseStays(CTransitExtender& engine, int body)
{
    const int count = engine.CollectHouseChanges(body);
    const HouseChangeList& list = engine.GetHouseChanges();
    std::vector<HouseStay> stays;
    for (int i = 0; i < count; ++i)
        if (list.nHouse[i] >= 1 && list.nHouse[i] <= 12)
            stays.push_back({list.nHouse[i], Date(list.dtDate[i]),
                             Date(ListedUntil(*engine.m_pDocument, list.dtDate[i + 1], false))});
    return stays;
}

struct Event {
    int moving, natal, aspect;
    std::string from, until;
};

// Every pass of the body's transits, as the forecast list draws them: a transit the body
// comes back to once per pass, each with its own dates.
std::vector<Event> Events(CTransitExtender& engine, int body)
{
    std::vector<Event> events;
    for (const TransitPass& pass : TransitPassesOf(engine.m_records))
        if (pass.body == body)
            events.push_back({body, pass.natal, pass.aspect, Date(pass.from),
                              Date(ListedUntil(*engine.m_pDocument, pass.until, pass.runsOn))});
    return events;
}

// An entry of the body's texts for the factor; a factor met again adds its range under
// the first one's text.
void AddDatedEntry(std::vector<ExportEntry>& entries, const std::string& textId, const std::string& range)
{
    auto same = std::find_if(entries.begin(), entries.end(), [&](const ExportEntry& e) { return e.textId == textId; });
    if (same == entries.end())
        entries.push_back({textId, range, false});
    else
        same->line += "\n" + range;
}

// A house the body comes back to adds its range under the first stay's text.
void AddForecastHouses(CTransitExtender& engine, ExportChart& chart, ExportBody& out)
{
    for (const HouseStay& stay : HouseStays(engine, out.body)) {
        chart.transitHouseLines.push_back(FormatText(kTransitHouseLine, GetBodyName(out.body),
                                                     stay.house, std::string("."), stay.from,
                                                     stay.until));
        AddDatedEntry(out.houses,
                      CDao::MakeTextId(BodyObject(out.body), CAstroCalc::GetTextObjectId(2, stay.house), 0),
                      FormatText(kDateRange, stay.from, stay.until));
    }
}

// A transit the body comes back to adds each later pass's range under the first one's text.
void AddForecastAspects(CTransitExtender& engine, ExportChart& chart, ExportBody& out)
{
    for (const Event& e : Events(engine, out.body)) {
        chart.transitAspectLines.push_back(FormatText(kTransitAspectLine, GetBodyName(e.moving),
                                                      GetAspectName(e.aspect), GetBodyName(e.natal),
                                                      e.from, e.until));
        AddDatedEntry(out.aspects,
                      CDao::MakeTextId(BodyObject(e.moving), CAstroCalc::GetTextObjectId(1, e.aspect),
                                       BodyObject(e.natal)),
                      FormatText(kDateRange, e.from, e.until));
    }
}

// The house lists of all moving bodies come first, then their aspect lists.
void AddForecast(CChartDocument& doc, ExportChart& chart)
{
    CTransitExtender& engine = *doc.m_pTransit;
    for (ExportBody& out : chart.bodies)
        if (out.body < kMovingBodies)
            AddForecastHouses(engine, chart, out);
    for (ExportBody& out : chart.bodies)
        if (out.body < kMovingBodies)
            AddForecastAspects(engine, chart, out);
}

}  // namespace

ExportChart ExportChartReader::Read(CChartDocument& doc)
{
    ExportChart chart;
    chart.textKind = CAstroCalc::GetChartKindIndex(doc.ChartKind);
    if (chart.textKind == 6)
        doc.m_pTransit->Recalculate(TRUE);
    chart.titleLines = TitleLines(doc, chart.textKind);
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const CLayOut& layout = *doc.m_pLayOut;
    for (int body = 0; body < kBodies; ++body) {
        if (!layout.IsBodyShown(body) || (HasSecondChart(doc.ChartKind) && !layout.IsSecondBodyShown(body)))
            continue;
        ExportBody out;
        out.body = body;
        out.meaning = {CDao::MakeTextId(BodyObject(body), 0, 0), BodyGlyph(body)};
        out.sign = SignEntry(calc, chart.textKind, body);
        if (chart.textKind != 6) {
            AddChartHouse(calc, chart.textKind, out);
            AddChartAspects(doc, out);
        }
        chart.bodies.push_back(std::move(out));
    }
    if (chart.textKind == 6)
        AddForecast(doc, chart);
    return chart;
}
