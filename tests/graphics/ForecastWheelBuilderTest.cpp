// The forecast wheel of Prognose: the time spiral of day rings and path segments over
// the period of the ephemeris table, the moving glyphs on the current moment's ring,
// the moving-only rebuild while stepping, and a table that has no rows yet.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDateTime.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"

namespace {

using kztest::ChartPictureTest;

class ForecastWheel : public ChartPictureTest {
protected:
    struct DayRing {
        int days;
        double radius;
        COLORREF colour;
        int index;
    };

    std::vector<DayRing> DayRings() const
    {
        std::vector<DayRing> rings;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            if (CMath::GetTagByte0(e.m_nTag) == kKindDayRing)
                rings.push_back({static_cast<int>(e.m_nTag >> 8), e.GetRadius2(), e.GetPenColor(), i});
        }
        return rings;
    }

    int PathSegments() const
    {
        int n = 0;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            n += e.m_nTag == 0 && e.m_nType == CVElement::kLine &&
                 e.GetRadius1() >= doc.m_pLayOut->m_dSecondOuter - 1e-9;
        }
        return n;
    }

    // 2024-05-01 plus the days, by the standard calendar.
    static std::chrono::weekday WeekdayAfter(int days)
    {
        using namespace std::chrono;
        return weekday{sys_days{year{2024} / May / 1} + std::chrono::days{days}};
    }
    static unsigned DayOfMonthAfter(int days)
    {
        using namespace std::chrono;
        return unsigned(year_month_day{sys_days{year{2024} / May / 1} + std::chrono::days{days}}.day());
    }
};

TEST_F(ForecastWheel, SevenDaysGiveEightRingsFromTheWheelToTheForecastEdge)
{
    ComputePrognose(7);
    ASSERT_EQ(doc.m_pEpheData->m_arDays.size(), 9u);
    Build();
    const CLayOut& l = *doc.m_pLayOut;
    const std::vector<DayRing> rings = DayRings();
    ASSERT_EQ(rings.size(), 8u);
    const double delta = (l.m_dForecastOuter - l.m_dSecondOuter) / 7;
    for (const DayRing& r : rings) {
        SCOPED_TRACE(r.days);
        EXPECT_NEAR(r.radius, l.m_dSecondOuter + r.days * delta, 1e-9);
        EXPECT_EQ(r.colour, r.days == 0 ? 0x0000FFu : 0x828282u) << "red only at the current moment";
        EXPECT_LT(r.index, 8) << "under everything else";
        const CVElement& ring = *view.GetElementAt(r.index);
        EXPECT_FALSE(ring.m_bNoHitTest);
        EXPECT_EQ(ring.m_strTooltip, CDateTime::DateString(kTransitMoment + COleDateTimeSpan(r.days, 0, 0, 0)));
    }
    EXPECT_NEAR(rings.front().radius, l.m_dForecastOuter, 1e-9) << "the last date, inserted last at the front";
    EXPECT_DOUBLE_EQ(doc.m_dCurrentRadius, l.m_dSecondOuter);

    // One segment per date but the last and per moving body, from row to row of the table.
    EXPECT_EQ(PathSegments(), 7 * 13);
    const CDay& first = doc.m_pEpheData->m_arDays[0];
    const CDay& second = doc.m_pEpheData->m_arDays[1];
    bool found = false;
    for (int i = 0; i < view.GetElementCount() && !found; ++i) {
        const CVElement& e = *view.GetElementAt(i);
        if (e.m_nType == CVElement::kLine && e.m_nTag == 0 && e.GetRadius1() == l.m_dSecondOuter &&
            e.m_dAngle1 == first.nLongitude[1] / 3600.0) {
            found = true;
            EXPECT_DOUBLE_EQ(e.m_dAngle2, second.nLongitude[1] / 3600.0);
            EXPECT_NEAR(e.GetRadius2(), l.m_dSecondOuter + delta, 1e-9);
            EXPECT_TRUE(e.m_bNoHitTest);
        }
    }
    EXPECT_TRUE(found) << "the Moon's first segment";

    // The moving glyphs stand on the current ring.
    for (int b = 0; b < 13; ++b) {
        const CVElement* glyph = Find(kKindSecondBodyGlyph, b);
        ASSERT_NE(glyph, nullptr);
        EXPECT_DOUBLE_EQ(glyph->m_dRestAngle, doc.m_pPlanet->m_chart2.nLongitude[b] / 3600.0);
        EXPECT_LE(glyph->GetRadius1(), l.m_dSecondOuter);
        EXPECT_GT(glyph->GetRadius1(), l.m_dSecondOuter - 20.0);
    }
    EXPECT_EQ(Find(kKindSecondBodyGlyph, 13), nullptr);
}

