// Stored dates as text: the form the program writes and every other spelling that was
// read before are read to the same moment, and what is no date stays unread.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "COleDateTime.h"
#include "COleVariant.h"

namespace {

struct IsoCase {
    const char* text;
    bool read;
    std::array<int, 6> parts;  // year, month, day, hour, minute, second
};

const IsoCase kCases[] = {
    // As the program writes them.
    {"1879-03-14", true, {1879, 3, 14, 0, 0, 0}},
    {"1879-03-14 11:30:00", true, {1879, 3, 14, 11, 30, 0}},
    {"1879-03-14T11:30:00", true, {1879, 3, 14, 11, 30, 0}},
    {"2024-12-31 23:59:59", true, {2024, 12, 31, 23, 59, 59}},
    // Other spellings of older files.
    {"1879-03-14 11:30", true, {1879, 3, 14, 11, 30, 0}},
    {"1879-03-14 11:30:00.250", true, {1879, 3, 14, 11, 30, 0}},
    {"1879- 3-14", true, {1879, 3, 14, 0, 0, 0}},
    {"+879-03-14", true, {879, 3, 14, 0, 0, 0}},
    {"1879-03-14 1:30:00", true, {1879, 3, 14, 1, 30, 0}},
    {"1879-03-14 11:30:0", true, {1879, 3, 14, 11, 30, 0}},
    // No date, or no day of the calendar.
    {"1879-3-14", false, {}},
    {"1879-03-14x11:30:00", false, {}},
    {"1879-03-14 11:30:00x", false, {}},
    {"1879-03-14 1a:30:00", false, {}},
    {"1879/03/14", false, {}},
    {"18790314", false, {}},
    {"1879-03-14 ", false, {}},
    {"1879-03-1a", false, {}},
    {"1879-13-01", false, {}},
    {"1879-02-30", false, {}},
    {"1879-03-14 11:60:00", false, {}},
    {"", false, {}},
};

TEST(IsoDateText, EverySpellingReadsToItsMomentAndNoDateStaysUnread)
{
    for (const IsoCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const COleDateTime before(2000, 1, 2, 3, 4, 5);
        COleDateTime date = before;
        ASSERT_EQ(COleVariant::ParseIsoDate(c.text, date), c.read);
        if (!c.read) {
            EXPECT_EQ(date, before);
            continue;
        }
        COleDateTime::Parts p{};
        ASSERT_TRUE(date.GetParts(p));
        EXPECT_EQ((std::array<int, 6>{p.year, p.month, p.day, p.hour, p.minute, p.second}), c.parts);
    }
}

}  // namespace
