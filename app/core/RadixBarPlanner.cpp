#include "RadixBarPlanner.h"

#include "ChartDocument.h"

namespace {

constexpr int kKindToggle = 32829;
constexpr int kTextGraphicMode = 32866;
constexpr int kFullScreen = 32872;
constexpr int kAspectSearch = 32833;
constexpr int kHouseSearch = 32836;
constexpr int kFindStart = 32835;
constexpr int kFindStop = 32834;
constexpr int kTransitNow = 32904;
constexpr int kForecastSettings = 32795;
constexpr int kForecastList = 32855;
constexpr int kPlainButton = 32891;

// The kind menu, text or graphic, full screen: the start of every chart's bar.
std::vector<RadixBarTool> ChartTools()
{
    return {{kKindToggle, true}, {kTextGraphicMode}, {kFullScreen}};
}

// Any layout but the transit ones ends a transit search: the search modes belong to
// the transit bar's finder combos.
bool EndSearch(CChartDocument* doc)
{
    if (!doc || (!doc->m_bFinderAspectMode && !doc->m_bFinderHouseMode))
        return false;
    doc->m_bFinderAspectMode = FALSE;
    doc->m_bFinderHouseMode = FALSE;
    return true;
}

void NoteShownKind(CChartDocument* doc)
{
    if (doc)
        doc->m_nLastShownKind = static_cast<int>(doc->ChartKind);
}

RadixBarPlan ChoiceBar(int width, RadixChoiceFill fill)
{
    RadixBarPlan plan;
    plan.tools = ChartTools();
    plan.controls = {{kRadixChoice, width}};
    plan.choice = fill;
    return plan;
}

}  // namespace

RadixBarPlan RadixBarPlanner::Plain()
{
    RadixBarPlan plan;
    plan.showPane = true;
    plan.tools = {{kPlainButton}};
    return plan;
}

RadixBarPlan RadixBarPlanner::Text()
{
    RadixBarPlan plan;
    plan.tools = ChartTools();
    plan.tools.insert(plan.tools.end(), {{kAspectSearch}, {kHouseSearch}, {0}});
    plan.controls = {{kRadixDate, 80}};
    return plan;
}

RadixBarPlan RadixBarPlanner::Partner(CChartDocument* doc)
{
    EndSearch(doc);
    NoteShownKind(doc);
    return ChoiceBar(200, RadixChoiceFill::PersonChooser);
}

RadixBarPlan RadixBarPlanner::Selection(CChartDocument* doc)
{
    EndSearch(doc);
    return ChoiceBar(200, RadixChoiceFill::PartnerList);
}

RadixBarPlan RadixBarPlanner::Year(CChartDocument* doc)
{
    EndSearch(doc);
    NoteShownKind(doc);
    return ChoiceBar(100, RadixChoiceFill::Years);
}

RadixBarPlan RadixBarPlanner::Lunar(CChartDocument* doc)
{
    EndSearch(doc);
    RadixBarPlan plan = ChoiceBar(140, RadixChoiceFill::LunarReturns);
    plan.controls.push_back({kRadixYear, 60});
    plan.fillYears = true;
    return plan;
}

RadixBarPlan RadixBarPlanner::Transit(bool withSecondBody)
{
    RadixBarPlan plan;
    plan.tools = {{kTransitNow, true}, {kTextGraphicMode}, {kFullScreen}, {kAspectSearch},
                  {kHouseSearch}, {kFindStart}, {kFindStop}, {0}};
    plan.controls = {{kRadixBody, 100}, {kRadixAspect, 100}};
    if (withSecondBody)
        plan.controls.push_back({kRadixSecondBody, 100});
    return plan;
}

RadixBarPlan RadixBarPlanner::Statistic(CChartDocument* doc)
{
    // Laid out once per Prognose chart: the range chosen in the combo stays.
    const bool searchEnded = EndSearch(doc);
    if (doc && !searchEnded && doc->m_nLastShownKind == static_cast<int>(doc->ChartKind)) {
        RadixBarPlan plan;
        plan.unchanged = true;
        return plan;
    }
    NoteShownKind(doc);
    RadixBarPlan plan = ChoiceBar(80, RadixChoiceFill::ForecastRanges);
    plan.tools.insert(plan.tools.end(), {{kForecastSettings}, {kForecastList}});
    return plan;
}

RadixBarPlan RadixBarPlanner::List(CChartDocument* doc)
{
    EndSearch(doc);
    NoteShownKind(doc);
    RadixBarPlan plan = ChoiceBar(140, RadixChoiceFill::LifeYears);
    plan.tools.push_back({0});
    return plan;
}
