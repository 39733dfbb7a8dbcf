#include "CTransitFind.h"

#include <algorithm>
#include <cmath>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMath.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CTransitExtender.h"
#include "CZodiak.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "ChartNames.h"
#include "ChartWindowLink.h"
#include "FinderLists.h"
#include "FormatText.h"
#include "KindsStringIds.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "WaitCursor.h"

namespace {

constexpr int kMovingBodyCount = 13;  // Sonne to Mondknoten
constexpr int kNatalPointCount = 16;  // to Medium Coeli
constexpr int kOfferedAspects = 10;   // Konjunktion to Quintil; Biquintil is not offered
constexpr int kAspectDegrees[11] = {0, 180, 90, 120, 60, 30, 150, 45, 135, 72, 144};
constexpr long long kMinutesPerDay = 1440;
constexpr long long kSearchMinutes =
    static_cast<long long>(CTransitFind::kSearchYears * 365.25) * kMinutesPerDay;
// Past the cusp by less than this many degrees ends the house search (not quite 1/60).
constexpr double kPastCusp = 0.016666;

// A calculator that notes when the library refuses a position, so that a search stops
// instead of stepping on through positions of 0.
class FinderCalculator : public CKosmosEx {
public:
    int SweCalc(double julianDayET, int body, int flags, double* values, char* error) override
    {
        const int result = CKosmosEx::SweCalc(julianDayET, body, flags, values, error);
        if (result < 0)
            m_bFailed = true;
        return result;
    }
    bool Failed() const { return m_bFailed; }

