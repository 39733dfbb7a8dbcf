// The transit finder against crossings found by bisection on the library's positions.
// Aspects: the result less one minute is the first step of the body's grid (Sonne 6
// hours, Mond 15 minutes, others a day, counted from the transit moment) at or after the
// moment the body enters the orb. House ingresses: the first daily step within a degree
// before the cusp is found, and from there the moment the body passes the cusp, which the
// search meets within two minutes (it steps by a minute and adds one). The speed bounds
// under which the finder skips steps hold for the library's bodies.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CTransitExtender.h"
#include "CTransitFind.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

using kztest::kAnna;
using kztest::kLucia;
const double kAspectDegrees[11] = {0, 180, 90, 120, 60, 30, 150, 45, 135, 72, 144};

const char* const kNames[] = {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn",
                              "Uranus", "Neptun", "Pluto"};

class TransitFinderReference : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        kztest::SetPerson(doc, kAnna);
        kztest::SetPartner(doc, kLucia);
        doc.m_pLayOut->SetDefaults();
        doc.ChartKind = kChartTransit;
        doc.m_pFinderLists = &lists;
        doc.m_dtTransitMoment = COleDateTime(2024, 1, 1, 0, 0, 0);
        doc.m_pTransit->Recalculate(FALSE);
        birthJd = kztest::JulianDayUT(kAnna.year, kAnna.month, kAnna.day, kAnna.hour,
                                      kAnna.minute, kAnna.zone);
    }

    void Select(bool aspectMode, int moving, int third, int natal = 0)
    {
        doc.m_bFinderAspectMode = aspectMode;
        doc.m_bFinderHouseMode = !aspectMode;
        CTransitFind(&doc).FillCombos();
        ASSERT_TRUE(lists.SelectData(FinderList::Moving, moving));
        ASSERT_TRUE(lists.SelectData(FinderList::AspectOrHouse, third));
        if (aspectMode) {
            ASSERT_TRUE(lists.SelectData(FinderList::Natal, natal));
        }
    }

    double StartJd() const
    {
        return kztest::JulianDayUT(CAstroCalc::ToMomentRecord(doc.m_dtTransitMoment), kAnna.zone);
    }

    // Minutes from the transit moment to a found moment.
    double MinutesTo(const MomentRecord& found) const
    {
        return kztest::MinutesBetween(StartJd(), kztest::JulianDayUT(found, kAnna.zone));
    }

    double NatalPoint(int body) const
    {
        if (body < 13)
            return kztest::LibraryLongitude(body, birthJd);
        double cusps[13], ascmc[10];
        swe_houses(birthJd, kAnna.latitude / 3600.0, kAnna.longitude / 3600.0, 'P', cusps, ascmc);
        return body == 14 ? ascmc[0] : ascmc[1];
    }

    CChartDocument doc;
    kztest::ListsStandIn lists;
    kztest::MessageCapture boxes;
    double birthJd = 0;
};

