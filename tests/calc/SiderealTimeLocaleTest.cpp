// The person's sidereal-time text is written as the user's locale writes a time of day,
// seconds included. The locale is found once per process, so the twelve-hour cases run
// in a process of their own (see CMakeLists.txt).
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "CHouse.h"
#include "CPerson.h"
#include "ChartTestSupport.h"

namespace {

struct Case {
    int hour, minute, second;
    const char* text;
};

void ExpectTexts(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        COleDateTime time;
        time.SetTime(c.hour, c.minute, c.second);
        EXPECT_EQ(CHouse::FormatSiderealTime(time), c.text) << c.hour << ":" << c.minute;
    }
}

// The chart's text against swetest's ARMC: hours, minutes and seconds truncated.
void ExpectChartText(bool twelveHour)
{
    CChartDocument doc;
    kztest::SetPerson(doc, kztest::kAnna);
    kztest::ComputeRadix(doc);
    const double hours = kztest::Reference(kztest::kAnna, 'P').Value("ARMC") / 15.0;
    int h = static_cast<int>(hours);
    const int m = static_cast<int>(std::fmod(hours * 60.0, 60.0));
    const int s = static_cast<int>(std::fmod(hours * 3600.0, 60.0));
    char expected[32];
    if (twelveHour)
        std::snprintf(expected, sizeof expected, "%02d:%02d:%02d %s", h % 12 == 0 ? 12 : h % 12,
                      m, s, h < 12 ? "AM" : "PM");
    else
        std::snprintf(expected, sizeof expected, "%02d:%02d:%02d", h, m, s);
    EXPECT_EQ(doc.m_pPerson->m_strSiderealTime, expected);
}

TEST(SiderealTimeGerman, TwentyFourHourClock)
{
    ExpectTexts({{0, 0, 0, "00:00:00"}, {9, 4, 3, "09:04:03"}, {23, 5, 31, "23:05:31"}});
    ExpectChartText(false);
}

TEST(SiderealTimeUS, TwelveHourClockWithAmPm)
{
    ExpectTexts({{0, 0, 0, "12:00:00 AM"},
                 {9, 4, 3, "09:04:03 AM"},
                 {12, 30, 5, "12:30:05 PM"},
                 {23, 5, 31, "11:05:31 PM"}});
    ExpectChartText(true);
}

}  // namespace
