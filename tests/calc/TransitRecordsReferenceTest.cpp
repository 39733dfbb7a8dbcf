// A year of transit records for a person, day by day, against the library: every record
// holds the moving bodies' natal houses, glyph points and aspects to the natal chart as
// the library's positions of 00:00 of its date give them (the record keeps its step's
// time of day), the events and house stays read from them are complete, and a second
// run gives the same records and leaves the chart at the transit moment. The progress
// bar shows above 120 steps.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "ArcSeconds.h"
#include "CAspect.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CTransitExtender.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;
using Triple = std::tuple<int, int, int>;  // natal body, moving body, aspect

using kztest::kAnna;
using kztest::kLucia;
const double kAspectDegrees[11] = {0, 180, 90, 120, 60, 30, 150, 45, 135, 72, 144};
// Truncating to whole arc seconds moves a separation by up to two: pairs this close to
// an orb's edge or a cusp may fall either way.
constexpr double kEdge = 2.5 / 3600.0;

double Separation(double a, double b)
{
    const double d = std::fabs(kztest::Signed(a - b));
    return d;
}

struct Natal {
    double longitude[16];
    double cusps[13];
};

Natal NatalChart(const BirthData& b)
{
    const double jd = kztest::JulianDayUT(b.year, b.month, b.day, b.hour, b.minute, b.zone);
    Natal n{};
    double cusps[13], ascmc[10];
    swe_houses(jd, b.latitude / 3600.0, b.longitude / 3600.0, 'P', cusps, ascmc);
    for (int i = 0; i < 13; ++i)
        n.longitude[i] = kztest::LibraryLongitude(i, jd);
    n.longitude[13] = ascmc[0] + n.longitude[1] - n.longitude[0];
    n.longitude[14] = ascmc[0];
    n.longitude[15] = ascmc[1];
    for (int k = 0; k < 13; ++k)
        n.cusps[k] = cusps[k % 12 + 1];
    return n;
}

// What a record must hold, from the library's positions of the date's 00:00; "unsure"
// lists what lies within the truncation's reach of an edge.
struct Expected {
    std::set<Triple> aspects;
    std::set<Triple> unsure;
    int house[13];
    bool houseUnsure[13];
    double moving[13];
};

Expected ExpectedRecord(const Natal& natal, const COleDateTime& date, const CLayOut& layout)
{
    Expected e{};
    const double jd = kztest::JulianDayUT(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0,
                                          kAnna.zone);
    for (int m = 0; m < 13; ++m) {
        e.moving[m] = kztest::LibraryLongitude(m, jd);
        for (int h = 0; h < 12; ++h) {
            const double width = std::fmod(natal.cusps[h + 1] - natal.cusps[h] + 720.0, 360.0);
            const double into = std::fmod(e.moving[m] - natal.cusps[h] + 720.0, 360.0);
            if (into < width)
                e.house[m] = h + 1;
            if (std::fabs(kztest::Signed(e.moving[m] - natal.cusps[h])) < kEdge)
                e.houseUnsure[m] = true;
        }
        for (int n = 0; n < 16; ++n) {
            const double s = Separation(e.moving[m], natal.longitude[n]);
            for (int k = 0; k < 11; ++k) {
                if (!layout.IsAspectShown(k))
                    continue;
                const double orb = std::max(COrbisDoc::GetOrb(kChartTransit, k, n),
                                            COrbisDoc::GetOrb(kChartTransit, k, m));
                const double off = std::fabs(s - kAspectDegrees[k]);
                if (std::fabs(off - orb) < kEdge)
                    e.unsure.insert({n, m, k});
                else if (off < orb)
                    e.aspects.insert({n, m, k});
            }
        }
    }
    return e;
}

std::set<Triple> Held(const CEphemeride& r)
{
    std::set<Triple> held;
    for (int p = 0; p < kTransitListSize && r.nSecondBody[p] >= 0; ++p)
        held.insert({r.nFirstBody[p], r.nSecondBody[p], r.nAspect[p]});
    return held;
}

