// The nine chart kinds for a person and partner loaded from a persons database: each
// kind's chart stands at the moment and place it is meant for (checked against the
// library's houses and positions), Synastrie names its kind, the moving kinds stand at
// the transit moment, and Solar and Lunar leave the persons table and the stored birth
// data as they were.
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "ArcSeconds.h"
#include "CAspect.h"
#include "CDaoGebDataInfo.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

using kztest::kAnna;
using kztest::kLucia;

struct Angles {
    double ascendant, medium;
    double cusps[13];
};

Angles LibraryHouses(double jdUT, int longitude, int latitude)
{
    double cusps[13], ascmc[10];
    swe_houses(jdUT, latitude / 3600.0, longitude / 3600.0, 'P', cusps, ascmc);
    Angles a{ascmc[0], ascmc[1], {}};
    for (int k = 0; k < 13; ++k)
        a.cusps[k] = cusps[k % 12 + 1];
    return a;
}

double BirthJd(const BirthData& b)
{
    return kztest::JulianDayUT(b.year, b.month, b.day, b.hour, b.minute, b.zone);
}

class ChartKinds : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        ids = kztest::MakePersonsDatabase(kAnna, kLucia);
        doc.m_pPerson->Load(std::to_string(ids.firstId));
        doc.m_pPartner->Load();
        doc.m_pLayOut->SetDefaults();
        doc.m_dtTransitMoment = COleDateTime(2024, 5, 17, 13, 45, 0);
    }

    // What the document does before every kind: both persons back to their birth data.
    void Switch(UINT kind)
    {
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        doc.ChartKind = kind;
    }

    // The moving chart's bodies stand where the library has them at the transit moment.
    void ExpectMovingChartAtTransitMoment()
    {
        const double jd = kztest::JulianDayUT(2024, 5, 17, 13, 45, kAnna.zone);
        const int offset = doc.m_pZodiak->ZodiacOffset();
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(doc.m_pPlanet->m_chart2.nLongitude[i],
                      ToArcSeconds(kztest::LibraryLongitude(i, jd)) - offset)
                << i;
        EXPECT_EQ(doc.m_mrChart.nYear, 2024);
        EXPECT_EQ(doc.m_mrChart.nHour, 13);
        EXPECT_EQ(doc.m_mrChart.nMinute, 45);
    }

    kztest::PersonsFixture ids;
    CChartDocument doc;
    kztest::MessageCapture boxes;
};

