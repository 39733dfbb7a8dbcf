// The single wheel of the one-chart kinds: what a computed Radix turns into, element by
// element kind, how the elements are bound to the layout and the view's switches, and
// that building the picture again starts from the same radii.
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "ChartNames.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"
#include "StringTable.h"

namespace {

using kztest::ChartPictureTest;

// Adds nothing to the shared fixture and only names the suite. GoogleTest constructs a new fixture
// object for each test, but the g_ globals are not part of it, so a test that changes one sets it
// back itself.
class SingleWheel : public ChartPictureTest {};

// Pairs of shown bodies that the aspect list joins by a shown aspect, each pair once.
int DistinctAspectPairs(const CChartDocument& doc)
{
    // The smaller body number goes first, so an aspect listed as 0-1 and again as 1-0 yields the
    // one pair (0, 1), and the set drops the repeat.
    std::set<std::pair<int, int>> pairs;
    const CLayOut& layout = *doc.m_pLayOut;
    for (int n = 0; n < doc.m_nAspectCount; ++n) {
        const int a = doc.m_pAspect->m_nBodyA[n], b = doc.m_pAspect->m_nBodyB[n];
        // Three switches must be on: one for each body and one for the aspect itself, which sits
        // in the same m_bShow array from kShowAspectBase on.
        if (layout.m_bShow[a] && layout.m_bShow[b] && layout.m_bShow[kShowAspectBase + doc.m_pAspect->m_nAspect[n]])
            pairs.insert({std::min(a, b), std::max(a, b)});
    }
    return static_cast<int>(pairs.size());
}

TEST_F(SingleWheel, RadixWithAllBodiesHasEveryElementKindInItsNumber)
{
    ASSERT_GT(doc.m_nAspectCount, 4) << "the fixture chart has aspects";
    // Counted from the aspect list and the layout, not from the view, so the builder's own result
    // is not used to check itself.
    const int lines = DistinctAspectPairs(doc);
    Build();
    // 6 rings, 360 ticks, 12 sign boundaries and glyphs, 12 cusps and numbers, 16 glyphs,
    // 14 ticks and two axes of two halves, and one line per aspected pair.
    EXPECT_EQ(view.GetElementCount(), 448 + lines);
    // The fixed entries add up to 448. The 16 body ticks are the 14 plain ones plus one half of
    // each axis; the other halves are the two kKindAxisOpposite elements.
    const std::map<int, int> expected = {
        {kKindSignGlyph, 12},   {kKindAspectLine, lines},      {kKindBodyGlyph, 16},
        {kKindBodyTick, 16},    {kKindHouseNumber, 12},        {kKindCuspLine, 12},
        {kKindZodiacInnerCircle, 1}, {kKindZodiacOuterCircle, 1}, {kKindScaleInnerCircle, 1},
        {kKindDegreeTick, 360}, {kKindAspectCircle, 1},        {kKindCentreCircle, 1},
        {kKindAxisOpposite, 2}, {kKindSignBoundary, 12},       {kKindShadowRing, 1}};
    // Comparing the whole map also catches a kind that is not in the table, which a check of
    // single counts would let through.
    EXPECT_EQ(Kinds(), expected);

    // An empty aspect list leaves exactly the wheel.
    view.RemoveAllElements();
    doc.m_nAspectCount = 0;
    objects.BuildSingleChart();
    EXPECT_EQ(view.GetElementCount(), 448);
}

TEST_F(SingleWheel, DegreeScaleTicksHaveTheirLengthAndSwitch)
{
    Build();
    const CLayOut& l = *doc.m_pLayOut;
    // Arc seconds to degrees. The divisor is a double so that fractions survive: 5400 seconds
    // become 1.5 degrees, not 1.
    const double offset = doc.m_pZodiak->ZodiacOffset() / 3600.0;
    int seen = 0;
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement& e = *view.GetElementAt(i);
        if (CMath::GetTagByte0(e.m_nTag) != kKindDegreeTick)
            continue;
        // A tick's degree is taken from its place in the element list, so the checks below also
        // require the ticks to be added in ascending order from 0.
        const int degree = seen++;
        SCOPED_TRACE(degree);
        EXPECT_NEAR(e.m_dAngle1, degree - offset, 1e-9);
        EXPECT_DOUBLE_EQ(e.GetRadius1(), l.m_dScaleInner);
        const double width = l.m_dScaleOuter - l.m_dScaleInner;
        // Full width at every tenth degree, three quarters at the other fives, half elsewhere. On
        // a band 4 units wide, degree 20 gets 4, degree 15 gets 3 and degree 7 gets 2.
        const double length = degree % 10 == 0 ? width : degree % 5 == 0 ? 0.75 * width : 0.5 * width;
        EXPECT_NEAR(e.GetRadius2() - l.m_dScaleInner, length, 1e-9);
        // "Nur 5 Grad" hides only the one-degree ticks.
        state.m_bShowDegreeTicks = 0;
        // The switch takes effect on the element already built, with no new build. It goes back to
        // 1 at once so that the next check sees the effect of m_bShowScale alone.
        EXPECT_EQ(e.IsVisible(), degree % 5 == 0);
        state.m_bShowDegreeTicks = 1;
        state.m_bShowScale = 0;
        // The scale switch governs the other group: with it off, degree 15 disappears while degree
        // 7 stays.
        EXPECT_EQ(e.IsVisible(), degree % 5 != 0);
        state.m_bShowScale = 1;
    }
    // Without this count the loop would also pass on a picture that has no degree ticks at all.
    EXPECT_EQ(seen, 360);
}