bool SameRecord(const CEphemeride& a, const CEphemeride& b)
{
    return a.dtDate == b.dtDate &&
           std::memcmp(a.nFirstBody, b.nFirstBody, sizeof a.nFirstBody) == 0 &&
           std::memcmp(a.nSecondBody, b.nSecondBody, sizeof a.nSecondBody) == 0 &&
           std::memcmp(a.nAspect, b.nAspect, sizeof a.nAspect) == 0 &&
           std::memcmp(a.nHouse, b.nHouse, sizeof a.nHouse) == 0 &&
           std::memcmp(a.nAspectCount, b.nAspectCount, sizeof a.nAspectCount) == 0 &&
           std::equal(std::begin(a.ptBody), std::end(a.ptBody), std::begin(b.ptBody),
                      [](const KzPoint& p, const KzPoint& q) { return p.x == q.x && p.y == q.y; });
}

class TransitRecords : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        HausGrenze = 0;
        kztest::SetPerson(doc, kAnna);
        kztest::SetPartner(doc, kLucia);
        doc.m_pLayOut->SetDefaults();
        doc.ChartKind = kChartTransit;
        doc.m_dtTransitMoment = COleDateTime(2024, 6, 1, 12, 0, 0);
        kztest::SetPeriod(doc, COleDateTime(2024, 1, 1, 14, 30, 0), 24, 366);
        doc.m_pProgressSink = &progress;
    }

    CChartDocument doc;
    kztest::ProgressStandIn progress;
    kztest::MessageCapture boxes;
};

