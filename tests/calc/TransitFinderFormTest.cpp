// The transit finder's search form and its ends: which entries the three lists get and
// which are selected, that each aspect entry stands for its own aspect when others are
// switched off, the wait cursor and the chart view's mouse flag, and the searches that
// cannot succeed (no orb, no position from the library, nothing within the bound, nothing
// selected), which say why and leave the transit moment where it was.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CTransitExtender.h"
#include "CTransitFind.h"
#include "ChartTestSupport.h"
#include "HouseSystem.h"
#include "KindsTestSupport.h"
#include "MessageCapture.h"

namespace {

using kztest::BirthData;

using kztest::kAnna;
using kztest::kLucia;

class TransitFinderForm : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        kztest::SetPerson(doc, kAnna);
        kztest::SetPartner(doc, kLucia);
        doc.m_pLayOut->SetDefaults();
        doc.ChartKind = kChartTransit;
        doc.m_dtTransitMoment = COleDateTime(2024, 5, 17, 13, 45, 0);
        doc.m_pFinderLists = &lists;
        doc.m_pWaitCursor = &cursor;
        doc.m_pWindowLink = &window;
        doc.m_pTransit->Recalculate(FALSE);
    }

    void TearDown() override { COrbisDoc::LoadOrbTables(nullptr, -1, 0); }

    void Fill(bool aspectMode)
    {
        doc.m_bFinderAspectMode = aspectMode;
        doc.m_bFinderHouseMode = !aspectMode;
        CTransitFind(&doc).FillCombos();
    }

    int SelectedData(FinderList list) const
    {
        const int position = lists.GetSelectedEntry(list);
        return position < 0 ? -1 : lists.GetEntryData(list, position);
    }

    // A search that failed: its message, no result, the transit moment as the answer.
    void ExpectRefused(CTransitFind& finder, const MomentRecord& result, const std::string& words)
    {
        EXPECT_FALSE(finder.Found());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(words), std::string::npos)
            << boxes.Messages()[0].text;
        EXPECT_EQ(CAstroCalc::MakeDateTime(result), doc.m_dtTransitMoment);
        boxes.Clear();
    }

    CChartDocument doc;
    kztest::ListsStandIn lists;
    kztest::CursorStandIn cursor;
    kztest::WindowStandIn window;
    kztest::MessageCapture boxes;
};

