// The full-screen presentation without its window: where the aspect grid goes on the
// screen, the chart data it writes, its menu, and the chart window's state it borrows
// and gives back.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "CAspectarium.h"
#include "CAstroCalc.h"
#include "CKosmos.h"
#include "ChartPictureFixture.h"
#include "FoolScreenGrid.h"
#include "FoolScreenMenu.h"
#include "FoolScreenSession.h"
#include "FoolScreenText.h"
#include "RecordingSurface.h"
#include "ViewSnapshot.h"

namespace {

using kztest::RecordingSurface;

bool Inside(const KzRect& outer, int x, int y)
{
    return x >= outer.left && x <= outer.right && y >= outer.top && y <= outer.bottom;
}

TEST(FoolScreenGridTest, PlaceAndRowsPerKind)
{
    const struct {
        UINT kind;
        int screenHeight, areaBottom;
        int cell, rows;
        bool triangle;
        KzRect bounds;
    } cases[] = {
        // A chart area 700 high gives cells of 20: the triangle takes 340 x 340 pixels
        // in the lower left corner.
        {kChartRadix, 1024, 700, 20, 15, true, {0, 684, 340, 1024}},
        {kChartSolar, 768, 700, 20, 15, true, {0, 428, 340, 768}},
        {kChartKomposit, 768, 714, 20, 15, true, {0, 428, 340, 768}},
        // Synastrie: 16 rows and the column glyphs, raised off the bottom by a cell.
        {kChartSynastrie, 1024, 700, 20, 16, false, {30, 644, 370, 1004}},
        // The moving kinds: the 13 moving bodies.
        {kChartTransit, 1024, 700, 20, 13, false, {30, 684, 370, 1024}},
        {kChartPrognose, 768, 350, 10, 13, false, {30, 598, 200, 768}},
        {kChartSekDirektion, 768, 699, 19, 13, false, {30, 445, 353, 768}},
    };
    for (const auto& c : cases) {
        const FoolScreenGrid grid = FoolScreenGrid::For(c.kind, c.screenHeight, c.areaBottom);
        EXPECT_EQ(grid.Cell(), c.cell) << c.kind;
        EXPECT_EQ(grid.Rows(), c.rows) << c.kind;
        EXPECT_EQ(grid.IsTriangle(), c.triangle) << c.kind;
        EXPECT_EQ(grid.Bounds(), c.bounds) << c.kind;
    }
    // No grid where there is no kind, or no area to take the cell size from.
    EXPECT_TRUE(FoolScreenGrid::For(0, 1024, 700).IsEmpty());
    EXPECT_TRUE(FoolScreenGrid::For(kChartRadix, 1024, 34).IsEmpty());
    EXPECT_TRUE(FoolScreenGrid::For(kChartRadix, 1024, 0).IsEmpty());
}

class FoolScreenGridDrawing : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override { InitChart(); }

    // Draws the document's grid on a 1024 high screen with 20-pixel cells; everything
    // drawn must lie in the grid's box.
    FoolScreenGrid Draw()
    {
        const FoolScreenGrid grid = FoolScreenGrid::For(doc.ChartKind, kHeight, 700);
        CAspectarium aspectarium;
        aspectarium.SetDocument(&doc);
        grid.Draw(dc, aspectarium);
        const KzRect box = grid.Bounds();
        for (const auto& f : dc.fills) {
            EXPECT_TRUE(Inside(box, f.rect.left, f.rect.top) && Inside(box, f.rect.right, f.rect.bottom))
                << f.rect.left << "," << f.rect.top;
            EXPECT_EQ(f.colour, AspectariumColors().cells);
        }
        for (const auto& l : dc.lines)
            EXPECT_TRUE(Inside(box, l.x1, l.y1) && Inside(box, l.x2, l.y2)) << l.x1 << "," << l.y1;
        for (const auto& t : dc.texts)
            EXPECT_TRUE(Inside(box, t.x, t.y) && t.y + grid.Cell() <= box.bottom) << t.x << "," << t.y;
        EXPECT_GT(dc.texts.size(), 16u);
        return grid;
    }

    std::vector<int> HorizontalLines() const
    {
        std::vector<int> ys;
        for (const auto& l : dc.lines)
            if (l.y1 == l.y2)
                ys.push_back(l.y1);
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        return ys;
    }

    static constexpr int kHeight = 1024;
    RecordingSurface dc;
};

TEST_F(FoolScreenGridDrawing, TriangleInTheLowerLeftCorner)
{
    const FoolScreenGrid grid = Draw();
    EXPECT_EQ(dc.fills.size(), 15u);
    // Lines from the first row's top (a cell below the glyph row) to a cell above the
    // screen's bottom, between x = 20 and x = 320.
    const std::vector<int> ys = HorizontalLines();
    EXPECT_EQ(ys.front(), kHeight - 16 * 20);
    EXPECT_EQ(ys.back(), kHeight - 20);
    for (const auto& l : dc.lines)
        EXPECT_TRUE(l.x1 >= 20 && l.x2 <= 320 && l.x2 >= 20 && l.x1 <= 320);
    // The Sonne's glyph heads the first column, in the grid's top row.
    EXPECT_EQ(dc.texts.front().x, 22);
    EXPECT_EQ(dc.texts.front().y, grid.OriginY());
    EXPECT_EQ(grid.OriginY(), kHeight - 340);
}

