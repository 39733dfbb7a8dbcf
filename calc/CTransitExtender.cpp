#include "CTransitExtender.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <optional>

#include <swephexp.h>

#include "ArcSeconds.h"
#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CHouse.h"
#include "CKosmosEx.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "FormatText.h"
#include "HelperThreads.h"
#include "KindsStringIds.h"
#include "MessageBox.h"
#include "ProgressSink.h"
#include "StringTable.h"

namespace {

// Day, month, year, hour and minute of a date-time value; seconds are dropped.
MomentRecord MomentOf(const COleDateTime& value)
{
    MomentRecord moment = CAstroCalc::ToMomentRecord(value);
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    return moment;
}

MomentRecord MidnightOf(const COleDateTime& value)
{
    MomentRecord moment = MomentOf(value);
    moment.nHour = moment.nMinute = 0;
    moment.dDecimalHour = 0.0;
    return moment;
}

bool SameDate(const MomentRecord& a, const MomentRecord& b)
{
    return a.nDay == b.nDay && a.nMonth == b.nMonth && a.nYear == b.nYear;
}

// The progress bar of a long computation, shown only above the threshold.
class ProgressShown {
public:
    ProgressShown(ProgressSink* sink, int steps)
        : m_sink(steps > CTransitExtender::kProgressThreshold ? sink : nullptr)
    {
        if (m_sink)
            m_sink->ShowProgress(steps);
    }
    ~ProgressShown()
    {
        if (m_sink) {
            m_sink->SetProgressPos(0);
            m_sink->HideProgress();
        }
    }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;
    void At(int n)
    {
        if (m_sink)
            m_sink->SetProgressPos(n);
    }

private:
    ProgressSink* m_sink;
};

const std::string kParagraph = "\r\n\\par ";

// Days a period needs per helper thread: below this a helper's wake-up costs more than
// its share saves.
constexpr size_t kDaysPerHelper = 48;
// Days a thread takes at once; the blocks go out in the days' order.
constexpr size_t kDaysPerBlock = 8;

// The moving bodies' absolute longitudes at 00:00 of one day.
struct DayLongitudes {
    double longitude[kMovingBodies] = {};
    bool computed[kMovingBodies] = {};
};

static_assert(kTransitListSize == kAspectListSize, "a record holds a whole aspect list");

// What the records of a period are filled from besides the moving bodies: the natal
// chart, its cusps, the layout and the orbs as the period found them. Filling reads
// nothing else, so threads of their own fill records from one frame.
class RecordFrame {
public:
    RecordFrame(const CChartDocument& doc, double scale)
        : m_layout(*doc.m_pLayOut),
          m_orbs(CAspect::OrbsOf(doc.ChartKind, *doc.m_pLayOut)),
          m_bodies(doc.m_pAstroCalc->GetBodyCount()),
          m_offset(doc.m_pZodiak->ZodiacOffset()),
          m_scale(scale)
    {
        std::copy_n(doc.m_pPlanet->m_chart1.nLongitude, 16, m_natal);
        std::copy_n(doc.m_pPlanet->m_chart2.nLongitude, 16, m_moving);
        std::copy_n(doc.m_pHouse->m_nCusps, 13, m_cusps);
    }

