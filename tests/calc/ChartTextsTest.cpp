// The texts and codes of the chart: degree texts, their symbol-font form, body glyphs,
// the object numbers of the interpretation texts, the text table of each chart kind,
// the house systems' names and table sizes, the distance texts with the house-boundary
// threshold, and the header block of every chart kind.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "ChartNames.h"
#include "ChartTestSupport.h"
#include "ColorTables.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

constexpr int kDegree = 3600;
constexpr int kSign = 108000;

TEST(ChartTexts, DegreeTexts)
{
    struct Case {
        int value;
        const char* dms;
        const char* degrees;
    };
    const Case cases[] = {
        {108000, "00°00'00''", "30°00'00''"},
        {1234567, "12°56'07''", "342°56'07''"},
        {-3600, "29°00'00''", "359°00'00''"},
        {-1, "29°59'59''", "359°59'59''"},
        {1299600, "01°00'00''", "01°00'00''"},
        {0, "00°00'00''", "00°00'00''"},
        {-1296000 * 2 - 60, "29°59'00''", "359°59'00''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CAstroCalc::FormatDMS(c.value, FALSE), c.dms) << c.value;
        EXPECT_EQ(CAstroCalc::FormatDegrees(c.value), c.degrees) << c.value;
    }
    EXPECT_EQ(CAstroCalc::FormatDMS(1295999, TRUE), "29\x9D" "59'59''");
    EXPECT_EQ(CAstroCalc::ParseDMS("342°56'07''"), 1234567);
    // A text that is no angle of the circle reads 0 rather than overflow.
    for (const char* text : {"596524°0'00''", "99999999999°00'00''", "10°99999999999'00''",
                             "10°00'99999999999''", "361°00'00''"})
        EXPECT_EQ(CAstroCalc::ParseDMS(text), 0) << text;
}

TEST(ChartTexts, SymbolFontFormAndBodyGlyphs)
{
    EXPECT_EQ(CAstroCalc::ToGlyphText("12°34'"), "\xC1\xC2\xCC\xC3\xC4\xCD");
    EXPECT_EQ(CAstroCalc::ToGlyphText("(H)\"09"), "\x5C\x5E\x5F\xCE\xC0\xC9");
    EXPECT_EQ(CAstroCalc::ToGlyphText("Abc Haus"), "Abc \x5E" "aus");
    EXPECT_EQ(CAstroCalc::ToGlyphText("Lö"), "Lö");

    const struct {
        char glyph;
        int body;
    } glyphs[] = {{'p', 0}, {'1', 1}, {':', 10}, {'=', 14}, {'>', 15}, {']', -1}, {'K', -1},
                  {'\0', -1}};
    for (const auto& g : glyphs)
        EXPECT_EQ(CAstroCalc::GetBodyOfGlyph(g.glyph), g.body) << g.glyph;
}

TEST(ChartTexts, ObjectNumbersAndTextTables)
{
    const int bodies[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11, 53, 49, 50, 51, 52, 54};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(CAstroCalc::GetTextObjectId(0, i), bodies[i]) << i;
    const struct {
        int kind, index, number;
    } others[] = {{1, 0, 26}, {1, 9, 35}, {1, 10, 55}, {2, 0, 36}, {2, 12, 48}, {3, 0, 14},
                  {3, 11, 25}, {0, 19, 0}, {1, 11, 0}, {2, 13, 0}, {3, 12, 0}, {3, -1, 0},
                  {4, 0, 0}, {-1, 0, 0}};
    for (const auto& o : others)
        EXPECT_EQ(CAstroCalc::GetTextObjectId(o.kind, o.index), o.number)
            << o.kind << ", " << o.index;

    // A text number names one text only if no two factors share an object number.
    std::map<int, std::string> owners;
    const struct {
        int kind, count;
        const char* name;
    } ranges[] = {{0, 19, "body"}, {1, 11, "aspect"}, {2, 13, "house"}, {3, 12, "sign"}};
    for (const auto& r : ranges)
        for (int i = 0; i < r.count; ++i) {
            const int number = CAstroCalc::GetTextObjectId(r.kind, i);
            const std::string owner = std::string(r.name) + " " + std::to_string(i);
            EXPECT_GT(number, 0) << owner;
            const auto [it, fresh] = owners.emplace(number, owner);
            EXPECT_TRUE(fresh) << owner << " and " << it->second << " share " << number;
        }

    const struct {
        UINT kind;
        int table;
    } kinds[] = {{32700, 0}, {32701, 1}, {32702, 2}, {32703, 5}, {32704, 5},
                 {32705, 4}, {32706, 3}, {32707, 6}, {32708, 7}, {32777, 2},
                 {32785, 2}, {32789, 2}, {32790, 0}, {32776, 0}, {0, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(CAstroCalc::GetChartKindIndex(k.kind), k.table) << k.kind;
    const int mapped[] = {0, 1, 2, 5, 4, 3, 7};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(CAstroCalc::MapKindIndex(i), mapped[i]) << i;
    EXPECT_EQ(CAstroCalc::MapKindIndex(7), 0);
    EXPECT_EQ(CAstroCalc::MapKindIndex(-1), 0);
}

TEST(ChartTexts, HouseSystemNamesAndTableSizes)
{
    const struct {
        const char* letter;
        const char* name;
        int rows;
    } systems[] = {{"P", "Placidus", 12}, {"K", "Koch", 12},  {"R", "Regiomontanus", 12},
                   {"C", "Campanus", 12}, {"V", "Vehlow", 14}, {"E", "Equal", 13},
                   {"X", "", 0},          {"Placidus", "Placidus", 12}};
    for (const auto& s : systems) {
        g_strHouseSystem = s.letter;
        EXPECT_EQ(CAstroCalc::GetHouseSystemName(), s.name) << s.letter;
        EXPECT_EQ(CAstroCalc::GetHouseSystemCode(), s.rows) << s.letter;
    }
    g_strHouseSystem = "P";
}

TEST(ChartTexts, NamesAndSignGlyphs)
{
    EXPECT_EQ(GetAspectName(5), "Halb-Sextil");
    EXPECT_EQ(GetAspectName(8), "3/2-Quadrat");
    EXPECT_EQ(GetAspectGlyph(4), "F");
    EXPECT_EQ(GetAspectGlyph(10), "I");
    EXPECT_EQ(GetBodyName(13), "Glückspunkt");
    EXPECT_EQ(GetBodyName2(15), "Medium Coeli");
    EXPECT_EQ(GetHouseName(12), "12. Haus");
    EXPECT_EQ(GetAspectName(11), "");
    EXPECT_EQ(GetBodyName(16), "");
    EXPECT_EQ(GetHouseName(0), "");
    EXPECT_EQ(CAspect::GetEntryShortText(0), "Konjunktion");
    EXPECT_EQ(CKosmos::GetRecordName(12), "Mondknoten");

    EXPECT_EQ(CKosmos::GetSignGlyphChar(0), 0x50);
    EXPECT_EQ(CKosmos::GetSignGlyphChar(11), 0x5B);
    g_bZodiacPictures = 1;
    EXPECT_EQ(CKosmos::GetSignGlyphChar(11), 0x6B);
    g_bZodiacPictures = 0;
}

class ChartDocumentTexts : public testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pLayOut->SetDefaults();
        for (int k = 0; k < 13; ++k)
            doc.m_pHouse->m_nCusps[k] = doc.m_pHouse->m_nCusps2[k] = (k % 12) * kSign;
    }
    void TearDown() override { HausGrenze = 0; }

    CChartDocument doc;
};

TEST_F(ChartDocumentTexts, DistanceFromTheCuspWithTheHouseBoundaryThreshold)
{
    HausGrenze = 18000;
    doc.ChartKind = kChartSynastrie;
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    struct Case {
        int stored;
        const char* text;
    };
    const Case cases[] = {
        {3 * kSign + kDegree, "01°00'00''"},       // 1° past the cusp, not moved
        {3 * kSign + 6 * kDegree, "06°00'00''"},
        {3 * kSign + 10 * kDegree, "10°00'00''"},
        {3 * kSign - 2 * kDegree, "03°00'00''"},   // moved on into the next house
    };
    for (const Case& c : cases) {
        doc.m_pPlanet->m_chart1.nLongitude[0] = c.stored;
        EXPECT_EQ(calc.GetHouseDistanceText(0), c.text) << c.stored;
        doc.m_pPlanet->m_chart2.nLongitude[0] = c.stored;
        EXPECT_EQ(calc.GetHouseDistanceText2(0), c.text) << c.stored;
    }
    // In Komposit the stored positions count; 2° before a cusp is 3° past the point 5°
    // before it.
    doc.ChartKind = kChartKomposit;
    doc.m_pPlanet->m_chart1.nLongitude[0] = 3 * kSign - 2 * kDegree;
    EXPECT_EQ(calc.GetPlanetHouseDistanceText(0), "03°00'00''");
    doc.m_pPlanet->m_chart1.nLongitude[0] = 3 * kSign + 20 * kDegree;
    EXPECT_EQ(calc.GetPlanetHouseDistanceText(0), "20°00'00''");
}

// Stored longitudes are not reduced into one circle: a moving body below the natal
// Ascendant is stored negative, and a natal body just below it may be stored near a full
// circle. The distance from the cusp must not depend on which of these forms it has.
TEST_F(ChartDocumentTexts, DistanceFromTheCuspWhateverCircleTheValueIsStoredIn)
{
    doc.ChartKind = kChartTransit;
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    constexpr int kCircle = 1296000;
    struct Case {
        int threshold;
        int stored;  // within the frame's circle
        const char* text;
    };
    const Case cases[] = {
        {0, 20 * kDegree, "20°00'00''"},           // 20° into house 1
        {18000, 20 * kDegree, "20°00'00''"},
        {18000, kDegree, "01°00'00''"},            // 1° past the cusp, not moved
        {18000, -2 * kDegree, "03°00'00''"},       // 2° before house 1: moved into it
        {18000, 3 * kSign + 10 * kDegree, "10°00'00''"},
    };
    for (const Case& c : cases) {
        HausGrenze = c.threshold;
        for (int circles : {-1, 0, 1}) {
            const int stored = c.stored + circles * kCircle;
            doc.m_pPlanet->m_chart1.nLongitude[0] = stored;
            EXPECT_EQ(calc.GetHouseDistanceText(0), c.text) << stored << " / " << c.threshold;
            doc.m_pPlanet->m_chart2.nLongitude[0] = stored;
            EXPECT_EQ(calc.GetHouseDistanceText2(0), c.text) << stored << " / " << c.threshold;
        }
    }
}

TEST_F(ChartDocumentTexts, HeaderBlockOfEveryChartKind)
{
    const kztest::BirthData person = {"Anna Weber", 1975, 3, 14, 7, 30, 1.0,
                                      30960, 182940, "Frankfurt am Main", "Deutschland"};
    const kztest::BirthData partner = {"Lucía Fernández", 1982, 11, 2, 21, 15, -3.0,
                                       -210420, -124560, "Buenos Aires", "Argentinien"};
    kztest::SetPerson(doc, person);
    kztest::SetPartner(doc, partner);
    doc.m_pPerson->m_strSiderealTime = "18:49:07";
    doc.m_pPartner->m_dtChart = COleDateTime();  // set again from the moment parts
    doc.m_dtTransitMoment = COleDateTime(2024, 5, 1, 9, 5, 0);
    doc.m_nLifeYearIndex = 29;
    MomentRecord& lunar = doc.m_pKosmos->m_mrLunarReturns[2];
    lunar.nDay = 9;
    lunar.nMonth = 4;
    lunar.nYear = 2024;
    lunar.nHour = 17;
    lunar.nMinute = 41;
    doc.m_nLunarReturnIndex = 2;
    // The solar return leaves its moment in the person's moment parts.
    doc.m_pPerson->m_mrMoment.nYear = 2024;
    doc.m_pPerson->m_mrMoment.nDay = 13;
    doc.m_pPerson->m_mrMoment.nHour = 20;
    doc.m_pPerson->m_mrMoment.nMinute = 2;

    const std::string anna = "Anna Weber\n14.03.1975 07:30, Frankfurt am Main, Deutschland";
    const std::string lucia = "Lucía Fernández\n02.11.1982 21:15, Buenos Aires, Argentinien";
    const struct {
        UINT kind;
        std::string text;
    } cases[] = {
        {32700, "\n" + anna + "\nSternzeit: 18:49:07"},
        {32701, "\nAnna Weber\nSolar: 13.03.2024 20:02, Frankfurt am Main\nDeutschland"},
        // The return's time is the local time at the place named, not universal time.
        {32702, "\nAnna Weber\nLunar: 09.04.2024 17:41, Frankfurt am Main\nDeutschland"},
        // The place midway between Frankfurt and Buenos Aires, where a Kombin's houses stand.
        {32703, "Anna Weber\nLucía Fernández\n024°55' W, 008°06' N\n14.03.1975 07:30"},
        {32704, anna + "\n" + lucia},
        {32705, anna + "\n" + lucia},
        {32706, "\n" + anna + "\n01.05.2024 09:05"},
        {32707, "\n" + anna + "\n01.05.2024 09:05"},
        {32708, "\n" + anna + "\n01.05.2024 09:05 Lebensjahr 30"},
        {32699, ""},
        {32709, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.m_pAstroCalc->BuildHeaderText(c.kind), c.text) << c.kind;

    // West and south, and a lunar-return index outside the table.
    doc.m_pPerson->m_prBirth = doc.m_pPartner->m_prBirth;
    EXPECT_EQ(doc.m_pAstroCalc->BuildHeaderText(32703),
              "Anna Weber\nLucía Fernández\n058°27' W, 034°36' S\n14.03.1975 07:30");
    doc.m_nLunarReturnIndex = 16;
    EXPECT_EQ(doc.m_pAstroCalc->BuildHeaderText(32702),
              "\nAnna Weber\nLunar:  , Buenos Aires\nArgentinien");
}

}  // namespace
