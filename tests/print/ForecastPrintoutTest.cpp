// The forecast printout: where the transit aspects and the list entries go, and its
// pages in order for a forecast of the test person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "CAstroCalc.h"
#include "COrbisDoc.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"

#include "CPrintPrognose.h"
#include "CPrintTransitPrognose.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "PaneTestSupport.h"
#include "PrintTestSupport.h"
#include "PrintoutTestSupport.h"
#include "StringTable.h"
#include "TransitAspectPages.h"
#include "TransitListPlan.h"

namespace kztest {
namespace {

// The entry's number goes into the deviation, which makes it a mark by which each entry is
// recognised after placing. The other fields just run through their ranges of 13, 11 and 16.
std::vector<TransitAspectEntry> Aspects(int n)
{
    std::vector<TransitAspectEntry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({i % 13, i % 11, i % 16, i});
    return entries;
}

TEST(TransitAspectPages, TenAspectsTakeThreeRowsPerBlock)
{
    const TransitAspectPages pages(Aspects(10));
    ASSERT_EQ(pages.PageCount(), 1);
    // The rows follow count / 5 + 1 for the five blocks of a page, so ten aspects take 10 / 5 + 1
    // = 3 rows and not two.
    EXPECT_EQ(pages.RowsOnPage(0), 3);
    const std::vector<PlacedTransitAspect> placed = pages.Page(0);
    ASSERT_EQ(placed.size(), 10u);
    // Entries 0..2 in the first block, 3..5 in the second, 6..8 in the third, 9 alone
    // in the fourth: columns 12 to 15.
    const std::pair<int, int> where[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}};
    // Entries go down a block before the next block starts: entry 5 stands at block 5 / 3 = 1, row
    // 5 % 3 = 2.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(placed[i].entry.deviation, i);
        EXPECT_EQ(std::make_pair(placed[i].block, placed[i].row), where[i]) << i;
    }
    EXPECT_EQ(placed[9].block * TransitAspectPages::kColumnsPerBlock, 12);
}

TEST(TransitAspectPages, MoreThanOnePageOfAspectsLosesNone)
{
    struct Case {
        int count;
        std::vector<int> rows;  // per page
    };
    // A page has at most 17 rows, or 85 entries. With 100 the remaining 15 take 15 / 5 + 1 = 4
    // rows, and with 200 the last 30 take 7. An empty list still gives one page with one row.
    const Case cases[] = {{0, {1}}, {84, {17}}, {85, {17}}, {86, {17, 1}}, {100, {17, 4}}, {200, {17, 17, 7}}};
    for (const Case& c : cases) {
        const TransitAspectPages pages(Aspects(c.count));
        // The page count has to match before c.rows is indexed by page in the loop.
        ASSERT_EQ(pages.PageCount(), static_cast<int>(c.rows.size())) << c.count;
        std::set<int> seen;
        for (int p = 0; p < pages.PageCount(); ++p) {
            EXPECT_EQ(pages.RowsOnPage(p), c.rows[p]) << c.count << " page " << p;
            std::set<std::pair<int, int>> cells;
            for (const PlacedTransitAspect& e : pages.Page(p)) {
                EXPECT_LT(e.block, TransitAspectPages::kBlocks);
                EXPECT_LT(e.row, pages.RowsOnPage(p));
                // insert reports false for a place already taken, so two entries in the same cell
                // of a page are caught.
                EXPECT_TRUE(cells.insert({e.block, e.row}).second) << "two entries in one place";
                seen.insert(e.entry.deviation);
            }
        }
        // The deviations are the entries' numbers, so the size of the set is the number of
        // different entries on all pages together; a smaller number would mean that one was lost.
        EXPECT_EQ(static_cast<int>(seen.size()), c.count);
    }
    // Three blocks where five do not fit: 51 entries a page.
    const TransitAspectPages narrow(Aspects(100), 3);
    // Three blocks of 17 rows hold 51, which leaves 49 for the second page. Its last entry has
    // index 48 and stands in block 48 / 17 = 2, the third.
    EXPECT_EQ(narrow.PageCount(), 2);
    EXPECT_EQ(narrow.Page(0).size(), 51u);
    EXPECT_EQ(narrow.Page(1).size(), 49u);
    EXPECT_EQ(narrow.Page(1).back().block, 2);
}

