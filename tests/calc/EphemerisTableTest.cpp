// The day-by-day ephemeris: rows from the start at its time of day, every step x record
// interval, ending with the first row after the end date; each row the library's
// longitudes less the zodiac offset for the shown moving bodies. A range that cannot be
// stepped through computes nothing and says why.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ArcSeconds.h"
#include "CEpheData.h"
#include "CLayOut.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

using kztest::kLucia;

// Sets up a partner, the default layout, a zodiac boundary and a one-day step, so that a test
// changes just the value it is about and then calls Compute. Step and record interval must be set
// before that call, since Compute itself passes on nothing but the two dates.
class EphemerisTable : public testing::Test {
protected:
    void SetUp() override
    {
        kztest::SetPartner(doc, kLucia);
        doc.m_pLayOut->SetDefaults();
        doc.m_pZodiak->m_nBoundaries[0] = 1000000;  // the zodiac offset
        table.m_tsStep = COleDateTimeSpan(1, 0, 0, 0);
        table.m_nRecordInterval = 1;
    }

    void Compute(const COleDateTime& start, const COleDateTime& end)
    {
        table.SetStart(start);
        table.SetEnd(end);
        table.Compute();
    }

    CChartDocument doc;
    // Bound to the document's own table, so doc must stay declared above it: members are
    // initialised in declaration order.
    CEpheData& table = *doc.m_pEpheData;
    kztest::MessageCapture boxes;
};

TEST_F(EphemerisTable, RowsFromTheStartToTheFirstDateAfterTheEnd)
{
    struct Case {
        const char* what;
        COleDateTime start, end;
        int interval;
        size_t rows;
        // Step times interval; with the fixture's one-day step this equals the interval.
        double days;  // between rows
    };
    // A row that falls exactly on the end does not close the table. Every other day from 30
    // December 06:00 gives 1, 3, 5, 7 and 9 January; the last equals the end, so 11 January
    // follows as the seventh row. Weekly from 1 January reaches 29 January, then 5 February as the
    // sixth row.
    const Case cases[] = {
        {"1 to 10 January, daily: 1 to 11 January", COleDateTime(2024, 1, 1, 0, 0, 0),
         COleDateTime(2024, 1, 10, 0, 0, 0), 1, 11, 1.0},
        {"weekly, the last row after the end", COleDateTime(2024, 1, 1, 14, 30, 0),
         COleDateTime(2024, 1, 31, 0, 0, 0), 7, 6, 7.0},
        {"every other day", COleDateTime(2023, 12, 30, 6, 0, 0),
         COleDateTime(2024, 1, 9, 6, 0, 0), 2, 7, 2.0},
        {"start equals end: two rows", COleDateTime(2024, 3, 1, 0, 0, 0),
         COleDateTime(2024, 3, 1, 0, 0, 0), 1, 2, 1.0},
        {"start after end: one row", COleDateTime(2024, 3, 5, 0, 0, 0),
         COleDateTime(2024, 3, 1, 0, 0, 0), 1, 1, 1.0},
    };
    const int offset = doc.m_pZodiak->ZodiacOffset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.m_nRecordInterval = c.interval;
        Compute(c.start, c.end);
        // A wrong count ends the test here, because the loop below indexes up to the expected
        // number of rows.
        ASSERT_EQ(table.m_arDays.size(), c.rows);
        for (size_t n = 0; n < c.rows; ++n) {
            // At the start's time of day, in the partner's zone.
            const COleDateTime at = c.start + COleDateTimeSpan(c.days * static_cast<double>(n));
            const double jd = kztest::JulianDayUT(at.GetYear(), at.GetMonth(), at.GetDay(),
                                                  at.GetHour(), at.GetMinute(), kLucia.zone);
            // The expected value is not wrapped into the circle: a longitude smaller than the
            // offset must stand in the table as a negative number.
            for (int body = 0; body < 13; ++body)
                EXPECT_NEAR(table.m_arDays[n].nLongitude[body],
                            ToArcSeconds(kztest::LibraryLongitude(body, jd)) - offset, 1.0)
                    << "row " << n << " body " << body;
        }
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(EphemerisTableWithoutPartner, DaysRunOnThePersonsResidenceClock)
{
    CChartDocument doc;
    kztest::SetPerson(doc, kLucia);  // no partner: its record holds only the defaults
    doc.m_pLayOut->SetDefaults();
    CEpheData& table = *doc.m_pEpheData;
    table.m_tsStep = COleDateTimeSpan(1, 0, 0, 0);
    table.m_nRecordInterval = 1;
    const COleDateTime start(2024, 1, 1, 0, 0, 0);
    table.SetStart(start);
    // An end equal to the start still yields rows, and the first is all this test reads.
    table.SetEnd(start);
    table.Compute();
    ASSERT_FALSE(table.m_arDays.empty());
    const double jd = kztest::JulianDayUT(2024, 1, 1, 0, 0, kLucia.zone);
    const int moon = ToArcSeconds(kztest::LibraryLongitude(1, jd)) - doc.m_pZodiak->ZodiacOffset();
    // The Moon moves about half a minute of arc an hour: a wrong zone shows.
    EXPECT_NEAR(table.m_arDays[0].nLongitude[1], moon, 1.0);
}

TEST_F(EphemerisTable, ABodyNotShownInTheSecondChartIsNotComputed)
{
    doc.m_pLayOut->m_bShowSecond[11] = 0;
    Compute(COleDateTime(2024, 1, 1, 0, 0, 0), COleDateTime(2024, 1, 3, 0, 0, 0));
    // 1, 2 and 3 January, then 4 January as the first row after the end.
    ASSERT_EQ(table.m_arDays.size(), 4u);
    for (const CDay& day : table.m_arDays) {
        EXPECT_EQ(day.nLongitude[11], 0);
        // Shows that the zero above comes from the flag and not from a row left blank.
        EXPECT_NE(day.nLongitude[12], 0);
    }
}

TEST_F(EphemerisTable, ARangeThatCannotBeSteppedThroughComputesNothing)
{
    struct Case {
        const char* what;
        COleDateTimeSpan step;
        int interval;
        COleDateTime start, end;
        const char* words;
    };
    COleDateTime invalid(2024, 2, 30, 0, 0, 0);
    const COleDateTime start(2024, 1, 1, 0, 0, 0);
    const COleDateTime end(2024, 2, 1, 0, 0, 0);
    // The last case steps by one minute: 1 January to 1 June 2024 is 152 days of 1440 minutes, so
    // about 218880 rows, well over the 100000 that the message names.
    const Case cases[] = {
        {"no step", COleDateTimeSpan(0.0), 1, start, end, "Schritt"},
        {"no record interval", COleDateTimeSpan(1.0), 0, start, end, "Schritt"},
        {"a step backwards", COleDateTimeSpan(-1.0), 1, start, end, "Schritt"},
        {"an invalid end", COleDateTimeSpan(1.0), 1, start, invalid, "gültiges Datum"},
        {"too many rows", COleDateTimeSpan(0, 0, 1, 0), 1, start, COleDateTime(2024, 6, 1, 0, 0, 0),
         "100000 Zeilen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows left over from before: a refused range must clear them, not just add none.
        table.m_arDays.resize(3);
        table.m_tsStep = c.step;
        table.m_nRecordInterval = c.interval;
        Compute(c.start, c.end);
        EXPECT_TRUE(table.m_arDays.empty());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(c.words), std::string::npos)
            << boxes.Messages()[0].text;
        // The capture lasts for the whole test, so without this the next case would count two
        // messages.
        boxes.Clear();
    }
}

}  // namespace