// With a row every second day a segment starts on every second date and reaches over
// two rings, from one row to the next; the row after the period's end is only the far
// end of the last segment.
TEST_F(ForecastWheel, ARecordIntervalStretchesEachSegmentOverItsDays)
{
    ComputePrognose(8, 2);
    const auto& rows = doc.m_pEpheData->m_arDays;
    ASSERT_EQ(rows.size(), 6u);
    Build();
    const CLayOut& l = *doc.m_pLayOut;
    const double delta = (l.m_dForecastOuter - l.m_dSecondOuter) / 8;
    EXPECT_EQ(PathSegments(), 4 * 13);
    int moon = 0;
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement& e = *view.GetElementAt(i);
        if (e.m_nType != CVElement::kLine || e.m_nTag != 0 || e.GetRadius1() < l.m_dSecondOuter - 1e-9)
            continue;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            if (e.m_dAngle1 == rows[row].nLongitude[1] / 3600.0 &&
                e.m_dAngle2 == rows[row + 1].nLongitude[1] / 3600.0) {
                ++moon;
                EXPECT_NEAR(e.GetRadius1(), l.m_dSecondOuter + 2.0 * row * delta, 1e-9) << row;
                EXPECT_NEAR(e.GetRadius2(), e.GetRadius1() + 2.0 * delta, 1e-9) << row;
            }
        }
    }
    EXPECT_EQ(moon, 4) << "one Moon segment from each row to the next inside the period";
}

