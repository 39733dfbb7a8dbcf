// The aspect and body switches of a chart window without the window: which layout flag a
// command flips for each chart kind and ring of the planet toolbar, "Alle Planeten",
// the check marks and enabled states, and the planet toolbar's drop-down menus.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartVisibilityCommands.h"
#include "PlanetBarPopups.h"

namespace {

constexpr UINT kNoKind = static_cast<UINT>(-1);  // the kind while a kind command runs

class Switches : public testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pLayOut->SetDefaults();
        // A selection as a click on the picture leaves it.
        doc.m_pLayOut->m_nSelectedBody = 4;
        doc.m_nSelectedBodyA = 0;
        doc.m_nSelectedAspectKind = 2;
        doc.m_nSelectedBodyB = 6;
    }

    ChartVisibilityCommands Commands(UINT kind, bool outer)
    {
        doc.ChartKind = kind;
        return ChartVisibilityCommands(doc, {allBodies, allBodies2}, outer);
    }

    std::array<int, 28> First() const
    {
        std::array<int, 28> flags{};
        std::copy(std::begin(doc.m_pLayOut->m_bShow), std::end(doc.m_pLayOut->m_bShow), flags.begin());
        return flags;
    }

    std::array<int, 17> Second() const
    {
        std::array<int, 17> flags{};
        std::copy(std::begin(doc.m_pLayOut->m_bShowSecond), std::end(doc.m_pLayOut->m_bShowSecond), flags.begin());
        return flags;
    }

    void ExpectSelectionsDropped() const
    {
        EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
        EXPECT_EQ(doc.m_nSelectedBodyA, -1);
        EXPECT_EQ(doc.m_nSelectedAspectKind, -1);
        EXPECT_EQ(doc.m_nSelectedBodyB, -1);
    }

    CChartDocument doc;
    BOOL allBodies = FALSE;
    BOOL allBodies2 = FALSE;
};

TEST(SwitchCommands, IdsNameTheirAspectsAndBodies)
{
    const struct {
        int command;
        int aspect;
        int body;
    } cases[] = {
        {3798, 0, -1},  {3799, 1, -1},  {3780, 2, -1},  {3881, 3, -1},  {3894, 4, -1},
        {3882, 5, -1},  {3883, 6, -1},  {3884, 7, -1},  {3885, 8, -1},  {3886, 9, -1},
        {3787, 10, -1}, {3901, -1, -1}, {3902, -1, 0},  {3915, -1, 13}, {3916, -1, 14},
        {3917, -1, 15}, {3918, -1, -1}, {3900, -1, -1}, {3781, -1, -1}, {0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AspectOfCommand(c.command), c.aspect) << c.command;
        EXPECT_EQ(BodyOfCommand(c.command), c.body) << c.command;
    }
}

TEST(SwitchCommands, BodyComboEntriesPastTheBodiesHighlightNone)
{
    const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {12, 12}, {15, 15}, {16, -1}, {17, -1}};
    for (const auto& [selection, body] : cases)
        EXPECT_EQ(HighlightOfBodyChoice(selection), body) << selection;
}

// Each aspect command flips its own flag and nothing else; twice gives the picture back.
TEST_F(Switches, AnAspectCommandFlipsItsAspectOnly)
{
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        SetUp();
        const auto before = First();
        ChartVisibilityCommands commands = Commands(kChartRadix, false);
        const bool was = commands.AspectChecked(k);
        commands.ToggleAspect(AspectOfCommand(kAspectCommands[k]));
        auto expected = before;
        expected[kShowAspectBase + k] = was ? 0 : 1;
        EXPECT_EQ(First(), expected);
        EXPECT_NE(commands.AspectChecked(k), was);
        EXPECT_EQ(doc.m_nDesignerAspect, k);
        ExpectSelectionsDropped();
        commands.ToggleAspect(k);
        EXPECT_EQ(First(), before);
    }
}

