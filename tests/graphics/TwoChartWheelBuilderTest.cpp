// The two-chart wheels: Synastrie (the partner's chart around the person's) and the
// moving chart of Transit and Sekundär-Direktionen, counted by element kind and checked
// for what each element is bound to.
#include <set>
#include <vector>
#include <utility>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "ChartNames.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"
#include "StringTable.h"

namespace {

using kztest::ChartPictureTest;

class TwoChartWheel : public ChartPictureTest {};

// Pairs (first-chart body, second-chart body) that the list names in this order with
// a shown aspect, both bodies shown in their chart.
int OrderedAspectPairs(const CChartDocument& doc, int secondBodies)
{
    std::set<std::pair<int, int>> pairs;
    const CLayOut& l = *doc.m_pLayOut;
    for (int n = 0; n < doc.m_nAspectCount; ++n) {
        const int a = doc.m_pAspect->m_nBodyA[n], b = doc.m_pAspect->m_nBodyB[n];
        if (l.m_bShow[a] && b < secondBodies && l.m_bShowSecond[b] &&
            l.m_bShow[kShowAspectBase + doc.m_pAspect->m_nAspect[n]])
            pairs.insert({a, b});
    }
    return static_cast<int>(pairs.size());
}

TEST_F(TwoChartWheel, SynastrieCountsWithAndWithoutOneDegreeTicks)
{
    ComputeSynastrie();
    ASSERT_GT(doc.m_nAspectCount, 4);
    const int lines = OrderedAspectPairs(doc, 16);
    struct Case {
        bool fiveDegrees;
        int ticksPerScale;
    };
    for (const Case c : {Case{false, 360}, Case{true, 72}}) {
        SCOPED_TRACE(c.fiveDegrees);
        view.RemoveAllElements();
        CLayOut& l = *doc.m_pLayOut;
        l.m_nFlags = c.fiveDegrees ? (l.m_nFlags | kLayoutOnlyFiveDegrees) : (l.m_nFlags & ~kLayoutOnlyFiveDegrees);
        Build();
        // 6 rings and the ticks untagged with the sign boundaries; 24 second-chart house
        // elements, 16 glyphs and 18 tick lines per chart, 24 signs, 24 first-chart house
        // elements, 1 centre circle.
        EXPECT_EQ(view.GetElementCount(), 6 + 2 * c.ticksPerScale + 24 + 16 + 18 + 24 + 24 + 16 + 18 + 1 + lines);
        const std::map<int, int> expected = {
            {kKindUntagged, 6 + 2 * c.ticksPerScale + 12},
            {kKindSignGlyph, 12}, {kKindAspectLine, lines},
            {kKindBodyGlyph, 16}, {kKindBodyTick, 16}, {kKindAxisOpposite, 2}, {kKindHouseNumber, 12},
            {kKindCuspLine, 12}, {kKindSecondBodyGlyph, 16}, {kKindSecondBodyTick, 16},
            {kKindSecondAxisOpposite, 2}, {kKindSecondHouseNumber, 12}, {kKindSecondCuspLine, 12},
            {kKindCentreCircle, 1}};
        EXPECT_EQ(Kinds(), expected);
    }
}

TEST_F(TwoChartWheel, SynastrieSecondChartStandsOutsideTheZodiac)
{
    ComputeSynastrie();
    Build();
    const CLayOut& l = *doc.m_pLayOut;
    const PositionSet& second = doc.m_pPlanet->m_chart2;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const auto* glyph = dynamic_cast<const CVPElement*>(Find(kKindSecondBodyGlyph, i));
        ASSERT_NE(glyph, nullptr);
        // Put at its longitude; a crowd of glyphs may have moved it a little along its ring.
        EXPECT_DOUBLE_EQ(glyph->m_dRestAngle, second.nLongitude[i] / 3600.0);
        EXPECT_EQ(glyph->m_strText, second.strGlyph[i]);
        const double* radius = i < 14 ? &l.m_dSecondRadius[i] : &l.m_dSecondAxisGlyphRadius;
        EXPECT_EQ(glyph->m_pRadius1, radius);
        const CAstroCalc& calc = *doc.m_pAstroCalc;
        EXPECT_EQ(glyph->m_strTooltip, GetBodyName(i) + " " +
                                           CAstroCalc::FormatDMS(calc.GetDegreeInSign2(i), FALSE) + " " +
                                           LoadKzString(152 + calc.GetSign2(i)));
        const CVElement* tick = Find(kKindSecondBodyTick, i);
        ASSERT_NE(tick, nullptr);
        EXPECT_GE(tick->GetRadius1(), l.m_dZodiacOuter - 1e-9) << "outside the zodiac band";
    }
    for (int house = 1; house <= 12; ++house) {
        const CVElement* cusp = Find(kKindSecondCuspLine, house);
        ASSERT_NE(cusp, nullptr);
        EXPECT_DOUBLE_EQ(cusp->m_dAngle1, doc.m_pHouse->m_nCusps2[house - 1] / 3600.0);
        EXPECT_DOUBLE_EQ(cusp->GetRadius1(), l.m_dSecondOuter);
        EXPECT_DOUBLE_EQ(cusp->GetRadius2(), l.m_dSecondCuspInner);
    }
    // The second chart's house tooltip has two spaces after the house name.
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    EXPECT_EQ(Find(kKindSecondHouseNumber, 7)->m_strTooltip,
              "7. Haus  " + doc.m_pZodiak->m_strSignName[calc.GetCuspSign2(6)] + " - " + calc.GetCuspText2(6));
    // The first chart's houses lie inside whatever the flag says.
    EXPECT_DOUBLE_EQ(Find(kKindCuspLine, 1)->GetRadius1(), l.m_dInnerCircle);
    EXPECT_DOUBLE_EQ(Find(kKindCuspLine, 1)->GetRadius2(), l.m_dAspectCircle);
    // Signs may be dragged all the way in.
    EXPECT_DOUBLE_EQ(Find(kKindSignGlyph, 0)->GetDragMin(), 0.0);
}