TEST_F(ChartKinds, EveryKindStandsAtItsMomentAndPlace)
{
    const Angles anna = LibraryHouses(BirthJd(kAnna), kAnna.longitude, kAnna.latitude);
    const Angles lucia = LibraryHouses(BirthJd(kLucia), kLucia.longitude, kLucia.latitude);
    CRadix& radix = *doc.m_pRadix;
    CHouse& house = *doc.m_pHouse;

    Switch(kChartRadix);
    radix.CalcRadix();
    EXPECT_EQ(house.m_nChartAscendant, ToArcSeconds(anna.ascendant));
    EXPECT_EQ(doc.m_prChart.strPlace, kAnna.place);
    EXPECT_EQ(doc.m_mrChart.nYear, kAnna.year);
    EXPECT_GT(doc.m_nAspectCount, 0);

    {
        SCOPED_TRACE("Kombin");
        Switch(kChartKombin);
        radix.CalcKombin();
        // The mean of both universal birth moments, whole minutes.
        using namespace std::chrono;
        auto ut = [](const BirthData& b) {
            return sys_days{year{b.year} / b.month / b.day} + hours{b.hour} + minutes{b.minute} -
                   minutes{static_cast<int>(b.zone * 60)};
        };
        const auto a = ut(kAnna).time_since_epoch();
        const auto b = ut(kLucia).time_since_epoch();
        const sys_time<minutes> mean{floor<minutes>((a + b) / 2)};
        const year_month_day ymd{floor<days>(mean)};
        const auto minuteOfDay = (mean - floor<days>(mean)).count();
        EXPECT_EQ(doc.m_mrChart.nYear, static_cast<int>(ymd.year()));
        EXPECT_EQ(doc.m_mrChart.nMonth, static_cast<int>(static_cast<unsigned>(ymd.month())));
        EXPECT_EQ(doc.m_mrChart.nDay, static_cast<int>(static_cast<unsigned>(ymd.day())));
        EXPECT_EQ(doc.m_mrChart.nHour * 60 + doc.m_mrChart.nMinute, minuteOfDay);
        const int lon = (kAnna.longitude + kLucia.longitude) / 2;
        const int lat = (kAnna.latitude + kLucia.latitude) / 2;
        EXPECT_EQ(doc.m_prChart.nLongitude, lon);
        EXPECT_EQ(doc.m_prChart.nLatitude, lat);
        EXPECT_DOUBLE_EQ(doc.m_prChart.dZoneHours, 0.0);
        const double jd = kztest::JulianDayUT(doc.m_mrChart, 0.0);
        EXPECT_EQ(house.m_nChartAscendant, ToArcSeconds(LibraryHouses(jd, lon, lat).ascendant));
        EXPECT_EQ(doc.m_pPlanet->m_chart1.nLongitude[0],
                  ToArcSeconds(kztest::LibraryLongitude(0, jd)) - house.m_nChartAscendant);
    }
    {
        SCOPED_TRACE("Komposit");
        Switch(kChartKomposit);
        radix.CalcKomposit();
        const int asc = CRadix::MidpointArcSec(ToArcSeconds(anna.ascendant),
                                               ToArcSeconds(lucia.ascendant));
        EXPECT_EQ(house.m_nChartAscendant, asc);
        EXPECT_EQ(doc.m_pZodiak->ZodiacOffset(), asc);
        EXPECT_EQ(radix.m_nCompositeMC, CRadix::MidpointArcSec(ToArcSeconds(anna.medium),
                                                                ToArcSeconds(lucia.medium)));
        for (int k = 1; k < 12; ++k) {
            const int own = ToArcSeconds(anna.cusps[k]) - ToArcSeconds(anna.ascendant);
            const int other = ToArcSeconds(lucia.cusps[k]) - ToArcSeconds(lucia.ascendant);
            EXPECT_EQ(house.m_nCusps[k], CRadix::MidpointArcSec(own, other)) << k;
        }
        EXPECT_EQ(house.m_nCusps[12], kArcCircle);
        EXPECT_EQ(doc.m_pPlanet->m_chart1.nLongitude[15], radix.m_nCompositeMC - asc);
    }
    {
        SCOPED_TRACE("Synastrie");
        Switch(kChartRadix);
        radix.CalcSynastrie();
        EXPECT_EQ(doc.ChartKind, kChartSynastrie);
        EXPECT_EQ(house.m_nCusps2[0],
                  ToArcSeconds(lucia.cusps[0]) - ToArcSeconds(anna.ascendant));
        EXPECT_EQ(doc.m_pPlanet->m_chart2.nLongitude[1],
                  ToArcSeconds(kztest::LibraryLongitude(1, BirthJd(kLucia))) -
                      ToArcSeconds(anna.ascendant));
    }
    for (UINT kind : {kChartTransit, kChartPrognose}) {
        SCOPED_TRACE(kind);
        Switch(kind);
        radix.StartTransit();
        EXPECT_EQ(house.m_nChartAscendant, ToArcSeconds(anna.ascendant));
        ExpectMovingChartAtTransitMoment();
        EXPECT_GT(doc.m_nAspectCount, 0);
        EXPECT_EQ(doc.m_pAspect->m_nBodyB[0], 0) << "the moving Sun's aspects come first";
    }
    {
        SCOPED_TRACE("Sekundär-Direktionen");
        Switch(kChartSekDirektion);
        radix.CalcSekDirektion();
        ExpectMovingChartAtTransitMoment();
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// The returns change the person in use only; the persons table and the birth data kept
// for UpdateDateFields stay as loaded, and loading the person again gives the birth.
TEST_F(ChartKinds, SolarAndLunarLeaveTheStoredPersonAlone)
{
    auto stored = [this] {
        CDaoGebDataInfo rs;
        rs.SetFilter("[ID] = ?", {COleVariant(ids.firstId)});
        rs.Open();
        const std::string row = rs.m_Geburtsdatum.Format("%Y-%m-%d") + " " +
                                rs.m_Zeit.Format("%H:%M") + " " + rs.m_Geburtsort + " " +
                                std::to_string(rs.m_Lang) + " " + std::to_string(rs.m_TimeZone);
        rs.Close();
        return row;
    };
    const std::string before = stored();
    PlaceRecord& home = doc.m_pPerson->m_prResidence;
    home.strPlace = "New York";
    home.nLongitude = -266400;
    home.nLatitude = 146580;
    home.dZoneHours = -5.0;

    Switch(kChartSolar);
    doc.m_pRadix->CalcSolar(2020);
    EXPECT_EQ(doc.m_pPerson->m_mrMoment.nYear, 2020);
    EXPECT_EQ(doc.m_pPerson->m_prBirth.strPlace, "New York");
    Switch(kChartLunar);
    doc.m_pRadix->CalcLunar(7, 2021, 3);
    EXPECT_EQ(doc.m_pPerson->m_mrMoment.nYear, 2021);

    EXPECT_EQ(stored(), before);
    EXPECT_EQ(doc.m_pPerson->m_dtBirth, COleDateTime(1975, 3, 14, 7, 30, 0));
    EXPECT_EQ(doc.m_pPerson->m_prSavedBirth.strPlace, kAnna.place);
    doc.m_pPerson->UpdateDateFields();
    EXPECT_EQ(doc.m_mrChart.nYear, 1975);
    EXPECT_EQ(doc.m_prChart.strPlace, kAnna.place);
    doc.m_pPerson->Load(std::to_string(ids.firstId));
    EXPECT_EQ(doc.m_pPerson->m_dtBirth, COleDateTime(1975, 3, 14, 7, 30, 0));
    EXPECT_EQ(boxes.Count(), 0u);
}

// In 7000 the library has no Sun or Moon: the searches end at their bound, say so, and
// the chart shown is the natal one rather than a moment that is no return.
TEST_F(ChartKinds, AReturnTheLibraryCannotComputeEndsWithAMessage)
{
    const int natalAscendant =
        ToArcSeconds(LibraryHouses(BirthJd(kAnna), kAnna.longitude, kAnna.latitude).ascendant);
    struct Case {
        const char* what;
        UINT kind;
        const char* words;
    };
    const Case cases[] = {{"Solar", kChartSolar, "Solar-Wiederkehr 7000"},
                          {"Lunar", kChartLunar, "Lunar-Wiederkehr ließ"},
                          // A year with no return at all leaves an empty table, which
                          // the chart explains; the ephemeris' own message stands alone.
                          {"lunar year", kChartLunar, "Can't calculate planet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Switch(c.kind);
        doc.m_pKosmos->m_mrLunarReturns[0].nDay = 5;
        if (c.kind == kChartSolar)
            doc.m_pRadix->CalcSolar(7000);
        else if (std::string(c.what) == "Lunar")
            doc.m_pRadix->CalcLunar(1, 7000, 1);
        else
            doc.m_pRadix->CalcLunarYear(1, 7000);
        ASSERT_GE(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages().back().text.find(c.words), std::string::npos)
            << boxes.Messages().back().text;
        if (std::string(c.what) == "lunar year") {
            EXPECT_EQ(doc.m_pKosmos->m_mrLunarReturns[0].nDay, 0);
        } else {
            EXPECT_EQ(doc.m_pHouse->m_nChartAscendant, natalAscendant);
            EXPECT_EQ(doc.m_pPerson->m_mrMoment.nYear, kAnna.year);
            EXPECT_EQ(doc.m_prChart.strPlace, kAnna.place);
        }
        boxes.Clear();
    }
}

// One entry of the aspect list as the chart shows it.
struct ListedAspect {
    int bodyA, bodyB, aspect, deviation;
    bool operator==(const ListedAspect&) const = default;
};

std::vector<ListedAspect> ListedAspects(const CChartDocument& doc)
{
    const CAspect& list = *doc.m_pAspect;
    std::vector<ListedAspect> entries;
    for (int n = 0; n < doc.m_nAspectCount; ++n)
        entries.push_back({list.m_nBodyA[n], list.m_nBodyB[n], list.m_nAspect[n],
                           list.m_nDeviation[n]});
    return entries;
}

void PrintTo(const ListedAspect& e, std::ostream* os)
{
    *os << "(" << e.bodyA << ", " << e.bodyB << ", " << e.aspect << ", " << e.deviation << ")";
}

// A change of orbs or of the shown bodies runs the aspect search of the document again;
// for the moving kinds it has to compare the moving chart with the natal one, natal body
// first, as the chart's own computation did, and not the natal chart with itself.
TEST_F(ChartKinds, RecalculatingKeepsTheMovingChartsAspectsToTheNatalChart)
{
    struct Case {
        UINT kind;
        void (CRadix::*compute)();
    };
    const Case cases[] = {{kChartTransit, &CRadix::StartTransit},
                          {kChartPrognose, &CRadix::StartTransit},
                          {kChartSekDirektion, &CRadix::CalcSekDirektion}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.m_pLayOut->SetDefaults();
        Switch(c.kind);
        (doc.m_pRadix->*c.compute)();
        const std::vector<ListedAspect> computed = ListedAspects(doc);
        ASSERT_FALSE(computed.empty());

        doc.RecalcAspects();
        EXPECT_EQ(ListedAspects(doc), computed);

        // Hiding a natal and a moving body drops just the entries that name them.
        const int natal = computed.front().bodyA;
        const int moving = computed.front().bodyB;
        doc.m_pLayOut->m_bShow[natal] = 0;
        doc.m_pLayOut->m_bShowSecond[moving] = 0;
        doc.RecalcAspects();
        std::vector<ListedAspect> expected;
        for (const ListedAspect& e : computed)
            if (e.bodyA != natal && e.bodyB != moving)
                expected.push_back(e);
        EXPECT_EQ(ListedAspects(doc), expected);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(CRadixMidpoint, TakesTheShorterArc)
{
    struct Case {
        int a, b, midpoint;
    };
    const Case cases[] = {
        {100000, 200000, 150000},
        {1000, 1295000, 1296000},  // the mean 648,000 lies on the long arc; not reduced to 0
        {1295000, 1000, 1296000},
        {-1000, 1000, 1296000},    // a negative value is brought into the circle first
        {1297000, 3000, 2000},
        {1200000, 100000, 2000},   // across the zero point
        {0, 648000, 324000},       // exactly half a circle apart keeps the plain mean
        {300000, 1200000, 102000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRadix::MidpointArcSec(c.a, c.b), c.midpoint) << c.a << " " << c.b;
}

// The combination place is the plain mean of the coordinates: 180° east and 179° west
// meet near 0°, as the chart has always placed them.
TEST(CRadixKombin, MeanPlaceOfTwoBirthPlacesAcrossTheDateLine)
{
    CChartDocument doc;
    kztest::SetPerson(doc, {"Ost", 2000, 1, 1, 12, 0, 12.0, 180 * 3600, 0, "", ""});
    kztest::SetPartner(doc, {"West", 2000, 1, 1, 12, 0, -12.0, -179 * 3600, 3600, "", ""});
    doc.m_pRadix->MakeKombinMoment();
    EXPECT_EQ(doc.m_prChart.nLongitude, 1800);
    EXPECT_EQ(doc.m_prChart.nLatitude, 1800);
    // 00:00 and 24:00 universal time of 1 January: the mean is noon.
    EXPECT_EQ(doc.m_mrChart.nDay, 1);
    EXPECT_EQ(doc.m_mrChart.nHour, 12);
    EXPECT_EQ(doc.m_mrChart.nMinute, 0);
    EXPECT_EQ(doc.m_pPerson->m_dtChart, COleDateTime(2000, 1, 1, 12, 0, 0));
}

}  // namespace
