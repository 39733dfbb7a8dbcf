// Clicks on a real chart picture: the elements come from the picture builders, so the
// tags are the ones the chart view hit-tests, and the selection lands in the document,
// the layout and the view's state.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "ChartClickSelection.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"

namespace {

using kztest::ChartPictureTest;

// The tests build a picture, pick an element out of it by its tag and hand it to SelectOnClick.
// The helpers collect elements, leave an earlier selection behind and check the aspect triple in
// the document.
class ChartClick : public ChartPictureTest {
protected:
    // Compares byte 0 of the tag, which holds the element's kind, and keeps the view's order. The
    // result is empty when the picture has no such element, so callers check the size before they
    // loop.
    std::vector<CVElement*> OfKind(int kind) const
    {
        std::vector<CVElement*> out;
        for (int i = 0; i < view.GetElementCount(); ++i)
            if (CMath::GetTagByte0(view.GetElementAt(i)->m_nTag) == kind)
                out.push_back(view.GetElementAt(i));
        return out;
    }

    // A selection as the data pane may have left it, which every click replaces.
    void SelectSomethingElse()
    {
        // Each value differs from the -1 of a cleared field, so a field that a click forgets to
        // reset fails the check.
        doc.m_pLayOut->m_nSelectedBody = 9;
        doc.m_nSelectedBodyA = 7;
        doc.m_nSelectedBodyB = 8;
        doc.m_nSelectedAspectKind = 3;
        state.m_nSelectedAspect = 0;
    }

    // The arguments follow the order of an aspect line's tag: body from byte 1, aspect from byte
    // 2, body from byte 3. Three times -1 means that no aspect is selected.
    void ExpectAspectSelection(int a, int k, int b) const
    {
        EXPECT_EQ(doc.m_nSelectedBodyA, a);
        EXPECT_EQ(doc.m_nSelectedAspectKind, k);
        EXPECT_EQ(doc.m_nSelectedBodyB, b);
    }

    // Reads the document's pointer at each call, so the list is the current one even after
    // SetAspects or a new computation.
    const CAspect& List() const { return *doc.m_pAspect; }
};

TEST_F(ChartClick, RadixBodyGlyphBecomesTheHighlightedAndDesignerBody)
{
    Build();
    CVElement* mars = Find(kKindBodyGlyph, 4);
    ASSERT_NE(mars, nullptr);
    SelectSomethingElse();
    const ChartClickFollowUp next = SelectOnClick(doc, state, mars);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 4);
    EXPECT_EQ(doc.m_nSelectedPlanet, 4);
    // Choosing a body drops the aspect chosen before: 7, 3, 8 in the document and index 0 in the
    // state must all become -1.
    ExpectAspectSelection(-1, -1, -1);
    EXPECT_EQ(state.m_nSelectedAspect, -1);
    EXPECT_TRUE(next.highlightHit);
    EXPECT_TRUE(next.refreshDataPane);
    EXPECT_EQ(next.paneHint, 0);
    EXPECT_EQ(next.designer, DesignerNotice::PlanetPage);
    EXPECT_FALSE(next.designerSecondChart);
    EXPECT_TRUE(next.refreshView);
    EXPECT_FALSE(next.transitMomentMoved);
}

// Every line of the picture leads to the list entry it was drawn for.
TEST_F(ChartClick, RadixAspectLinesFindTheirListEntries)
{
    Build();
    const std::vector<CVElement*> lines = OfKind(kKindAspectLine);
    // Keeps the loop from passing on a picture with hardly any lines.
    ASSERT_GT(lines.size(), 5u);
    for (CVElement* line : lines) {
        const int a = CMath::GetTagByte1(line->m_nTag);
        const int k = CMath::GetTagByte2(line->m_nTag);
        const int b = CMath::GetTagByte3(line->m_nTag);
        SCOPED_TRACE(testing::Message() << "line " << a << "-" << b << " aspect " << k);
        // Done again for each line, so that the result of the line before cannot pass for this
        // one's.
        SelectSomethingElse();
        const ChartClickFollowUp next = SelectOnClick(doc, state, line);
        const int n = state.m_nSelectedAspect;
        // Has to stop the test here, because n is the index into the list in the next checks and
        // -1 would read outside it.
        ASSERT_GE(n, 0);
        EXPECT_EQ(List().m_nAspect[n], k);
        EXPECT_EQ(std::min(List().m_nBodyA[n], List().m_nBodyB[n]), std::min(a, b));
        EXPECT_EQ(std::max(List().m_nBodyA[n], List().m_nBodyB[n]), std::max(a, b));
        // The document takes the order of the line, not that of the list entry, hence no sorting
        // here.
        ExpectAspectSelection(a, k, b);
        EXPECT_EQ(doc.m_nDesignerAspect, k);
        EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
        EXPECT_EQ(next.designer, DesignerNotice::AspectPage);
        EXPECT_TRUE(next.refreshDataPane && next.invalidate && next.refreshView);
    }
}