TEST_F(TransitFinderReference, AspectIsFoundAtTheFirstStepWithinTheOrb)
{
    struct Case {
        int moving, natal, aspect;
        COleDateTime from;
        long stepMinutes;
    };
    const Case cases[] = {
        // A month after the birthday: about a day before the exact solar return.
        {0, 0, 0, COleDateTime(2024, 4, 14, 12, 0, 0), 360},
        {1, 3, 1, COleDateTime(2024, 5, 17, 13, 45, 0), 15},
        {1, 15, 2, COleDateTime(2031, 8, 2, 6, 7, 0), 15},
        {4, 1, 2, COleDateTime(2024, 1, 10, 0, 0, 0), 1440},
        {4, 14, 3, COleDateTime(2026, 3, 3, 9, 30, 0), 1440},
        {6, 0, 4, COleDateTime(2024, 2, 1, 0, 0, 0), 1440},
        {9, 9, 2, COleDateTime(2005, 1, 1, 0, 0, 0), 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kNames[c.moving]) + " aspect " + std::to_string(c.aspect) +
                     " to " + std::to_string(c.natal));
        doc.m_dtTransitMoment = c.from;
        Select(true, c.moving, c.aspect, c.natal);
        CTransitFind finder(&doc);
        const MomentRecord found = finder.FindAspect();
        ASSERT_TRUE(finder.Found());

        const double natal = NatalPoint(c.natal);
        const double orb = std::max(COrbisDoc::GetOrb(kChartTransit, c.aspect, c.moving),
                                    COrbisDoc::GetOrb(kChartTransit, c.aspect, c.natal));
        auto inside = [&](double jd) {
            const double lon = kztest::LibraryLongitude(c.moving, jd);
            const double s = std::fabs(kztest::Signed(lon - natal));
            return orb - std::fabs(s - kAspectDegrees[c.aspect]);
        };
        // Sampling finer than the body stays within the orb.
        const double sampling =
            c.moving == 1 ? 0.01 : c.moving == 0 ? 0.1 : c.moving == 4 ? 0.25 : 1.0;
        const double entered = kztest::FirstRise(inside, StartJd(), 40 * 365.0, sampling);
        ASSERT_GT(entered, 0.0);
        const double enteredMinutes = kztest::MinutesBetween(StartJd(), entered);
        const double step = MinutesTo(found) - 1.0;
        EXPECT_NEAR(std::remainder(step, c.stepMinutes), 0.0, 1e-4) << "a whole step of the grid";
        EXPECT_GE(step, enteredMinutes - 0.02);
        EXPECT_LT(step, enteredMinutes + c.stepMinutes);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TransitFinderReference, AspectHoldingAtTheTransitMomentGivesItPlusOneMinute)
{
    // The minute of the Sun's return in 2024.
    char error[256];
    const double exact = swe_solcross_ut(NatalPoint(0), kztest::JulianDayUT(2024, 3, 1, 0, 0, 0.0),
                                         SEFLG_SWIEPH, error);
    int y, m, d;
    double hour;
    swe_revjul(exact + kAnna.zone / 24.0, SE_GREG_CAL, &y, &m, &d, &hour);
    doc.m_dtTransitMoment = COleDateTime(y, m, d, static_cast<int>(hour),
                                         static_cast<int>(std::fmod(hour * 60.0, 60.0)), 0);
    Select(true, 0, 0, 0);
    CTransitFind finder(&doc);
    EXPECT_NEAR(MinutesTo(finder.FindAspect()), 1.0, 1e-3);
    EXPECT_TRUE(finder.Found());
}

