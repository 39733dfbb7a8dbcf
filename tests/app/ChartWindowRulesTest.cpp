// The chart window's decisions without a window: titles and kind names, the chart-kind
// toggle, the lunar return before now, the split of the window, the partner chosen by
// person ID and kept in the persons table, and what the selection lights up in the wheel.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CDaoGebDataInfo.h"
#include "ChartPartner.h"
#include "ChartPictureFixture.h"
#include "ChartSelectionHighlight.h"
#include "ChartTitle.h"
#include "ChartWindowRules.h"
#include "ChartObjectKinds.h"
#include "MessageCapture.h"

namespace {

TEST(ChartTitle, EachKindNamesItsPersons)
{
    struct Case {
        UINT kind;
        const char* title;
    } const cases[] = {
        {32700, "[Koch] Radix: Anna Weber"},
        {32701, "[Koch] Solar: Anna Weber"},
        {32702, "[Koch] Lunar: Anna Weber"},
        {32703, "[Koch] Kombin: Anna Weber und Lucía Fernández"},
        {32704, "[Koch] Komposit: Anna Weber und Lucía Fernández"},
        {32705, "[Koch] Synastrie: Anna Weber und Lucía Fernández"},
        {32706, "[Koch] Transit: Anna Weber"},
        {32707, "[Koch] Prognose: Anna Weber"},
        {32708, "[Koch] Sekundär-Direktionen: Anna Weber"},
        {static_cast<UINT>(-1), ""},
        {32709, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatChartTitle(c.kind, "Koch", "Anna Weber", "Lucía Fernández"), c.title) << c.kind;
}

TEST(ChartTitle, TabTextIsCutAtACharacter)
{
    struct Case {
        const char* title;
        const char* tab;
    } const cases[] = {
        {"1234567890", "1234567890"},      // exactly as long as allowed
        {"12345678901", "123456789…"},     // one more
        {"123456789äöü", "123456789…"},    // cut before a two-byte character
        {"12345678ä", "12345678ä"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartTabText(c.title, 10), c.tab) << c.title;
    // Two persons with ordinary names keep their whole title on the tab.
    const std::string two = "[Regiomontanus] Synastrie: Anna Weber und Lucía Fernández";
    EXPECT_EQ(ChartTabText(two), two);
    EXPECT_EQ(ChartTabText(std::string(200, 'X')).size(), 63u + std::string("…").size());
}

TEST(ChartTitle, KindNames)
{
    EXPECT_EQ(ChartKindName(32700, -1), "Radix");
    EXPECT_EQ(ChartKindName(32706, -1), "Transit");
    EXPECT_EQ(ChartKindName(32707, -1), "Prognose");
    EXPECT_EQ(ChartKindName(32708, 39), "Lebensjahr  40 am");
    EXPECT_EQ(ChartKindName(static_cast<UINT>(-1), 0), "");
    // The option dialogs' captions name the kind whole, not the export's "... am".
    EXPECT_EQ(PrintDialogKindName(32708, 147), "Sekundär-Direktionen, 148. Lebensjahr");
    EXPECT_EQ(PrintDialogKindName(32703, 147), "Kombin");
}

TEST(ChartKindToggle, RadixGoesToTheStandardKindEveryOtherKindBack)
{
    EXPECT_EQ(ToggleTargetKind(32700, 32705), 32705u);
    EXPECT_EQ(ToggleTargetKind(32700, 32706), 32706u);
    EXPECT_EQ(ToggleTargetKind(32700, 32707), 32707u);
    // A standard kind that is Radix or no kind at all (an edited settings file): Transit.
    EXPECT_EQ(ToggleTargetKind(32700, 32700), 32706u);
    EXPECT_EQ(ToggleTargetKind(32700, 12), 32706u);
    EXPECT_EQ(ToggleTargetKind(32700, 40000), 32706u);
    for (UINT kind = 32701; kind <= 32708; ++kind)
        EXPECT_EQ(ToggleTargetKind(kind, 32705), 32700u) << kind;
}

// A lunar year of 13 returns, one every 27 days from 3 January, and the empty rows after.
struct LunarTable {
    LunarTable(int filled = 13)
    {
        for (int i = 0; i < filled; ++i) {
            const COleDateTime t = COleDateTime(2025, 1, 3, 6, 30, 0) + COleDateTimeSpan(27 * i, 0, 0, 0);
            rows[i].nYear = t.GetYear();
            rows[i].nMonth = t.GetMonth();
            rows[i].nDay = t.GetDay();
            rows[i].nHour = t.GetHour();
            rows[i].nMinute = t.GetMinute();
        }
    }
    COleDateTime Row(int i) const { return COleDateTime(rows[i].nYear, rows[i].nMonth, rows[i].nDay, rows[i].nHour, rows[i].nMinute, 0); }
    MomentRecord rows[16];
};

TEST(LunarIndex, TheLastReturnBeforeNowWithinTheTable)
{
    const LunarTable table;
    const COleDateTimeSpan hour(0, 1, 0, 0);
    struct Case {
        COleDateTime now;
        int start;
        int expected;
    } const cases[] = {
        {table.Row(5) + hour, 1, 5},
        {table.Row(5) - hour, 1, 4},
        {table.Row(1) + hour, 1, 1},
        // Before the year's first return: the first one, never a row before the table.
        {table.Row(0) - hour, 1, 0},
        {table.Row(0) + hour, 1, 0},
        // After December's last return: the last row, not the empty one behind it.
        {table.Row(12) + hour, 1, 12},
        {COleDateTime(2026, 6, 1, 0, 0, 0), 1, 12},
        // A start past the filled rows is brought back into them.
        {table.Row(3) + hour, 14, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindLunarIndex(table.rows, 13, c.start, c.now), c.expected) << c.now.GetMonth() << "/" << c.now.GetDay();
    // A year of twelve returns ends at its twelfth.
    const LunarTable twelve(12);
    EXPECT_EQ(FindLunarIndex(twelve.rows, 13, 1, COleDateTime(2026, 6, 1, 0, 0, 0)), 11);
    const LunarTable empty(0);
    EXPECT_EQ(FindLunarIndex(empty.rows, 13, 1, COleDateTime(2025, 6, 1, 0, 0, 0)), -1);
}

TEST(ChartSplit, FiveEighthsForTheChartAndAMinimumForTheDataPane)
{
    EXPECT_EQ(InitialChartPaneWidth(800), 500);
    EXPECT_EQ(InitialChartPaneWidth(1000), 625);
    EXPECT_EQ(ClampChartPaneWidth(500, 800, 5), 500);
    EXPECT_EQ(ClampChartPaneWidth(750, 800, 5), 695);
    EXPECT_EQ(ClampChartPaneWidth(500, 300, 5), 195);
    EXPECT_EQ(ClampChartPaneWidth(500, 80, 5), 0);
    EXPECT_EQ(ClampChartPaneWidth(0, 800, 5), 0);
    // A wider least pane, as the pane's tabs ask.
    EXPECT_EQ(ClampChartPaneWidth(750, 800, 5, 140), 655);
    EXPECT_EQ(ClampChartPaneWidth(500, 800, 5, 140), 500);
}

// A drag to either edge stops at the pane's minimum there.
TEST(ChartSplit, ADraggedDividerStopsAtEitherPanesMinimum)
{
    struct Case {
        int position, width, minPane, expected;
    } const cases[] = {
        {400, 800, 100, 400},  // within both minimums: where it was dropped
        {0, 800, 100, 100},    // at the left edge: the chart's minimum
        {3, 800, 100, 100},
        {800, 800, 100, 695},  // at the right edge: the data pane's minimum
        {790, 800, 140, 655},
        {50, 180, 100, 75},    // too narrow for both: the data pane keeps its minimum
        {50, 80, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedChartPaneWidth(c.position, c.width, 5, c.minPane), c.expected)
            << c.position << " in " << c.width;
}

TEST(HouseSystemCommands, LettersInMenuOrder)
{
    const char* letters = "PKRCVE";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(HouseSystemLetterOfCommand(600 + i), letters[i]);
    EXPECT_EQ(HouseSystemLetterOfCommand(599), '\0');
    EXPECT_EQ(HouseSystemLetterOfCommand(606), '\0');
}

// "Text/Graphikmodus" by the data pane's page and what else takes its place.
TEST(TextGraphicMode, OffOnTheWeightingsTheDesignerAndTheTutorial)
{
    struct Case {
        int page;
        bool designer, tutorial, enabled;
    } const cases[] = {
        {32862, false, false, true},  {32863, false, false, true},  {32864, false, false, true},
        {32865, false, false, false}, {7076, false, false, false},  {32872, false, false, true},
        {32862, true, false, false},  {32862, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextGraphicModeEnabled(c.page, c.designer, c.tutorial), c.enabled)
            << c.page << " " << c.designer << " " << c.tutorial;
}

TEST(ChartPartner, ChosenByIdAndKeptForThePerson)
{
    const kztest::PersonsFixture ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    CChartDocument doc;
    ASSERT_TRUE(ApplyPartnerById(doc, ids.secondId));
    EXPECT_EQ(doc.m_nPartnerID, ids.secondId);
    EXPECT_EQ(doc.m_pPartner->m_strName, "Lucía Fernández");
    EXPECT_EQ(doc.m_pPartner->m_mrMoment.nYear, 1982);

    // An ID that names nobody leaves the partner as it was.
    EXPECT_FALSE(ApplyPartnerById(doc, ids.secondId + 100));
    EXPECT_FALSE(ApplyPartnerById(doc, 0));
    EXPECT_EQ(doc.m_nPartnerID, ids.secondId);
    EXPECT_EQ(doc.m_pPartner->m_strName, "Lucía Fernández");

    // The person's row keeps the choice; a person that is not there is told.
    ASSERT_TRUE(StorePartnerOfPerson(ids.secondId, ids.firstId));
    EXPECT_EQ(kztest::StoredPartnerOf(ids.secondId), ids.firstId);
    EXPECT_EQ(kztest::StoredPartnerOf(ids.firstId), ids.secondId);
    EXPECT_FALSE(StorePartnerOfPerson(ids.firstId + 100, ids.secondId));

    // Persons count, the root group does not.
    EXPECT_TRUE(IsPersonId(ids.firstId));
    EXPECT_FALSE(IsPersonId(1));
    EXPECT_FALSE(IsPersonId(ids.firstId + 100));
}

class SelectionHighlight : public kztest::ChartPictureTest {
protected:
    std::set<std::uint32_t> Lit() const
    {
        std::set<std::uint32_t> tags;
        for (const CVElement* e : view.GetHighlightList())
            tags.insert(e->m_nTag);
        return tags;
    }
    static std::uint32_t Tag(int a, int b, int c = 0, int d = 0) { return CMath::MakeTag(a, b, c, d); }
};

TEST_F(SelectionHighlight, ABodyLightsItsLinesAndTheirOtherEnds)
{
    Build();
    doc.m_pLayOut->m_nSelectedBody = 0;
    HighlightChartSelection(view, doc);
    const std::set<std::uint32_t> lit = Lit();
    EXPECT_TRUE(lit.count(Tag(kKindBodyGlyph, 0)));
    EXPECT_TRUE(lit.count(Tag(kKindBodyTick, 0)));
    int lines = 0;
    for (int i = 0; i < view.GetElementCount(); ++i) {
        const CVElement* e = view.GetElementAt(i);
        if (CMath::GetTagByte0(e->m_nTag) != kKindAspectLine)
            continue;
        const int a = CMath::GetTagByte1(e->m_nTag), b = CMath::GetTagByte3(e->m_nTag);
        EXPECT_EQ(lit.count(e->m_nTag) == 1, a == 0 || b == 0) << a << "-" << b;
        if (a == 0 || b == 0) {
            ++lines;
            EXPECT_TRUE(lit.count(Tag(kKindBodyGlyph, a == 0 ? b : a)));
        }
    }
    EXPECT_GT(lines, 0);
}

// The selection is lit while the picture is drawn: asking for another drawing there drew
// the chart again and again, the program never idle while a body was chosen. A click's
// highlight is drawn anew.
TEST_F(SelectionHighlight, DrawingTheSelectionAsksForNoNewDrawing)
{
    Build();
    doc.m_pLayOut->m_nSelectedBody = 0;
    const int before = view.invalidations;
    HighlightChartSelection(view, doc);
    EXPECT_FALSE(view.GetHighlightList().empty());
    doc.m_pLayOut->m_nSelectedBody = -1;
    doc.m_nSelectedAspectKind = 10;  // an aspect the picture does not show
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = 15;
    HighlightChartSelection(view, doc);
    EXPECT_TRUE(view.GetHighlightList().empty());
    EXPECT_EQ(view.invalidations, before);

    HighlightChartElement(view, doc, Find(kKindBodyGlyph, 1));
    EXPECT_FALSE(view.GetHighlightList().empty());
    EXPECT_GT(view.invalidations, before);
}

TEST_F(SelectionHighlight, ASynastryAspectLightsItsTwoEnds)
{
    ComputeSynastrie();
    Build();
    const int entry = 0;
    ASSERT_GT(doc.m_nAspectCount, 0);
    doc.m_nSelectedBodyA = doc.m_pAspect->m_nBodyA[entry];
    doc.m_nSelectedBodyB = doc.m_pAspect->m_nBodyB[entry];
    doc.m_nSelectedAspectKind = doc.m_pAspect->m_nAspect[entry];
    HighlightChartSelection(view, doc);
    const std::set<std::uint32_t> lit = Lit();
    const int a = doc.m_nSelectedBodyA, b = doc.m_nSelectedBodyB;
    EXPECT_TRUE(lit.count(Tag(kKindAspectLine, a, doc.m_nSelectedAspectKind, b)));
    EXPECT_TRUE(lit.count(Tag(kKindBodyGlyph, a)));
    EXPECT_TRUE(lit.count(Tag(kKindSecondBodyGlyph, b)));
    EXPECT_FALSE(lit.count(Tag(kKindSecondBodyGlyph, a)) && a != b);

    // An aspect that the picture does not show leaves nothing lit.
    doc.m_nSelectedAspectKind = 10;
    doc.m_nSelectedBodyA = doc.m_nSelectedBodyB = 15;
    HighlightChartSelection(view, doc);
    EXPECT_TRUE(view.GetHighlightList().empty());
}

}  // namespace