TEST_F(FoolScreenGridDrawing, SquaresOfSynastrieAndTransit)
{
    ComputeSynastrie();
    Draw();
    EXPECT_EQ(dc.fills.size(), 16u);
    std::vector<int> ys = HorizontalLines();
    ASSERT_EQ(ys.size(), 17u);
    EXPECT_EQ(ys.back(), kHeight - 2 * 20);  // two cells above the screen's bottom

    dc.Clear();
    ComputeTransit();
    Draw();
    EXPECT_EQ(dc.fills.size(), 13u);
    ys = HorizontalLines();
    ASSERT_EQ(ys.size(), 14u);
    EXPECT_EQ(ys.back(), kHeight - 3 * 20);
}

class FoolScreenTextTest : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override { InitChart(); }
    static constexpr const char* kBirth = "14.03.1975 07:30";
};

TEST_F(FoolScreenTextTest, BlockPerKind)
{
    doc.m_mrSolarReturn = CAstroCalc::ToMomentRecord(COleDateTime(2024, 3, 13, 22, 5, 0));
    doc.m_pKosmos->m_mrLunarReturns[2] = CAstroCalc::ToMomentRecord(COleDateTime(2024, 5, 20, 3, 4, 0));
    doc.m_dtTransitMoment = COleDateTime(2024, 5, 1, 12, 0, 0);
    doc.m_nLifeYearIndex = 29;
    const std::string anna = std::string(kBirth) + "\nFrankfurt am Main\nDeutschland";
    const std::string lucia = "02.11.1982 21:15\nBuenos Aires\nArgentinien";
    const struct {
        UINT kind;
        int lunarRow;
        std::string block, partner;
    } cases[] = {
        {kChartRadix, 0, anna, ""},
        {kChartSolar, 0, std::string(kBirth) + "\nFrankfurt am Main, Deutschland\n13.03.2024 22:05", ""},
        {kChartLunar, 2, std::string(kBirth) + ",\nFrankfurt am Main,\nDeutschland\n20.05.2024 03:04", ""},
        // A row outside the year's table has no moment to show.
        {kChartLunar, 16, std::string(kBirth) + ",\nFrankfurt am Main,\nDeutschland\n ", ""},
        {kChartLunar, -1, std::string(kBirth) + ",\nFrankfurt am Main,\nDeutschland\n ", ""},
        {kChartKombin, 0, anna, lucia},
        {kChartKomposit, 0, anna, lucia},
        {kChartSynastrie, 0, anna, lucia},
        {kChartTransit, 0, anna + "\n01.05.2024 12:00", ""},
        {kChartPrognose, 0, anna + "\n01.05.2024 12:00", ""},
        {kChartSekDirektion, 0, anna + "\n01.05.2024 12:00\n\nLebensjahr 30", ""},
    };
    for (const auto& c : cases) {
        doc.ChartKind = c.kind;
        doc.m_nLunarReturnIndex = c.lunarRow;
        EXPECT_EQ(FoolScreenText::Build(doc, "[P] Titel: Anna Weber"),
                  "[P] Titel: Anna Weber\n\n" + c.block + "\n\n" + c.partner)
            << c.kind << " row " << c.lunarRow;
    }
    // A solar return not searched yet shows no date of year 0.
    doc.m_mrSolarReturn = MomentRecord{};
    doc.ChartKind = kChartSolar;
    EXPECT_EQ(FoolScreenText::Build(doc, "T"),
              "T\n\n" + std::string(kBirth) + "\nFrankfurt am Main, Deutschland\n \n\n");
}

TEST(FoolScreenTextLook, InvertedColourAndWrappedLines)
{
    EXPECT_EQ(FoolScreenText::TextColour(0xFFFFFF), 0x000000u);
    EXPECT_EQ(FoolScreenText::TextColour(0x000000), 0xFFFFFFu);
    EXPECT_EQ(FoolScreenText::TextColour(0x123456), 0xEDCBA9u);

    // Ten pixels a character.
    const auto measure = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(FoolScreenText::Wrap("a\n\nb", 100, measure), (Lines{"a", "", "b"}));
    EXPECT_EQ(FoolScreenText::Wrap("Frankfurt am Main, Deutschland", 120, measure),
              (Lines{"Frankfurt am", "Main,", "Deutschland"}));
    // A word wider than the line keeps its whole self on a line of its own.
    EXPECT_EQ(FoolScreenText::Wrap("Llanfairpwllgwyngyll Wales", 100, measure),
              (Lines{"Llanfairpwllgwyngyll", "Wales"}));
    EXPECT_EQ(FoolScreenText::Wrap("", 100, measure), (Lines{""}));
}

