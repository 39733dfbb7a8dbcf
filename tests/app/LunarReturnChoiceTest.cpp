// Which lunar return a Lunar chart shows from the year's table, and what the chart keeps
// when the table holds none.
#include <gtest/gtest.h>

#include "ChartKind.h"
#include "LunarReturnChoice.h"

namespace {

MomentRecord Row(int day, int month, int year, int hour, int minute)
{
    return {.nDay = day, .nMonth = month, .nYear = year, .nHour = hour, .nMinute = minute, .dtValue = {}};
}

TEST(LunarReturnChoice, TheWantedReturnStartsItsSearchADayBefore)
{
    // Twelve returns of 2026, the first on New Year's Day; the rest of the table empty.
    MomentRecord table[16];
    table[0] = Row(1, 1, 2026, 5, 40);
    for (int i = 1; i < 12; ++i)
        table[i] = Row(20, i + 1, 2026, 12, 0);

    const struct {
        int wanted;
        int index;
        MomentRecord start;
    } cases[] = {
        {0, 0, Row(31, 12, 2025, 5, 40)},  // over the turn of the year
        {4, 4, Row(19, 5, 2026, 12, 0)},
        {12, 11, Row(19, 12, 2026, 12, 0)},  // a thirteenth the year does not hold
        {-3, 0, Row(31, 12, 2025, 5, 40)},
    };
    for (const auto& c : cases) {
        const LunarReturnChoice choice = ChooseLunarReturn(table, 13, c.wanted, 2026);
        ASSERT_EQ(choice.index, c.index) << c.wanted;
        EXPECT_EQ(choice.searchStart.nDay, c.start.nDay) << c.wanted;
        EXPECT_EQ(choice.searchStart.nMonth, c.start.nMonth) << c.wanted;
        EXPECT_EQ(choice.searchStart.nYear, c.start.nYear) << c.wanted;
        EXPECT_EQ(choice.searchStart.nHour, c.start.nHour) << c.wanted;
        EXPECT_EQ(choice.searchStart.nMinute, c.start.nMinute) << c.wanted;
        EXPECT_EQ(choice.refusal, "") << c.wanted;
    }
}

// The searches of a year found nothing: no Lunar chart, the chart keeps the kind it
// shows, and the user reads why.
TEST(LunarReturnChoice, AnEmptyTableKeepsTheChartsKind)
{
    const MomentRecord table[16];
    const LunarReturnChoice choice = ChooseLunarReturn(table, 13, 3, 1850);
    EXPECT_EQ(choice.index, -1);
    EXPECT_NE(choice.refusal.find("Für das Jahr 1850"), std::string::npos) << choice.refusal;
    EXPECT_NE(choice.refusal.find("keine Lunar-Wiederkehr"), std::string::npos) << choice.refusal;
    EXPECT_NE(choice.refusal.find("bleibt unverändert"), std::string::npos) << choice.refusal;

    const UINT none = static_cast<UINT>(-1);
    const struct {
        UINT current, shown, kept;
    } kinds[] = {
        {kChartTransit, kChartRadix, kChartTransit},  // the menu: the kind is still set
        {none, kChartSolar, kChartSolar},             // cleared while the chart is made anew
        {none, kChartLunar, kChartLunar},             // another year of a Lunar chart
        {none, none, kChartRadix},
        {0, 12345, kChartRadix},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(KindToKeep(k.current, k.shown), k.kept) << k.current << " " << k.shown;
}

}  // namespace
