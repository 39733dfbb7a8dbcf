// The aspectarium's three grids drawn onto a recording surface: where the body and
// aspect glyphs go, which aspects each grid leaves out, the highlighted cell and the
// labels of the square grids.
#include <algorithm>

#include <gtest/gtest.h>

#include "CAspectarium.h"
#include "ChartArea.h"
#include "ChartPictureFixture.h"
#include "RecordingSurface.h"
#include "StringTable.h"

namespace {

using kztest::DrawnText;
using kztest::RecordingSurface;

constexpr int kCell = 20;   // a chart area 700 pixels high
constexpr int kMargin = 30;
const AspectariumColors kColors{0xFFFFFF, 0xE1FFFF, 0xABCDEF};

class Aspectarium : public kztest::ChartPictureTest {
protected:
    void SetUp() override
    {
        ChartPictureTest::SetUp();
        g_rcChartArea = {0, 0, 900, 700};
        grid.SetDocument(&doc);
        grid.SetViewState(&state);
        grid.SetColors(kColors);
    }

    // The texts drawn in the colour of aspect k.
    std::vector<DrawnText> AspectGlyphs(int k) const
    {
        std::vector<DrawnText> found;
        for (const DrawnText& t : dc.texts)
            if (t.text == LoadKzString(617 + k) && t.colour == g_crAspectColors[k])
                found.push_back(t);
        return found;
    }

    bool HasText(const std::string& text, int x, int y) const
    {
        return std::any_of(dc.texts.begin(), dc.texts.end(),
                           [&](const DrawnText& t) { return t.text == text && t.x == x && t.y == y; });
    }

    bool Highlighted(const KzRect& cell) const
    {
        return std::any_of(dc.fills.begin(), dc.fills.end(), [&](const kztest::DrawnFill& f) {
            return f.colour == kColors.highlight && f.rect == cell;
        });
    }

    bool AnyHighlight() const
    {
        return std::any_of(dc.fills.begin(), dc.fills.end(),
                           [&](const kztest::DrawnFill& f) { return f.colour == kColors.highlight; });
    }