    // The second chart's longitudes of a day: those of the library bodies the layout
    // shows from the day, the others as the chart model held them.
    void TakeDay(const DayLongitudes& day, int* longitudes) const;
    // A record from the second chart's longitudes, all but its date: the moving bodies'
    // natal houses, glyph points and aspects to the natal chart.
    void Fill(const int* longitudes, CEphemeride& record) const;

private:
    const CLayOut& m_layout;
    const CAspect::OrbTable m_orbs;
    const int m_bodies;  // moving bodies the aspect search takes
    const int m_offset;
    const double m_scale;
    int m_natal[16];
    int m_moving[16];
    int m_cusps[13];
};

void RecordFrame::TakeDay(const DayLongitudes& day, int* longitudes) const
{
    std::copy_n(m_moving, 16, longitudes);
    for (int i = 0; i < kMovingBodies; ++i)
        if (m_layout.IsSecondBodyShown(i))
            longitudes[i] = ToArcSeconds(day.longitude[i]) - m_offset;
}

void RecordFrame::Fill(const int* longitudes, CEphemeride& record) const
{
    std::fill(std::begin(record.nHouse), std::end(record.nHouse), 0);
    for (int i = 0; i < std::min(m_bodies, kMovingBodies); ++i) {
        if (!m_layout.m_bShowSecond[i])
            continue;
        const double a = ArcSecondsToRadians(longitudes[i]);
        const double r = m_layout.m_dSecondPlanetRing;
        record.ptBody[i] = {static_cast<int>(-r * std::cos(a) * m_scale),
                            static_cast<int>(r * std::sin(a) * m_scale)};
        record.nHouse[i] = FindHouseWithThreshold(longitudes[i], m_cusps);
    }
    std::fill(std::begin(record.nFirstBody), std::end(record.nFirstBody), -1);
    std::fill(std::begin(record.nSecondBody), std::end(record.nSecondBody), -1);
    std::fill(std::begin(record.nAspect), std::end(record.nAspect), -1);
    std::fill(std::begin(record.nAspectCount), std::end(record.nAspectCount), 0);
    int deviation[kAspectListSize];
    CAspect::HitList hits{record.nFirstBody, record.nSecondBody, record.nAspect, deviation, record.nAspectCount};
    CAspect::FindMovingToNatal(m_orbs, m_layout, m_bodies, m_natal, longitudes, hits);
    // The last entry always ends the list, even after a full search.
    record.nFirstBody[kTransitListSize - 1] = -1;
    record.nSecondBody[kTransitListSize - 1] = -1;
    record.nAspect[kTransitListSize - 1] = -1;
}

// The records need only the library bodies' longitudes, not the houses nor the speeds
// (the retrograde marks): one ephemeris call per shown body, at the place the
// second-chart pass takes.
void ComputeLongitudes(const std::vector<MomentRecord>& days, size_t begin, size_t end, const PlaceRecord& place,
                       const bool* shown, std::vector<DayLongitudes>& out)
{
    CKosmosEx calculator;
    for (size_t d = begin; d < end; ++d) {
        SetMomentAndPlace(calculator, days[d], place);
        calculator.CPlaceEx::Calculate();
        for (int i = 0; i < kMovingBodies; ++i)
            if (shown[i])
                out[d].computed[i] = calculator.GetLongitudeQuietly(i, out[d].longitude[i]);
    }
}

// The longitudes and records of many days, computed by the helper threads and the
// caller together while the caller takes the days in order as they are ready: a caller
// whose next day is not ready yet computes the next day no one has taken. The ephemeris
// library keeps its state per thread and a day's positions depend on the day alone, so
// they are the ones a single thread would compute. Failures are noted by the caller, in
// the days' order.
class DaysInFlight {
public:
    DaysInFlight(const std::vector<MomentRecord>& days, const PlaceRecord& place, const bool* shown,
                 const RecordFrame& frame, const std::vector<CEphemeride*>& records)
        : m_days(days), m_place(place), m_frame(frame), m_records(records), m_out(days.size()),
          m_ready(days.size())
    {
        std::copy_n(shown, kMovingBodies, m_shown);
        const size_t wanted = days.size() / kDaysPerHelper;
        if (wanted > 0)
            m_helpers = HelperThreads::Shared().Start([this] { ComputeBlocks(); }, static_cast<int>(wanted));
    }
    ~DaysInFlight()
    {
        if (m_helpers > 0)
            HelperThreads::Shared().Finish();
    }
    DaysInFlight(const DaysInFlight&) = delete;
    DaysInFlight& operator=(const DaysInFlight&) = delete;

    // The day's longitudes once its record is filled.
    const DayLongitudes& Wait(size_t day)
    {
        while (!m_ready[day].load(std::memory_order_acquire))
            if (!ComputeNextDays(1))  // every day is taken: this one is under way
                m_ready[day].wait(false, std::memory_order_acquire);
        return m_out[day];
    }

private:
    // The next `count` days no one has taken; false when none is left.
    bool ComputeNextDays(size_t count)
    {
        const size_t begin = m_nextDay.fetch_add(count, std::memory_order_relaxed);
        if (begin >= m_days.size())
            return false;
        const size_t end = std::min(m_days.size(), begin + count);
        ComputeLongitudes(m_days, begin, end, m_place, m_shown, m_out);
        for (size_t d = begin; d < end; ++d) {
            int longitudes[16];
            m_frame.TakeDay(m_out[d], longitudes);
            m_frame.Fill(longitudes, *m_records[d]);
            m_ready[d].store(true, std::memory_order_release);
            m_ready[d].notify_one();
        }
        return true;
    }
    void ComputeBlocks()
    {
        while (ComputeNextDays(kDaysPerBlock)) {
        }
    }