TEST_F(TwoChartWheel, SynastrieAspectLinesRunFromTheFirstChartToTheSecond)
{
    ComputeSynastrie();
    // Sonne to the partner's Mond (listed twice: the first entry wins), and Mond to the
    // partner's Sonne: the list's first body is always the first chart's.
    SetAspects({{0, 3, 1}, {0, 0, 1}, {1, 2, 0}});
    Build();
    EXPECT_EQ(Kinds()[kKindAspectLine], 2);
    const PositionSet& first = doc.m_pPlanet->m_chart1;
    const PositionSet& second = doc.m_pPlanet->m_chart2;
    const CVElement* trine = Find(kKindAspectLine, 0, 3, 1);
    ASSERT_NE(trine, nullptr);
    EXPECT_DOUBLE_EQ(trine->m_dAngle1, first.nLongitude[0] / 3600.0);
    EXPECT_DOUBLE_EQ(trine->m_dAngle2, second.nLongitude[1] / 3600.0);
    EXPECT_EQ(trine->m_strTooltip, "Trigon Sonne-Mond");
    const CVElement* square = Find(kKindAspectLine, 1, 2, 0);
    ASSERT_NE(square, nullptr);
    EXPECT_DOUBLE_EQ(square->m_dAngle1, first.nLongitude[1] / 3600.0);
    EXPECT_DOUBLE_EQ(square->m_dAngle2, second.nLongitude[0] / 3600.0);
}

TEST_F(TwoChartWheel, HidingASecondChartBodyHidesItsGlyphAndAxisWithoutRebuild)
{
    ComputeSynastrie();
    Build();
    const CVElement* glyph = Find(kKindSecondBodyGlyph, 14);
    const CVElement* half = Find(kKindSecondBodyTick, 14);
    const CVElement* opposite = Find(kKindSecondAxisOpposite, 14);
    ASSERT_TRUE(glyph && half && opposite);
    EXPECT_TRUE(glyph->IsVisible() && half->IsVisible() && opposite->IsVisible());
    doc.m_pLayOut->m_bShowSecond[14] = 0;
    EXPECT_FALSE(glyph->IsVisible() || half->IsVisible() || opposite->IsVisible());
    // Dragging the partner's Aszendent moves the Medium Coeli's glyph too.
    doc.m_pLayOut->m_bShowSecond[14] = 1;
    Find(kKindSecondBodyGlyph, 14)->SetRadius1(120.0);
    EXPECT_DOUBLE_EQ(Find(kKindSecondBodyGlyph, 15)->GetRadius1(), 120.0);
}