TEST_F(TransitRecords, AYearOfDailyRecordsAgreesWithTheLibrary)
{
    doc.m_pTransit->Recalculate(TRUE);
    const std::vector<CEphemeride>& records = doc.m_pTransit->m_records;
    ASSERT_EQ(records.size(), 366u);
    const Natal natal = NatalChart(kAnna);
    const int offset = doc.m_pZodiak->ZodiacOffset();
    const double ring = doc.m_pLayOut->m_dSecondPlanetRing;

    std::vector<std::set<Triple>> truth;
    int checked = 0;
    for (size_t n = 0; n < records.size(); ++n) {
        const CEphemeride& r = records[n];
        SCOPED_TRACE(n);
        ASSERT_EQ(r.dtDate, doc.m_dtPeriodStart + COleDateTimeSpan(static_cast<long>(n), 0, 0, 0));
        const Expected e = ExpectedRecord(natal, r.dtDate, *doc.m_pLayOut);
        std::set<Triple> held = Held(r);
        int perBody[16] = {};
        for (const Triple& t : held)
            ++perBody[std::get<1>(t)];
        for (int m = 0; m < 16; ++m)
            EXPECT_EQ(r.nAspectCount[m], perBody[m]) << "body " << m;
        std::set<Triple> sure = held;
        for (const Triple& t : e.unsure)
            sure.erase(t);
        EXPECT_EQ(sure, e.aspects);
        truth.push_back(held);
        for (int m = 0; m < 13; ++m) {
            if (!e.houseUnsure[m]) {
                EXPECT_EQ(r.nHouse[m], e.house[m]) << "body " << m;
            }
            const double a = ArcSecondsToRadians(ToArcSeconds(e.moving[m]) - offset);
            EXPECT_NEAR(r.ptBody[m].x, -ring * std::cos(a), 1.0) << "body " << m;
            EXPECT_NEAR(r.ptBody[m].y, ring * std::sin(a), 1.0) << "body " << m;
        }
        checked += static_cast<int>(e.aspects.size());
    }
    EXPECT_GT(checked, 366 * 5) << "the year holds aspects on every day";

    // The events of each body as the records give them: each aspect once, from its first
    // record to the first later record without it.
    int total = 0;
    for (int body = 0; body < 13; ++body) {
        SCOPED_TRACE(body);
        std::map<std::pair<int, int>, std::pair<size_t, size_t>> first;  // natal, aspect
        for (size_t n = 0; n < truth.size(); ++n)
            for (const Triple& t : truth[n])
                if (std::get<1>(t) == body && !first.count({std::get<0>(t), std::get<2>(t)})) {
                    size_t end = n + 1;
                    while (end < truth.size() && truth[end].count(t))
                        ++end;
                    first[{std::get<0>(t), std::get<2>(t)}] = {n, end};
                }
        doc.m_pTransit->CollectEvents(body);
        const TransitEventTable& table = doc.m_pTransit->GetEvents();
        ASSERT_EQ(doc.m_pTransit->GetEventCount(), static_cast<int>(first.size()));
        for (int i = 0; i < doc.m_pTransit->GetEventCount(); ++i) {
            const auto it = first.find({table.nNatalBody[i], table.nAspect[i]});
            ASSERT_NE(it, first.end());
            EXPECT_EQ(table.dtStart[i], records[it->second.first].dtDate);
            EXPECT_EQ(table.dtEnd[i], it->second.second < records.size()
                                          ? records[it->second.second].dtDate
                                          : doc.m_dtPeriodEnd);
        }
        total += static_cast<int>(first.size());
    }
    EXPECT_EQ(doc.m_pTransit->CountEvents(), total);
    EXPECT_GT(total, 50);

    // The Sun passes every house of the year, in order, from the record it enters.
    const int sunStays = doc.m_pTransit->CollectHouseChanges(0);
    EXPECT_GE(sunStays, 11);
    const HouseChangeList& stays = doc.m_pTransit->GetHouseChanges();
    for (int i = 1; i < std::min(sunStays, 12); ++i)
        EXPECT_EQ(stays.nHouse[i], stays.nHouse[i - 1] % 12 + 1) << i;

    EXPECT_EQ(progress.shows, 1);
    EXPECT_EQ(progress.upper, 366);
    ASSERT_EQ(progress.positions.size(), 367u);
    EXPECT_EQ(progress.positions[365], 365);
    EXPECT_EQ(progress.positions.back(), 0);
    EXPECT_EQ(progress.hides, 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TransitRecords, ASecondRunGivesTheSameRecordsAndEndsAtTheTransitMoment)
{
    doc.m_pTransit->Recalculate(FALSE);
    const int aspects = doc.m_nAspectCount;
    const std::vector<int> list(doc.m_pAspect->m_nBodyA, doc.m_pAspect->m_nBodyA + aspects);
    const std::vector<int> moving(doc.m_pPlanet->m_chart2.nLongitude,
                                  doc.m_pPlanet->m_chart2.nLongitude + 16);
    EXPECT_TRUE(doc.m_pTransit->m_records.empty());

    doc.m_pTransit->Recalculate(TRUE);
    const std::vector<CEphemeride> first = doc.m_pTransit->m_records;
    const int events = doc.m_pTransit->CountEvents();
    doc.m_pTransit->Recalculate(TRUE);
    ASSERT_EQ(doc.m_pTransit->m_records.size(), first.size());
    for (size_t n = 0; n < first.size(); ++n)
        EXPECT_TRUE(SameRecord(first[n], doc.m_pTransit->m_records[n])) << n;
    EXPECT_EQ(doc.m_pTransit->CountEvents(), events);

    EXPECT_EQ(doc.m_mrChart.nMonth, 6);
    EXPECT_EQ(doc.m_mrChart.nHour, 12);
    EXPECT_EQ(doc.m_nAspectCount, aspects);
    EXPECT_EQ(std::vector<int>(doc.m_pAspect->m_nBodyA, doc.m_pAspect->m_nBodyA + aspects), list);
    EXPECT_EQ(std::vector<int>(doc.m_pPlanet->m_chart2.nLongitude,
                               doc.m_pPlanet->m_chart2.nLongitude + 16),
              moving);
}

// Steps shorter than a day: the records of one date carry that date's 00:00 positions.
TEST_F(TransitRecords, RecordsOfOneDateShareItsMidnightPositions)
{
    doc.m_tsTimeStep = COleDateTimeSpan(0, 6, 0, 0);
    doc.m_nStepCount = 9;
    doc.m_pLayOut->m_bShowSecond[11] = 0;  // Lilith off: house 0, no point, no aspects
    doc.m_pTransit->Recalculate(TRUE);
    const std::vector<CEphemeride>& records = doc.m_pTransit->m_records;
    ASSERT_EQ(records.size(), 9u);
    const Natal natal = NatalChart(kAnna);
    for (size_t n = 0; n < records.size(); ++n) {
        SCOPED_TRACE(n);
        const CEphemeride& r = records[n];
        EXPECT_EQ(r.dtDate,
                  doc.m_dtPeriodStart + COleDateTimeSpan(0, 6 * static_cast<int>(n), 0, 0));
        const Expected e = ExpectedRecord(natal, r.dtDate, *doc.m_pLayOut);
        std::set<Triple> sure = Held(r);
        for (const Triple& t : e.unsure)
            sure.erase(t);
        std::set<Triple> expected;
        for (const Triple& t : e.aspects)
            if (std::get<1>(t) != 11)
                expected.insert(t);
        EXPECT_EQ(sure, expected);
        EXPECT_EQ(r.nHouse[11], 0);
        EXPECT_EQ(r.ptBody[11].x, 0);
        EXPECT_EQ(r.ptBody[11].y, 0);
    }
    // 14:30 and 20:30 of 1 January, then four steps of 2 January, then three of 3 January.
    auto sameDay = [&records](size_t a, size_t b) {
        CEphemeride other = records[b];
        other.dtDate = records[a].dtDate;
        return SameRecord(records[a], other);
    };
    EXPECT_TRUE(sameDay(0, 1));
    EXPECT_TRUE(sameDay(2, 3) && sameDay(2, 4) && sameDay(2, 5));
    EXPECT_TRUE(sameDay(6, 7) && sameDay(6, 8));
    EXPECT_NE(records[1].ptBody[1].y, records[2].ptBody[1].y) << "the Moon moved on";
    EXPECT_EQ(progress.shows, 0);
}

TEST_F(TransitRecords, TheProgressBarShowsAbove120Steps)
{
    for (int steps : {120, 121}) {
        SCOPED_TRACE(steps);
        progress = kztest::ProgressStandIn{};
        doc.m_nStepCount = steps;
        doc.m_pTransit->ComputeDays(&doc, 1.0);
        EXPECT_EQ(doc.m_pTransit->m_records.size(), static_cast<size_t>(steps));
        EXPECT_EQ(progress.shows, steps > 120 ? 1 : 0);
        EXPECT_EQ(progress.hides, steps > 120 ? 1 : 0);
        EXPECT_EQ(progress.upper, steps > 120 ? steps : -1);
    }
}

// The year 7000 has no planet files: Sonne to Chiron fail on every day of the period,
// however many threads computed the days, and the user is told once. A period that
// computes clears the failure, and the next failing period is told again.
TEST_F(TransitRecords, FailingBodiesAreToldOnceForAWholePeriod)
{
    const int* moving = doc.m_pPlanet->m_chart2.nLongitude;
    const int offset = doc.m_pZodiak->ZodiacOffset();
    for (int year : {7000, 2024, 7000}) {
        SCOPED_TRACE(year);
        doc.m_dtPeriodStart = COleDateTime(year, 1, 1, 0, 0, 0);
        doc.m_pTransit->ComputeDays(&doc, 1.0);
        EXPECT_EQ(doc.m_pTransit->m_records.size(), 366u);
        EXPECT_EQ(moving[0] == -offset, year == 7000) << "the Sun of the last day";
        EXPECT_NE(moving[12], -offset) << "the lunar node computes";
    }
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Messages()[0].text, "Can't calculate planet");
}

// More steps than the progress range holds are not computed; the user is told.
TEST_F(TransitRecords, StepsBeyondTheLimitAreRefusedWithAMessage)
{
    doc.m_tsTimeStep = COleDateTimeSpan(0, 0, 1, 0);
    doc.m_nStepCount = CTransitExtender::kMaxSteps + 10;
    doc.m_pTransit->ComputeDays(&doc, 1.0);
    EXPECT_EQ(doc.m_pTransit->m_records.size(), static_cast<size_t>(CTransitExtender::kMaxSteps));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Messages()[0].text.find("65545"), std::string::npos);
    EXPECT_EQ(progress.upper, CTransitExtender::kMaxSteps);
    doc.m_pTransit->m_records.clear();
    doc.m_pTransit->m_records.shrink_to_fit();
}

}  // namespace