TEST_F(SingleWheel, BodiesStandAtTheirLongitudesWithTooltipsAndAxes)
{
    Build();
    const CLayOut& l = *doc.m_pLayOut;
    const PositionSet& chart = doc.m_pPlanet->m_chart1;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const CVElement* glyph = Find(kKindBodyGlyph, i);
        ASSERT_NE(glyph, nullptr);
        // Put at its longitude; a crowd of glyphs may have moved it a little along its ring.
        EXPECT_DOUBLE_EQ(glyph->m_dRestAngle, chart.nLongitude[i] / 3600.0);
        EXPECT_EQ(glyph->m_strText, chart.strGlyph[i]);
        EXPECT_EQ(glyph->m_font.face, "Glyphwerk");
        EXPECT_FALSE(glyph->m_bNoHitTest);
        EXPECT_NE(glyph->m_pData, nullptr) << "a movable label";
        const auto* bound = dynamic_cast<const CVPElement*>(glyph);
        ASSERT_NE(bound, nullptr);
        // Addresses are compared, not values: the glyph must point into the layout itself. Bodies
        // 14 and 15 both use slot 14, so the two axis glyphs have one radius and move across the
        // ring together.
        EXPECT_EQ(bound->m_pRadius1, &doc.m_pLayOut->m_dPlanetRadius[i == 15 ? 14 : i]);
        EXPECT_EQ(bound->m_pPenColor, &g_crPlanetColors[i]);
        const CAstroCalc& calc = *doc.m_pAstroCalc;
        EXPECT_EQ(glyph->m_strTooltip, GetBodyName(i) + " " +
                                           CAstroCalc::FormatDMS(calc.GetDegreeInSign(i), FALSE) + " " +
                                           LoadKzString(152 + calc.GetSign(i)));
        const CVElement* tick = Find(kKindBodyTick, i);
        ASSERT_NE(tick, nullptr);
        // Bodies 0 to 13 have one short tick. Bodies 14 and 15 are axes, whose line is made of a
        // tick half and an opposite half.
        if (i < 14) {
            EXPECT_DOUBLE_EQ(tick->GetRadius1(), l.m_dTickOuter);
            EXPECT_DOUBLE_EQ(tick->GetRadius2(), l.m_dTickInner);
            EXPECT_EQ(Find(kKindAxisOpposite, i), nullptr);
        } else {
            const CVElement* opposite = Find(kKindAxisOpposite, i);
            ASSERT_NE(opposite, nullptr);
            // The half turn is added without wrapping to 360: a glyph resting at 270 would have
            // its opposite half at 450.
            EXPECT_DOUBLE_EQ(opposite->m_dAngle1, glyph->m_dRestAngle + 180.0);
            EXPECT_DOUBLE_EQ(opposite->GetRadius1(), l.m_dScaleInner);
            EXPECT_DOUBLE_EQ(opposite->GetRadius2(), l.m_dAxisOuter);
            EXPECT_LT(view.IndexOf(opposite), view.IndexOf(tick)) << "the opposite half first";
        }
    }
    // The chart's own Ascendant reads 0 and lies at nine o'clock.
    EXPECT_DOUBLE_EQ(Find(kKindBodyGlyph, 14)->m_dRestAngle, 0.0);
}

