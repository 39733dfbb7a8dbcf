// What the person and places dialogs refuse at OK: dates, times and coordinates that do not
// exist, each with the German message that names the field and what is allowed; what
// exists passes, the edge values included.
#include <gtest/gtest.h>

#include "CCoordinateCheck.h"
#include "CDateTimeCheck.h"

namespace {

// Hands texts in the form the edits hold them to CDateTimeCheck and CCoordinateCheck and compares
// the string that comes back: empty for an accepted entry, otherwise the complete German message.
// A key object goes along with each text and carries the notation, such as day or month first, the
// separator, the clock, latitude or longitude, and whether seconds are shown. Most cases stand in
// tables walked by a loop. One test first runs keystrokes and field completion, so that the check
// sees what the edits really leave behind.
struct CheckCase {
    const wchar_t* text;
    const char* message;  // empty: accepted
};

template <class Check>
void ExpectAll(const CheckCase* begin, const CheckCase* end, Check check)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows; the
    // printed text tells which row it was.
    for (const CheckCase* c = begin; c != end; ++c)
        EXPECT_EQ(check(c->text), c->message) << testing::PrintToString(std::wstring(c->text));
}

TEST(EntryChecks, DatesThatDoNotExistAreRefused)
{
    const CEditDateKeys german(false, L'.');
    // The leap year rule shows in the day limits: 1900 and 2100 divide by 100 but not by 400, so
    // February ends at 28, while 29.02.2000 passes. A wrong month gets its own message, since it
    // has no last day to name. A two-digit year counts as incomplete, not as a date that does not
    // exist.
    const CheckCase cases[] = {
        {L"31.02.2020", "Geburtsdatum: Den 31.02.2020 gibt es nicht. Der Monat 02.2020 hat die Tage 01 bis 29."},
        {L"29.02.1900", "Geburtsdatum: Den 29.02.1900 gibt es nicht. Der Monat 02.1900 hat die Tage 01 bis 28."},
        {L"29.02.2100", "Geburtsdatum: Den 29.02.2100 gibt es nicht. Der Monat 02.2100 hat die Tage 01 bis 28."},
        {L"00.01.2000", "Geburtsdatum: Den 00.01.2000 gibt es nicht. Der Monat 01.2000 hat die Tage 01 bis 31."},
        {L"32.01.1998", "Geburtsdatum: Den 32.01.1998 gibt es nicht. Der Monat 01.1998 hat die Tage 01 bis 31."},
        {L"31.04.1998", "Geburtsdatum: Den 31.04.1998 gibt es nicht. Der Monat 04.1998 hat die Tage 01 bis 30."},
        {L"15.13.1998", "Geburtsdatum: Den 15.13.1998 gibt es nicht. Erlaubt sind die Monate 01 bis 12."},
        {L"15.00.1998", "Geburtsdatum: Den 15.00.1998 gibt es nicht. Erlaubt sind die Monate 01 bis 12."},
        {L"15.03.19", "Geburtsdatum: „15.03.19“ ist kein vollständiges Datum. Erlaubt ist ein Datum in der Form TT.MM.JJJJ."},
        {L"29.02.2000", ""},
        {L"29.02.2020", ""},
        {L"31.12.2109", ""},
        {L"01.01.1600", ""},
        {L"30.04.1998", ""},
    };
    ExpectAll(std::begin(cases), std::end(cases),
              [&](const wchar_t* t) { return CDateTimeCheck::CheckDate(german, t); });

    // The message keeps the order and separator of the entry, so February 1998 appears as 02/1998.
    // Read day first, 12/31/1998 would have month 31 and be refused.
    const CEditDateKeys us(true, L'/');
    EXPECT_EQ(CDateTimeCheck::CheckDate(us, L"02/31/1998"),
              "Geburtsdatum: Den 02/31/1998 gibt es nicht. Der Monat 02/1998 hat die Tage 01 bis 28.");
    EXPECT_EQ(CDateTimeCheck::CheckDate(us, L"12/31/1998"), "");
}

TEST(EntryChecks, TimesThatDoNotExistAreRefused)
{
    const CEditTimeKeys clock24(false, L':');
    // One message covers both parts, so 24:00 and 12:60 get the same two ranges. Midnight is
    // accepted as 00:00 only. A missing digit or a letter fails on the form, before hours and
    // minutes are compared with their limits.
    const CheckCase cases[] = {
        {L"25:61", "Geburtszeit: Die Zeit 25:61 gibt es nicht. Erlaubt sind die Stunden 00 bis 23 und die Minuten 00 bis 59."},
        {L"24:00", "Geburtszeit: Die Zeit 24:00 gibt es nicht. Erlaubt sind die Stunden 00 bis 23 und die Minuten 00 bis 59."},
        {L"12:60", "Geburtszeit: Die Zeit 12:60 gibt es nicht. Erlaubt sind die Stunden 00 bis 23 und die Minuten 00 bis 59."},
        {L"14:3", "Geburtszeit: „14:3“ ist keine vollständige Zeit. Erlaubt ist eine Zeit in der Form hh:mm."},
        {L"0A:30", "Geburtszeit: „0A:30“ ist keine vollständige Zeit. Erlaubt ist eine Zeit in der Form hh:mm."},
        {L"23:59", ""},
        {L"00:00", ""},
    };
    ExpectAll(std::begin(cases), std::end(cases),
              [&](const wchar_t* t) { return CDateTimeCheck::CheckTime(clock24, t); });

    // The twelve-hour clock writes the hour after midnight as 00 AM.
    const CEditTimeKeys clock12(true, L':');
    EXPECT_EQ(CDateTimeCheck::CheckTime(clock12, L"13:05 PM"),
              "Geburtszeit: Die Zeit 13:05 PM gibt es nicht. Erlaubt sind die Stunden 00 bis 12 mit AM "
              "oder PM und die Minuten 00 bis 59.");
    // Without AM or PM the twelve-hour text is refused, although 11:30 lies within both ranges.
    EXPECT_NE(CDateTimeCheck::CheckTime(clock12, L"11:30"), "");
    EXPECT_EQ(CDateTimeCheck::CheckTime(clock12, L"00:30 AM"), "");
    EXPECT_EQ(CDateTimeCheck::CheckTime(clock12, L"12:59 PM"), "");
}