// The list may name the later body first; the line names the bodies in wheel order.
TEST_F(ChartClick, RadixLineFindsAnEntryNamingItsBodiesTheOtherWayRound)
{
    SetAspects({{3, 4, 9}, {5, 2, 1}});
    Build();
    CVElement* line = Find(kKindAspectLine, 1, 2, 5);
    ASSERT_NE(line, nullptr);
    SelectOnClick(doc, state, line);
    EXPECT_EQ(state.m_nSelectedAspect, 1);
}

TEST_F(ChartClick, LineWhoseAspectLeftTheListStillSelectsItsBodies)
{
    Build();
    const std::vector<CVElement*> lines = OfKind(kKindAspectLine);
    ASSERT_FALSE(lines.empty());
    CVElement* line = lines.front();
    const std::uint32_t tag = line->m_nTag;
    // Replaces the whole list by one entry with the same bodies and the next aspect, so only the
    // aspect tells them apart. The modulo keeps it within 0 to 10: aspect 10 becomes 0.
    SetAspects({{CMath::GetTagByte1(tag), (CMath::GetTagByte2(tag) + 1) % 11, CMath::GetTagByte3(tag)}});
    SelectOnClick(doc, state, line);
    // There is no list entry to mark, but the tag alone is enough to fill the document's triple.
    EXPECT_EQ(state.m_nSelectedAspect, -1);
    ExpectAspectSelection(CMath::GetTagByte1(tag), CMath::GetTagByte2(tag), CMath::GetTagByte3(tag));
}

TEST_F(ChartClick, SignGlyphBecomesTheDesignerSign)
{
    Build();
    // Signs count from 0 at Widder, so 4 is Löwe.
    CVElement* leo = Find(kKindSignGlyph, 4);
    ASSERT_NE(leo, nullptr);
    SelectSomethingElse();
    const ChartClickFollowUp next = SelectOnClick(doc, state, leo);
    EXPECT_EQ(doc.m_nSelectedSign, 4);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    EXPECT_EQ(state.m_nSelectedAspect, -1);
    EXPECT_EQ(next.designer, DesignerNotice::ZodiacPage);
    EXPECT_FALSE(next.refreshDataPane);
    EXPECT_TRUE(next.invalidate);
}

TEST_F(ChartClick, EmptySpaceChangesNothingAndItsDoubleClickClearsEverything)
{
    Build();
    SelectSomethingElse();
    // Set to values other than -1 because the double click below must leave both as they are.
    doc.m_nSelectedPlanet = 2;
    doc.m_nSelectedSign = 6;
    // A null element stands for a click that hit nothing. The earlier selection has to survive it,
    // 7-3-8 included.
    ChartClickFollowUp next = SelectOnClick(doc, state, nullptr);
    EXPECT_FALSE(next.highlightHit || next.refreshDataPane || next.invalidate || next.refreshView);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 9);
    ExpectAspectSelection(7, 3, 8);
    EXPECT_EQ(state.m_nSelectedAspect, 0);

    // With false as the last argument the double click must leave the selection alone; only the
    // call with true clears it.
    next = ClearOnDoubleClick(doc, state, false);
    EXPECT_FALSE(next.clearHighlight || next.invalidate);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 9);

    next = ClearOnDoubleClick(doc, state, true);
    EXPECT_TRUE(next.clearHighlight && next.invalidate);
    EXPECT_TRUE(next.refreshDataPane);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    ExpectAspectSelection(-1, -1, -1);
    EXPECT_EQ(state.m_nSelectedAspect, -1);
    // The designer's own choices stay.
    EXPECT_EQ(doc.m_nSelectedPlanet, 2);
    EXPECT_EQ(doc.m_nSelectedSign, 6);
}

