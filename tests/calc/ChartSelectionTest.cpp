// What the chart window's selection emphasises, which aspect line lies under a point,
// how many bodies the active chart window lists, and the working folder's database test,
// on a chart model and aspect list set by hand.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ProgramState.h"

namespace {

constexpr int kDegree = 3600;
constexpr int kSign = 108000;

struct Entry {
    int a, b;
    KzPoint ptA, ptB, ptA2, ptB2;
};

class ChartSelection : public testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pLayOut->SetDefaults();
        doc.m_pZodiak->m_nBoundaries[0] = 0;
        // First chart: Sonne in Widder, Mars in Löwe, Saturn in Waage, Neptun in Krebs.
        // Second chart: Sonne in Steinbock, Mars in Wassermann, Venus in Zwillinge.
        Place(false, 0, 0);
        Place(false, 4, 4);
        Place(false, 6, 6);
        Place(false, 8, 3);
        Place(true, 0, 9);
        Place(true, 4, 10);
        Place(true, 3, 2);
    }
    void TearDown() override { SetActiveChartProvider(nullptr); }

    void Place(bool second, int body, int sign)
    {
        PositionSet& set = second ? doc.m_pPlanet->m_chart2 : doc.m_pPlanet->m_chart1;
        set.nLongitude[body] = sign * kSign + 10 * kDegree;
    }
    void SetEntries(std::initializer_list<Entry> entries)
    {
        CAspect& list = *doc.m_pAspect;
        int n = 0;
        for (const Entry& e : entries) {
            list.m_nBodyA[n] = e.a;
            list.m_nBodyB[n] = e.b;
            list.m_nAspect[n] = 0;
            list.m_ptA[n] = e.ptA;
            list.m_ptB[n] = e.ptB;
            list.m_ptA2[n] = e.ptA2;
            list.m_ptB2[n] = e.ptB2;
            ++n;
        }
        doc.m_nAspectCount = n;
    }
    // Selection: the layout's body and flag, and the data pane's aspect.
    void Select(UINT kind, int body, int aspectKind, int a, int b, int flag = 0)
    {
        doc.ChartKind = kind;
        doc.m_pLayOut->m_nSelectedBody = body;
        doc.m_pLayOut->m_bSelection = flag;
        doc.m_nSelectedAspectKind = aspectKind;
        doc.m_nSelectedBodyA = a;
        doc.m_nSelectedBodyB = b;
    }
    const CAstroCalc& calc() { return *doc.m_pAstroCalc; }

    CChartDocument doc;
};

TEST_F(ChartSelection, ActiveBodyCountFollowsTheActiveChartWindow)
{
    EXPECT_EQ(calc().GetActiveBodyCount(), 0);  // no main window installed a provider
    CChartDocument active;
    SetActiveChartProvider([&active]() -> ChartDocState* { return &active; });
    const std::pair<UINT, int> cases[] = {{kChartRadix, 16},     {kChartKomposit, 16},
                                          {kChartSynastrie, 16}, {kChartTransit, 13},
                                          {kChartPrognose, 13},  {kChartSekDirektion, 13}};
    for (const auto& [kind, count] : cases) {
        active.ChartKind = kind;
        EXPECT_EQ(calc().GetActiveBodyCount(), count) << kind;
    }
    SetActiveChartProvider([]() -> ChartDocState* { return nullptr; });  // no chart shown
    EXPECT_EQ(calc().GetActiveBodyCount(), 0);
}

TEST_F(ChartSelection, AspectLineUnderAPoint)
{
    // Slanted, reversed (a one-chart kind lists each pair twice), horizontal, vertical.
    SetEntries({{0, 1, {0, 0}, {100, 50}, {0, 0}, {0, 100}},
                {2, 1, {50, 0}, {50, 100}, {0, 0}, {0, 0}},
                {3, 5, {0, 80}, {100, 80}, {0, 0}, {0, 0}},
                {4, 6, {120, 0}, {120, 100}, {0, 0}, {0, 0}}});
    doc.m_ptChartCentre = {200, 200};
    struct Case {
        UINT kind;
        int x, y, dx, dy, hit;
    } const cases[] = {
        {kChartRadix, 250, 225, 0, 0, 0},    // on the slanted line
        {kChartRadix, 250, 226, 0, 0, 0},    // one unit off
        {kChartRadix, 250, 227, 0, 0, -1},   // two units off is too far
        {kChartRadix, 250, 260, 0, 0, -1},   // the reversed entry is not tested
        {kChartRadix, 250, 281, 0, 0, 2},    // horizontal line
        {kChartRadix, 321, 250, 0, 0, 3},    // vertical line
        {kChartRadix, 310, 255, 0, 0, -1},   // beyond the slanted line's end
        {kChartRadix, 240, 225, 10, 0, 0},   // the picture moved 10 to the left
        {kChartRadix, 250, 225, 10, 0, -1},
        {kChartSynastrie, 200, 250, 0, 0, 0},  // second point lists: vertical line
        {kChartSynastrie, 250, 225, 0, 0, -1},
    };
    for (const Case& c : cases) {
        doc.ChartKind = c.kind;
        EXPECT_EQ(calc().HitTestAspectLine(c.x, c.y, c.dx, c.dy), c.hit)
            << c.kind << " " << c.x << "," << c.y << " shift " << c.dx;
    }
    doc.ChartKind = kChartRadix;
    doc.m_nAspectCount = 2;  // entries after the count are not lines
    EXPECT_EQ(calc().HitTestAspectLine(250, 281, 0, 0), -1);
}