TEST(TransitAspectPages, DeviationsKeepTheirSign)
{
    // 3725 = 3600 + 2 * 60 + 5. The minus sign counts as one of the two places of the degrees,
    // hence "-1°" beside "01°". Below one degree the zero cannot carry a sign, so it is written in
    // front: -1000 is "-00°16'40''".
    const std::pair<int, const char*> cases[] = {
        {-3725, "-1°02'05''"}, {3725, "01°02'05''"}, {-1000, "-00°16'40''"}, {0, "00°00'00''"}, {-36000, "-10°00'00''"}};
    for (const auto& [arc, text] : cases)
        EXPECT_EQ(TransitAspectPages::FormatDeviation(arc), text) << arc;
}

// A transit with dates derived from its number. The remainder by 28 keeps the day valid in
// February too, and the end falls a month after the start.
TransitListEntry Transit(int i)
{
    TransitListEntry e;
    e.body = i % 13;
    e.aspect = i % 11;
    e.radix = i % 16;
    e.from = COleDateTime(2024, 1, 1 + i % 28, 0, 0, 0);
    e.to = COleDateTime(2024, 2, 1 + i % 28, 0, 0, 0);
    return e;
}

// A house stay needs the house alone for these tests; the other fields keep their defaults.
TransitListEntry Stay(int house)
{
    TransitListEntry e;
    e.house = house;
    return e;
}

TEST(TransitListPlan, ListsAreCutIntoGridsOf47Entries)
{
    struct Case {
        int stays;
        int transits;
        std::vector<size_t> grids;
    };
    // Each list is cut by itself: 48 stays give 47 + 1 and 95 transits give 47 + 47 + 1, five
    // grids in all. The half-empty second grid is not filled up with transits.
    const Case cases[] = {
        {0, 0, {}},
        {0, 47, {47}},
        {0, 48, {47, 1}},
        // The transit list begins in a grid of its own.
        {3, 2, {3, 2}},
        {48, 95, {47, 1, 47, 47, 1}},
    };
    for (const Case& c : cases) {
        std::vector<TransitListEntry> stays, transits;
        for (int i = 0; i < c.stays; ++i)
            stays.push_back(Stay(i % 12 + 1));
        for (int i = 0; i < c.transits; ++i)
            transits.push_back(Transit(i));
        const TransitListPlan plan(stays, transits);
        ASSERT_EQ(plan.GridCount(), static_cast<int>(c.grids.size())) << c.stays << "/" << c.transits;
        for (int g = 0; g < plan.GridCount(); ++g)
            EXPECT_EQ(plan.Grid(g).size(), c.grids[g]);
        // Two grids share a page and an odd one takes a page alone: five grids give (5 + 1) / 2 =
        // 3 pages, none gives 0.
        EXPECT_EQ(plan.PageCount(), (plan.GridCount() + 1) / 2);
    }
}

// Adds a text database with a single preface entry to the fixture, and a helper that computes a
// forecast for a given range.
class ForecastPrintout : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        MakeTextDatabase({{"TransitTexte", "051000000", "Vorwort", "Einleitung."}});
    }

    // Transit moment and period start are the same, 1 May 2024, so the aspects of the chart page
    // and the lists begin on one day. A failed ASSERT here ends this helper but not the calling
    // test.
    void Forecast(int range)
    {
        doc.ChartKind = kChartPrognose;
        doc.m_dtTransitMoment = kTransitMoment;
        doc.m_dtPeriodStart = kTransitMoment;
        ASSERT_TRUE(ComputeForecast(doc, range));
    }
};

