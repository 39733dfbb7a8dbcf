// What the chart toolbar shows for each chart kind and what laying it out changes on
// the chart document.
#include <gtest/gtest.h>

#include "ChartDocument.h"
#include "RadixBarPlanner.h"

namespace {

// Flattens a plan's buttons into one list, so that a single comparison checks their order, their
// commands and which of them drop down. A drop-down button is told by the minus sign: -32829 is
// command 32829 with dropDown set. A command of 0 looks the same either way.
std::vector<int> Commands(const RadixBarPlan& plan)
{
    std::vector<int> commands;
    for (const RadixBarTool& tool : plan.tools)
        commands.push_back(tool.dropDown ? -tool.command : tool.command);
    return commands;
}

// Pairs each control with its width, in plan order, so that a swapped pair of controls fails as
// surely as a wrong width.
std::vector<std::pair<int, int>> Controls(const RadixBarPlan& plan)
{
    std::vector<std::pair<int, int>> controls;
    for (const RadixBarSlot& slot : plan.controls)
        controls.emplace_back(slot.control, slot.width);
    return controls;
}

TEST(RadixBarPlanner, EveryLayoutShowsItsButtonsAndControlsInOrder)
{
    CChartDocument doc;
    CChartDocument prognose;
    // Statistic gets a document of its own, already of the Prognose kind. It may be used for one
    // plan only: a second Statistic call on it would come back unchanged and without tools.
    prognose.ChartKind = kChartPrognose;
    using P = std::vector<std::pair<int, int>>;
    const std::vector<int> chart = {-32829, 32866, 32872};
    // Works on a copy of the common buttons, so chart itself stays as it is for the rows that use
    // it alone.
    const auto with = [&](std::vector<int> extra) {
        std::vector<int> all = chart;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // The transit bar begins with another drop-down, 32904 in place of 32829, so its list is
    // written out and not built by with().
    const std::vector<int> transit = {-32904, 32866, 32872, 32833, 32836, 32835, 32834, 0};
    // The plans are made while this table is initialised, from the top row down, and most rows
    // share doc; the loop below only compares the finished plans.
    const struct {
        const char* name;
        RadixBarPlan plan;
        std::vector<int> commands;
        P controls;
        RadixChoiceFill choice;
    } cases[] = {
        {"plain", RadixBarPlanner::Plain(), {32891}, {}, RadixChoiceFill::None},
        {"text", RadixBarPlanner::Text(), with({32833, 32836, 0}), {{1068, 80}}, RadixChoiceFill::None},
        {"partner", RadixBarPlanner::Partner(&doc), chart, {{801, 200}}, RadixChoiceFill::PersonChooser},
        {"selection", RadixBarPlanner::Selection(&doc), chart, {{801, 200}}, RadixChoiceFill::PartnerList},
        {"year", RadixBarPlanner::Year(&doc), chart, {{801, 100}}, RadixChoiceFill::Years},
        {"lunar", RadixBarPlanner::Lunar(&doc), chart, {{801, 140}, {82, 60}}, RadixChoiceFill::LunarReturns},
        {"transit", RadixBarPlanner::Transit(true), transit, {{810, 100}, {812, 100}, {811, 100}},
         RadixChoiceFill::None},
        {"transit2", RadixBarPlanner::Transit(false), transit, {{810, 100}, {812, 100}}, RadixChoiceFill::None},
        {"statistic", RadixBarPlanner::Statistic(&prognose), with({32795, 32855}), {{801, 80}},
         RadixChoiceFill::ForecastRanges},
        {"list", RadixBarPlanner::List(&doc), with({0}), {{801, 140}}, RadixChoiceFill::LifeYears},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.plan.unchanged);
        EXPECT_EQ(Commands(c.plan), c.commands);
        EXPECT_EQ(Controls(c.plan), c.controls);
        EXPECT_EQ(c.plan.choice, c.choice);
        // Only the lunar bar sets fillYears. The year bar gets its years through choice instead,
        // as RadixChoiceFill::Years.
        EXPECT_EQ(c.plan.fillYears, std::string(c.name) == "lunar");
        EXPECT_EQ(c.plan.showPane, std::string(c.name) == "plain");
    }
}

TEST(RadixBarPlanner, LayoutsNoteTheKindTheyWereMadeFor)
{
    const struct {
        UINT kind;
        RadixBarPlan (*layout)(CChartDocument*);
        // The value expected in m_nLastShownKind after the layout; -1 means that the layout leaves
        // no kind noted, as with Lunar and Selection.
        int lastShown;
    } cases[] = {{kChartRadix, RadixBarPlanner::Partner, kChartRadix},
                 {kChartSolar, RadixBarPlanner::Year, kChartSolar},
                 {kChartPrognose, RadixBarPlanner::Statistic, kChartPrognose},
                 {kChartSekDirektion, RadixBarPlanner::List, kChartSekDirektion},
                 {kChartLunar, RadixBarPlanner::Lunar, -1},
                 {kChartKombin, RadixBarPlanner::Selection, -1}};
    for (const auto& c : cases) {
        CChartDocument doc;
        doc.ChartKind = c.kind;
        // Starts from a value that is none of the kinds expected below, so a kind found afterwards
        // was written by the layout.
        doc.m_nLastShownKind = -1;
        c.layout(&doc);
        EXPECT_EQ(doc.m_nLastShownKind, c.lastShown) << c.kind;
        EXPECT_EQ(doc.ChartKind, c.kind);  // the bar never switches the chart's kind
    }
}

TEST(RadixBarPlanner, PrognoseIsLaidOutOnceUnlessASearchWasRunning)
{
    CChartDocument doc;
    doc.ChartKind = kChartPrognose;
    doc.m_nLastShownKind = -1;
    EXPECT_FALSE(RadixBarPlanner::Statistic(&doc).unchanged);
    // The first call noted the Prognose kind in m_nLastShownKind. The second finds it there and
    // returns a plan marked unchanged with no tools, so a caller must look at unchanged before
    // using the lists.
    const RadixBarPlan again = RadixBarPlanner::Statistic(&doc);
    EXPECT_TRUE(again.unchanged);
    EXPECT_TRUE(again.tools.empty());
    EXPECT_EQ(doc.m_nLastShownKind, static_cast<int>(kChartPrognose));

    // Ending a search brings the bar back to the Prognose layout.
    doc.m_bFinderHouseMode = TRUE;
    // The noted kind is still Prognose here, so the search flag alone brings about the new layout.
    // The same call clears the flag.
    EXPECT_FALSE(RadixBarPlanner::Statistic(&doc).unchanged);
    EXPECT_FALSE(doc.m_bFinderHouseMode);
}

TEST(RadixBarPlanner, LeavingTheTransitBarEndsItsSearch)
{
    // The layouts that take a document. Plain, Text and Transit take none, so they have no search
    // flags to reset.
    RadixBarPlan (*const ending[])(CChartDocument*) = {
        RadixBarPlanner::Partner, RadixBarPlanner::Selection, RadixBarPlanner::Year,
        RadixBarPlanner::Lunar, RadixBarPlanner::Statistic, RadixBarPlanner::List};
    for (auto layout : ending) {
        CChartDocument doc;
        doc.m_bFinderAspectMode = TRUE;
        layout(&doc);
        EXPECT_FALSE(doc.m_bFinderAspectMode);
        EXPECT_FALSE(doc.m_bFinderHouseMode);
    }
    // Without a document every layout is still made.
    EXPECT_EQ(RadixBarPlanner::Partner(nullptr).controls.size(), 1u);
    // Without a document there is no noted kind to compare with, so the full Prognose layout is
    // made.
    EXPECT_FALSE(RadixBarPlanner::Statistic(nullptr).unchanged);
}

}  // namespace