// Synastrie selects the person's bodies, the moving kinds the moving chart's; the
// other wheel's glyphs select nothing, and the designer is not told.
TEST_F(ChartClick, TwoChartKindsSelectTheBodiesOfOneWheel)
{
    // A click on a glyph of the kind in counts selects its body; one on the kind in ignored
    // belongs to the other wheel.
    struct Case {
        UINT kind;
        int counts, ignored;
    };
    const Case cases[] = {
        {kChartSynastrie, kKindBodyGlyph, kKindSecondBodyGlyph},
        {kChartTransit, kKindSecondBodyGlyph, kKindBodyGlyph},
        {kChartSekDirektion, kKindSecondBodyGlyph, kKindBodyGlyph},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        if (c.kind == kChartSynastrie)
            ComputeSynastrie();
        else
            ComputeTransit(c.kind);
        // The cases share one view, so the glyphs of the previous chart kind have to go first, or
        // Find could return one of them.
        view.RemoveAllElements();
        Build();
        CVElement* counting = Find(c.counts, 1);
        CVElement* other = Find(c.ignored, 3);
        ASSERT_NE(counting, nullptr);
        ASSERT_NE(other, nullptr);

        ChartClickFollowUp next = SelectOnClick(doc, state, counting);
        EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 1);
        EXPECT_EQ(doc.m_nSelectedPlanet, 1);
        EXPECT_TRUE(next.highlightHit && next.refreshDataPane);
        EXPECT_EQ(next.designer, DesignerNotice::None);
        EXPECT_FALSE(next.refreshView || next.transitMomentMoved);

        next = SelectOnClick(doc, state, other);
        EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
        // Still the 1 from the first click, while the highlighted body is cleared. A 3 here would
        // mean that the other wheel's glyph had counted.
        EXPECT_EQ(doc.m_nSelectedPlanet, 1);
        EXPECT_FALSE(next.refreshDataPane);
    }
}

// The moving kinds hold natal body first, moving body second, as their lines run.
TEST_F(ChartClick, TransitAspectLinesFindTheirListEntries)
{
    ComputeTransit();
    Build();
    const std::vector<CVElement*> lines = OfKind(kKindAspectLine);
    ASSERT_GT(lines.size(), 3u);
    for (CVElement* line : lines) {
        const std::uint32_t tag = line->m_nTag;
        SCOPED_TRACE(testing::Message() << "line " << CMath::GetTagByte1(tag) << "-" << CMath::GetTagByte3(tag));
        const ChartClickFollowUp next = SelectOnClick(doc, state, line);
        const int n = state.m_nSelectedAspect;
        ASSERT_GE(n, 0);
        // Compared without sorting, unlike in the radix test: byte 1 must be the entry's first
        // body and byte 3 its second.
        EXPECT_EQ(List().m_nBodyA[n], CMath::GetTagByte1(tag));
        EXPECT_EQ(List().m_nAspect[n], CMath::GetTagByte2(tag));
        EXPECT_EQ(List().m_nBodyB[n], CMath::GetTagByte3(tag));
        EXPECT_TRUE(next.refreshDataPane && next.invalidate);
        EXPECT_EQ(next.designer, DesignerNotice::None);
    }
}

// Natal Venus square transit Mars and natal Mars square transit Venus are two entries;
// the line of the second must not select the first.
TEST_F(ChartClick, TransitLineIsNotMistakenForItsMirrorPair)
{
    ComputeTransit();
    SetAspects({{4, 2, 3}, {3, 2, 4}});
    Build();
    CVElement* line = Find(kKindAspectLine, 3, 2, 4);
    ASSERT_NE(line, nullptr);
    SelectOnClick(doc, state, line);
    EXPECT_EQ(state.m_nSelectedAspect, 1);
    ExpectAspectSelection(3, 2, 4);
}