TEST_F(SingleWheel, AspectLinesJoinTheirBodiesAndFollowTheLayout)
{
    // A conjunction listed both ways, a hidden Quintil and a pair listed twice.
    SetAspects({{0, 0, 1}, {1, 0, 0}, {2, 9, 5}, {4, 2, 7}, {4, 3, 7}});
    Build();
    const PositionSet& chart = doc.m_pPlanet->m_chart1;
    // Each entry reads body, aspect, body. Of the five, 0-1 and 1-0 merge into one line, the
    // Quintil (aspect 9) is switched off, and the two entries for bodies 4 and 7 give one line,
    // which leaves two.
    EXPECT_EQ(Kinds()[kKindAspectLine], 2);
    const CVElement* conjunction = Find(kKindAspectLine, 0, 0, 1);
    ASSERT_NE(conjunction, nullptr);
    EXPECT_EQ(conjunction->m_strTooltip, "Konjunktion Sonne-Mond");
    EXPECT_DOUBLE_EQ(conjunction->m_dAngle1, chart.nLongitude[0] / 3600.0);
    EXPECT_DOUBLE_EQ(conjunction->m_dAngle2, chart.nLongitude[1] / 3600.0);
    EXPECT_FALSE(conjunction->m_bNoHitTest);
    const CVElement* square = Find(kKindAspectLine, 4, 2, 7);
    ASSERT_NE(square, nullptr) << "the first entry of a pair wins";
    EXPECT_EQ(square->m_strTooltip, "Quadrat Mars-Uranus");

    // Styles, widths and radii are the layout's, live.
    CLayOut& l = *doc.m_pLayOut;
    // Index 2 is the aspect's number, the same one as in the tag. The layout is changed after the
    // build, so the getters must read through to it rather than return values stored at build
    // time.
    l.m_nAspectStyle[2] = 3;
    l.m_nAspectWidth[2] = 2;
    l.m_dAspectCircle = 40.0;
    EXPECT_EQ(square->GetLineStyle(), 3);
    EXPECT_EQ(square->GetPenWidth(), 2);
    EXPECT_DOUBLE_EQ(square->GetRadius1(), 40.0);
    EXPECT_DOUBLE_EQ(square->GetRadius2(), 40.0);
}

TEST_F(SingleWheel, HiddenBodyHasNoGlyphTickOrAspectLine)
{
    // Body 3 stands second in the first entry and first in the second, so hiding is tested at both
    // ends of a line. Only the entry for bodies 1 and 2 remains.
    SetAspects({{0, 2, 3}, {3, 3, 9}, {1, 0, 2}});
    // Has to come before Build: a hidden body's elements are not made at all, whereas the view's
    // switches merely hide elements that exist.
    doc.m_pLayOut->m_bShow[3] = 0;  // Venus
    Build();
    EXPECT_EQ(Find(kKindBodyGlyph, 3), nullptr);
    EXPECT_EQ(Find(kKindBodyTick, 3), nullptr);
    const auto kinds = Kinds();
    EXPECT_EQ(kinds.at(kKindBodyGlyph), 15);
    EXPECT_EQ(kinds.at(kKindAspectLine), 1);
    EXPECT_NE(Find(kKindAspectLine, 1, 0, 2), nullptr);
}