TEST_F(ForecastPrintout, FortyEightEntriesGiveTwoGridsEachWithItsHeader)
{
    Forecast(kForecastMonth);
    auto printout = Make<CPrintTransitPrognose>();
    std::vector<TransitListEntry> transits;
    for (int i = 0; i < 48; ++i)
        transits.push_back(Transit(i));
    const TransitListPlan plan({}, transits);
    ASSERT_EQ(plan.GridCount(), 2);
    for (int g = 0; g < 2; ++g) {
        CAdvancedGridCtrl grid;
        printout->FillListGrid(grid, plan, g);
        // The grid has its full size, a header and 47 entries, even when the second one holds a
        // single entry.
        EXPECT_EQ(grid.GetRowCount(), 48);
        const std::vector<std::string> header = {"T", "A", "R", "vom", "bis"};
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(grid.GetCellText(col, 0), header[col]) << "grid " << g;
    }
    CAdvancedGridCtrl second;
    printout->FillListGrid(second, plan, 1);
    // Cells are addressed by column, then row. Entry 47 starts on day 1 + 47 % 28 = 20, and it is
    // the first row below the header; the row after it must be blank.
    EXPECT_EQ(second.GetCellText(3, 1), "20.01.2024");  // entry 47
    EXPECT_EQ(second.GetCellText(3, 2), "");
}

TEST_F(ForecastPrintout, TheAspectGridNamesTheMovingBodyFirstInEveryEntry)
{
    Forecast(kForecastMonth);
    auto printout = Make<CPrintTransitPrognose>(PrintOption::kChartPage | PrintOption::kCover | 0x640000);
    ASSERT_TRUE(printout->PreparePages(&info));
    const TransitAspectPages& pages = printout->AspectPages();
    const int count = pages.EntryCount();
    // Without an aspect the loop over the cells would check nothing.
    ASSERT_GT(count, 0);
    CAdvancedGridCtrl grid;
    printout->FillAspectGrid(grid, 0);
    EXPECT_EQ(grid.GetRowCount(), pages.RowsOnPage(0));
    // Every entry's four cells: moving body, aspect, radix body, deviation.
    for (const PlacedTransitAspect& p : pages.Page(0)) {
        // Four cells make an entry, so block 2 begins in column 8. The row is the one the plan
        // gives, as this grid has no header row.
        const int c = p.block * 4;
        EXPECT_EQ(grid.GetCellText(c, p.row), std::string(1, kBodyGlyphs[p.entry.moving]));
        // The aspect's text comes from the string table at 617 plus its number: aspect 2 is string
        // 619.
        EXPECT_EQ(grid.GetCellText(c + 1, p.row), LoadKzString(617 + p.entry.aspect));
        EXPECT_EQ(grid.GetCellText(c + 2, p.row), std::string(1, kBodyGlyphs[p.entry.radix]));
        EXPECT_EQ(grid.GetCellText(c + 3, p.row), TransitAspectPages::FormatDeviation(p.entry.deviation));
    }
}

