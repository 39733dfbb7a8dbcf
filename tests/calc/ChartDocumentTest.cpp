// The chart document without a window: it owns the chart's objects from construction,
// starts with an empty model, loads a person and partner from a persons database, takes
// the saved or the factory layout, and its Radix reads back as swetest has it.
#include <cmath>
#include <cstdio>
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
#include "CRadix.h"
#include "CZodiak.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "LayoutMirror.h"
#include "MessageCapture.h"
#include "ProgramState.h"

namespace {

using kztest::Arc;

// Builds chart documents without a window and checks their initial state, a Radix compared with
// swetest, and the choice between saved and factory layout. The Radix runs in a fixed order: orbs
// and house system, persons database, document, person and partner, layout, and only then the
// calculation. Much of the input is global (orb tables, house system, layout mirror, settings
// flags), so the tests set what they need and put the house system and layout state to fixed
// values when they finish.
const kztest::BirthData kAnna = {"Anna Weber", 1975, 3, 14, 7, 30, 1.0, 31260, 180420,
                                 "Frankfurt am Main", "Deutschland"};
const kztest::BirthData kLucia = {"Lucía Fernández", 1982, 11, 2, 21, 15, -3.0, -210420,
                                  -124560, "Buenos Aires", "Argentinien"};

TEST(ChartDocument, OwnsItsObjectsAndStartsWithAnEmptyModel)
{
    CChartDocument doc;
    // ASSERT here and below, since the later checks go through these pointers.
    ASSERT_NE(doc.m_pHouse, nullptr);
    ASSERT_NE(doc.m_pZodiak, nullptr);
    ASSERT_NE(doc.m_pPlanet, nullptr);
    ASSERT_NE(doc.m_pAspect, nullptr);
    ASSERT_NE(doc.m_pKosmos, nullptr);
    ASSERT_NE(doc.m_pRadix, nullptr);
    ASSERT_NE(doc.m_pAstroCalc, nullptr);
    ASSERT_NE(doc.m_pLayOut, nullptr);
    ASSERT_NE(doc.m_pPerson, nullptr);
    ASSERT_NE(doc.m_pPartner, nullptr);
    EXPECT_EQ(doc.m_pHouse->m_pDocument, &doc);
    EXPECT_EQ(doc.m_pLayOut->m_pDocument, &doc);
    EXPECT_EQ(doc.m_pAstroCalc->m_pDocument, &doc);

    EXPECT_EQ(doc.ChartKind, kChartRadix);
    EXPECT_EQ(doc.m_nAspectCount, 0);
    EXPECT_EQ(doc.m_nSelectedBodyA, -1);
    EXPECT_EQ(doc.m_nDesignerAspect, -1);
    EXPECT_DOUBLE_EQ(doc.m_dScale, 1.0);
    EXPECT_EQ(doc.m_nStepCount, 8);
    // Only the length of the period is checked, not the dates it starts and ends on.
    EXPECT_NEAR((doc.m_dtPeriodEnd - doc.m_dtPeriodStart).GetTotalDays(), 30.0, 1e-9);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(doc.m_pPlanet->m_chart1.nLongitude[i], 0);
        EXPECT_EQ(doc.m_pPlanet->m_chart2.nLongitude[i], 0);
        EXPECT_EQ(doc.m_pPlanet->m_nAspectCount[i], 0);
    }
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(doc.m_pHouse->m_nCusps[k], 0);
        EXPECT_EQ(doc.m_pHouse->m_nCusps2[k], 0);
    }
    for (int n = 0; n < kAspectListSize; ++n) {
        // Empty places hold -1 because 0 is a real body and a real aspect.
        EXPECT_EQ(doc.m_pAspect->m_nBodyA[n], -1);
        EXPECT_EQ(doc.m_pAspect->m_nAspect[n], -1);
    }
    EXPECT_EQ(doc.m_pKosmos->m_mrLunarReturns[15].nDay, 0);
}