TEST(FoolScreenMenuTest, ChecksFollowTheSwitches)
{
    FoolScreenMenu menu;
    auto checks = [&menu] {
        const auto items = menu.Items();
        return std::make_pair(items[0].checked, items[1].checked);
    };
    const auto items = menu.Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].label, "Aspektarium");
    EXPECT_EQ(items[1].label, "Horoskopdaten");
    EXPECT_EQ(items[2].id, FoolScreenMenu::kSeparator);
    EXPECT_EQ(items[3].label, "Ende");
    EXPECT_FALSE(items[3].checkable);
    // The chart data shows at the start, the grid does not.
    EXPECT_EQ(checks(), std::make_pair(false, true));
    EXPECT_EQ(menu.Execute(FoolScreenMenu::kAspektarium), FoolScreenMenu::Outcome::Repaint);
    EXPECT_EQ(menu.Execute(FoolScreenMenu::kHoroskopdaten), FoolScreenMenu::Outcome::Repaint);
    EXPECT_EQ(checks(), std::make_pair(true, false));
    EXPECT_EQ(menu.Execute(FoolScreenMenu::kAspektarium), FoolScreenMenu::Outcome::Repaint);
    EXPECT_EQ(checks(), std::make_pair(false, false));
    EXPECT_EQ(menu.Execute(FoolScreenMenu::kEnde), FoolScreenMenu::Outcome::End);
    EXPECT_EQ(menu.Execute(32872), FoolScreenMenu::Outcome::Ignored);
    EXPECT_EQ(checks(), std::make_pair(false, false));
}

class FoolScreenSessionTest : public kztest::ChartPictureTest {
protected:
    void SetUp() override
    {
        ChartPictureTest::SetUp();
        Build();
        // The user has zoomed into the chart view.
        view.ZoomToBand(KzRect{300, 200, 600, 500});
        doc.m_nDataPageId = 32862;
    }

    kztest::ViewSnapshot State() const { return kztest::ViewSnapshot::Of(view); }

    const KzRect screen{0, 0, 1280, 1024};
};

TEST_F(FoolScreenSessionTest, ChartViewGetsBackExactlyItsState)
{
    ASSERT_FALSE(view.IsFitted());
    const kztest::ViewSnapshot before = State();
    {
        FoolScreenSession session(doc, view);
        session.Begin(screen);
        EXPECT_TRUE(session.IsRunning());
        EXPECT_TRUE(doc.m_bTextMode);
        EXPECT_EQ(doc.m_nDataPageId, 32872);
        // The whole chart, fitted and centred on the screen.
        EXPECT_EQ(view.GetDrawRect(), screen);
        EXPECT_TRUE(view.IsFitted());
        const double midX = (view.GetExtent(0) + view.GetExtent(2)) / 2.0;
        const double midY = (view.GetExtent(1) + view.GetExtent(3)) / 2.0;
        EXPECT_NEAR((midX + view.GetOffsetX()) * view.GetZoom(), 640.0, 1.0);
        EXPECT_NEAR((midY + view.GetOffsetY()) * view.GetZoom(), 512.0, 1.0);
        EXPECT_LE((view.GetExtent(3) - view.GetExtent(1)) * view.GetZoom(), 1024.0);
        EXPECT_GT((view.GetExtent(3) - view.GetExtent(1)) * view.GetZoom(), 1000.0);
        session.End();
        EXPECT_FALSE(session.IsRunning());
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(doc.m_bTextMode);
        EXPECT_EQ(doc.m_nDataPageId, 32862);
        // Ending twice gives nothing back twice.
        doc.m_nDataPageId = 32863;
        session.End();
        EXPECT_EQ(doc.m_nDataPageId, 32863);
    }
    EXPECT_EQ(doc.m_nDataPageId, 32863);
}

TEST_F(FoolScreenSessionTest, DrawingRectangleAndLeavingWithoutEnd)
{
    // A view that draws into a rectangle of its own gets it back; a presentation that
    // goes away without its end (an exception, a closed window) gives the state back too.
    const KzRect own{10, 20, 610, 520};
    view.SetDrawRect(&own);
    const kztest::ViewSnapshot before = State();
    {
        FoolScreenSession session(doc, view);
        session.Begin(screen);
        session.Begin({0, 0, 1024, 768});  // moved to another screen: still one state saved
        EXPECT_EQ(view.GetDrawRect(), (KzRect{0, 0, 1024, 768}));
    }
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(view.HasDrawRect());
    EXPECT_FALSE(doc.m_bTextMode);
    EXPECT_EQ(doc.m_nDataPageId, 32862);
}

}  // namespace