// Wide orbs give some seventy aspects at the transit moment: the chart page's table
// ends above the page's foot, what it cannot hold goes on the next aspect page, and
// every line of every aspect page lies inside the frame.
TEST_F(ForecastPrintout, SeventyAspectsStayInsideTheFrame)
{
    // The orb tables are global and shared with other tests, so they are copied before being
    // overwritten. The two-dimensional array is treated as one run of values.
    double saved[kOrbTableCount][kOrbTableSize];
    std::copy(&g_dOrbTables[0][0], &g_dOrbTables[0][0] + kOrbTableCount * kOrbTableSize, &saved[0][0]);
    // Ten degrees for each orb lets far more pairs count as aspects, which is what makes the list
    // long enough for a second page.
    std::fill(&g_dOrbTables[0][0], &g_dOrbTables[0][0] + kOrbTableCount * kOrbTableSize, 10.0);
    Forecast(kForecastMonth);
    auto printout = Make<CPrintTransitPrognose>(PrintOption::kChartPage | PrintOption::kFrame | 0x640000);
    ASSERT_TRUE(printout->PreparePages(&info));
    // The tables are put back as soon as the pages are prepared; from here on the finished plan is
    // used.
    std::copy(&saved[0][0], &saved[0][0] + kOrbTableCount * kOrbTableSize, &g_dOrbTables[0][0]);
    const TransitAspectPages& pages = printout->AspectPages();
    ASSERT_GE(pages.EntryCount(), 70);
    int placed = 0;
    for (int p = 0; p < pages.PageCount(); ++p)
        placed += static_cast<int>(pages.Page(p).size());
    // The chart page may hold fewer rows than the following pages, so the sum over all pages shows
    // whether the cut between them lost or doubled an entry.
    EXPECT_EQ(placed, pages.EntryCount());

    const PageRect& page = printout->m_rcPage;
    const int gap = printout->m_nHalfUnit;
    // The page rectangle with half a unit added on each side, room for the frame's own lines.
    const PageRect frame{page.left - gap, page.top + gap, page.right + gap, page.bottom - gap};
    for (int p = 0; p < pages.PageCount(); ++p) {
        // No cover is chosen, so the aspect pages come first and aspect page 0 is print page 1.
        info.m_nCurPage = p + 1;
        const CPageRecord drawn = Page(*printout, [](CPrintTransitPrognose& print) { print.PrintPage(); });
        EXPECT_TRUE(InkWithin(drawn, frame)) << "aspect page " << p;
        // The last entry of a page is the one that would be cut off at the foot, so its deviation
        // is looked for.
        EXPECT_TRUE(HasText(drawn, TransitAspectPages::FormatDeviation(pages.Page(p).back().entry.deviation)))
            << "aspect page " << p;
    }
}

TEST_F(ForecastPrintout, PagesFollowInOrderCoverChartListsThenTexts)
{
    Forecast(kForecastMonth);
    const DWORD options = PrintOption::kCover | PrintOption::kChartPage | PrintOption::kDataSheet |
                          PrintOption::kPlanetInHouse | PrintOption::kFrame | 0x640000;
    auto printout = Make<CPrintTransitPrognose>(options);
    ASSERT_TRUE(printout->PreparePages(&info));
    const int lists = printout->ListPageCount();
    ASSERT_GT(lists, 0);
    // The cover, the aspect pages and the list pages make up the whole count: with one aspect page
    // and two list pages it would be 4.
    EXPECT_EQ(printout->m_nPageCount, 1 + printout->AspectPageCount() + lists);
    EXPECT_EQ(info.m_nMaxPage, printout->m_nPageCount);
    // Draws a page by its number. PrintPage takes the number from the print info, counted from 1,
    // and chooses what to draw.
    auto page = [&](int n) {
        info.m_nCurPage = n;
        return Page(*printout, [](CPrint& p) { p.PrintPage(); });
    };
    const std::string name = doc.m_pPerson->m_strName;
    const CPageRecord cover = page(1);
    EXPECT_EQ(StringsOf(cover)[0], "Transitdeutung");
    EXPECT_TRUE(HasText(cover, "vom 01.05.2024"));
    const CPageRecord chartPage = page(2);
    EXPECT_TRUE(HasText(chartPage, "Planetenverlauf für " + name));
    EXPECT_TRUE(HasText(chartPage, "Transit-Aspekte am 01.05.2024"));
    // Within the page frame.
    const int left = printout->m_rcPage.left, right = left + CPrint::kPageColumns * printout->m_nUnit;
    EXPECT_TRUE(TextsWithin(chartPage, left, right));
    // Page 1 is the cover and the aspect pages start at 2, so the first list page follows them:
    // page 3 if there is one aspect page.
    const CPageRecord listPage = page(2 + printout->AspectPageCount());
    EXPECT_TRUE(HasText(listPage, "Transitliste für " + name));
    EXPECT_TRUE(HasText(listPage, "P"));  // the house-stay grid's header
    EXPECT_TRUE(TextsWithin(listPage, left, right));
}