TEST_F(ForecastWheel, LongerPeriodsMarkSundaysAndThursdaysOrTheFirstOfEachMonth)
{
    struct Case {
        int days;
        bool (*marked)(int);
    };
    const Case cases[] = {
        {30, [](int d) { auto w = WeekdayAfter(d); return w == std::chrono::Sunday || w == std::chrono::Thursday; }},
        {365, [](int d) { return DayOfMonthAfter(d) == 1u; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        view.RemoveAllElements();
        ComputePrognose(c.days);
        Build();
        std::vector<int> expected;
        for (int d = 0; d <= c.days; ++d)
            if (d == 0 || c.marked(d))
                expected.push_back(d);
        std::vector<int> drawn;
        for (const DayRing& r : DayRings())
            drawn.insert(drawn.begin(), r.days);
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(PathSegments(), c.days * 13);
    }
}

// The ranges of the chart toolbar (eight days a row a day, a month a row every second
// day, a year a row every seventh) and periods that end between two rows: every path
// point stands on a day ring of the period, and the paths reach the outermost one. A
// segment cut at the last ring ends between its two rows, the shorter way round.
TEST_F(ForecastWheel, PathsStayOnTheRingsOfThePeriod)
{
    struct Case {
        int days, interval;
    };
    for (const Case c : {Case{8, 1}, Case{8, 2}, Case{30, 2}, Case{31, 2}, Case{366, 7}}) {
        SCOPED_TRACE(std::to_string(c.days) + " days, a row every " + std::to_string(c.interval));
        view.RemoveAllElements();
        ComputePrognose(c.days, c.interval);
        Build();
        const CLayOut& l = *doc.m_pLayOut;
        const double delta = (l.m_dForecastOuter - l.m_dSecondOuter) / c.days;
        const auto& rows = doc.m_pEpheData->m_arDays;
        double outermost = 0.0;
        int moonEnds = 0;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            if (e.m_nTag != 0 || e.m_nType != CVElement::kLine || e.GetRadius1() < l.m_dSecondOuter - 1e-9)
                continue;
            for (const double r : {e.GetRadius1(), e.GetRadius2()}) {
                const double ring = (r - l.m_dSecondOuter) / delta;
                EXPECT_NEAR(ring, std::round(ring), 1e-6) << "between two rings";
                EXPECT_LE(r, l.m_dForecastOuter + 1e-9) << "beyond the last date";
            }
            outermost = std::max(outermost, e.GetRadius2());
            const int last = (c.days - 1) / c.interval;  // the row the last segment leaves
            if (e.m_dAngle1 != rows[last].nLongitude[1] / 3600.0 || std::abs(e.GetRadius2() - l.m_dForecastOuter) > 1e-6)
                continue;
            ++moonEnds;
            const double share = static_cast<double>(c.days - last * c.interval) / c.interval;
            const double step = std::remainder((rows[last + 1].nLongitude[1] - rows[last].nLongitude[1]) / 3600.0, 360.0);
            EXPECT_NEAR(std::remainder(e.m_dAngle2 - e.m_dAngle1 - step * share, 360.0), 0.0, 1e-9);
        }
        EXPECT_NEAR(outermost, l.m_dForecastOuter, 1e-9) << "the paths end on the last date";
        EXPECT_EQ(moonEnds, 1) << "the Moon's last segment";
    }
}

TEST_F(ForecastWheel, SteppingRebuildsOnlyTheMovingElements)
{
    ComputePrognose(7);
    Build();
    auto withoutLines = [this] { return view.GetElementCount() - Kinds()[kKindAspectLine]; };
    const int count = withoutLines();
    const std::vector<DayRing> rings = DayRings();
    const double sunBefore = Find(kKindSecondBodyGlyph, 0)->m_dAngle1;

    doc.m_dtTransitMoment = kTransitMoment + COleDateTimeSpan(1, 0, 0, 0);
    doc.m_pRadix->StartTransit();
    objects.RemoveMovingElements();
    objects.BuildForecastChart(TRUE);

    EXPECT_EQ(withoutLines(), count);
    const std::vector<DayRing> after = DayRings();
    ASSERT_EQ(after.size(), rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(after[i].days, rings[i].days);
        EXPECT_EQ(after[i].colour, rings[i].colour) << "the red ring stays where it was";
    }
    const CVElement* sun = Find(kKindSecondBodyGlyph, 0);
    EXPECT_DOUBLE_EQ(sun->m_dAngle1, doc.m_pPlanet->m_chart2.nLongitude[0] / 3600.0);
    EXPECT_NEAR(sun->m_dAngle1 - sunBefore, 1.0, 0.1) << "the Sun moved a day on";
    EXPECT_DOUBLE_EQ(doc.m_dCurrentRadius, doc.m_pLayOut->m_dSecondOuter);
}

// Before the forecast range is set the table has no rows and no step: the wheel has no
// spiral, and the moving glyphs still stand outside the zodiac, not at the centre.
TEST_F(ForecastWheel, TableWithoutRowsOrStepGivesAWheelWithoutSpiral)
{
    ComputeTransit(kChartPrognose);
    ASSERT_TRUE(doc.m_pEpheData->m_arDays.empty());
    Build();
    EXPECT_TRUE(DayRings().empty());
    EXPECT_EQ(PathSegments(), 0);
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement& e = *view.GetElementAt(i);
        EXPECT_TRUE(std::isfinite(e.GetRadius1()) && std::isfinite(e.GetRadius2())) << i;
    }
    const CVElement* moon = Find(kKindSecondBodyGlyph, 1);
    ASSERT_NE(moon, nullptr);
    EXPECT_LE(moon->GetRadius1(), doc.m_pLayOut->m_dSecondOuter);
    EXPECT_GT(moon->GetRadius1(), doc.m_pLayOut->m_dZodiacOuter);

    // A period shorter than one step: one ring, at the wheel's edge.
    view.RemoveAllElements();
    ComputePrognose(0);
    Build();
    const std::vector<DayRing> rings = DayRings();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_DOUBLE_EQ(rings[0].radius, doc.m_pLayOut->m_dSecondOuter);
    for (int i = 0; i < view.GetElementCount(); ++i)
        EXPECT_TRUE(std::isfinite(view.GetElementAt(i)->GetRadius2())) << i;
}

TEST_F(ForecastWheel, CurrentMomentOutsideThePeriodKeepsTheLastRadius)
{
    ComputePrognose(7);
    Build();
    const double radius = doc.m_dCurrentRadius;
    view.RemoveAllElements();
    doc.m_dtTransitMoment = kTransitMoment + COleDateTimeSpan(0, 6, 0, 0);  // between two dates
    doc.m_pRadix->StartTransit();
    objects.BuildForecastChart(FALSE);
    for (const DayRing& r : DayRings())
        EXPECT_NE(r.colour, 0x0000FFu);
    EXPECT_DOUBLE_EQ(doc.m_dCurrentRadius, radius);
}

}  // namespace
