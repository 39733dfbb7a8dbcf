// Arithmetic on moment records: time with carries, days across months and years,
// universal time by the place's zone, parsing and the hours text.
#include <gtest/gtest.h>

#include "CKosmos.h"
#include "MessageCapture.h"

namespace {

// Runs CKosmos's date and time arithmetic on plain records: Moment builds the input, one static
// function is applied, and ExpectMoment compares the outcome. A record holds its time of day
// twice, as hour and minute and as dDecimalHour, so the first helper derives the decimal from the
// pair and the second demands that they still agree. Adding and subtracting change the record
// passed in, while ToUniversalTime writes to a second one. FormatTime reads yet another field,
// dHours, which Moment does not fill.
MomentRecord Moment(int year, int month, int day, int hour = 0, int minute = 0)
{
    MomentRecord m;
    m.nYear = year;
    m.nMonth = month;
    m.nDay = day;
    m.nHour = hour;
    m.nMinute = minute;
    m.dDecimalHour = hour + minute / 60.0;
    return m;
}

// Uses EXPECT and not ASSERT, so one wrong carry shows all the fields it damaged. A failure is
// reported at a line in here, which is why the table loops name their row with SCOPED_TRACE.
void ExpectMoment(const MomentRecord& m, int year, int month, int day, int hour, int minute)
{
    EXPECT_EQ(m.nYear, year);
    EXPECT_EQ(m.nMonth, month);
    EXPECT_EQ(m.nDay, day);
    EXPECT_EQ(m.nHour, hour);
    EXPECT_EQ(m.nMinute, minute);
    EXPECT_DOUBLE_EQ(m.dDecimalHour, hour + minute / 60.0);
}

TEST(CKosmosMoment, AddDaysAcrossMonthsAndYears)
{
    struct Row {
        int y, m, d, days, ey, em, ed;
    };
    // The century rule needs both 1900 (no 29 February) and 2000 (has one). 31 January 2023 plus
    // 31 runs through two month ends: 28 days reach 28 February, the other 3 give 3 March. From 1
    // December 2023, 366 days are exactly one year because 29 February 2024 lies between.
    const Row rows[] = {
        {2024, 2, 28, 1, 2024, 2, 29},  {2023, 2, 28, 1, 2023, 3, 1},
        {2024, 2, 29, 1, 2024, 3, 1},   {1900, 2, 28, 1, 1900, 3, 1},
        {2000, 2, 28, 1, 2000, 2, 29},  {1999, 12, 31, 1, 2000, 1, 1},
        {2023, 4, 30, 1, 2023, 5, 1},   {2023, 1, 31, 31, 2023, 3, 3},
        {2023, 12, 1, 366, 2024, 12, 1}, {2023, 6, 15, 0, 2023, 6, 15},
    };
    for (const Row& r : rows) {
        // The odd time 13:05 is there to show that moving by days leaves hour, minute and decimal
        // hour as they were.
        MomentRecord m = Moment(r.y, r.m, r.d, 13, 5);
        CKosmos::AddDays(m, r.days);
        SCOPED_TRACE(testing::Message() << r.d << "." << r.m << "." << r.y << " + " << r.days);
        ExpectMoment(m, r.ey, r.em, r.ed, 13, 5);
    }
}

TEST(CKosmosMoment, SubtractDaysAcrossMonthsAndYears)
{
    struct Row {
        int y, m, d, days, ey, em, ed;
    };
    // Going back has to borrow the length of the month before: 3 March 2023 less 31 days passes
    // all 28 days of February and ends on 31 January.
    const Row rows[] = {
        {2024, 3, 1, 1, 2024, 2, 29},  {2023, 3, 1, 1, 2023, 2, 28},
        {2000, 1, 1, 1, 1999, 12, 31}, {2023, 5, 1, 1, 2023, 4, 30},
        {2023, 3, 3, 31, 2023, 1, 31}, {2024, 12, 1, 366, 2023, 12, 1},
    };
    for (const Row& r : rows) {
        MomentRecord m = Moment(r.y, r.m, r.d, 7, 45);
        CKosmos::SubtractDays(m, r.days);
        SCOPED_TRACE(testing::Message() << r.d << "." << r.m << "." << r.y << " - " << r.days);
        ExpectMoment(m, r.ey, r.em, r.ed, 7, 45);
    }
}

TEST(CKosmosMoment, AddAndSubtractTimeCarryIntoTheDate)
{
    MomentRecord m = Moment(2023, 12, 31, 23, 0);
    // Minutes may exceed an hour: 23:00 plus 90 minutes is 24:30, so hour, day, month and year all
    // have to carry.
    CKosmos::AddTime(m, 0, 90);
    ExpectMoment(m, 2024, 1, 1, 0, 30);
    EXPECT_DOUBLE_EQ(m.dDecimalHour, 0.5);

    m = Moment(2024, 2, 28, 20, 50);
    // 20:50 plus 27:20 makes 48:10, two midnights on, and the first of them leads to 29 February.
    CKosmos::AddTime(m, 27, 20);  // a day and more
    ExpectMoment(m, 2024, 3, 1, 0, 10);

    m = Moment(2024, 3, 1, 0, 30);
    CKosmos::SubtractTime(m, 0, 60);
    ExpectMoment(m, 2024, 2, 29, 23, 30);

    m = Moment(2024, 3, 1, 0, 30);
    // One hour and 150 minutes are 3:30 together; 0:30 less 3:30 is 21:00 on the day before.
    CKosmos::SubtractTime(m, -1, -150);  // the amounts count as positive
    ExpectMoment(m, 2024, 2, 29, 21, 0);

    m = Moment(2024, 1, 1, 10, 0);
    // 49 hours are two days and one hour, so a single borrowed day would not be enough.
    CKosmos::SubtractTime(m, 49, 0);
    ExpectMoment(m, 2023, 12, 30, 9, 0);
}

TEST(CKosmosMoment, UniversalTimeByTheZoneOfThePlace)
{
    struct Row {
        double zone;
        int y, m, d, h, min;  // local
        int ey, em, ed, eh, emin;  // universal
    };
    // The zone is taken off local time: at 5.5, 2:00 becomes 20:30 of the day before. A negative
    // zone therefore adds: at -9.5, 20:00 becomes 29:30, that is 5:30 on the next day and here in
    // the next year. The half hours make sure that the fraction of the zone reaches the minutes.
    const Row rows[] = {
        {1.0, 2024, 3, 1, 0, 30, 2024, 2, 29, 23, 30},
        {2.0, 2024, 3, 1, 0, 30, 2024, 2, 29, 22, 30},
        {5.5, 1990, 1, 1, 2, 0, 1989, 12, 31, 20, 30},
        {-3.0, 1975, 3, 14, 22, 15, 1975, 3, 15, 1, 15},
        {-9.5, 2023, 12, 31, 20, 0, 2024, 1, 1, 5, 30},
        {0.0, 2023, 6, 1, 12, 0, 2023, 6, 1, 12, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.zone);
        PlaceRecord place;
        place.dZoneHours = r.zone;
        const MomentRecord local = Moment(r.y, r.m, r.d, r.h, r.min);
        MomentRecord universal;
        CKosmos::ToUniversalTime(local, universal, place);
        ExpectMoment(universal, r.ey, r.em, r.ed, r.eh, r.emin);
        ExpectMoment(local, r.y, r.m, r.d, r.h, r.min);  // the original stays as it was
    }
}

TEST(CKosmosMoment, DateTimeValueAndParsing)
{
    const COleDateTime value = CKosmos::ToOleDateTime(Moment(1975, 3, 14, 11, 30));
    EXPECT_EQ(value, COleDateTime(1975, 3, 14, 11, 30, 0));

    MomentRecord m = Moment(2000, 1, 1);
    ASSERT_TRUE(CKosmos::ParseDateTime(m, "14.03.1975 11:30"));
    ExpectMoment(m, 1975, 3, 14, 11, 30);

    // ParseDateTime gets the record by itself and not a copy, so the old values are kept here to
    // show that a text it refuses changes none of them.
    const MomentRecord before = m;
    EXPECT_FALSE(CKosmos::ParseDateTime(m, "kein Datum"));
    ExpectMoment(m, before.nYear, before.nMonth, before.nDay, before.nHour, before.nMinute);
}

TEST(CKosmosMoment, FormatTimeOfTheHoursValue)
{
    const struct {
        double hours;
        // The last value ends in 9.5 seconds and must give 09: the fraction is cut off, not
        // rounded up.
        const char* text;
    } rows[] = {{0.0, "00:00:00"}, {13.5, "13:30:00"}, {7.0 + 5.0 / 60 + 9.5 / 3600, "07:05:09"}};
    for (const auto& r : rows) {
        MomentRecord m;
        m.dHours = r.hours;
        EXPECT_EQ(CKosmos::FormatTime(m), r.text);
    }
}

}  // namespace