TEST_F(ForecastPrintout, ThePrintedForecastLabelsItsCellsOverTheBarsScale)
{
    Forecast(kForecastEightDays);
    auto printout = Make<CPrintTransitPrognose>(PrintOption::kChartPage | 0x640000);
    // Set before PreparePages, because the graphic takes space that the aspect table has to leave
    // free.
    printout->SetForecastShown(true);
    ASSERT_TRUE(printout->PreparePages(&info));
    info.m_nCurPage = 1;
    const CPageRecord page = Page(*printout, [](CPrint& p) { p.PrintPage(); });
    EXPECT_TRUE(HasText(page, "Transitübersicht für " + doc.m_pPerson->m_strName));
    // The eight day cells' dates stand in order from left to right within the page.
    std::vector<int> xs;
    // The positions are kept in the order of drawing and not sorted, so the check below shows that
    // later days stand further right. Texts are compared whole, which keeps headings containing a
    // date out of the count.
    for (const PrintedText& t : TextsOf(page))
        for (int day = 1; day <= 8; ++day)
            if (t.text == (day < 10 ? "0" : "") + std::to_string(day) + ".05.2024")
                xs.push_back(t.x);
    ASSERT_EQ(xs.size(), 8u);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_TRUE(TextsWithin(page, kA4Area.left, kA4Area.right));

    // The graphic's box and every line in it end above the aspects' heading and legend.
    int headingTop = 0;
    for (const TextBox& b : TextBoxesOf(page))
        if (b.text == "Transit-Aspekte am 01.05.2024")
            headingTop = b.box.top;
    // Zero means that the heading was not found; the comparison at the end would be meaningless
    // with it. The rectangle is guarded in the same way.
    ASSERT_NE(headingTop, 0);
    int graphicBottom = 0;
    for (const PageCommand& c : page.Commands())
        if (c.kind == PageCommand::Kind::Rectangle)
            graphicBottom = c.y2;
    ASSERT_NE(graphicBottom, 0);
    // y grows upwards, so a greater value for the graphic's lower edge means that it ends above
    // the heading.
    EXPECT_GT(graphicBottom, headingTop);
}

// The period a printout names, by the list's range from 1 May 2024: the cover's "bis",
// the chart page's heading and the printed forecast's time axis end with the list's last
// day. A year from May of a leap year has 366 days: its axis ends a day after twelve
// calendar months. The day range prints its one day on a day's axis, not on eight.
struct PrintedPeriod {
    const char* name;
    int range;
    COleDateTime lastDay;
};
// GoogleTest calls this to print a parameter in its messages; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const PrintedPeriod& c, std::ostream* out) { *out << c.name; }

// Joins the forecast fixture with the parameter interface, so the same set-up and Forecast() serve
// each period.
class ForecastPrintoutPeriod : public ForecastPrintout, public testing::WithParamInterface<PrintedPeriod> {};