    // The body's ecliptic longitude at a moment and place; houses are not needed.
    double LongitudeAt(const MomentRecord& moment, const PlaceRecord& place, int body)
    {
        SetMomentAndPlace(*this, moment, place);
        CPlaceEx::Calculate();
        double value = GetLongitude(body, TRUE, 0);
        return value < 0.0 ? value + 360.0 : value;
    }

private:
    bool m_bFailed = false;
};

// Into -180 .. 180 degrees, so that a cusp near 0 Widder is met from either side.
double FoldDegrees(double d)
{
    d = std::fmod(d, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

bool InsideWindow(double value, double low, double high) { return low < value && value < high; }

// How far (degrees) a value outside the open window (low, high) lies from it.
double DistanceToWindow(double value, double low, double high)
{
    return value <= low ? low - value : value - high;
}

// Steps that a gap proves to fail are skipped: no step j with j x (most motion per
// step) <= gap can close it. The result is the number of steps to the next one to test.
long long StepsToNextTest(double gap, double motionPerStep)
{
    if (!(gap > 0.0) || !(motionPerStep > 0.0))
        return 1;
    const double skipped = std::floor(gap / motionPerStep);
    return 1 + static_cast<long long>(std::min(skipped, 1.0e9));
}

void MoveMinutes(MomentRecord& moment, long long minutes)
{
    CKosmos::AddTime(moment, 0, static_cast<int>(minutes));
}

std::string DateText(const MomentRecord& moment)
{
    return CDateTime::DateString(CAstroCalc::MakeDateTime(moment));
}

void Warn(const std::string& text) { KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONWARNING); }

}  // namespace

CTransitFind::CTransitFind(CChartDocument* pDocument) : m_pDocument(pDocument) {}

CTransitFind::~CTransitFind()
{
    if (m_bWaitCursor && m_pDocument->m_pWaitCursor)
        m_pDocument->m_pWaitCursor->RestoreCursor();
}

double CTransitFind::MaxDailyMotion(int body)
{
    // Above the fastest geocentric motion the library gives for 1700 to 2600, with room.
    static const double kDegreesPerDay[kMovingBodyCount] = {
        1.05, 16.0, 2.3, 1.3, 0.85, 0.26, 0.14, 0.07, 0.045, 0.045, 0.2, 0.115, 0.055};
    return body >= 0 && body < kMovingBodyCount ? kDegreesPerDay[body] : 0.0;
}

void CTransitFind::ShowWaitCursor()
{
    if (m_bWaitCursor || !m_pDocument->m_pWaitCursor)
        return;
    m_pDocument->m_pWaitCursor->ShowWaitCursor();
    m_bWaitCursor = true;
}

namespace {

void AddBodies(FinderLists& lists, FinderList list, int count)
{
    for (int body = 0; body < count; ++body)
        lists.AddEntry(list, GetBodyName(body), body);
}

// Selects the entry that stands for a number; the first entry when none does.
void SelectData(FinderLists& lists, FinderList list, int data)
{
    for (int i = 0; i < lists.GetEntryCount(list); ++i) {
        if (lists.GetEntryData(list, i) == data) {
            lists.SelectEntry(list, i);
            return;
        }
    }
    lists.SelectEntry(list, lists.GetEntryCount(list) > 0 ? 0 : -1);
}

}  // namespace

void CTransitFind::FillAspectMode()
{
    CChartDocument& doc = *m_pDocument;
    FinderLists& lists = *doc.m_pFinderLists;
    AddBodies(lists, FinderList::Moving, kMovingBodyCount);
    AddBodies(lists, FinderList::Natal, kNatalPointCount);
    // Each entry keeps its aspect index: a switched-off aspect leaves a gap in the list.
    for (int aspect = 0; aspect < kOfferedAspects; ++aspect)
        if (doc.m_pLayOut->IsAspectShown(aspect))
            lists.AddEntry(FinderList::AspectOrHouse, GetAspectName(aspect), aspect);
    if (doc.m_nSelectedBodyA != -1) {
        SelectData(lists, FinderList::Moving, doc.m_nSelectedBodyA);
        if (doc.m_nSelectedBodyB < 0)
            doc.m_nSelectedBodyB = 0;
        SelectData(lists, FinderList::Natal, doc.m_nSelectedBodyB);
        if (doc.m_nSelectedAspectKind < 0)
            doc.m_nSelectedAspectKind = 0;
        SelectData(lists, FinderList::AspectOrHouse, doc.m_nSelectedAspectKind);
    } else {
        for (FinderList list : {FinderList::Moving, FinderList::Natal, FinderList::AspectOrHouse})
            lists.SelectEntry(list, lists.GetEntryCount(list) > 0 ? 0 : -1);
    }
}

void CTransitFind::FillHouseMode()
{
    CChartDocument& doc = *m_pDocument;
    FinderLists& lists = *doc.m_pFinderLists;
    if (lists.GetEntryCount(FinderList::Moving) == 0)
        AddBodies(lists, FinderList::Moving, kMovingBodyCount);
    const int firstHouse = lists.GetEntryCount(FinderList::AspectOrHouse);
    for (int house = 0; house < 12; ++house)
        lists.AddEntry(FinderList::AspectOrHouse, GetHouseName(house + 1), house);
    if (doc.m_pLayOut->m_nSelectedBody >= 0)
        SelectData(lists, FinderList::Moving, doc.m_nSelectedBodyA);
    else
        lists.SelectEntry(FinderList::Moving, 0);
    lists.SelectEntry(FinderList::AspectOrHouse, firstHouse);
}

MomentRecord CTransitFind::FindByMode()
{
    return m_pDocument->m_bFinderHouseMode ? FindHouseIngress() : FindAspect();
}

void CTransitFind::FillCombos()
{
    CChartDocument& doc = *m_pDocument;
    if (!doc.m_pFinderLists)
        return;
    FinderLists& lists = *doc.m_pFinderLists;
    for (FinderList list : {FinderList::Moving, FinderList::Natal, FinderList::AspectOrHouse})
        lists.ResetList(list);
    lists.SetDate(doc.m_dtTransitMoment);
    // With both modes on, both fillings run: the house entries follow the aspects in
    // the third list, and the moving bodies are listed once.
    if (doc.m_bFinderAspectMode)
        FillAspectMode();
    if (doc.m_bFinderHouseMode)
        FillHouseMode();
    const int selected = doc.m_pLayOut->m_nSelectedBody;
    if (selected >= 0 && selected < kMovingBodyCount)
        SelectData(lists, FinderList::Moving, selected);
}

CTransitFind::Selection CTransitFind::ReadSelection(bool aspectMode) const
{
    Selection s;
    const FinderLists* lists = m_pDocument->m_pFinderLists;
    if (!lists)
        return s;
    auto read = [lists](FinderList list) {
        const int position = lists->GetSelectedEntry(list);
        return position >= 0 && position < lists->GetEntryCount(list)
                   ? lists->GetEntryData(list, position)
                   : -1;
    };
    s.moving = read(FinderList::Moving);
    s.natal = aspectMode ? read(FinderList::Natal) : 0;
    s.third = read(FinderList::AspectOrHouse);
    const bool valid = s.moving >= 0 && s.moving < kMovingBodyCount && s.natal >= 0 &&
                       s.natal < kNatalPointCount && s.third >= 0 &&
                       s.third < (aspectMode ? 11 : 12);
    return valid ? s : Selection{};
}

MomentRecord CTransitFind::FindAspect()
{
    CChartDocument& doc = *m_pDocument;
    m_bFound = FALSE;
    MomentRecord moment = CAstroCalc::ToMomentRecord(doc.m_dtTransitMoment);
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    const MomentRecord start = moment;
    if (doc.m_pWindowLink)
        doc.m_pWindowLink->ResetMousePressed();
    const Selection s = ReadSelection(true);
    if (s.moving < 0) {
        Warn(LoadKzString(IDS_FINDER_NO_SELECTION));
        return start;
    }
    const int m = s.moving;
    const int n = s.natal;
    const int a = s.third;
    const double orb = std::max(COrbisDoc::GetOrb(doc.ChartKind, a, m),
                                COrbisDoc::GetOrb(doc.ChartKind, a, n));
    if (!(orb > 0.0)) {
        // No separation lies strictly within an orb of 0: the search would never end.
        Warn(FormatText(LoadKzString(IDS_FINDER_NO_ORB), GetAspectName(a), GetBodyName(m),
                        GetBodyName(n)));
        return start;
    }
    const PlaceRecord& place = doc.m_pPerson->m_prBirth;
    CKosmosEx natalChart;
    SetMomentAndPlace(natalChart, doc.m_pPerson->m_mrMoment, place);
    natalChart.Calculate();
    // The Glückspunkt (Ascendant + Moon - Sun) may lie a circle off either way.
    const double natal = CMath::NormalizeAngle(natalChart.GetLongitude(n, TRUE, 0));

    const long long stepMinutes = m == 0 ? 6 * 60 : m == 1 ? 15 : kMinutesPerDay;
    const double motionPerStep = MaxDailyMotion(m) * stepMinutes / kMinutesPerDay;
    FinderCalculator calculator;
    long long elapsed = 0;
    for (;;) {
        const double moving = calculator.LongitudeAt(moment, place, m);
        if (calculator.Failed()) {
            Warn(FormatText(LoadKzString(IDS_FINDER_BODY_FAILED), GetBodyName(m),
                            DateText(moment)));
            return start;
        }
        double d = std::fabs(moving - natal);
        if (d > 180.0)
            d = 360.0 - d;
        const double low = kAspectDegrees[a] - orb;
        const double high = kAspectDegrees[a] + orb;
        if (InsideWindow(d, low, high))
            break;
        const long long minutes =
            StepsToNextTest(DistanceToWindow(d, low, high), motionPerStep) * stepMinutes;
        if (elapsed + minutes > kSearchMinutes) {
            Warn(FormatText(LoadKzString(IDS_FINDER_ASPECT_NOT_REACHED), GetBodyName(m),
                            GetAspectName(a), GetBodyName(n), kSearchYears, DateText(start)));
            return start;
        }
        ShowWaitCursor();
        MoveMinutes(moment, minutes);
        elapsed += minutes;
    }
    CKosmos::AddTime(moment, 0, 1);
    m_bFound = TRUE;
    return moment;
}

MomentRecord CTransitFind::FindHouseIngress()
{
    CChartDocument& doc = *m_pDocument;
    m_bFound = FALSE;
    MomentRecord moment = CAstroCalc::ToMomentRecord(doc.m_dtTransitMoment);
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    const MomentRecord start = moment;
    const Selection s = ReadSelection(false);
    if (doc.m_pWindowLink)
        doc.m_pWindowLink->ResetMousePressed();
    if (s.moving < 0) {
        Warn(LoadKzString(IDS_FINDER_NO_SELECTION));
        return start;
    }
    const int m = s.moving;
    const int h = s.third;
    doc.m_nSelectedBodyA = m;
    doc.m_nSelectedHouse = h;
    // The cusp's ecliptic longitude in degrees: an ordinary division, not whole degrees.
    const double cusp =
        doc.m_pHouse->m_nCusps[h] / 3600.0 + doc.m_pZodiak->ZodiacOffset() / 3600.0;
    const PlaceRecord& place = doc.m_pPerson->m_prBirth;
    FinderCalculator calculator;
    long long elapsed = 0;

    // Steps of a day until the body is less than a degree before the cusp, then of a
    // minute until it has just passed it. The first step comes before the first test.
    struct Stage {
        long long stepMinutes;
        double low, high;  // window of (cusp - body), folded, open at both ends
    };
    const Stage stages[] = {{kMinutesPerDay, 0.0, 1.0}, {1, -kPastCusp, 0.0}};
    for (const Stage& stage : stages) {
        const double motionPerStep = MaxDailyMotion(m) * stage.stepMinutes / kMinutesPerDay;
        long long steps = 1;
        for (;;) {
            const long long minutes = steps * stage.stepMinutes;
            if (elapsed + minutes > kSearchMinutes) {
                Warn(FormatText(LoadKzString(IDS_FINDER_HOUSE_NOT_REACHED), GetBodyName(m),
                                GetHouseName(h + 1), kSearchYears, DateText(start)));
                return start;
            }
            ShowWaitCursor();
            MoveMinutes(moment, minutes);
            elapsed += minutes;
            const double body = calculator.LongitudeAt(moment, place, m);
            if (calculator.Failed()) {
                Warn(FormatText(LoadKzString(IDS_FINDER_BODY_FAILED), GetBodyName(m),
                                DateText(moment)));
                return start;
            }
            const double ahead = FoldDegrees(cusp - body);
            if (InsideWindow(ahead, stage.low, stage.high))
                break;
            steps = StepsToNextTest(DistanceToWindow(ahead, stage.low, stage.high), motionPerStep);
        }
    }
    CKosmos::AddTime(moment, 0, 1);
    m_bFound = TRUE;
    return moment;
}

void CTransitFind::ShowNow()
{
    CChartDocument& doc = *m_pDocument;
    doc.m_dtTransitMoment = COleDateTime::GetCurrentTime();
    if (doc.m_pFinderLists)
        doc.m_pFinderLists->SetDate(doc.m_dtTransitMoment);
    doc.m_pTransit->RecalcForFind();
    if (!doc.m_bFullScreen && doc.m_pWindowLink) {
        doc.m_pWindowLink->InvalidateChartView();
        doc.m_pWindowLink->DataPaneChartChanged(1);
    }
}