TEST_F(ChartClick, DraggedBodyGlyphBecomesTheDesignerBody)
{
    struct Case {
        std::uint32_t tag;
        int body;
        DesignerNotice designer;
        bool second;
    };
    // The tags are made by hand and no picture is built, because SelectMovedBody takes only a tag.
    // The -7 is no body number: where it is expected, the call must not touch the planet.
    const Case cases[] = {
        {CMath::MakeTag(kKindBodyGlyph, 6, 0, 0), 6, DesignerNotice::PlanetPage, false},
        {CMath::MakeTag(kKindSecondBodyGlyph, 11, 0, 0), 11, DesignerNotice::PlanetPage, true},
        {CMath::MakeTag(kKindSignGlyph, 2, 0, 0), -7, DesignerNotice::None, false},
        {CMath::MakeTag(kKindHouseNumber, 3, 0, 0), -7, DesignerNotice::None, false},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that the body of the case before cannot remain.
        doc.m_nSelectedPlanet = -7;
        const ChartClickFollowUp next = SelectMovedBody(doc, c.tag);
        EXPECT_EQ(doc.m_nSelectedPlanet, c.body) << c.tag;
        EXPECT_EQ(next.designer, c.designer) << c.tag;
        EXPECT_EQ(next.designerSecondChart, c.second) << c.tag;
    }
}

TEST_F(ChartClick, PrognoseDayRingMovesTheTransitMomentToItsDay)
{
    ComputePrognose(8);
    Build();
    const COleDateTime start = doc.m_pEpheData->m_dtStart;
    // A day ring keeps its day count in the bits above the kind byte, so the search shifts the tag
    // by 8 instead of reading byte 1 alone. A count of 3 means three days after the start.
    CVElement* ring = nullptr;
    for (CVElement* e : OfKind(kKindDayRing))
        if ((e->m_nTag >> 8) == 3)
            ring = e;
    ASSERT_NE(ring, nullptr) << "no ring three days after the start";
    const int moonBefore = doc.m_pPlanet->m_chart2.nLongitude[1];

    const ChartClickFollowUp next = SelectOnClick(doc, state, ring);
    EXPECT_EQ(doc.m_dtTransitMoment, start + COleDateTimeSpan(3, 0, 0, 0));
    EXPECT_EQ(ring->GetPenColor(), 0x0000FFu);
    EXPECT_TRUE(next.transitMomentMoved);
    EXPECT_TRUE(next.refreshDataPane);
    EXPECT_EQ(next.paneHint, 1);
    EXPECT_TRUE(next.invalidate);
    // The moving Moon was computed for the new day: about 13 degrees a day further.
    const double moved = std::fmod((doc.m_pPlanet->m_chart2.nLongitude[1] - moonBefore) / 3600.0 + 720.0, 360.0);
    // Longitudes are in arc seconds, 3600 to the degree. The 720 added before the modulo keeps the
    // difference positive when the Moon passes 0 degrees: from 350 to 29 is -321, plus 720 is 399,
    // which leaves 39. The limits for three days are 34.5 and 46.5 degrees.
    EXPECT_GT(moved, 3 * 11.5);
    EXPECT_LT(moved, 3 * 15.5);

    // A moving glyph on the forecast wheel selects its body and moves no time.
    const COleDateTime moment = doc.m_dtTransitMoment;
    // The picture is built afresh for the moved moment; with the old elements still there, Find
    // could return a glyph from before the click.
    view.RemoveAllElements();
    Build();
    CVElement* glyph = Find(kKindSecondBodyGlyph, 2);
    ASSERT_NE(glyph, nullptr);
    const ChartClickFollowUp glyphNext = SelectOnClick(doc, state, glyph);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 2);
    EXPECT_FALSE(glyphNext.transitMomentMoved);
    EXPECT_TRUE(glyphNext.invalidate);
    EXPECT_EQ(doc.m_dtTransitMoment, moment);
}

}  // namespace