// Which chart's flag a body command flips: the second only on a kind with two wheels
// while the planet toolbar is on the outer ring.
TEST_F(Switches, ABodyCommandFlipsTheFlagOfTheRingTheToolbarShows)
{
    const struct {
        UINT kind;
        bool outer;
        bool second;
    } cases[] = {
        {kChartRadix, false, false},     {kChartRadix, true, false},
        {kChartKomposit, true, false},   {kChartSynastrie, false, false},
        {kChartSynastrie, true, true},   {kChartTransit, false, false},
        {kChartTransit, true, true},     {kChartSekDirektion, true, true},
        {kChartPrognose, false, false},  {kNoKind, true, false},
    };
    for (const auto& c : cases) {
        for (const int body : {0, 9, 15}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " outer " << c.outer << " body " << body);
            SetUp();
            auto first = First();
            auto second = Second();
            ChartVisibilityCommands commands = Commands(c.kind, c.outer);
            EXPECT_EQ(commands.ActsOnSecondChart(), c.second);
            commands.ToggleBody(BodyOfCommand(kFirstBodyCommand + body));
            // The hidden body is no longer "all"; the other chart stays all shown.
            if (c.second) {
                second[body] = 0;
                second[kShowAllBodies] = 0;
                first[kShowAllBodies] = 1;
            } else {
                first[body] = 0;
                first[kShowAllBodies] = 0;
                second[kShowAllBodies] = 1;
            }
            EXPECT_EQ(First(), first);
            EXPECT_EQ(Second(), second);
            EXPECT_FALSE(commands.BodyChecked(body));
            EXPECT_EQ(allBodies, c.second ? TRUE : FALSE);
            EXPECT_EQ(allBodies2, c.second ? FALSE : TRUE);
            ExpectSelectionsDropped();
            commands.ToggleBody(body);
            EXPECT_TRUE(commands.BodyChecked(body));
            EXPECT_TRUE(allBodies && allBodies2);
        }
    }
}

TEST_F(Switches, BodiesOutsideTheSixteenChangeNothing)
{
    const auto first = First();
    const auto second = Second();
    ChartVisibilityCommands commands = Commands(kChartSynastrie, true);
    commands.ToggleBody(-1);
    commands.ToggleBody(16);
    commands.ToggleAspect(11);
    commands.ToggleAspect(-1);
    EXPECT_EQ(First(), first);
    EXPECT_EQ(Second(), second);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 4);
}

