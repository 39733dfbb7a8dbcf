// The lunar returns of a year: the table holds every return from the first of the month
// (from midnight, also before the birth time of day) to the end of the year in the residence's local time, each
// where the library's Moon crossing puts it, also a second return in December, and the
// rest of the table stays empty. A Lunar chart asked for "this month" takes the current
// month and year, never month or year 0.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CKosmos.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CRadix.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

using kztest::kAnna;
using kztest::kLucia;

struct YearCase {
    BirthData birth;
    double residenceZone;
    int residenceLongitude, residenceLatitude;
    int year;
    size_t returns;  // as the library counts them; checked so the case keeps its point
    int inDecember;
};

// 2003 and 2030 have 14 returns, two of them in December; 2024 has 13; in 2012 the
// first comes at 00:58 on the first of January, hours before the birth time of day.
const YearCase kYears[] = {
    {kAnna, 1.0, 31260, 180420, 2003, 14, 2},
    {kAnna, 1.0, 31260, 180420, 2012, 14, 1},
    {kAnna, 1.0, 31260, 180420, 2024, 13, 1},
    {kLucia, -5.0, -266400, 146580, 2030, 0, 0},
};

// The library's returns from midnight of the first of January, local time of the
// residence, to the end of the year there.
std::vector<double> LibraryReturns(const YearCase& c)
{
    const BirthData& b = c.birth;
    const double natalMoon = kztest::LibraryLongitude(
        1, kztest::JulianDayUT(b.year, b.month, b.day, b.hour, b.minute, b.zone));
    const double end = kztest::JulianDayUT(c.year + 1, 1, 1, 0, 0, c.residenceZone);
    std::vector<double> returns;
    char error[256];
    for (double t = kztest::JulianDayUT(c.year, 1, 1, 0, 0, c.residenceZone);;) {
        t = swe_mooncross_ut(natalMoon, t, SEFLG_SWIEPH, error);
        if (t >= end)
            return returns;
        returns.push_back(t);
        t += 1.0;
    }
}

class LunarYearTable : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        doc.m_pLayOut->SetDefaults();
    }

    void Load(const YearCase& c)
    {
        kztest::SetPerson(doc, c.birth);
        PlaceRecord& home = doc.m_pPerson->m_prResidence;
        home.dZoneHours = c.residenceZone;
        home.nLongitude = c.residenceLongitude;
        home.nLatitude = c.residenceLatitude;
    }

    CChartDocument doc;
    kztest::MessageCapture boxes;
};

TEST_F(LunarYearTable, HoldsEveryReturnOfTheYearInOrder)
{
    for (const YearCase& c : kYears) {
        SCOPED_TRACE(std::string(c.birth.name) + " " + std::to_string(c.year));
        Load(c);
        doc.ChartKind = kChartLunar;
        doc.m_pRadix->CalcLunarYear(1, c.year);

        const std::vector<double> expected = LibraryReturns(c);
        if (c.returns > 0) {
            ASSERT_EQ(expected.size(), c.returns);
        }
        const MomentRecord* table = doc.m_pKosmos->m_mrLunarReturns;
        int december = 0;
        for (size_t row = 0; row < 16; ++row) {
            SCOPED_TRACE(row);
            if (row >= expected.size()) {
                EXPECT_EQ(table[row].nDay, 0);
                continue;
            }
            ASSERT_NE(table[row].nDay, 0);
            EXPECT_EQ(table[row].nYear, c.year);
            december += table[row].nMonth == 12;
            const double minutes = kztest::MinutesBetween(
                expected[row], kztest::JulianDayUT(table[row], c.residenceZone));
            EXPECT_LE(std::fabs(minutes), 2.0);
        }
        if (c.returns > 0) {
            EXPECT_EQ(december, c.inDecember);
        }
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// The document's lunar command takes a row of the table less a day as the start; the
// chart is then that row's return.
TEST_F(LunarYearTable, ALunarChartFromARowIsThatRowsReturn)
{
    const YearCase& c = kYears[0];
    Load(c);
    doc.ChartKind = kChartLunar;
    doc.m_pRadix->CalcLunarYear(1, c.year);
    for (int row : {0, 6, 13}) {
        SCOPED_TRACE(row);
        MomentRecord start = doc.m_pKosmos->m_mrLunarReturns[row];
        const MomentRecord expected = start;
        CKosmos::SubtractDays(start, 1);
        doc.m_pPerson->UpdateDateFields();
        doc.m_pRadix->CalcLunar(start.nMonth, c.year, start.nDay);
        const MomentRecord& found = doc.m_mrLunarReturn;
        EXPECT_EQ(found.nDay, expected.nDay);
        EXPECT_EQ(found.nMonth, expected.nMonth);
        EXPECT_LE(std::abs((found.nHour * 60 + found.nMinute) -
                           (expected.nHour * 60 + expected.nMinute)), 1);
    }
}

TEST_F(LunarYearTable, ThisMonthAndYearStandInForZero)
{
    const YearCase& c = kYears[1];
    Load(c);
    doc.ChartKind = kChartLunar;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    doc.m_pRadix->CalcLunar(0, 0, 1);
    const CPerson& person = *doc.m_pPerson;
    EXPECT_EQ(person.m_mrMoment.nYear, now.GetYear());
    EXPECT_EQ(person.m_mrMoment.nMonth, now.GetMonth());
    EXPECT_EQ(doc.m_mrChart.nYear, now.GetYear()) << "the chart moment ends as the person's";
    EXPECT_EQ(doc.m_mrChart.nMonth, now.GetMonth());
    const MomentRecord& found = doc.m_mrLunarReturn;
    const double natalMoon = kztest::LibraryLongitude(
        1, kztest::JulianDayUT(c.birth.year, c.birth.month, c.birth.day, c.birth.hour,
                               c.birth.minute, c.birth.zone));
    char error[256];
    const double crossing = swe_mooncross_ut(
        natalMoon,
        kztest::JulianDayUT(now.GetYear(), now.GetMonth(), 1, c.birth.hour, c.birth.minute,
                            c.residenceZone),
        SEFLG_SWIEPH, error);
    EXPECT_LE(std::fabs(kztest::MinutesBetween(crossing,
                                               kztest::JulianDayUT(found, c.residenceZone))),
              2.0);

    doc.m_pPerson->UpdateDateFields();
    doc.m_pRadix->CalcLunarYear(0, 0);
    EXPECT_EQ(doc.m_pKosmos->m_mrLunarReturns[0].nYear, now.GetYear());
    EXPECT_GE(doc.m_pKosmos->m_mrLunarReturns[0].nMonth, now.GetMonth());
}

}  // namespace