TEST_F(TransitFinderForm, AspectModeListsAndFirstEntriesWithoutASelection)
{
    Fill(true);
    EXPECT_EQ(lists.date, doc.m_dtTransitMoment);
    const auto moving = lists.TextsOf(FinderList::Moving);
    ASSERT_EQ(moving.size(), 13u);
    EXPECT_EQ(moving.front(), "Sonne");
    EXPECT_EQ(moving.back(), "Mondknoten");
    const auto natal = lists.TextsOf(FinderList::Natal);
    ASSERT_EQ(natal.size(), 16u);
    EXPECT_EQ(natal.back(), "Medium Coeli");
    // The factory layout shows aspects 0 to 4.
    EXPECT_EQ(lists.DataOf(FinderList::AspectOrHouse), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(lists.TextsOf(FinderList::AspectOrHouse).front(), "Konjunktion");
    for (FinderList list : {FinderList::Moving, FinderList::Natal, FinderList::AspectOrHouse})
        EXPECT_EQ(lists.GetSelectedEntry(list), 0);
}

// With Quadrat switched off, Trigon stands at position 2: the entry still means Trigon,
// in the restored selection and in the search.
TEST_F(TransitFinderForm, AnAspectEntryKeepsItsAspectWhenOthersAreSwitchedOff)
{
    doc.m_pLayOut->m_bShow[kShowAspectBase + 2] = 0;
    doc.m_pLayOut->m_bShow[kShowAspectBase + 9] = 1;   // Quintil is offered,
    doc.m_pLayOut->m_bShow[kShowAspectBase + 10] = 1;  // Biquintil never
    doc.m_nSelectedBodyA = 4;
    doc.m_nSelectedBodyB = -1;
    doc.m_nSelectedAspectKind = 3;
    Fill(true);
    EXPECT_EQ(lists.DataOf(FinderList::AspectOrHouse), (std::vector<int>{0, 1, 3, 4, 9}));
    EXPECT_EQ(SelectedData(FinderList::Moving), 4);
    EXPECT_EQ(SelectedData(FinderList::Natal), 0);
    EXPECT_EQ(doc.m_nSelectedBodyB, 0);
    EXPECT_EQ(lists.GetSelectedEntry(FinderList::AspectOrHouse), 2);
    EXPECT_EQ(SelectedData(FinderList::AspectOrHouse), 3);

    CTransitFind finder(&doc);
    const MomentRecord found = finder.FindAspect();
    ASSERT_TRUE(finder.Found());
    // Mars stands within a degree of the trine to the natal Sun, not of the square.
    const double jd = kztest::JulianDayUT(found, kAnna.zone);
    const double natalSun = kztest::LibraryLongitude(
        0, kztest::JulianDayUT(1975, 3, 14, 7, 30, kAnna.zone));
    const double separation = std::fabs(kztest::Signed(kztest::LibraryLongitude(4, jd) - natalSun));
    EXPECT_LT(std::fabs(separation - 120.0), 1.0);
}

TEST_F(TransitFinderForm, HouseModeListsAndTheLayoutsSelectedBody)
{
    doc.m_nSelectedBodyA = 6;
    doc.m_pLayOut->m_nSelectedBody = 6;
    Fill(false);
    EXPECT_EQ(lists.GetEntryCount(FinderList::Moving), 13);
    EXPECT_EQ(lists.GetEntryCount(FinderList::Natal), 0);
    const auto houses = lists.TextsOf(FinderList::AspectOrHouse);
    ASSERT_EQ(houses.size(), 12u);
    EXPECT_EQ(houses.front(), "1. Haus");
    EXPECT_EQ(houses.back(), "12. Haus");
    EXPECT_EQ(SelectedData(FinderList::Moving), 6);
    EXPECT_EQ(lists.GetSelectedEntry(FinderList::AspectOrHouse), 0);

    doc.m_pLayOut->m_nSelectedBody = -1;
    Fill(false);
    EXPECT_EQ(lists.GetSelectedEntry(FinderList::Moving), 0);
}

// Both modes on: both lists are filled, the bodies once, the houses after the aspects,
// and the house list's first entry is selected for the house search the start runs.
TEST_F(TransitFinderForm, BothModesFillBothLists)
{
    doc.m_bFinderAspectMode = TRUE;
    doc.m_bFinderHouseMode = TRUE;
    CTransitFind(&doc).FillCombos();
    EXPECT_EQ(lists.GetEntryCount(FinderList::Moving), 13);
    EXPECT_EQ(lists.GetEntryCount(FinderList::Natal), 16);
    const auto third = lists.TextsOf(FinderList::AspectOrHouse);
    ASSERT_EQ(third.size(), 5u + 12u);
    EXPECT_EQ(third[0], "Konjunktion");
    EXPECT_EQ(third[5], "1. Haus");
    EXPECT_EQ(third.back(), "12. Haus");
    EXPECT_EQ(lists.GetSelectedEntry(FinderList::AspectOrHouse), 5);
    EXPECT_EQ(lists.GetSelectedEntry(FinderList::Moving), 0);
}

TEST_F(TransitFinderForm, ASearchShowsTheWaitCursorAndResetsTheMouseFlag)
{
    Fill(false);
    lists.SelectData(FinderList::Moving, 4);
    lists.SelectData(FinderList::AspectOrHouse, 6);
    {
        CTransitFind finder(&doc);
        finder.FindHouseIngress();
        EXPECT_TRUE(finder.Found());
        EXPECT_EQ(cursor.shows, 1) << "set once, not at every step";
        EXPECT_EQ(cursor.restores, 0);
    }
    EXPECT_EQ(cursor.restores, 1);
    EXPECT_FALSE(window.mousePressed);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TransitFinderForm, SearchesThatCannotSucceedSayWhy)
{
    {
        SCOPED_TRACE("nothing selected");
        CTransitFind finder(&doc);
        ExpectRefused(finder, finder.FindAspect(), "auswählen");
    }
    {
        SCOPED_TRACE("an orb of 0");
        Fill(true);
        for (int body = 0; body < 16; ++body)
            g_dOrbTables[3][body * 11 + 0] = 0.0;
        CTransitFind finder(&doc);
        ExpectRefused(finder, finder.FindAspect(), "Orbis 0");
    }
    {
        SCOPED_TRACE("within no step of 6 hours in 300 years");
        for (int body = 0; body < 16; ++body)
            g_dOrbTables[3][body * 11 + 0] = 1e-7;
        CTransitFind finder(&doc);
        ExpectRefused(finder, finder.FindAspect(), "300 Jahren");
    }
    {
        SCOPED_TRACE("no position from the library");
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        doc.m_dtTransitMoment = COleDateTime(6990, 1, 1, 0, 0, 0);
        CTransitFind finder(&doc);
        const MomentRecord result = finder.FindAspect();
        EXPECT_FALSE(finder.Found());
        EXPECT_EQ(CAstroCalc::MakeDateTime(result), doc.m_dtTransitMoment);
        // The library's own message, then the search's.
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_NE(boxes.Messages()[1].text.find("Sonne"), std::string::npos);
        boxes.Clear();
        Fill(false);
        CTransitFind houses(&doc);
        houses.FindHouseIngress();
        EXPECT_FALSE(houses.Found());
        EXPECT_GE(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages().back().text.find("berechnen"), std::string::npos);
    }
}

TEST_F(TransitFinderForm, ShowNowMovesTheMovingChartToNow)
{
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = doc.m_nSelectedAspectKind = -1;
    const COleDateTime before = COleDateTime::GetCurrentTime();
    CTransitFind(&doc).ShowNow();
    EXPECT_GE(doc.m_dtTransitMoment, before);
    EXPECT_LT((doc.m_dtTransitMoment - before).GetTotalMinutes(), 1.0);
    EXPECT_EQ(lists.date, doc.m_dtTransitMoment);
    EXPECT_EQ(doc.m_mrChart.nYear, doc.m_dtTransitMoment.GetYear());
    EXPECT_EQ(doc.m_mrChart.nMinute, doc.m_dtTransitMoment.GetMinute());
    EXPECT_EQ(window.invalidations, 1);
    EXPECT_EQ(window.hints, (std::vector<int>{1}));

    doc.m_bFullScreen = TRUE;
    CTransitFind(&doc).ShowNow();
    EXPECT_EQ(window.invalidations, 1);
}

// The mode dispatcher runs the house search whenever its mode is on.
TEST_F(TransitFinderForm, TheDispatcherRunsTheSearchOfTheMode)
{
    for (bool aspectMode : {true, false}) {
        Fill(aspectMode);
        lists.SelectEntry(FinderList::Moving, 1);  // Mond: short steps
        const MomentRecord expected =
            aspectMode ? CTransitFind(&doc).FindAspect() : CTransitFind(&doc).FindHouseIngress();
        const MomentRecord found = CTransitFind(&doc).FindByMode();
        EXPECT_EQ(CAstroCalc::MakeDateTime(found), CAstroCalc::MakeDateTime(expected)) << aspectMode;
    }
}

// RecalcForHouse: each moving body stands in exactly one natal house, the one the
// placement gives it.
TEST_F(TransitFinderForm, RecalcForHouseNamesTheOneNatalHouse)
{
    for (int body = 0; body < 13; ++body) {
        int houses = 0;
        for (int house = 1; house <= 12; ++house) {
            if (doc.m_pTransit->RecalcForHouse(body, house)) {
                ++houses;
                EXPECT_EQ(house, doc.m_pAstroCalc->GetHouse2(body));
            }
        }
        EXPECT_EQ(houses, 1) << body;
    }
}

// RecalcForFind tells whether the selected pair stands in the selected aspect.
TEST_F(TransitFinderForm, RecalcForFindLooksForTheSelectedAspect)
{
    doc.m_pTransit->RecalcForRadix();
    ASSERT_GT(doc.m_nAspectCount, 0);
    doc.m_nSelectedBodyA = doc.m_pAspect->m_nBodyA[0];
    doc.m_nSelectedBodyB = doc.m_pAspect->m_nBodyB[0];
    doc.m_nSelectedAspectKind = doc.m_pAspect->m_nAspect[0];
    EXPECT_TRUE(doc.m_pTransit->RecalcForFind());
    doc.m_nSelectedAspectKind = (doc.m_nSelectedAspectKind + 1) % 11;
    bool other = false;
    for (int i = 0; i < doc.m_nAspectCount; ++i)
        other = other || (doc.m_pAspect->m_nBodyA[i] == doc.m_nSelectedBodyA &&
                          doc.m_pAspect->m_nBodyB[i] == doc.m_nSelectedBodyB &&
                          doc.m_pAspect->m_nAspect[i] == doc.m_nSelectedAspectKind);
    EXPECT_EQ(doc.m_pTransit->RecalcForFind(), other ? TRUE : FALSE);
}

}  // namespace