TEST(ChartDocument, RadixOfAPersonFromThePersonsDatabase)
{
    // Fails instead of skipping, so a machine without swetest cannot pass for one where the Radix
    // was compared.
    if (!kztest::SwetestAvailable())
        FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
    // Mode 0 takes the built-in orbs whatever is saved; the aspect counts below depend on them.
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    // Set before the document is built, because a CKosmosEx takes its house system from this
    // global when it is constructed.
    g_strHouseSystem = "K";
    const kztest::PersonsFixture ids = kztest::MakePersonsDatabase(kAnna, kLucia);

    CChartDocument doc;
    doc.m_pPerson->Load(std::to_string(ids.firstId));
    // Gets no id, unlike the person before it, and yet the second person of the fixture must turn
    // up as the partner.
    doc.m_pPartner->Load();
    doc.InitLayout(FALSE);
    kztest::ComputeRadix(doc);

    EXPECT_EQ(doc.m_pPerson->m_strName, "Anna Weber");
    EXPECT_EQ(doc.m_nPartnerID, ids.secondId);
    EXPECT_EQ(doc.m_pPartner->m_strName, "Lucía Fernández");
    EXPECT_EQ(doc.m_prChart.strPlace, "Frankfurt am Main");
    EXPECT_EQ(doc.m_pLayOut->m_nFlags, kLayoutDefaultFlags);

    const auto ref = kztest::Reference(kAnna, 'K');
    const double asc = ref.Value("Ascendant");
    EXPECT_EQ(doc.m_pZodiak->ZodiacOffset(), Arc(asc));
    // Longitudes are kept relative to the Ascendant. Only the first 13 of the 16 bodies are
    // compared with swetest here.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(doc.m_pPlanet->m_chart1.nLongitude[i],
                  Arc(ref.Value(kztest::SwetestBodyName(i)) - asc))
            << i;
    // Index 9 is house 10. Here two converted values are subtracted, while the bodies above are
    // converted after the subtraction. With rounding to whole units these can differ by one: 10.4
    // - 0.6 gives 10, but 10 - 1 gives 9, so the two forms cannot be exchanged.
    EXPECT_EQ(doc.m_pHouse->m_nCusps[9], Arc(ref.Value("house 10")) - Arc(asc));
    EXPECT_GT(doc.m_nAspectCount, 10);
    EXPECT_LT(doc.m_nAspectCount, kAspectListSize);

    // 15 degrees of ARMC are one hour of sidereal time: 97.5 degrees give 6.5 hours and the text
    // 06:30:00. The casts cut off fractions, so the seconds are never rounded up.
    const double hours = ref.Value("ARMC") / 15.0;
    char sidereal[16];
    std::snprintf(sidereal, sizeof sidereal, "%02d:%02d:%02d", static_cast<int>(hours),
                  static_cast<int>(std::fmod(hours * 60.0, 60.0)),
                  static_cast<int>(std::fmod(hours * 3600.0, 60.0)));
    EXPECT_EQ(doc.m_pAstroCalc->BuildHeaderText(kChartRadix),
              std::string("\nAnna Weber\n14.03.1975 07:30, Frankfurt am Main, Deutschland\n") +
                  "Sternzeit: " + sidereal);
    EXPECT_EQ(CAstroCalc::GetHouseSystemName(), "Koch");

    // A change of the shown aspects: the search runs again and the selection goes.
    const int before = doc.m_nAspectCount;
    // Both selections get real values first, otherwise the -1 expected after RecalcAspects would
    // prove nothing.
    doc.m_nSelectedBodyA = 3;
    doc.m_pLayOut->m_nSelectedBody = 4;
    // Switches on aspects 5 to 10. The count must then grow strictly, which holds only if the
    // factory layout does not already show all of them.
    for (int k = 5; k < 11; ++k)
        doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
    doc.RecalcAspects();
    EXPECT_GT(doc.m_nAspectCount, before);
    EXPECT_EQ(doc.m_nSelectedBodyA, -1);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    g_strHouseSystem = "P";
}

TEST(ChartDocument, TakesTheSavedLayoutOnlyWhenThereIsOne)
{
    CChartDocument doc;
    g_layoutMirror.nLayOut = 0x123;
    struct Case {
        int pristine, openCharts, valuesRead;
        BOOL placementSaved;
        int flags;
    };
    // The first row meets all four conditions and gets the saved flags. Each later row breaks just
    // one of them, and that alone must bring the factory layout.
    const Case cases[] = {
        {0, 1, 1, TRUE, 0x123},
        {1, 1, 1, TRUE, kLayoutDefaultFlags},  // nothing read from the settings
        {0, 0, 1, TRUE, kLayoutDefaultFlags},  // no chart window counts as open
        {0, 1, 1, FALSE, kLayoutDefaultFlags}, // first run: no window placement saved
        {0, 1, 0, TRUE, kLayoutDefaultFlags},  // the layout's values were not found
    };
    for (const Case& c : cases) {
        g_bSettingsPristine = c.pristine;
        g_nOpenCharts = c.openCharts;
        g_bLayoutValuesRead = c.valuesRead;
        // Cleared for each row, so flags left by the row before cannot pass for the result of
        // InitLayout.
        doc.m_pLayOut->m_nFlags = 0;
        doc.InitLayout(c.placementSaved);
        EXPECT_EQ(doc.m_pLayOut->m_nFlags, c.flags)
            << c.pristine << c.openCharts << c.valuesRead << c.placementSaved;
    }
    // These globals outlive the test, so they are put back for whatever runs next in the same
    // process.
    g_layoutMirror = LayoutMirror{};
    g_bSettingsPristine = 1;
    g_nOpenCharts = 0;
    g_bLayoutValuesRead = 0;
    doc.m_pLayOut->SetDefaults();
}

}  // namespace