TEST(EntryChecks, TypedAndCompletedTextsPassTheCheck)
{
    // What the edits fill in (a leading zero, the century, today's month and year) makes
    // a date that is accepted; what they keep as typed is refused.
    const CEditDateKeys keys(false, L'.');
    // Each row is typed over 01.01.1998 from the first position. For example 241255 becomes
    // 24.12.1955, because a 5 at the start of the year brings the century 19 with it, while 0001
    // leaves day 00 and 1513 leaves month 13.
    const struct {
        const wchar_t* keys;
        bool accepted;
    } typed[] = {{L"5", true}, {L"050158", true}, {L"31022020", false}, {L"29022000", true},
                 {L"241255", true}, {L"0001", false}, {L"1513", false}};
    for (const auto& t : typed) {
        MaskedText edit{L"01.01.1998", 0};
        for (const wchar_t* k = t.keys; *k; ++k)
            keys.Type(edit, *k);
        EXPECT_EQ(CDateTimeCheck::CheckDate(keys, edit.text).empty(), t.accepted)
            << testing::PrintToString(edit.text);
    }
    // On 10 February 2024 a lone 7 becomes 07.02.2024. The 30 below is completed to the same month
    // and refused, as February 2024 ends at 29.
    EXPECT_EQ(CDateTimeCheck::CheckDate(keys, keys.CompleteOnLeave(L"7", COleDateTime(2024, 2, 10, 0, 0, 0))), "");
    EXPECT_NE(CDateTimeCheck::CheckDate(keys, keys.CompleteOnLeave(L"30", COleDateTime(2024, 2, 10, 0, 0, 0))), "");
}

TEST(EntryChecks, CoordinatesOffTheGlobeAreRefused)
{
    CEditPlaceKeys latitude;
    latitude.SetShowSeconds(false);
    CEditPlaceKeys longitude;
    longitude.SetLongitude();
    longitude.SetShowSeconds(false);
    const char* latMessage = "Breite: %s gibt es nicht. Erlaubt sind 00°00' bis 90°00' mit den Minuten 00 bis 59.";
    const char* lonMessage = "Länge: %s gibt es nicht. Erlaubt sind 000°00' bis 180°00' mit den Minuten 00 bis 59.";
    // Puts the coordinate in place of the %s, so the table holds only what differs between
    // messages of one kind.
    const auto with = [](const char* format, const char* text) {
        std::string s = format;
        return s.replace(s.find("%s"), 2, text);
    };
    // The upper limit holds for the whole value, not for the degrees alone: 90°50 and 180°01 have
    // permitted degrees and minutes but lie beyond 90°00 and 180°00.
    const struct {
        const CEditPlaceKeys* keys;
        const wchar_t* text;
        std::string message;
    } cases[] = {
        {&latitude, L"95\u00B000", with(latMessage, "95°00")},
        {&latitude, L"90\u00B050", with(latMessage, "90°50")},
        {&latitude, L"50\u00B060", with(latMessage, "50°60")},
        {&longitude, L"181\u00B000", with(lonMessage, "181°00")},
        {&longitude, L"180\u00B001", with(lonMessage, "180°01")},
        {&longitude, L"008\u00B060", with(lonMessage, "008°60")},
        {&latitude, L"90\u00B000", ""},
        {&latitude, L"00\u00B000", ""},
        {&longitude, L"180\u00B000", ""},
        {&longitude, L"179\u00B059", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCoordinateCheck::Check(*c.keys, c.text), c.message) << testing::PrintToString(std::wstring(c.text));

    // The hemisphere does not count; seconds are held to 59 as the minutes are.
    latitude.SetNegative(true);
    EXPECT_EQ(CCoordinateCheck::Check(latitude, L"90\u00B000"), "");
    CEditPlaceKeys withSeconds;
    EXPECT_NE(CCoordinateCheck::Check(withSeconds, L"50\u00B049'60"), "");
    // A single second beyond the pole is already too much, so the seconds take part in the
    // comparison with the limit.
    EXPECT_NE(CCoordinateCheck::Check(withSeconds, L"90\u00B000'01"), "");
    EXPECT_EQ(CCoordinateCheck::Check(withSeconds, L"50\u00B049'59"), "");
}

}  // namespace