    CAspectarium grid;
    RecordingSurface dc;
    const KzRect client{0, 0, 500, 400};
};

TEST_F(Aspectarium, TriangleHoldsEachShownPairOnceBelowTheDiagonal)
{
    // Sonne-Mond Trigon and Merkur-Venus Sextil listed both ways, a Quintil (hidden kind)
    // and a Mars-Chiron Quadrat whose Chiron is hidden.
    SetAspects({{0, 3, 1}, {1, 3, 0}, {2, 4, 3}, {3, 4, 2}, {5, 9, 6}, {4, 2, 10}});
    doc.m_pLayOut->m_bShow[10] = 0;
    ASSERT_TRUE(grid.Paint(dc, client));
    const auto trines = AspectGlyphs(3);
    ASSERT_EQ(trines.size(), 1u);
    EXPECT_EQ(trines[0].x, (0 + 1) * kCell + 2);  // column of the Sonne
    EXPECT_EQ(trines[0].y, 1 * kCell);            // row of the Mond
    EXPECT_EQ(trines[0].height, -kCell);
    const auto sextiles = AspectGlyphs(4);
    ASSERT_EQ(sextiles.size(), 1u);
    EXPECT_EQ(sextiles[0].x, 3 * kCell + 2);
    EXPECT_EQ(sextiles[0].y, 3 * kCell);
    EXPECT_TRUE(AspectGlyphs(9).empty());
    EXPECT_TRUE(AspectGlyphs(2).empty());
    // The body glyphs form the diagonal: body i beyond the end of row i.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(HasText(std::string(1, kBodyGlyphs[i]), (i + 1) * kCell + 2, i * kCell)) << i;
}

TEST_F(Aspectarium, TriangleHighlightsTheSameCellForEitherOrderOfThePair)
{
    SetAspects({{2, 2, 5}});
    state.m_nSelectedAspect = -1;
    grid.DrawSingleChart(dc, client, 5, 2);
    EXPECT_FALSE(AnyHighlight()) << "no aspect selected in the view";
    state.m_nSelectedAspect = 0;
    const KzRect cell{3 * kCell, 5 * kCell, 4 * kCell, 6 * kCell};  // column 3, row 5
    for (const auto& [a, b] : {std::pair{5, 2}, std::pair{2, 5}}) {
        dc.Clear();
        grid.DrawSingleChart(dc, client, a, b);
        EXPECT_TRUE(Highlighted(cell)) << a << ", " << b;
    }
    // The window's paint takes the document's selected pair.
    doc.m_nSelectedBodyA = 2;
    doc.m_nSelectedBodyB = 5;
    dc.Clear();
    grid.Paint(dc, client);
    EXPECT_TRUE(Highlighted(cell));
}

TEST_F(Aspectarium, SynastrieSquareHasSixteenRowsAndNamesBothPersons)
{
    ComputeSynastrie();
    // Partner's Mond (row 1) against the person's Chiron (column 10), hidden in the
    // layout yet shown here; a hidden aspect kind is left out.
    SetAspects({{10, 0, 1}, {3, 10, 3}});
    doc.m_pLayOut->m_bShow[10] = 0;
    ASSERT_TRUE(grid.Paint(dc, client));
    const auto conjunctions = AspectGlyphs(0);
    ASSERT_EQ(conjunctions.size(), 1u);
    EXPECT_EQ(conjunctions[0].x, kMargin + 11 * kCell + 2);
    EXPECT_EQ(conjunctions[0].y, 2 * kCell);
    EXPECT_TRUE(AspectGlyphs(10).empty());
    for (int i = 0; i < 16; ++i) {
        const std::string glyph(1, kBodyGlyphs[i]);
        EXPECT_TRUE(HasText(glyph, kMargin + 1, (i + 1) * kCell)) << "row head " << i;
        EXPECT_TRUE(HasText(glyph, kMargin + (i + 1) * kCell + 1, 17 * kCell)) << "column head " << i;
    }
    EXPECT_TRUE(HasText("Anna Weber", kMargin + kCell, 1));
    EXPECT_TRUE(HasText("Lucía Fernández", 5, 14 * kCell));
    // 17 lines each way, the grid ending at row 17.
    EXPECT_EQ(dc.lines.size(), 34u);
    EXPECT_EQ(std::count_if(dc.lines.begin(), dc.lines.end(),
                            [](const kztest::DrawnLine& l) { return l.x1 == l.x2 && l.y2 == 17 * kCell; }), 17);
}

TEST_F(Aspectarium, TransitSquaresHeadThirteenMovingRowsAndSixteenNatalColumns)
{
    ComputeTransit();
    struct Case {
        UINT kind;
        const char* rowLabel;
    };
    for (const Case c : {Case{kChartTransit, "Transit"}, Case{kChartPrognose, "Transit"},
                         Case{kChartSekDirektion, "Sekundär-Direktionen"}}) {
        SCOPED_TRACE(c.kind);
        doc.ChartKind = c.kind;
        dc.Clear();
        ASSERT_TRUE(grid.Paint(dc, client));
        int rowHeads = 0, columnHeads = 0;
        for (const DrawnText& t : dc.texts) {
            rowHeads += t.x == kMargin + 1;
            columnHeads += t.y == 14 * kCell && t.x > kMargin + kCell;
        }
        EXPECT_EQ(rowHeads, 13);
        EXPECT_EQ(columnHeads, 16);
        EXPECT_TRUE(HasText(c.rowLabel, 5, 13 * kCell));
        EXPECT_TRUE(HasText("Geburts-Horoskop", kMargin + kCell, 1));
        // The transit engine's entries: natal body first (column), moving body (row).
        for (int n = 0; n < doc.m_nAspectCount; ++n) {
            const int a = doc.m_pAspect->m_nBodyA[n], b = doc.m_pAspect->m_nBodyB[n];
            const int k = doc.m_pAspect->m_nAspect[n];
            EXPECT_TRUE(HasText(LoadKzString(617 + k), kMargin + (a + 1) * kCell + 2, (b + 1) * kCell)) << n;
        }
    }
    // The data pane passes (moving, natal) as (row, column).
    state.m_nSelectedAspect = 0;
    dc.Clear();
    grid.DrawTransitGrid(dc, client, 4, 9);
    EXPECT_TRUE(Highlighted({kMargin + 10 * kCell, 5 * kCell, kMargin + 11 * kCell, 6 * kCell}));
}

TEST_F(Aspectarium, CellSizeComesFromTheChartAreaNotTheWindow)
{
    SetAspects({{0, 3, 1}});
    grid.DrawSingleChart(dc, KzRect{0, 0, 120, 90}, -1, -1);
    const auto small = dc.lines;
    dc.Clear();
    grid.DrawSingleChart(dc, KzRect{0, 0, 1200, 900}, -1, -1);
    EXPECT_EQ(dc.lines.size(), small.size());
    EXPECT_EQ(dc.lines.back().x2, 16 * kCell);
    g_rcChartArea.bottom = 350;
    EXPECT_EQ(CAspectarium::CellSize(), 10);
}

TEST_F(Aspectarium, OtherKindsPaintNothing)
{
    doc.ChartKind = 32709;
    EXPECT_FALSE(grid.Paint(dc, client));
    EXPECT_TRUE(dc.fills.empty() && dc.texts.empty() && dc.lines.empty());
    CAspectarium unbound;
    EXPECT_FALSE(unbound.Paint(dc, client));
}

}  // namespace
