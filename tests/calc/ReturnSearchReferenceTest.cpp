// Solar and lunar returns against the library's own crossing functions: the moment found
// (local time of the residence) lies within the search's resolution of the moment at
// which the Sun or Moon comes back to its natal longitude, for persons born east and west
// of Greenwich, residences in other zones, and several years; the chart is then the
// chart of that moment at the residence, and the stored birth data stay as loaded.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CHouse.h"
#include "COrbisDoc.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CRadix.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

struct Residence {
    const char* place;
    double zone;
    int longitude, latitude;
};

struct ReturnCase {
    BirthData birth;
    Residence residence;
    int year;
};

using kztest::kAnna;
using kztest::kLucia;
const BirthData kKenji = {"Kenji Sato", 1990, 7, 21, 3, 5, 9.0, 502860, 128460, "Tokio", "Japan"};
const BirthData kLeap = {"Lea Sprung", 1996, 2, 29, 23, 50, 1.0, 48240, 189720, "Berlin",
                         "Deutschland"};

const Residence kFrankfurt = {"Frankfurt am Main", 1.0, 31260, 180420};
const Residence kNewYork = {"New York", -5.0, -266400, 146580};
const Residence kBuenosAires = {"Buenos Aires", -3.0, -210420, -124560};
const Residence kLosAngeles = {"Los Angeles", -8.0, -425700, 122580};
const Residence kSydney = {"Sydney", 10.0, 544380, -121920};

const ReturnCase kCases[] = {
    {kAnna, kFrankfurt, 2003}, {kAnna, kNewYork, 2024},       {kLucia, kBuenosAires, 2031},
    {kLucia, kSydney, 1999},   {kKenji, kLosAngeles, 2024},   {kLeap, kFrankfurt, 2023},
};

class ReturnSearchReference : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        doc.m_pLayOut->SetDefaults();
    }

    void Load(const ReturnCase& c)
    {
        kztest::SetPerson(doc, c.birth);
        PlaceRecord& home = doc.m_pPerson->m_prResidence;
        home.strPlace = c.residence.place;
        home.dZoneHours = c.residence.zone;
        home.nLongitude = c.residence.longitude;
        home.nLatitude = c.residence.latitude;
    }

    static std::string Describe(const ReturnCase& c)
    {
        return std::string(c.birth.name) + " in " + c.residence.place + " " +
               std::to_string(c.year);
    }

    double NatalJd(const BirthData& b) const
    {
        return kztest::JulianDayUT(b.year, b.month, b.day, b.hour, b.minute, b.zone);
    }

    // The chart is that of the return moment at the residence: the Ascendant agrees with
    // the library's houses there.
    void ExpectChartAt(const MomentRecord& local, const Residence& r)
    {
        double cusps[13], ascmc[10];
        swe_houses(kztest::JulianDayUT(local, r.zone), r.latitude / 3600.0, r.longitude / 3600.0,
                   'P', cusps, ascmc);
        EXPECT_NEAR(doc.m_pHouse->m_nChartAscendant, ascmc[0] * 3600.0, 1.0);
        EXPECT_EQ(doc.m_prChart.nLongitude, r.longitude);
        EXPECT_EQ(doc.m_pPerson->m_prBirth.nLongitude, r.longitude);
    }

    void ExpectBirthDataKept(const BirthData& b)
    {
        const CPerson& person = *doc.m_pPerson;
        EXPECT_EQ(person.m_dtBirth, COleDateTime(b.year, b.month, b.day, b.hour, b.minute, 0));
        EXPECT_EQ(person.m_prSavedBirth.nLongitude, b.longitude);
        EXPECT_DOUBLE_EQ(person.m_prSavedBirth.dZoneHours, b.zone);
    }

    CChartDocument doc;
    kztest::MessageCapture boxes;
};

// The search stops in the natal Sun's 5-arc-second bucket or on its arc second; the Sun
// covers 5 arc seconds in two minutes.
TEST_F(ReturnSearchReference, SolarReturnIsTheLibrarysSunCrossing)
{
    for (const ReturnCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        Load(c);
        doc.ChartKind = kChartSolar;
        doc.m_pRadix->CalcSolar(c.year);
        const MomentRecord found = doc.m_mrSolarReturn;

        const double natalSun = kztest::LibraryLongitude(0, NatalJd(c.birth));
        char error[256];
        const double searchFrom =
            kztest::JulianDayUT(c.year, c.birth.month, 1, 0, 0, 0.0) - 20.0;
        const double crossing = swe_solcross_ut(natalSun, searchFrom, SEFLG_SWIEPH, error);
        const double minutes =
            kztest::MinutesBetween(crossing, kztest::JulianDayUT(found, c.residence.zone));
        EXPECT_LE(std::fabs(minutes), 2.0);

        ExpectChartAt(found, c.residence);
        EXPECT_EQ(doc.m_pPerson->m_dtChart, COleDateTime(found.nYear, found.nMonth, found.nDay,
                                                          found.nHour, found.nMinute, 0));
        ExpectBirthDataKept(c.birth);
        doc.m_pPerson->UpdateDateFields();
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// The search stops in the natal Moon's arc minute or below a step of one minute: the
// Moon covers an arc minute in two minutes of time.
TEST_F(ReturnSearchReference, LunarReturnIsTheLibrarysMoonCrossingAfterTheStartDay)
{
    const int months[] = {1, 6, 12, 8, 3, 11};
    const int startDays[] = {1, 15, 20, 31, 2, 10};
    int i = 0;
    for (const ReturnCase& c : kCases) {
        const int month = months[i];
        const int day = startDays[i++];
        SCOPED_TRACE(Describe(c) + " month " + std::to_string(month) + " day " +
                     std::to_string(day));
        Load(c);
        doc.ChartKind = kChartLunar;
        doc.m_pRadix->CalcLunar(month, c.year, day);
        const MomentRecord found = doc.m_mrLunarReturn;

        const double natalMoon = kztest::LibraryLongitude(1, NatalJd(c.birth));
        const double start = kztest::JulianDayUT(c.year, month, day, c.birth.hour,
                                                 c.birth.minute, c.residence.zone);
        char error[256];
        const double crossing = swe_mooncross_ut(natalMoon, start, SEFLG_SWIEPH, error);
        const double minutes =
            kztest::MinutesBetween(crossing, kztest::JulianDayUT(found, c.residence.zone));
        EXPECT_LE(std::fabs(minutes), 2.5);

        ExpectChartAt(found, c.residence);
        ExpectBirthDataKept(c.birth);
        doc.m_pPerson->UpdateDateFields();
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