    const std::vector<MomentRecord>& m_days;
    const PlaceRecord m_place;
    const RecordFrame& m_frame;
    const std::vector<CEphemeride*>& m_records;
    bool m_shown[kMovingBodies];
    std::vector<DayLongitudes> m_out;
    std::vector<std::atomic<bool>> m_ready;
    std::atomic<size_t> m_nextDay{0};
    int m_helpers = 0;
};

}  // namespace

CTransitExtender::CTransitExtender(CChartDocument* pDocument)
    : m_pDocument(pDocument),
      m_pHouseChanges(std::make_unique<HouseChangeList>()),
      m_pEvents(std::make_unique<TransitEventTable>())
{
    std::fill(std::begin(m_pHouseChanges->nHouse), std::end(m_pHouseChanges->nHouse), -1);
    std::fill(std::begin(m_pEvents->nMovingBody), std::end(m_pEvents->nMovingBody), -1);
    std::fill(std::begin(m_pEvents->nNatalBody), std::end(m_pEvents->nNatalBody), -1);
    std::fill(std::begin(m_pEvents->nAspect), std::end(m_pEvents->nAspect), -1);
    if (m_pDocument)
        m_pDocument->m_pTransit = this;
}

CTransitExtender::~CTransitExtender()
{
    if (m_pDocument && m_pDocument->m_pTransit == this)
        m_pDocument->m_pTransit = nullptr;
}

void CTransitExtender::MoveTo(const MomentRecord& moment)
{
    CChartDocument& doc = *m_pDocument;
    m_mrMoment = moment;
    doc.m_mrChart = moment;
    doc.m_pPlanet->CalculateSecondChart(&doc);
    doc.m_pAspect->FindAspectsToList(&doc);
}

void CTransitExtender::Recalculate(BOOL full)
{
    CChartDocument& doc = *m_pDocument;
    doc.m_pPerson->UpdateDateFields();
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    doc.m_pHouse->CalculateForPerson(&doc);
    if (full)
        ComputeDays(&doc, 1.0);
    m_prPlace = doc.m_prChart;
    MoveTo(MomentOf(doc.m_dtTransitMoment));
}

void CTransitExtender::RecalcForRadix()
{
    m_prPlace = m_pDocument->m_pPerson->m_prBirth;
    MoveTo(MomentOf(m_pDocument->m_dtTransitMoment));
}

BOOL CTransitExtender::RecalcForHouse(int movingBody, int natalHouse)
{
    RecalcForRadix();
    return m_pDocument->m_pAstroCalc->GetHouse2(movingBody) == natalHouse ? TRUE : FALSE;
}