TEST_F(SingleWheel, CuspLinesAndHouseNumbersFollowTheHousesInsideFlag)
{
    struct Case {
        bool inside;
        double from, to, dragMin, dragMax;
    };
    // Outside the wheel the number may be dragged 2 units past either end of the cusp line: 85.106
    // - 2 = 83.106 and 102.128 + 2 = 104.128. Inside, the line runs inward from 64 to 32 and the
    // range stays 2 units within it, 34 to 62.
    const Case cases[] = {{false, 85.106, 102.128, 83.106, 104.128}, {true, 64.0, 32.0, 34.0, 62.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inside);
        view.RemoveAllElements();
        CLayOut& l = *doc.m_pLayOut;
        // Sets or clears the one flag and leaves the layout's other flags as they were.
        l.m_nFlags = c.inside ? (l.m_nFlags | kLayoutHousesInside) : (l.m_nFlags & ~kLayoutHousesInside);
        objects.BuildSingleChart();
        for (int house = 1; house <= 12; ++house) {
            const CVElement* cusp = Find(kKindCuspLine, house);
            const CVElement* number = Find(kKindHouseNumber, house);
            ASSERT_TRUE(cusp && number);
            EXPECT_NEAR(cusp->GetRadius1(), c.from, 1e-3);
            EXPECT_NEAR(cusp->GetRadius2(), c.to, 1e-3);
            EXPECT_DOUBLE_EQ(cusp->m_dAngle1, doc.m_pHouse->m_nCusps[house - 1] / 3600.0);
            EXPECT_NEAR(number->GetDragMin(), c.dragMin, 1e-3);
            EXPECT_NEAR(number->GetDragMax(), c.dragMax, 1e-3);
            EXPECT_EQ(number->m_strText, std::to_string(house));
        }
    }
}

TEST_F(SingleWheel, HouseNumberStandsInTheMiddleOfItsHouseAndNamesItsCusp)
{
    // Cusps across the zero point: house 12 runs from 330 to 30 degrees (cusp 1 again).
    for (int k = 0; k <= 12; ++k)
        doc.m_pHouse->m_nCusps[k] = ((k * 30 + 330) % 360) * 3600;
    // Entry 12 holds cusp 1 again, 330 degrees, as the end of house 12, which begins at 300 (k =
    // 11).
    doc.m_pHouse->m_nCusps[12] = doc.m_pHouse->m_nCusps[0];
    Build();
    // House 1 runs from 330 across zero to 0. A plain mean of its two cusps would give 165, on the
    // far side of the wheel; the middle has to be 345.
    EXPECT_DOUBLE_EQ(Find(kKindHouseNumber, 1)->m_dAngle1, 330.0 + 15.0);
    EXPECT_DOUBLE_EQ(Find(kKindHouseNumber, 2)->m_dAngle1, 15.0);
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    // Houses count from 1 but cusps from 0, so house 4 reads cusp index 3.
    EXPECT_EQ(Find(kKindHouseNumber, 4)->m_strTooltip,
              "4. Haus " + doc.m_pZodiak->m_strSignName[calc.GetCuspSign(3)] + " - " + calc.GetCuspText(3));
}

