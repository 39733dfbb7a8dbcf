#include "RadixBarPlanner.h"

#include "ChartDocument.h"

namespace {

// The kind menu, text or graphic, full screen: the start of every chart's bar.
std::vector<RadixBarTool> ChartTools()
{
    return {{kRadixKindMenu, true}, {kRadixTextGraphic}, {kRadixFullScreen}};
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

// The kind buttons and the choice combo; a layout made for the chart's kind notes it.
RadixBarPlan ChoiceBar(CChartDocument* doc, bool noteKind, int width, RadixChoiceFill fill)
{
    EndSearch(doc);
    if (noteKind)
        NoteShownKind(doc);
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
    plan.tools = {{kRadixPlainButton}};
    return plan;
}

RadixBarPlan RadixBarPlanner::Text()
{
    RadixBarPlan plan;
    plan.tools = ChartTools();
    plan.tools.insert(plan.tools.end(), {{kRadixAspectSearch}, {kRadixHouseSearch}, {0}});
    plan.controls = {{kRadixDate, 80}};
    return plan;
}

RadixBarPlan RadixBarPlanner::Partner(CChartDocument* doc)
{
    return ChoiceBar(doc, true, 200, RadixChoiceFill::PersonChooser);
}

RadixBarPlan RadixBarPlanner::Selection(CChartDocument* doc)
{
    return ChoiceBar(doc, false, 200, RadixChoiceFill::PartnerList);
}

RadixBarPlan RadixBarPlanner::Year(CChartDocument* doc)
{
    return ChoiceBar(doc, true, 100, RadixChoiceFill::Years);
}

RadixBarPlan RadixBarPlanner::Lunar(CChartDocument* doc)
{
    RadixBarPlan plan = ChoiceBar(doc, false, 140, RadixChoiceFill::LunarReturns);
    plan.controls.push_back({kRadixYear, 60});
    plan.fillYears = true;
    return plan;
}

RadixBarPlan RadixBarPlanner::Transit(bool withSecondBody)
{
    RadixBarPlan plan;
    plan.tools = {{kRadixTransitNow, true}, {kRadixTextGraphic}, {kRadixFullScreen}, {kRadixAspectSearch},
                  {kRadixHouseSearch}, {kRadixFindStart}, {kRadixFindStop}, {0}};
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
    RadixBarPlan plan = ChoiceBar(doc, true, 80, RadixChoiceFill::ForecastRanges);
    plan.tools.insert(plan.tools.end(), {{kRadixForecastSettings}, {kRadixForecastList}});
    return plan;
}

RadixBarPlan RadixBarPlanner::List(CChartDocument* doc)
{
    RadixBarPlan plan = ChoiceBar(doc, true, 140, RadixChoiceFill::LifeYears);
    plan.tools.push_back({0});
    return plan;
}