// The partner's glyphs moved across their ring change their bound radii; each rebuild
// starts from the designed ones again.
TEST_F(TwoChartWheel, SynastrieRebuildStartsFromTheDesignedSecondRadii)
{
    ComputeSynastrie();
    PositionSet& second = doc.m_pPlanet->m_chart2;
    second.nLongitude[4] = second.nLongitude[3];  // the partner's Mars on Venus
    const CLayOut& l = *doc.m_pLayOut;
    const std::vector<double> designed(std::begin(l.m_dSecondRadius), std::end(l.m_dSecondRadius));
    Build();
    ASSERT_NE(Find(kKindSecondBodyGlyph, 4)->GetRadius1(), designed[4]) << "moved across its ring";
    for (int round = 0; round < 2; ++round) {
        const double moved = Find(kKindSecondBodyGlyph, 4)->GetRadius1();
        view.RemoveAllElements();
        EXPECT_EQ(std::vector<double>(std::begin(l.m_dSecondRadius), std::end(l.m_dSecondRadius)), designed);
        Build();
        EXPECT_DOUBLE_EQ(Find(kKindSecondBodyGlyph, 4)->GetRadius1(), moved);
    }
}

TEST_F(TwoChartWheel, TransitHasThirteenMovingBodiesWithRadiiOfTheirOwn)
{
    ComputeTransit();
    ASSERT_GT(doc.m_nAspectCount, 2);
    const int lines = OrderedAspectPairs(doc, 13);
    Build();
    // Five rings, two scales of 360 ticks, 13 moving glyphs and ticks, 24 signs, 24
    // first-chart house elements, 16 glyphs and 18 tick lines, the centre circle.
    EXPECT_EQ(view.GetElementCount(), 5 + 720 + 26 + 24 + 24 + 16 + 18 + 1 + lines);
    const auto kinds = Kinds();
    EXPECT_EQ(kinds.at(kKindSecondBodyGlyph), 13);
    EXPECT_EQ(kinds.at(kKindSecondBodyTick), 13);
    EXPECT_EQ(kinds.count(kKindSecondAxisOpposite), 0u);
    EXPECT_EQ(kinds.count(kKindSecondHouseNumber), 0u);
    EXPECT_EQ(kinds.at(kKindAspectLine), lines);
    for (int i = 13; i < 16; ++i)
        EXPECT_EQ(Find(kKindSecondBodyGlyph, i), nullptr) << "shown in the layout, yet never drawn";
    // Dragging one moving glyph moves only that one.
    auto* sun = dynamic_cast<CVPElement*>(Find(kKindSecondBodyGlyph, 0));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->m_pRadius1, nullptr);
    sun->SetRadius1(95.0);
    EXPECT_DOUBLE_EQ(doc.m_pLayOut->m_dSecondRadius[0], 100.0);
    // Every line joins a natal body (first in the list) to a moving one.
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement& e = *view.GetElementAt(i);
        if (CMath::GetTagByte0(e.m_nTag) != kKindAspectLine)
            continue;
        const int a = CMath::GetTagByte1(e.m_nTag), b = CMath::GetTagByte3(e.m_nTag);
        EXPECT_DOUBLE_EQ(e.m_dAngle1, doc.m_pPlanet->m_chart1.nLongitude[a] / 3600.0);
        EXPECT_DOUBLE_EQ(e.m_dAngle2, doc.m_pPlanet->m_chart2.nLongitude[b] / 3600.0);
    }
}

TEST_F(TwoChartWheel, SecondaryDirectionsDrawTheTransitWheel)
{
    ComputeTransit(kChartSekDirektion);
    doc.m_nAspectCount = 0;
    Build();
    EXPECT_EQ(view.GetElementCount(), 5 + 720 + 26 + 24 + 24 + 16 + 18 + 1);
}

}  // namespace