TEST_F(TransitFinderReference, HouseIngressWithinTwoMinutesOfTheCuspCrossing)
{
    struct Case {
        int moving, house;
        COleDateTime from;
    };
    const Case cases[] = {
        {0, 3, COleDateTime(2024, 1, 1, 0, 0, 0)},
        {0, 10, COleDateTime(2024, 5, 20, 18, 30, 0)},
        {1, 4, COleDateTime(2024, 5, 17, 13, 45, 0)},
        {4, 6, COleDateTime(2024, 1, 1, 0, 0, 0)},
        {4, 0, COleDateTime(2027, 9, 9, 9, 9, 0)},
        {5, 8, COleDateTime(2024, 1, 1, 0, 0, 0)},
        {9, 11, COleDateTime(2024, 1, 1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kNames[c.moving]) + " house " + std::to_string(c.house + 1));
        doc.m_dtTransitMoment = c.from;
        Select(false, c.moving, c.house);
        CTransitFind finder(&doc);
        const MomentRecord found = finder.FindHouseIngress();
        ASSERT_TRUE(finder.Found());
        EXPECT_EQ(doc.m_nSelectedBodyA, c.moving);
        EXPECT_EQ(doc.m_nSelectedHouse, c.house);

        // The cusp as the chart holds it, in degrees.
        const double cusp =
            (doc.m_pHouse->m_nCusps[c.house] + doc.m_pZodiak->ZodiacOffset()) / 3600.0;
        auto ahead = [&](double jd) {
            return kztest::Signed(cusp - kztest::LibraryLongitude(c.moving, jd));
        };
        double day = StartJd();
        int days = 0;
        do {
            day += 1.0;
            ++days;
        } while (!(ahead(day) > 0.0 && ahead(day) < 1.0) && days < 100000);
        const double crossing =
            kztest::FirstRise([&](double jd) { return -ahead(jd); }, day, 400.0, 1.0 / 96.0);
        ASSERT_GT(crossing, 0.0);
        const double late =
            kztest::MinutesBetween(crossing, kztest::JulianDayUT(found, kAnna.zone));
        EXPECT_GT(late, 0.0);
        EXPECT_LE(late, 2.0);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// Born at last quarter Moon with Capricorn rising, the Glückspunkt (Ascendant + Moon -
// Sun) reads 560°, that is 200°: the square from the Sun at 110° is the next one.
TEST_F(TransitFinderReference, AspectToAGlueckspunktBeyondOneCircle)
{
    const BirthData lastQuarter = {"Mara Quart", 2019, 3, 28, 3, 30, 1.0, 31260, 180420,
                                   "Frankfurt am Main", "Deutschland"};
    kztest::SetPerson(doc, lastQuarter);
    doc.m_pTransit->Recalculate(FALSE);
    const double jd = kztest::JulianDayUT(2019, 3, 28, 3, 30, 1.0);
    double cusps[13], ascmc[10];
    swe_houses(jd, lastQuarter.latitude / 3600.0, lastQuarter.longitude / 3600.0, 'P', cusps,
               ascmc);
    const double raw =
        ascmc[0] + kztest::LibraryLongitude(1, jd) - kztest::LibraryLongitude(0, jd);
    ASSERT_GT(raw, 360.0);
    const double fortune = std::fmod(raw, 360.0);

    doc.m_dtTransitMoment = COleDateTime(2024, 6, 1, 0, 0, 0);
    Select(true, 0, 2, 13);
    CTransitFind finder(&doc);
    const MomentRecord found = finder.FindAspect();
    ASSERT_TRUE(finder.Found());
    const double orb = std::max(COrbisDoc::GetOrb(kChartTransit, 2, 0),
                                COrbisDoc::GetOrb(kChartTransit, 2, 13));
    const double entered = kztest::FirstRise(
        [&](double t) {
            const double s = std::fabs(kztest::Signed(kztest::LibraryLongitude(0, t) - fortune));
            return orb - std::fabs(s - 90.0);
        },
        StartJd(), 400.0, 0.1);
    const double step = MinutesTo(found) - 1.0;
    EXPECT_GE(step, kztest::MinutesBetween(StartJd(), entered) - 0.02);
    EXPECT_LT(step, kztest::MinutesBetween(StartJd(), entered) + 360.0);
    EXPECT_EQ(found.nMonth, 7);
}

// The first test of the house search is a day after the transit moment: a body less
// than a degree before the cusp then has passed it, and is found only on its next pass.
TEST_F(TransitFinderReference, HouseSearchNeverReportsTheTransitMomentsOwnDay)
{
    const int house = 5;
    const double cusp = (doc.m_pHouse->m_nCusps[house] + doc.m_pZodiak->ZodiacOffset()) / 3600.0;
    const double halfDegreeBefore = kztest::FirstRise(
        [&](double jd) { return kztest::Signed(kztest::LibraryLongitude(0, jd) - (cusp - 0.5)); },
        kztest::JulianDayUT(2024, 1, 1, 0, 0, 0.0), 370.0, 0.05);
    ASSERT_GT(halfDegreeBefore, 0.0);
    int y, m, d;
    double hour;
    swe_revjul(halfDegreeBefore + kAnna.zone / 24.0, SE_GREG_CAL, &y, &m, &d, &hour);
    doc.m_dtTransitMoment = COleDateTime(y, m, d, static_cast<int>(hour), 0, 0);
    Select(false, 0, house);
    CTransitFind finder(&doc);
    const double days = MinutesTo(finder.FindHouseIngress()) / 1440.0;
    EXPECT_GT(days, 300.0);
    EXPECT_LT(days, 370.0);
}

TEST(TransitFinderSpeed, BoundsHoldForTheLibrarysBodies)
{
    static const int kBodies[13] = {SE_SUN,     SE_MOON,  SE_MERCURY, SE_VENUS, SE_MARS,
                                    SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO,
                                    SE_CHIRON,  SE_MEAN_APOG, SE_MEAN_NODE};
    kztest::LibraryLongitude(0, 2451545.0);  // the library's files are set
    for (int body = 0; body < 13; ++body) {
        double fastest = 0.0;
        // The Moon's speed changes within days, the others' within weeks.
        const double step = body == 1 ? 0.3 : 7.0;
        const int from = body == 1 ? 1990 : 1900;
        const int to = body == 1 ? 2030 : 2100;
        for (double jd = kztest::JulianDayUT(from, 1, 1, 0, 0, 0.0);
             jd < kztest::JulianDayUT(to, 1, 1, 0, 0, 0.0); jd += step) {
            double x[6];
            char error[256];
            ASSERT_GE(swe_calc_ut(jd, kBodies[body], SEFLG_SWIEPH | SEFLG_SPEED, x, error), 0);
            fastest = std::max(fastest, std::fabs(x[3]));
        }
        EXPECT_GT(CTransitFind::MaxDailyMotion(body), fastest) << body;
        EXPECT_LT(CTransitFind::MaxDailyMotion(body), fastest * 1.6) << body;
    }
}

}  // namespace