TEST_P(ForecastPrintoutPeriod, EndsWithTheListsLastDay)
{
    const PrintedPeriod& c = GetParam();
    Forecast(c.range);
    // The first day that no longer belongs to the list. It is used twice: as a date the cover must
    // not name and as the end of the time axis.
    const COleDateTime next = c.lastDay + COleDateTimeSpan(1, 0, 0, 0);
    auto printout = Make<CPrintTransitPrognose>(PrintOption::kCover | PrintOption::kChartPage | 0x640000);
    printout->SetForecastShown(true);
    ASSERT_TRUE(printout->PreparePages(&info));
    info.m_nCurPage = 1;
    const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintPage(); });
    EXPECT_TRUE(HasText(cover, "vom 01.05.2024"));
    EXPECT_TRUE(HasText(cover, "bis " + CPrintTransitPrognose::DateText(c.lastDay)));
    // Rules out an end that is a day too late, which the check for the right date alone would not
    // explain.
    EXPECT_FALSE(HasText(cover, "bis " + CPrintTransitPrognose::DateText(next)));
    info.m_nCurPage = 2;
    const CPageRecord chartPage = Page(*printout, [](CPrint& p) { p.PrintPage(); });
    EXPECT_TRUE(HasText(chartPage, " 01.05.2024 - " + CPrintTransitPrognose::DateText(c.lastDay)));

    CPrintPrognose graphic(doc, PageFont{}, false);
    // The end of the axis is the midnight after the last day, so that this day gets its full
    // width: for the eight days it is 9 May 0:00.
    EXPECT_EQ(graphic.End(), next) << "the time axis ends when the list's last day does";
    const PageRect box{0, 2000, 1300, 0};
    // The end of the period must fall exactly on the right edge, here x = 1300; the box is given
    // as left, top, right, bottom.
    EXPECT_EQ(graphic.XOf(next, box), box.right);
}

// The last days are inclusive: 1, 8, 31 and 366 days from 1 May 2024. The final argument names the
// tests after the period, which GoogleTest allows for unique names of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ForecastPrintout, ForecastPrintoutPeriod,
                         testing::Values(PrintedPeriod{"Day", kForecastDay, COleDateTime(2024, 5, 1, 0, 0, 0)},
                                         PrintedPeriod{"EightDays", kForecastEightDays, COleDateTime(2024, 5, 8, 0, 0, 0)},
                                         PrintedPeriod{"Month", kForecastMonth, COleDateTime(2024, 5, 31, 0, 0, 0)},
                                         PrintedPeriod{"Year", kForecastYear, COleDateTime(2025, 5, 1, 0, 0, 0)}),
                         [](const testing::TestParamInfo<PrintedPeriod>& info) { return std::string(info.param.name); });

// The position of the first line at or after `from` that ends with the text.
size_t LineAt(const std::vector<std::string>& lines, const std::string& text, size_t from = 0)
{
    // Comparing line ends lets a title be found behind leading markup and keeps "In Haus 1" apart
    // from "In Haus 11". The length is tested first, as the subtraction would wrap around on a
    // shorter line.
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].size() >= text.size() && lines[i].compare(lines[i].size() - text.size(), text.size(), text) == 0)
            return i;
    return std::string::npos;
}

