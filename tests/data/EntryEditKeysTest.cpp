// Keystrokes in the date, time and coordinate edits: text and caret in, keys typed, text
// and caret out.
#include <gtest/gtest.h>

#include "CEditDateKeys.h"
#include "CEditPlaceKeys.h"
#include "CEditTimeKeys.h"

namespace {

// Types keys one at a time into a MaskedText and compares the text and caret that result, with the
// same helper for dates, times and coordinates. Digits overwrite in place, the caret passes over
// the marks, and a first digit too large for its position is taken as the next one with a zero
// before it. Impossible values such as day 35 or hour 25 stay in the text, because refusing them
// is left to the check at OK. Other tests cover reading values out of a text, completing a date on
// leaving the field and the message for seconds that cannot be entered.
struct KeyCase {
    const wchar_t* start;
    int caret;
    const wchar_t* keys;
    const wchar_t* text;
    int caretAfter;
};

template <class Keys>
void Check(const Keys& keys, const KeyCase& c)
{
    // The same text and caret go through all keys of a case, so each key acts on what the one
    // before it left.
    MaskedText edit{c.start, c.caret};
    for (const wchar_t* k = c.keys; *k; ++k)
        keys.Type(edit, *k);
    EXPECT_EQ(edit.text, std::wstring(c.text)) << "keys " << testing::PrintToString(std::wstring(c.keys))
                                               << " on " << testing::PrintToString(std::wstring(c.start));
    // A negative caretAfter leaves the caret out of the comparison.
    if (c.caretAfter >= 0) {
        EXPECT_EQ(edit.caret, c.caretAfter) << "keys on " << testing::PrintToString(std::wstring(c.start));
    }
}

TEST(DateKeys, GermanOrderFillsInWhatWasLeftOut)
{
    const CEditDateKeys keys(false, L'.');
    // A 5 as first day digit cannot be a tens digit, so it gives 05 and the caret stops at the
    // separator; two typed digits carry it past, to 3. In the year, a first 5 gives 1958: century
    // 19, the new tens digit, the old last digit. After a 1, the hundreds digit 2 turns into 6,
    // hence 1698 and not 1298.
    const KeyCase cases[] = {
        {L"01.01.1998", 0, L"35", L"35.01.1998", 3},    // kept as typed: OK refuses it
        {L"01.01.1998", 0, L"5", L"05.01.1998", 2},
        {L"01.01.1998", 0, L"00", L"00.01.1998", 3},
        {L"01.01.1998", 0, L"3102", L"31.02.1998", 6},
        {L"01.01.1998", 0, L"31022020", L"31.02.2020", 10},
        {L"01.01.1998", 0, L"29022000", L"29.02.2000", 10},
        {L"01.01.1998", 6, L"5", L"01.01.1958", 9},
        {L"01.01.1998", 6, L"0", L"01.01.1908", 9},
        {L"01.01.1998", 6, L"12", L"01.01.1698", 8},
        {L"01.01.1998", 3, L"13", L"01.13.1998", 6},
        {L"31.01.1998", 3, L"04", L"31.04.1998", 6},
        {L"01.01.1998", 3, L"7", L"01.07.1998", 6},     // a month digit above 1: 07
        {L"01.01.1998", 2, L"4", L"01.04.1998", 6},     // a digit at a separator goes on
        {L"01.01.1998", 0, L"x/-", L"01.01.1998", 0},   // other characters are swallowed
        {L"01.01.1998", 0, L".", L"01.01.1998", 0},     // the separator only at 2 and 5
        {L"01.01.1998", 10, L"5", L"01.01.1998", 10},
        {L"", 0, L"24121999", L"24.12.1999", 10},       // typed into an empty field
    };
    for (const KeyCase& c : cases)
        Check(keys, c);
}

TEST(DateKeys, MonthFirstOrder)
{
    const CEditDateKeys keys(true, L'/');
    // The first pair is the month here, yet 13 is kept just as day 35 is in the German order.
    const KeyCase cases[] = {
        {L"01/01/1998", 0, L"13", L"13/01/1998", 3},
        {L"01/01/1998", 0, L"0231", L"02/31/1998", 6},
        {L"01/01/1998", 0, L"5", L"05/01/1998", 2},
    };
    for (const KeyCase& c : cases)
        Check(keys, c);
    EXPECT_EQ(keys.GetMonth(L"02/31/1998"), 2);
    EXPECT_EQ(keys.GetDay(L"02/31/1998"), 31);
    // With the month first, a lone 12 is left as it stands and is not completed from today.
    EXPECT_EQ(keys.CompleteOnLeave(L"12", COleDateTime(2024, 5, 6, 0, 0, 0)), L"12");
}

TEST(DateKeys, LeavingTheFieldCompletesFromToday)
{
    const CEditDateKeys keys(false, L'.');
    const COleDateTime today(2024, 5, 17, 10, 0, 0);
    EXPECT_EQ(keys.CompleteOnLeave(L"15", today), L"15.05.2024");
    EXPECT_EQ(keys.CompleteOnLeave(L"15.03.1", today), L"15.03.0100");
    EXPECT_EQ(keys.CompleteOnLeave(L"7", today), L"07.05.2024");
    // What was typed stays, also a date that does not exist: OK refuses it.
    EXPECT_EQ(keys.CompleteOnLeave(L"31.02.1998", today), L"31.02.1998");
    // Only the year is missing and comes from today; the day is not adjusted to the 30 days of
    // April.
    EXPECT_EQ(keys.CompleteOnLeave(L"31.04", today), L"31.04.2024");
    // A month that was begun is not replaced by today's: the 0 is filled up to 00, which the check
    // then refuses.
    EXPECT_EQ(keys.CompleteOnLeave(L"15.0", today), L"15.00.2024");
    EXPECT_EQ(keys.CompleteOnLeave(L"29.02.1900", today), L"29.02.1900");
}

TEST(TimeKeys, TwentyFourHourClock)
{
    const CEditTimeKeys keys(false, L':');
    // In 2561 the 2 and 5 fill the hour and the caret moves to the minutes; the 6 becomes 06 and
    // ends the field, so the 1 finds no place. A single 2 over 19:30 replaces just the tens digit
    // and leaves 29:30 for the moment.
    const KeyCase cases[] = {
        {L"12:00", 0, L"25", L"25:00", 3},   // kept as typed: OK refuses it
        {L"12:00", 0, L"7", L"07:00", 2},
        {L"19:30", 0, L"2", L"29:30", 1},
        {L"12:00", 0, L"2561", L"25:06", 5},  // a minute digit above 5 is the units
        {L"12:00", 3, L"7", L"12:07", 5},
        {L"12:00", 2, L"4", L"12:40", 4},
        {L"12:00", 5, L"1", L"12:00", 5},
        {L"12:00", 0, L"1.", L"12:00", 1},
    };
    for (const KeyCase& c : cases)
        Check(keys, c);
    EXPECT_EQ(keys.GetHour(L"25:06"), 25);
    EXPECT_EQ(keys.GetMinute(L"23:50"), 50);
}

TEST(TimeKeys, TwelveHourClock)
{
    const CEditTimeKeys keys(true, L':');
    // After the second minute digit the caret skips the blank and stands at the AM or PM mark,
    // where a small p is enough to switch it to PM.
    const KeyCase cases[] = {
        {L"12:00 AM", 3, L"45", L"12:45 AM", 6},
        {L"12:00 AM", 3, L"45pm", L"12:45 PM", 8},
        {L"12:00 AM", 0, L"3", L"03:00 AM", 2},
        {L"12:00 AM", 0, L"15", L"15:00 AM", 3},
        {L"12:00 AM", 6, L"x", L"12:00 AM", 6},
    };
    for (const KeyCase& c : cases)
        Check(keys, c);
    // Noon is written 12:30 PM and midnight 12:30 AM, as the locale layer writes them.
    EXPECT_EQ(keys.GetHour(L"01:05 PM"), 13);
    // PM adds twelve to the hours before twelve, so 01:05 PM is 13, but 12 PM stays 12 and 12 AM
    // counts as 0.
    EXPECT_EQ(keys.GetHour(L"12:30 PM"), 12);
    EXPECT_EQ(keys.GetHour(L"12:30 AM"), 0);
    EXPECT_EQ(keys.GetHour(L"11:59 AM"), 11);
    EXPECT_EQ(keys.GetMinute(L"12:30 AM"), 30);
}

TEST(PlaceKeys, ValueAndTextAgree)
{
    CEditPlaceKeys longitude;
    longitude.SetLongitude();
    // 8 * 3600 + 36 * 60 = 30960. The text shows no sign; SetValue keeps it in the object and
    // GetArcSeconds applies it again, so the same text would give another value after a positive
    // SetValue.
    EXPECT_EQ(longitude.SetValue(-30960), L"008\u00B036'00");
    EXPECT_EQ(longitude.GetSign(), -1);
    EXPECT_EQ(longitude.GetArcSeconds(L"008\u00B036'00"), -30960);

    CEditPlaceKeys latitude;
    EXPECT_EQ(latitude.SetValue(182940), L"50\u00B049'00");
    EXPECT_EQ(latitude.GetSign(), 1);
    EXPECT_EQ(latitude.GetArcSeconds(L"50"), 180000);  // no mark: all degrees
    latitude.SetShowSeconds(false);
    EXPECT_EQ(latitude.SetValue(-122100), L"33\u00B055");
    EXPECT_EQ(latitude.GetArcSeconds(L"33\u00B055"), -122100);
}

TEST(PlaceKeys, TypingLatitudesAndLongitudes)
{
    CEditPlaceKeys latitude;
    // The caret positions count the marks: in 50°49'00 they stand at 2 and 5, the minutes start at
    // 3, the seconds at 6, and 8 is the end, where a digit changes nothing.
    const KeyCase latCases[] = {
        {L"50\u00B049'00", 0, L"95", L"95\u00B049'00", 3},  // kept as typed: saving refuses it
        {L"50\u00B049'00", 3, L"7", L"50\u00B007'00", 6},
        {L"50\u00B049'00", 0, L"90", L"90\u00B049'00", 3},
        {L"50\u00B049'00", 0, L"48", L"48\u00B049'00", 3},
        {L"50\u00B049'00", 2, L".", L"50\u00B049'00", 3},   // a point at a mark skips it
        {L"50\u00B049'00", 1, L".", L"50\u00B049'00", 1},   // elsewhere it does nothing
        {L"50\u00B049'00", 6, L"9", L"50\u00B049'09", 8},
        {L"50\u00B049'00", 8, L"1", L"50\u00B049'00", 8},
    };
    for (const KeyCase& c : latCases)
        Check(latitude, c);

    CEditPlaceKeys longitude;
    longitude.SetLongitude();
    // Longitudes have three degree digits. A 9 cannot be the hundreds, so it lands in the tens
    // behind a 0 and the old last digit stays: 008 becomes 098. A 1 can, so 085 becomes 185 with
    // the caret at the tens.
    const KeyCase lonCases[] = {
        {L"008\u00B036'00", 0, L"9", L"098\u00B036'00", 2},
        {L"085\u00B036'00", 0, L"1", L"185\u00B036'00", 1},
        {L"008\u00B036'00", 0, L"181", L"181\u00B036'00", 4},
        {L"008\u00B036'00", 6, L".", L"008\u00B036'00", 7},
    };
    for (const KeyCase& c : lonCases)
        Check(longitude, c);

    CEditPlaceKeys noSeconds;
    noSeconds.SetLongitude();
    noSeconds.SetShowSeconds(false);
    Check(noSeconds, {L"008\u00B036", 4, L"47", L"008\u00B047", 6});
    Check(noSeconds, {L"008\u00B047", 6, L"1", L"008\u00B047", 6});
}

// Seconds typed where the edit keeps none are refused in words, naming the field; keys
// that change the value or do nothing by design are not.
TEST(PlaceKeys, SecondsWithoutTheirFieldAreRefusedInWords)
{
    struct Case {
        bool longitude, seconds;
        const wchar_t* text;
        int caret;
        wchar_t ch;
        bool refused;
    };
    // Refused is only a digit, at the end of the text, in an edit without seconds. In 47°35
    // position 4 is still the last minute digit and 5 is the end; for longitudes the end is at 6.
    const Case cases[] = {
        {true, false, L"007\u00B035", 6, L'4', true},
        {false, false, L"47\u00B035", 5, L'0', true},
        {false, false, L"47\u00B035", 4, L'0', false},  // the last minute digit
        {true, false, L"007\u00B035", 6, L'.', false},
        {true, true, L"007\u00B035'00", 7, L'4', false},
    };
    for (const Case& c : cases) {
        CEditPlaceKeys keys;
        if (c.longitude)
            keys.SetLongitude();
        keys.SetShowSeconds(c.seconds);
        // The field name is passed in by the caller, which is why the latitude row expects Länge
        // at the front as well.
        const std::string message = keys.RefusedSeconds({c.text, c.caret}, c.ch, "Länge");
        EXPECT_EQ(!message.empty(), c.refused) << c.caret << " " << static_cast<char>(c.ch);
        if (c.refused)
            EXPECT_EQ(message.rfind("Länge: Sekunden", 0), 0u) << message;
    }
}

}  // namespace
