// The chart data page of every chart kind against swetest: the header block
// (date, time and place of the moment the chart stands for), and in each row
// the body's position in its sign, its sign, the distance past the cusp of the
// house the row names and that house; the axes; each house's cusp and the
// bodies standing in it.
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "COleDateTime.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CRadix.h"
#include "ChartDataRows.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ColorTables.h"
#include "PaneTestSupport.h"
#include "SwetestReference.h"

namespace {

using kztest::ChartSetup;

double Circle(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// What swetest gives for one chart: bodies 0..12, the Glückspunkt (Ascendant +
// Moon - Sun), Ascendant and Medium Coeli at 14 and 15; the cusps of
// houses 1..12.
struct Figures {
    double body[16] = {};
    double cusp[12] = {};
    std::string source;  // the swetest command line(s)
};

Figures Ask(const COleDateTime& ut, int longitude, int latitude)
{
    kztest::SwetestQuery query;
    query.date = ut.Format("%d.%m.%Y") + "greg";
    query.ut = ut.Format("%H:%M:%S");
    query.longitude = longitude / 3600.0;
    query.latitude = latitude / 3600.0;
    const auto result = kztest::RunSwetest(query);
    if (!result)
        throw std::runtime_error("swetest did not run for " + query.date + " " + query.ut);
    Figures f;
    f.source = result->commandLine;
    for (int b = 0; b < 13; ++b)
        f.body[b] = result->Value(kztest::SwetestBodyName(b));
    f.body[14] = result->Value("Ascendant");
    f.body[15] = result->Value("MC");
    f.body[13] = Circle(f.body[14] + f.body[1] - f.body[0]);
    for (int h = 0; h < 12; ++h)
        f.cusp[h] = result->Value(std::string("house ") + (h < 9 ? " " : "") + std::to_string(h + 1));
    return f;
}

// The point halfway along the shorter arc from a to b.
double Midpoint(double a, double b)
{
    const double d = Circle(b - a);
    return Circle(d <= 180.0 ? a + d / 2 : a + d / 2 + 180.0);
}

Figures Midpoints(const Figures& a, const Figures& b)
{
    Figures m;
    m.source = a.source + " | " + b.source;
    for (int i = 0; i < 16; ++i)
        m.body[i] = Midpoint(a.body[i], b.body[i]);
    for (int h = 0; h < 12; ++h)
        m.cusp[h] = Midpoint(a.cusp[h], b.cusp[h]);
    // The chart's own Glückspunkt, which may lie opposite the midpoint of the
    // two.
    m.body[13] = Circle(m.body[14] + m.body[1] - m.body[0]);
    return m;
}

// The house 1..12 a longitude falls in among the cusps, a body closer than the threshold
// before the cusp that ends its house counting in the next, and how far past its cusp it
// stands; a body moved on counts from the threshold before the next cusp. The house is 0
// where the longitude lies within the tolerance of a cusp or of the threshold, where
// either house would be right.
struct Placement {
    int house = 0;
    double past = 0;
};

Placement Place(double longitude, const double* cusps, double tolerance, double threshold)
{
    for (int h = 0; h < 12; ++h) {
        const double past = Circle(longitude - cusps[h]);
        const double span = Circle(cusps[(h + 1) % 12] - cusps[h]);
        if (past >= span)
            continue;
        const double before = span - past;
        if (past < tolerance || before < tolerance || std::fabs(before - threshold) < tolerance)
            return {};
        if (before < threshold)
            return {(h + 1) % 12 + 1, threshold - before};
        return {h + 1, past};
    }
    return {};
}

int SignOfGlyph(const std::string& glyph)
{
    for (int s = 0; s < 12; ++s)
        if (!glyph.empty() && glyph[0] == CKosmos::GetSignGlyphChar(s))
            return s;
    return -1;
}

// The ecliptic longitude a degree text and a sign glyph show together.
double Shown(const std::string& degreeText, const std::string& signGlyph)
{
    return SignOfGlyph(signGlyph) * 30.0 + CAstroCalc::ParseDMS(degreeText) / 3600.0;
}

// A sign glyph is drawn in its own sign's colour.
void ExpectSignColour(const ChartDataCell& glyph)
{
    const int sign = SignOfGlyph(glyph.text);
    ASSERT_GE(sign, 0) << glyph.text;
    EXPECT_EQ(glyph.colour, g_crSignColors[sign]) << "sign " << sign;
}

// One list of the page: whose bodies its rows show, among whose cusps their
// houses are counted, and whose cusps and occupants its house rows show.
struct ListFigures {
    const Figures* bodies;
    const Figures* bodyHouses;
    const Figures* cusps;  // none: the list has no house rows
    const Figures* occupants;
};

void ExpectList(const ChartDataRows& rows, const ListFigures& expected, double tolerance, double threshold)
{
    SCOPED_TRACE(expected.bodies->source);
    int bodyRows = 0;
    for (int item : rows.Rows()) {
        const auto cells = rows.Cells(item);
        if ((item & 0xF000) == kRowBody) {
            const int body = item & 0xFFF;
            SCOPED_TRACE("body " + std::to_string(body));
            ++bodyRows;
            ASSERT_GE(cells.size(), 3u);
            const double at = expected.bodies->body[body];
            EXPECT_LT(kztest::AngleGap(Shown(cells[1].text, cells[2].text), at), tolerance)
                << cells[1].text << " against " << at;
            ExpectSignColour(cells[2]);
            if (body >= 14)
                continue;
            ASSERT_EQ(cells.size(), 4u);
            const std::string& text = cells[3].text;  // "dd°mm'ss''   H. n"
            const Placement place = Place(at, expected.bodyHouses->cusp, tolerance, threshold);
            if (place.house == 0)
                continue;
            EXPECT_EQ(std::stoi(text.substr(text.rfind(' ') + 1)), place.house) << text;
            EXPECT_NEAR(CAstroCalc::ParseDMS(text.substr(0, text.find(' '))) / 3600.0, place.past, tolerance)
                << text;
        } else if ((item & 0xF000) == kRowHouse) {
            const int house = item & 0xFFF;
            SCOPED_TRACE("house " + std::to_string(house + 1));
            ASSERT_TRUE(expected.cusps);
            ASSERT_GE(cells.size(), 3u);
            EXPECT_LT(kztest::AngleGap(Shown(cells[1].text, cells[2].text), expected.cusps->cusp[house]),
                      tolerance)
                << cells[1].text;
            ExpectSignColour(cells[2]);
            // The factory layout shows every body; one within the tolerance of a cusp
            // may stand on either side.
            std::set<int> shown;
            for (size_t i = 3; i < cells.size(); ++i)
                shown.insert(CAstroCalc::GetBodyOfGlyph(cells[i].text.at(0)));
            for (int b = 0; b < 14; ++b) {
                const Placement place =
                    Place(expected.occupants->body[b], expected.cusps->cusp, tolerance, threshold);
                if (place.house != 0) {
                    EXPECT_EQ(shown.count(b) == 1, place.house == house + 1) << "body " << b;
                }
            }
        }
    }
    // Fourteen bodies and the two axes; a moving chart lists Sonne .. Mondknoten
    // only.
    EXPECT_EQ(bodyRows, expected.cusps ? 16 : 13);
}

// The charts are kept to the minute and their longitudes to the arc second.
constexpr double kTolerance = 2.0 / 3600;

COleDateTime Universal(const COleDateTime& local, double zone)
{
    return local - COleDateTimeSpan(zone / 24.0);
}

// The person lives in New York (five hours west of Greenwich) since her birth
// in Frankfurt: returns and moving charts stand at the residence and its local
// time.
constexpr int kNewYorkLongitude = -74 * 3600;
constexpr int kNewYorkLatitude = 40 * 3600 + 43 * 60;

class ChartDataReference : public testing::TestWithParam<int>, public ChartSetup {
protected:
    void SetUp() override
    {
        if (!kztest::SwetestAvailable())
            GTEST_SKIP() << "swetest is not installed";
        InitChart();
        HausGrenze = GetParam();
        CPerson& person = *doc.m_pPerson;
        person.m_prResidence.strPlace = "New York";
        person.m_prResidence.strCountry = "USA";
        person.m_prResidence.nLongitude = kNewYorkLongitude;
        person.m_prResidence.nLatitude = kNewYorkLatitude;
        person.m_prResidence.dZoneHours = -5.0;
        person.UpdateDateFields();
        natal = Ask(Universal(COleDateTime(1975, 3, 14, 7, 30, 0), 1.0), kztest::kAnna.longitude,
                    kztest::kAnna.latitude);
        partner = Ask(Universal(COleDateTime(1982, 11, 2, 21, 15, 0), -3.0), kztest::kLucia.longitude,
                      kztest::kLucia.latitude);
    }

    std::string Header() const { return doc.m_pAstroCalc->BuildHeaderText(doc.ChartKind); }

    // The lists of a page against swetest's figures.
    void Expect(bool partnerList, const ListFigures& expected) const
    {
        ExpectList(ChartDataRows(doc, partnerList), expected, kTolerance, GetParam() / 3600.0);
    }

    Figures natal, partner;
};

// The natal chart: Frankfurt, 14.03.1975 07:30 (06:30 UT). The header's
// sidereal time is the local one: swetest -b14.3.1975 -ut6:30:00
// -house8.6833,50.1167,P gives ARMC 277.4427308°, 18h29m46.3s.
TEST_P(ChartDataReference, Radix)
{
    doc.ChartKind = kChartRadix;
    doc.m_pRadix->CalcRadix();
    EXPECT_EQ(Header(),
              "\nAnna Weber\n14.03.1975 07:30, Frankfurt am Main, "
              "Deutschland\nSternzeit: 18:29:46");
    Expect(false, {&natal, &natal, &natal, &natal});
}

// The return charts stand at the residence, at the moment (its local time) when
// the Sun or the Moon is back at its natal longitude. swetest -b14.3.1975
// -ut6:30:00 -p01 gives the Sun 353.0550635° and the Moon 7.0953250°; stepping
// swetest onto them finds the Sun at 13.03.2024 03:42:19 UT (22:42:19 on the
// 12th in New York) and the Moon's fourth return of 2024 at 07.04.2024 22:42:42
// UT (17:42:42 in New York). The Solar search stops within 5 arc seconds of the
// natal Sun, two minutes of the Sun's motion; the Lunar search within the natal
// Moon's arc minute, two and a half minutes.
TEST_P(ChartDataReference, SolarAndLunarReturns)
{
    const struct {
        UINT kind;
        const char* label;
        COleDateTime found;  // by swetest, local
        double seconds;
        int body;
        double arc;
    } cases[] = {
        {kChartSolar, "Solar", {2024, 3, 12, 22, 42, 19}, 120.0, 0, 5.0 / 3600},
        {kChartLunar, "Lunar", {2024, 4, 7, 17, 42, 42}, 150.0, 1, 1.0 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        doc.m_pPerson->UpdateDateFields();
        doc.ChartKind = c.kind;
        MomentRecord r;
        if (c.kind == kChartSolar) {
            doc.m_pRadix->CalcSolar(2024);
            r = doc.m_mrSolarReturn;
        } else {
            doc.m_pRadix->CalcLunarYear(1, 2024);
            const MomentRecord row = doc.m_pKosmos->m_mrLunarReturns[3];
            doc.m_nLunarReturnIndex = 3;
            doc.m_pRadix->CalcLunar(row.nMonth, row.nYear, row.nDay);
            r = doc.m_mrLunarReturn;
        }
        const COleDateTime local(r.nYear, r.nMonth, r.nDay, r.nHour, r.nMinute, 0);
        EXPECT_LE(std::fabs((local - c.found).GetTotalSeconds()), c.seconds);
        EXPECT_EQ(Header(), "\nAnna Weber\n" + std::string(c.label) + ": " + local.Format("%d.%m.%Y %H:%M") +
                                ", New York\nUSA");
        const Figures chart = Ask(Universal(local, -5.0), kNewYorkLongitude, kNewYorkLatitude);
        EXPECT_LT(kztest::AngleGap(chart.body[c.body], natal.body[c.body]), c.arc);
        Expect(false, {&chart, &chart, &chart, &chart});
    }
}

// Halfway between 14.03.1975 06:30 UT and 03.11.1982 00:15 UT is 07.01.1979
// 15:22:30 UT; halfway between Frankfurt and Buenos Aires is 24°53' W, 7°45' N.
TEST_P(ChartDataReference, Kombin)
{
    doc.ChartKind = kChartKombin;
    doc.m_pRadix->CalcKombin();
    EXPECT_EQ(Header(), "Anna Weber\nLucía Fernández\n024°53' W, 007°45' N\n07.01.1979 15:22");
    const Figures chart =
        Ask(COleDateTime(1979, 1, 7, 15, 22, 0), -(24 * 3600 + 53 * 60), 7 * 3600 + 45 * 60 + 30);
    Expect(false, {&chart, &chart, &chart, &chart});
}

// Each body and cusp halfway between the two persons' own.
TEST_P(ChartDataReference, Komposit)
{
    doc.ChartKind = kChartKomposit;
    doc.m_pRadix->CalcKomposit();
    EXPECT_EQ(Header(),
              "Anna Weber\n14.03.1975 07:30, Frankfurt am Main, Deutschland\n"
              "Lucía Fernández\n02.11.1982 21:15, Buenos Aires, Argentinien");
    const Figures chart = Midpoints(natal, partner);
    Expect(false, {&chart, &chart, &chart, &chart});
}

// Each person's bodies in the other's houses.
TEST_P(ChartDataReference, Synastrie)
{
    doc.m_pPartner->UpdateDateFields();
    doc.m_pRadix->CalcSynastrie();
    EXPECT_EQ(Header(),
              "Anna Weber\n14.03.1975 07:30, Frankfurt am Main, Deutschland\n"
              "Lucía Fernández\n02.11.1982 21:15, Buenos Aires, Argentinien");
    Expect(false, {&natal, &partner, &natal, &partner});
    Expect(true, {&partner, &natal, &partner, &natal});
}

// The moving bodies at the transit moment, local time at the residence, among
// the natal houses: 01.05.2024 12:00 in New York is 17:00 UT.
TEST_P(ChartDataReference, TransitAndPrognose)
{
    const COleDateTime moment(2024, 5, 1, 12, 0, 0);
    const Figures moving = Ask(COleDateTime(2024, 5, 1, 17, 0, 0), kNewYorkLongitude, kNewYorkLatitude);
    for (UINT kind : {kChartTransit, kChartPrognose}) {
        SCOPED_TRACE(kind);
        doc.m_pPerson->UpdateDateFields();
        doc.ChartKind = kind;
        if (kind == kChartPrognose)
            kztest::ComputeForecast(doc, moment, 3, 1);
        doc.m_dtTransitMoment = moment;
        doc.m_pRadix->StartTransit();
        EXPECT_EQ(Header(),
                  "\nAnna Weber\n14.03.1975 07:30, Frankfurt am Main, "
                  "Deutschland\n01.05.2024 12:00");
        Expect(false, {&moving, &natal, nullptr, nullptr});
    }
}

// A day after birth for each year of life: the 50th year of life (index 49)
// shows the moving bodies 49 days after the birth moment, 02.05.1975 06:30 UT,
// whatever the zone the person lives in now.
TEST_P(ChartDataReference, SekundaerDirektionen)
{
    doc.ChartKind = kChartSekDirektion;
    doc.m_nLifeYearIndex = 49;
    doc.m_dtTransitMoment = doc.m_pPerson->m_dtBirth + COleDateTimeSpan(49, 0, 0, 0);
    doc.m_pRadix->CalcSekDirektion();
    EXPECT_EQ(Header(),
              "\nAnna Weber\n14.03.1975 07:30, Frankfurt am Main, Deutschland\n"
              "02.05.1975 07:30 Lebensjahr 50");
    const Figures moving =
        Ask(COleDateTime(1975, 5, 2, 6, 30, 0), kztest::kAnna.longitude, kztest::kAnna.latitude);
    Expect(false, {&moving, &natal, nullptr, nullptr});
}

// Without a house boundary, and with bodies 5° before a cusp counted in the
// next house.
INSTANTIATE_TEST_SUITE_P(HouseBoundary, ChartDataReference, testing::Values(0, 18000));

}  // namespace