TEST_F(SingleWheel, RingsBindToTheLayoutColoursAndSwitches)
{
    Build();
    const CVElement* shadow = Find(kKindShadowRing, 0);
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->IsVisible());
    // The never-drawn shadow still widens the picture up and to the left.
    EXPECT_NEAR(shadow->m_dBoxX1, -(85.106 * 1.05 + 5.0 * std::cos(M_PI / 4)), 1e-3);
    // 85.106 * 1.05 is 89.361 and 5 * cos(45°) is 3.536, so the left and top edges both lie near
    // -92.897.
    EXPECT_NEAR(shadow->m_dBoxY1, -(85.106 * 1.05 + 5.0 * std::cos(M_PI / 4)), 1e-3);

    // Holds the addresses of the switch and the colour, so the loop can flip the real switch and
    // see whether the ring already built follows it.
    struct Ring {
        int kind;
        int* switchOf;
        COLORREF* fill;
    };
    const Ring rings[] = {{kKindZodiacOuterCircle, &state.m_bShowOuterCircle, &g_crRingColors[kRingZodiacBand]},
                          {kKindZodiacInnerCircle, &state.m_bShowScaleOuterCircle, &g_crRingColors[kRingScaleBand]},
                          {kKindScaleInnerCircle, &state.m_bShowInnerCircle, &g_crRingColors[kRingHouseBand]},
                          {kKindAspectCircle, &state.m_bShowAspectCircle, &g_crRingColors[kRingAspectDisc]},
                          {kKindCentreCircle, &state.m_bShowCentreCircle, &g_crRingColors[kRingCentreDisc]}};
    for (const Ring& r : rings) {
        SCOPED_TRACE(r.kind);
        const CVElement* ring = Find(r.kind, 0);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetFillColor(), *r.fill);
        EXPECT_TRUE(ring->IsVisible());
        *r.switchOf = 0;
        EXPECT_FALSE(ring->IsVisible());
        *r.switchOf = 1;
        EXPECT_FALSE(ring->IsHollow());
    }
    // Read live as well: a ring built as filled turns hollow without a new build.
    g_bTransparentRings = 1;
    EXPECT_TRUE(Find(kKindAspectCircle, 0)->IsHollow());
    g_bTransparentRings = 0;
    doc.m_pLayOut->m_dCentreCircle = 7.5;
    EXPECT_DOUBLE_EQ(Find(kKindCentreCircle, 0)->GetRadius2(), 7.5);
}

TEST_F(SingleWheel, TransparentRingsGiveTheCentreTheBackgroundColour)
{
    g_bTransparentRings = 1;
    g_crBackground = 0x123456;
    Build();
    const CVElement* centre = Find(kKindCentreCircle, 0);
    EXPECT_TRUE(centre->IsHollow());
    EXPECT_EQ(centre->GetFillColor(), 0x123456u);
    // The globals outlive this test. EXPECT checks do not end the test when they fail, so these
    // two lines still run then.
    g_bTransparentRings = 0;
    g_crBackground = kDefaultBackground;
}

TEST_F(SingleWheel, SignGlyphsShareOneRadiusAndStandInTheMiddleOfTheirSign)
{
    Build();
    const CZodiak& zodiak = *doc.m_pZodiak;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const CVElement* glyph = Find(kKindSignGlyph, k);
        ASSERT_NE(glyph, nullptr);
        // The boundary is negated and turned into degrees, then half a sign is added: a boundary
        // of 108000 seconds gives -30 + 15 = -15. The angle is not wrapped into 0 to 360.
        EXPECT_DOUBLE_EQ(glyph->m_dAngle1, -zodiak.m_nBoundaries[k] / 3600.0 + 15.0);
        EXPECT_EQ(glyph->m_strText, std::string(1, static_cast<char>(0x50 + k)));
        EXPECT_EQ(glyph->m_strTooltip, LoadKzString(152 + k));
        EXPECT_EQ(glyph->m_pData, nullptr) << "signs do not push each other";
        EXPECT_DOUBLE_EQ(glyph->GetDragMin(), doc.m_pLayOut->m_dAspectCircle);
    }
    // A single write to the layout has to move the glyphs already built; glyph 7 is the sample.
    doc.m_pLayOut->m_dSignRadius = 70.0;
    EXPECT_DOUBLE_EQ(Find(kKindSignGlyph, 7)->GetRadius1(), 70.0);
}