// "Alle Planeten" hides all sixteen when all are shown and shows all when any is
// hidden, on the ring the toolbar shows, whatever changed the flags last.
TEST_F(Switches, AllBodiesHidesAllWhenAllAreShownElseShowsAll)
{
    for (const bool outer : {false, true}) {
        SCOPED_TRACE(outer ? "outer ring" : "inner ring");
        SetUp();
        ChartVisibilityCommands commands = Commands(kChartSynastrie, outer);
        int* mine = outer ? doc.m_pLayOut->m_bShowSecond : doc.m_pLayOut->m_bShow;
        int* other = outer ? doc.m_pLayOut->m_bShow : doc.m_pLayOut->m_bShowSecond;
        BOOL& state = outer ? allBodies2 : allBodies;
        ASSERT_TRUE(commands.AllBodiesChecked());

        commands.ToggleAllBodies();
        EXPECT_TRUE(std::all_of(mine, mine + 17, [](int v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(other, other + 16, [](int v) { return v == 1; }));
        EXPECT_FALSE(state);
        EXPECT_FALSE(commands.AllBodiesChecked());
        EXPECT_EQ(doc.m_nSelectedPlanet, 16);
        ExpectSelectionsDropped();

        commands.ToggleAllBodies();
        EXPECT_TRUE(std::all_of(mine, mine + 17, [](int v) { return v == 1; }));
        EXPECT_TRUE(state);

        // One body hidden elsewhere (the designer): the next click shows all again.
        mine[7] = 0;
        commands.ToggleAllBodies();
        EXPECT_TRUE(std::all_of(mine, mine + 17, [](int v) { return v == 1; }));
        EXPECT_TRUE(state);

        // One body shown of none: the click shows all, it does not hide the one.
        std::fill(mine, mine + 17, 0);
        mine[3] = 1;
        commands.ToggleAllBodies();
        EXPECT_TRUE(std::all_of(mine, mine + 16, [](int v) { return v == 1; }));
    }
}

// The update rules read and never write: menus and toolbar buttons are updated at idle
// time, and a highlighted body or the "Alle Planeten" state must survive that.
TEST_F(Switches, UpdateRulesChangeNothing)
{
    allBodies = FALSE;  // stale: the commands alone keep it
    for (const UINT kind : {kChartRadix, kChartSynastrie, kChartTransit, kChartPrognose}) {
        for (const bool outer : {false, true}) {
            const auto first = First();
            const auto second = Second();
            const ChartVisibilityCommands commands = Commands(kind, outer);
            for (int k = 0; k < 11; ++k)
                (void)commands.AspectChecked(k);
            for (int b = 0; b < 16; ++b)
                (void)commands.BodyChecked(b);
            (void)commands.AllBodiesChecked();
            (void)commands.BodyEnabled();
            (void)commands.AspectEnabled();
            EXPECT_EQ(First(), first);
            EXPECT_EQ(Second(), second);
            EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 4);
            EXPECT_EQ(doc.m_nSelectedAspectKind, 2);
            EXPECT_FALSE(allBodies);
        }
    }
}

TEST_F(Switches, ChecksAndEnabledStatesFollowTheRules)
{
    doc.m_pLayOut->m_bShow[1] = 0;        // Mond of the first chart hidden
    doc.m_pLayOut->m_bShowSecond[2] = 0;  // Merkur of the second chart hidden
    const struct {
        UINT kind;
        bool outer;
        bool textMode;
        bool bodiesEnabled;
        bool moonChecked;
        bool mercuryChecked;
    } cases[] = {
        {kChartRadix, false, false, true, false, true},
        {kChartRadix, true, false, true, false, true},
        {kChartSynastrie, false, false, true, false, true},
        {kChartSynastrie, true, false, true, true, false},
        {kChartTransit, true, false, true, true, false},
        {kChartPrognose, false, false, true, false, true},
        {kChartPrognose, true, false, false, true, false},
        {kChartRadix, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " outer " << c.outer << " text " << c.textMode);
        doc.m_bTextMode = c.textMode ? TRUE : FALSE;
        const ChartVisibilityCommands commands = Commands(c.kind, c.outer);
        EXPECT_EQ(commands.BodyEnabled(), c.bodiesEnabled);
        EXPECT_EQ(commands.AspectEnabled(), !c.textMode);
        EXPECT_EQ(commands.BodyChecked(1), c.moonChecked);
        EXPECT_EQ(commands.BodyChecked(2), c.mercuryChecked);
        EXPECT_FALSE(commands.AllBodiesChecked());
        // The factory aspects: the first five shown.
        EXPECT_TRUE(commands.AspectChecked(2));
        EXPECT_FALSE(commands.AspectChecked(5));
    }
}

TEST(PlanetBarPopups, TheRingSwitchOffersTheRingsTheOthersTheSets)
{
    const auto commands = [](const std::vector<PlanetBarPopupItem>& items) {
        std::vector<int> out;
        for (const auto& i : items)
            out.push_back(i.command);
        return out;
    };
    const std::vector<int> rings{6625, 6626};
    const std::vector<int> sets{32790, 32900, 32898};
    EXPECT_EQ(commands(PlanetBarPopup(6625)), rings);
    EXPECT_EQ(commands(PlanetBarPopup(6626)), rings);
    EXPECT_EQ(commands(PlanetBarPopup(6447)), sets);
    EXPECT_EQ(commands(PlanetBarPopup(6448)), sets);
    EXPECT_EQ(std::string(PlanetBarPopup(6626)[1].label), "Planeten außen");
    EXPECT_EQ(std::string(PlanetBarPopup(6447)[2].label), "Häuser");

    const std::pair<int, PlanetBarSet> cases[] = {
        {6447, PlanetBarSet::Aspects},  {32790, PlanetBarSet::Aspects},
        {6448, PlanetBarSet::Bodies},   {32900, PlanetBarSet::Bodies},
        {32898, PlanetBarSet::HouseSystems}, {32786, PlanetBarSet::None},
        {6625, PlanetBarSet::None},
    };
    for (const auto& [command, set] : cases)
        EXPECT_EQ(PlanetBarSetOfCommand(command), set) << command;
}

TEST(PlanetBarPopups, OnlyTwoWheelKindsButTheForecastShowTheOuterRing)
{
    for (UINT kind = kChartRadix; kind <= kChartSekDirektion; ++kind) {
        const bool outerKind = kind >= kChartSynastrie && kind != kChartPrognose;
        EXPECT_EQ(BodySetOuterRing(kind, true), outerKind) << kind;
        EXPECT_FALSE(BodySetOuterRing(kind, false)) << kind;
    }
    EXPECT_FALSE(BodySetOuterRing(kNoKind, true));
}

}  // namespace