COleDateTime CTransitExtender::GetLastRecordDate() const
{
    if (m_records.empty()) {
        COleDateTime none;
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    return m_records.back().dtDate;
}

COleDateTime CTransitExtender::FindEntryChange(int record, int position) const
{
    const int count = static_cast<int>(m_records.size());
    if (record < 0 || record >= count || position < 0 || position >= kTransitListSize)
        return m_pDocument->m_dtPeriodEnd;
    const CEphemeride& from = m_records[record];
    for (int r = record + 1; r < count; ++r) {
        const CEphemeride& e = m_records[r];
        if (e.nFirstBody[position] != from.nFirstBody[position] ||
            e.nSecondBody[position] != from.nSecondBody[position] ||
            e.nAspect[position] != from.nAspect[position])
            return e.dtDate;
    }
    return m_pDocument->m_dtPeriodEnd;
}

BOOL CTransitExtender::RecalcForFind()
{
    RecalcForRadix();
    const CChartDocument& doc = *m_pDocument;
    const CAspect& aspects = *doc.m_pAspect;
    for (int i = 0; i < std::min(doc.m_nAspectCount, kAspectListSize); ++i) {
        if (aspects.m_nBodyA[i] == doc.m_nSelectedBodyA &&
            aspects.m_nBodyB[i] == doc.m_nSelectedBodyB &&
            aspects.m_nAspect[i] == doc.m_nSelectedAspectKind)
            return TRUE;
    }
    return FALSE;
}

void CTransitExtender::ComputeSecondChartOfDay(const MomentRecord& midnight)
{
    CChartDocument& doc = *m_pDocument;
    m_mrMoment = midnight;
    doc.m_mrChart = midnight;
    doc.m_pPlanet->CalculateSecondChart(&doc);
}

void CTransitExtender::ComputeDays(CChartDocument* pDocument, double scale)
{
    CChartDocument& doc = *pDocument;
    COleDateTime running = doc.m_dtPeriodStart;
    m_prPlace = doc.m_pPerson->m_prBirth;
    m_records.clear();
    int steps = std::max(doc.m_nStepCount, 0);
    if (steps > kMaxSteps) {
        KzMessageBox(FormatText(LoadKzString(IDS_TRANSIT_TOO_MANY_STEPS), steps, kMaxSteps),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
        steps = kMaxSteps;
    }
    m_records.reserve(static_cast<size_t>(steps));
    std::vector<COleDateTime> moments;
    for (int n = 0; n < steps && running.GetStatus() == COleDateTime::valid; ++n) {
        moments.push_back(running);
        running += doc.m_tsTimeStep;
    }
    // Records of one date share the positions of its 00:00: the first of them is
    // computed, the others copy it.
    std::vector<MomentRecord> days;
    std::vector<size_t> firstOfDay;
    for (size_t n = 0; n < moments.size(); ++n) {
        const MomentRecord midnight = MidnightOf(moments[n]);
        if (days.empty() || !SameDate(midnight, days.back())) {
            days.push_back(midnight);
            firstOfDay.push_back(n);
        }
    }
    m_records.resize(moments.size());
    std::vector<CEphemeride*> dayRecords;
    for (size_t first : firstOfDay)
        dayRecords.push_back(&m_records[first]);
    // The moving chart's bodies and the records of the days, computed ahead on threads of
    // their own where they need no chart of their own.
    const bool moving = HasMovingChart(doc.ChartKind);
    bool shown[kMovingBodies];
    for (int i = 0; i < kMovingBodies; ++i)
        shown[i] = doc.m_pLayOut->IsSecondBodyShown(i);
    ProgressShown progress(doc.m_pProgressSink, steps);
    const RecordFrame frame(doc, scale);
    std::optional<DaysInFlight> inFlight;
    if (moving)
        inFlight.emplace(days, doc.m_pPerson->m_prResidence, shown, frame, dayRecords);
    size_t day = 0;
    for (size_t n = 0; n < moments.size(); ++n) {
        if (day < days.size() && n == firstOfDay[day]) {
            if (moving) {
                const DayLongitudes& longitudes = inFlight->Wait(day);
                for (int i = 0; i < kMovingBodies; ++i)
                    if (shown[i])
                        CKosmosEx::NoteLongitudeOutcome(i, longitudes.computed[i]);
            } else {
                ComputeSecondChartOfDay(days[day]);
                frame.Fill(doc.m_pPlanet->m_chart2.nLongitude, m_records[n]);
            }
            ++day;
        } else {
            m_records[n] = m_records[n - 1];
        }
        m_records[n].dtDate = moments[n];
        progress.At(static_cast<int>(n));
    }
    if (days.empty())
        return;
    // The chart model ends at the last day, as a walk through the days leaves it.
    if (moving) {
        m_mrMoment = days.back();
        doc.m_mrChart = days.back();
        frame.TakeDay(inFlight->Wait(days.size() - 1), doc.m_pPlanet->m_chart2.nLongitude);
    }
    doc.m_pAspect->FindAspectsToList(&doc);
}

bool CTransitExtender::HoldsEntry(const CEphemeride& record, int natal, int moving,
                                  int aspect) const
{
    for (int p = 0; p < kTransitListSize && record.nSecondBody[p] >= 0; ++p)
        if (record.nFirstBody[p] == natal && record.nSecondBody[p] == moving &&
            record.nAspect[p] == aspect)
            return true;
    return false;
}

void CTransitExtender::CollectEvents(int body)
{
    TransitEventTable& table = *m_pEvents;
    m_nEventCount = 0;
    std::fill(std::begin(table.nMovingBody), std::end(table.nMovingBody), -1);
    std::fill(std::begin(table.nNatalBody), std::end(table.nNatalBody), -1);
    std::fill(std::begin(table.nAspect), std::end(table.nAspect), -1);
    for (size_t r = 0; r < m_records.size(); ++r) {
        const CEphemeride& record = m_records[r];
        for (int p = 0; p < kTransitListSize && record.nSecondBody[p] >= 0 &&
                        record.nSecondBody[p] < kMovingBodies;
             ++p) {
            if (record.nSecondBody[p] != body)
                continue;
            const int natal = record.nFirstBody[p];
            const int aspect = record.nAspect[p];
            bool known = false;
            for (int e = 0; e < m_nEventCount && !known; ++e)
                known = table.nNatalBody[e] == natal && table.nAspect[e] == aspect;
            if (known || m_nEventCount >= kTransitListSize)
                continue;
            // Each (body, natal body, aspect) once: its first period within the records.
            const int e = m_nEventCount++;
            table.nMovingBody[e] = body;
            table.nNatalBody[e] = natal;
            table.nAspect[e] = aspect;
            table.dtStart[e] = record.dtDate;
            table.dtEnd[e] = m_pDocument->m_dtPeriodEnd;
            for (size_t later = r + 1; later < m_records.size(); ++later) {
                if (!HoldsEntry(m_records[later], natal, body, aspect)) {
                    table.dtEnd[e] = m_records[later].dtDate;
                    break;
                }
            }
        }
    }
}

int CTransitExtender::CountEvents()
{
    int total = 0;
    for (int body = 0; body < kMovingBodies; ++body) {
        CollectEvents(body);
        total += m_nEventCount;
    }
    return total;
}

int CTransitExtender::CollectHouseChanges(int body)
{
    HouseChangeList& list = *m_pHouseChanges;
    list.nCount = 0;
    std::fill(std::begin(list.nHouse), std::end(list.nHouse), -1);
    std::fill(std::begin(list.dtDate), std::end(list.dtDate), COleDateTime(0.0));
    if (body < 0 || body >= 16)
        return 0;
    // The walk starts from house 1: a body that begins in house 1 enters the list only
    // at its first change.
    int previous = 1;
    for (const CEphemeride& record : m_records) {
        const int house = record.nHouse[body];
        if (house != previous) {
            if (list.nCount == 12) {
                // The list is full: this change only closes the twelfth stay, so its
                // line ends on the day the body leaves, not on a date of nothing.
                list.dtDate[12] = record.dtDate;
                return 11;
            }
            list.nHouse[list.nCount] = house;
            list.dtDate[list.nCount] = record.dtDate;
            ++list.nCount;
        }
        previous = house;
    }
    list.dtDate[list.nCount] = m_pDocument->m_dtPeriodEnd;
    return list.nCount == 12 ? 11 : list.nCount;
}

int CTransitExtender::CountHouseChanges()
{
    int total = 0;
    for (int body = 0; body < kMovingBodies; ++body)
        total += CollectHouseChanges(body);
    return total;
}

void CTransitExtender::BuildHouseTexts(int body)
{
    CollectHouseChanges(body);
    HouseChangeList& list = *m_pHouseChanges;
    const int count = std::min(list.nCount, 12);
    for (std::string& line : list.strLine)
        line.clear();
    for (int i = 0; i < count; ++i)
        list.strLine[i] = FormatText(LoadKzString(IDS_HOUSE_RANGE),
                                     CDateTime::DateString(list.dtDate[i]),
                                     CDateTime::DateString(list.dtDate[i + 1]));
    // A house the body comes back to keeps one line: the later ranges join the first.
    for (int i = 0; i < count; ++i) {
        if (list.nHouse[i] < 0)
            continue;
        for (int j = i + 1; j < count; ++j) {
            if (list.nHouse[j] != list.nHouse[i])
                continue;
            list.strLine[i] += kParagraph + list.strLine[j];
            list.strLine[j].clear();
            list.nHouse[j] = -1;
        }
    }
    // Every remaining line ends its paragraph, also one after a joined-away entry.
    for (int i = 0; i < count; ++i)
        if (list.nHouse[i] >= 0)
            list.strLine[i] += kParagraph;
}