TEST_F(ForecastPrintout, AHouseABodyReturnsToGetsOneChapterWithADateLinePerStay)
{
    // Over a year some moving body comes back to a house it has left.
    Forecast(kForecastYear);
    // The search stops at the first suitable body, so stays and visits still hold that body's data
    // after the loop; -1 means that none was found.
    int returning = -1;
    std::vector<TransitListEntry> stays;
    std::map<int, int> visits;
    for (int body = 0; body < 13 && returning < 0; ++body) {
        if (!doc.m_pLayOut->IsSecondBodyShown(body))
            continue;
        stays = TransitListPlan::StaysOf(doc, body);
        visits.clear();
        // Counts the stays per house; a house counted twice is one the body left and came back to.
        for (const TransitListEntry& e : stays)
            ++visits[e.house];
        if (std::any_of(visits.begin(), visits.end(), [](const auto& v) { return v.second > 1; }))
            returning = body;
    }
    ASSERT_GE(returning, 0) << "no body comes back to a house within the year";
    const int object = CAstroCalc::GetTextObjectId(0, returning);
    // One text for each house and one for each of the body's transit aspects.
    CDaoDatabase texts;
    texts.Open(MakeTextDatabase({}));
    auto insert = [&](int a, int b, int c, const std::string& title) {
        char id[40];
        // The text ID is three numbers of three digits each, padded with zeros: 5, 37 and 0 give
        // "005037000".
        std::snprintf(id, sizeof id, "%03d%03d%03d", a, b, c);
        texts.Execute("INSERT INTO [TransitTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                      {COleVariant(id), COleVariant(title), COleVariant(std::string("Text."))});
    };
    // Houses use the middle numbers 37 to 48, and aspects 0 to 10 use 26 to 36 below them, so the
    // two kinds of text do not share an ID.
    for (int house = 1; house <= 12; ++house)
        insert(object, 36 + house, 0, "In Haus " + std::to_string(house));
    const std::vector<TransitListEntry> transits = TransitListPlan::TransitsOf(doc, returning);
    ASSERT_FALSE(transits.empty());
    for (const TransitListEntry& e : transits)
        insert(object, 26 + e.aspect, CAstroCalc::GetTextObjectId(0, e.radix),
               "Aspekt " + std::to_string(e.aspect) + " " + std::to_string(e.radix));
    // The database is closed once the texts are in, before the printout is prepared and looks them
    // up.
    texts.Close();

    auto printout = Make<CPrintTransitPrognose>(PrintOption::kPlanetInHouse | PrintOption::kPlanetAspects | 0x640000);
    ASSERT_TRUE(printout->PreparePages(&info));
    const std::vector<std::string>& lines = printout->m_Lines;
    auto span = [](const TransitListEntry& e) {
        return "vom " + CPrintTransitPrognose::DateText(e.from) + " bis " + CPrintTransitPrognose::DateText(e.to);
    };
    for (const auto& [house, count] : visits) {
        const std::string title = "In Haus " + std::to_string(house);
        const size_t at = LineAt(lines, title);
        ASSERT_NE(at, std::string::npos) << title;
        // A second chapter for the same house would be found further down; the stays have to be
        // gathered under one title instead.
        EXPECT_EQ(LineAt(lines, title, at + 1), std::string::npos) << title << " twice";
        // Its date lines follow the title, one per stay, before the next chapter.
        const size_t end = std::min(LineAt(lines, "<TITLE>", at + 1), lines.size());
        // The chapter ends at the next title mark, or at the last line if there is none. A date
        // line that is missing gives npos, which is larger than any end, so it fails like one in
        // the wrong chapter.
        for (const TransitListEntry& e : stays)
            if (e.house == house) {
                const size_t line = LineAt(lines, span(e), at + 1);
                EXPECT_LT(line, end) << title << ": " << span(e);
            }
    }
    // The aspect chapters follow the house chapters, one per transit in the order of its
    // first pass, with a date line for each of its passes.
    size_t at = LineAt(lines, "In Haus " + std::to_string(stays.back().house));
    // Remembers the pairs of aspect and radix body already seen, so that a transit with several
    // passes is checked once, at the place of its first pass.
    std::set<std::pair<int, int>> chapters;
    for (const TransitListEntry& e : transits) {
        if (!chapters.insert({e.aspect, e.radix}).second)
            continue;
        const std::string title = "Aspekt " + std::to_string(e.aspect) + " " + std::to_string(e.radix);
        // The search goes on from the chapter before, so finding each title in turn also proves
        // their order: a chapter printed too early would not be found.
        at = LineAt(lines, title, at + 1);
        ASSERT_NE(at, std::string::npos) << title;
        EXPECT_EQ(LineAt(lines, title, at + 1), std::string::npos) << title << " twice";
        const size_t end = std::min(LineAt(lines, "<TITLE>", at + 1), lines.size());
        // Goes through all transits again to collect the passes of this pair, as they need not
        // follow each other in the list.
        for (const TransitListEntry& pass : transits)
            if (pass.aspect == e.aspect && pass.radix == e.radix) {
                EXPECT_LT(LineAt(lines, span(pass), at + 1), end) << title << ": " << span(pass);
            }
    }
}

}  // namespace
}  // namespace kztest