TEST_F(SingleWheel, HiddenElementsAreNotHit)
{
    Build();
    view.ZoomToFit();
    view.CenterExtents();
    const int index = view.FindElementByTag(CMath::MakeTag(kKindHouseNumber, 5, 0, 0));
    const CVElement& number = *view.GetElementAt(index);
    // Taken after zooming and centring, since the map turns model coordinates into window pixels
    // for the view as it stands then.
    const CVScreenMap map = view.WindowMap();
    const int x = map.ToScreenX((number.m_dBoxX1 + number.m_dBoxX2) / 2);
    const int y = map.ToScreenY((number.m_dBoxY1 + number.m_dBoxY2) / 2);
    // Proves first that the point really hits the number; otherwise the miss below could come from
    // a wrong point instead of the switch.
    EXPECT_EQ(view.HitTest(x, y), index);
    state.m_bShowHouseNumbers = 0;
    // Only the number itself is ruled out, because another element may lie under the same point.
    EXPECT_NE(view.HitTest(x, y), index);
}

// Glyphs pushed inward to clear each other lower their bound radius; taking the picture
// down gives the designed radii back, so every build starts from the same place.
TEST_F(SingleWheel, RebuildingStartsFromTheDesignedRadii)
{
    PositionSet& chart = doc.m_pPlanet->m_chart1;
    chart.nLongitude[2] = chart.nLongitude[0] + 2 * 3600;  // Merkur beside the Sonne
    chart.nLongitude[3] = chart.nLongitude[0] + 4 * 3600;  // and Venus beside both
    double designed[17];
    // Copied before Build, because pushed glyphs write their lowered radius into this very array.
    std::copy(std::begin(doc.m_pLayOut->m_dPlanetRadius), std::end(doc.m_pLayOut->m_dPlanetRadius), designed);
    Build();
    auto glyphBoxes = [this] {
        std::vector<double> boxes;
        for (int i = 0; i < 16; ++i)
            boxes.push_back(Find(kKindBodyGlyph, i)->m_dBoxX1);
        return boxes;
    };
    const std::vector<double> first = glyphBoxes();
    // Without a real push the radii would never change, and the checks for their return would
    // prove nothing.
    ASSERT_LT(Find(kKindBodyGlyph, 3)->GetRadius1(), designed[3]) << "Venus was pushed inward";
    // Several rounds, so that a radius shrinking a little with each build would show up.
    for (int round = 0; round < 3; ++round) {
        view.RemoveAllElements();
        for (int i = 0; i < 17; ++i)
            EXPECT_DOUBLE_EQ(doc.m_pLayOut->m_dPlanetRadius[i], designed[i]) << i;
        Build();
        // Compared exactly, without a tolerance: the same starting radii must lead to the same
        // boxes.
        EXPECT_EQ(glyphBoxes(), first);
    }
    // Taking out only the moving elements gives the radii back as well.
    objects.RemoveMovingElements();
    for (int i = 0; i < 17; ++i)
        EXPECT_DOUBLE_EQ(doc.m_pLayOut->m_dPlanetRadius[i], designed[i]) << i;
    // The body glyphs count as moving elements and are gone, while the sign glyphs belong to the
    // wheel and stay.
    EXPECT_EQ(Find(kKindBodyGlyph, 0), nullptr);
    EXPECT_NE(Find(kKindSignGlyph, 0), nullptr);
}

TEST_F(SingleWheel, EveryOneChartKindBuildsTheSingleWheel)
{
    // With no aspect lines the count is the bare wheel's 448, whatever the fixture chart's aspects
    // are.
    doc.m_nAspectCount = 0;
    for (UINT kind : {kChartRadix, kChartSolar, kChartLunar, kChartKombin, kChartKomposit}) {
        view.RemoveAllElements();
        // The loop changes nothing but the kind, so a different count would come from how that
        // kind is built.
        doc.ChartKind = kind;
        Build();
        EXPECT_EQ(view.GetElementCount(), 448) << kind;
    }
}

}  // namespace
