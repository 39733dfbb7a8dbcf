// Houses where the house system cannot be computed or runs backwards: beyond the polar
// circles Placidus and Koch fall back to Porphyry, the user hears so once per chart and
// the chart names the system it shows; far south, Regiomontanus and Campanus give a
// wheel whose cusps run backwards, and the calculator and the chart texts name the same
// house for every body, the one whose arc between the reference cusps holds it.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "ChartCalculator.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

// Tromsø, 69°39' north; and a place at 75° south where the wheel runs backwards at
// this moment.
const BirthData kTromso = {"Ingrid Nilsen", 1988, 12, 21, 10, 0, 1.0, 68220, 250740, "Tromsø",
                           "Norwegen"};
const BirthData kFarSouth = {"Station", 2000, 1, 2, 0, 0, 0.0, 36000, -270000, "Antarktis",
                             "Antarktis"};

double Wrap(double v)
{
    v = std::fmod(v, 360.0);
    return v < 0.0 ? v + 360.0 : v;
}

class PolarHouses : public testing::Test {
protected:
    void SetUp() override
    {
        if (!kztest::SwetestAvailable())
            FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_pLayOut->SetDefaults();
    }
    void TearDown() override { g_strHouseSystem.assign(1, 'P'); }

    void Compute(const BirthData& b, char system)
    {
        g_strHouseSystem = std::string(1, system);
        kztest::SetPerson(doc, b);
        kztest::ComputeRadix(doc);
    }

    CChartDocument doc;
    kztest::MessageCapture boxes;
};

TEST_F(PolarHouses, PlacidusAndKochBeyondThePolarCircleArePorphyryAndSaySo)
{
    const auto porphyry = kztest::Reference(kTromso, 'O');
    for (const auto& [letter, name] : {std::pair{'P', "Placidus"}, std::pair{'K', "Koch"}}) {
        SCOPED_TRACE(name);
        boxes.Clear();
        Compute(kTromso, letter);
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string text = boxes.Messages()[0].text;
        EXPECT_NE(text.find(name), std::string::npos) << text;
        EXPECT_NE(text.find("Porphyrius"), std::string::npos) << text;
        EXPECT_EQ(doc.m_pHouse->m_cHouseSystem, 'O');
        EXPECT_EQ(doc.m_pAstroCalc->GetChartHouseSystemName(), "Porphyrius");
        EXPECT_EQ(CAstroCalc::GetHouseSystemName(), name) << "the setting stays";
        const double asc = porphyry.Value("Ascendant");
        for (int k = 0; k < 13; ++k) {
            char row[16];
            std::snprintf(row, sizeof row, "house %2d", k % 12 + 1);
            EXPECT_EQ(doc.m_pHouse->m_nCusps[k], kztest::Arc(porphyry.Value(row)) - kztest::Arc(asc))
                << row;
        }

        kztest::ComputeRadix(doc);  // the same chart again, as a redraw computes it
        EXPECT_EQ(boxes.Count(), 1u) << "told once per chart";
    }

    boxes.Clear();
    Compute(kTromso, 'R');
    EXPECT_EQ(boxes.Count(), 0u) << "Regiomontanus works at the place";
    EXPECT_EQ(doc.m_pAstroCalc->GetChartHouseSystemName(), "Regiomontanus");
    Compute(kztest::kAnna, 'P');
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(doc.m_pAstroCalc->GetChartHouseSystemName(), "Placidus");
}

TEST_F(PolarHouses, ABackwardsWheelHasOneHouseForEveryBody)
{
    for (char system : {'R', 'C'}) {
        SCOPED_TRACE(system);
        Compute(kFarSouth, system);
        const auto ref = kztest::Reference(kFarSouth, system);
        double cusps[13];
        for (int k = 0; k < 13; ++k) {
            char row[16];
            std::snprintf(row, sizeof row, "house %2d", k % 12 + 1);
            cusps[k] = ref.Value(row);
        }
        ASSERT_GT(Wrap(cusps[0] - cusps[1]), 0.0);
        ASSERT_LT(Wrap(cusps[0] - cusps[1]), 90.0) << "the case should run backwards";

        CKosmosEx calculator;
        SetMomentAndPlace(calculator, doc.m_mrChart, doc.m_prChart);
        calculator.Calculate();
        for (int body = 0; body < 16; ++body) {
            SCOPED_TRACE(body);
            const double lon = calculator.GetLongitude(body, TRUE, 0);
            int expected = -1;
            for (int h = 1; h <= 12 && expected < 0; ++h)
                if (Wrap(cusps[h - 1] - lon) <= Wrap(cusps[h - 1] - cusps[h]))
                    expected = h;
            EXPECT_EQ(calculator.GetHouseOfBody(body), expected);
            EXPECT_EQ(doc.m_pAstroCalc->FindHouseOfPlanet(body, FALSE), expected);
            EXPECT_NEAR(calculator.GetDistanceToCusp(body), Wrap(cusps[expected - 1] - lon), 1e-9);
        }
    }
}

}  // namespace