TEST_F(ChartSelection, BodiesTheSelectionEmphasises)
{
    SetEntries({{0, 4, {}, {}, {}, {}}, {4, 0, {}, {}, {}, {}}, {0, 6, {}, {}, {}, {}}});
    struct Case {
        UINT kind;
        int body, aspectKind, a, b, flag;
        int asked;
        BOOL second, highlighted;
    } const cases[] = {
        // Nothing selected: everything.
        {kChartRadix, -1, -1, -1, -1, 0, 9, FALSE, TRUE},
        {kChartTransit, -1, -1, -1, -1, 0, 9, TRUE, TRUE},
        // Only the layout's flag: nothing to emphasise.
        {kChartRadix, -1, -1, -1, -1, 1, 0, FALSE, FALSE},
        // An aspect of the data pane: its two bodies.
        {kChartRadix, -1, 2, 0, 4, 1, 0, FALSE, TRUE},
        {kChartRadix, -1, 2, 0, 4, 1, 4, TRUE, TRUE},
        {kChartRadix, -1, 2, 0, 4, 1, 6, FALSE, FALSE},
        // ... each in its own chart: Synastrie first chart first, transit moving first.
        {kChartSynastrie, -1, 2, 0, 4, 1, 0, FALSE, TRUE},
        {kChartSynastrie, -1, 2, 0, 4, 1, 0, TRUE, FALSE},
        {kChartSynastrie, -1, 2, 0, 4, 1, 4, TRUE, TRUE},
        {kChartSynastrie, -1, 2, 0, 4, 1, 4, FALSE, FALSE},
        {kChartTransit, -1, 2, 3, 5, 1, 3, TRUE, TRUE},
        {kChartTransit, -1, 2, 3, 5, 1, 3, FALSE, FALSE},
        {kChartTransit, -1, 2, 3, 5, 1, 5, FALSE, TRUE},
        // A selected body and the bodies its entries lead to.
        {kChartRadix, 0, -1, -1, -1, 1, 0, FALSE, TRUE},
        {kChartRadix, 0, -1, -1, -1, 1, 4, FALSE, TRUE},
        {kChartRadix, 0, -1, -1, -1, 1, 6, FALSE, TRUE},
        {kChartRadix, 0, -1, -1, -1, 1, 5, FALSE, FALSE},
        {kChartRadix, 6, -1, -1, -1, 1, 0, FALSE, FALSE},  // 6 is never an entry's first
        {kChartSynastrie, 0, -1, -1, -1, 1, 4, FALSE, FALSE},
        {kChartSynastrie, 0, -1, -1, -1, 1, 4, TRUE, TRUE},
        {kChartSynastrie, 0, -1, -1, -1, 1, 0, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        Select(c.kind, c.body, c.aspectKind, c.a, c.b, c.flag);
        EXPECT_EQ(calc().IsBodyHighlighted(c.asked, c.second), c.highlighted)
            << c.kind << " selected " << c.body << " aspect " << c.a << "/" << c.b << " asked "
            << c.asked << (c.second ? " (second chart)" : "");
    }
}

TEST_F(ChartSelection, SignsThatHoldAnEmphasisedBody)
{
    SetEntries({{0, 4, {}, {}, {}, {}}, {0, 6, {}, {}, {}, {}}});
    struct Case {
        UINT kind;
        int body, aspectKind, a, b;
        std::vector<int> signs;  // the highlighted ones
    } const cases[] = {
        {kChartRadix, -1, -1, -1, -1, {}},
        {kChartTransit, -1, -1, -1, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {kChartRadix, 0, -1, -1, -1, {0, 4, 6}},
        {kChartRadix, 4, -1, -1, -1, {0, 4}},          // entries count from either end
        {kChartRadix, -1, 1, 0, 8, {0, 3}},            // the data pane's two bodies
        {kChartSynastrie, 0, -1, -1, -1, {0, 10}},  // the partner in the second chart
        {kChartSynastrie, -1, 1, 0, 4, {0, 10}},
        // Transit: the selected body and the data pane's first body are moving ones.
        {kChartTransit, 0, -1, -1, -1, {4, 6, 9}},
        {kChartTransit, -1, 1, 3, 8, {2, 3}},
    };
    for (const Case& c : cases) {
        Select(c.kind, c.body, c.aspectKind, c.a, c.b);
        for (int sign = 0; sign < 12; ++sign) {
            const bool expected =
                std::find(c.signs.begin(), c.signs.end(), sign) != c.signs.end();
            EXPECT_EQ(calc().IsSignHighlighted(sign), expected ? TRUE : FALSE)
                << c.kind << " selected " << c.body << " aspect " << c.a << "/" << c.b
                << " sign " << sign;
        }
    }
}

TEST(DatabaseFileExists, OnlyKzDatabasesOfTheWorkingFolder)
{
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("kz-dbexists-" + std::to_string(getpid()));
    fs::create_directories(dir / "kzOrdner.mdb");
    std::ofstream(dir / "kz40Texte.mdb") << "x";
    std::ofstream(dir / "Freunde.mdb") << "x";
    fs::current_path(dir);
    const std::pair<const char*, BOOL> cases[] = {
        {"kz40Texte.mdb", TRUE},  {"KZ40TEXTE.MDB", TRUE},  {"Freunde.mdb", FALSE},
        {"kzFehlt.mdb", FALSE},   {"kzOrdner.mdb", FALSE},  {"kz40Texte", FALSE},
        {"", FALSE},
    };
    for (const auto& [name, exists] : cases)
        EXPECT_EQ(CAstroCalc::DatabaseFileExists(name), exists) << name;
    fs::current_path(before);
    fs::remove_all(dir);
}

}  // namespace
