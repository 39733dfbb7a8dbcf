#pragma once
// Which buttons and controls the chart toolbar shows for each chart kind, in order and
// with the controls' widths, and what laying it out changes on the chart document (the
// kind it was laid out for, the transit search modes). The window follows the plan.
#include <vector>

#include "KzCommandIds.h"

class CChartDocument;

// The controls of the chart toolbar, by their control ids.
enum RadixBarControl : int {
    kRadixChoice = 801,      // partner, year, lunar return, forecast range, life year
    kRadixYear = 82,         // the year beside the lunar return
    kRadixAspect = 812,      // aspect, sign or house
    kRadixBody = 810,        // first body
    kRadixSecondBody = 811,  // second body
    kRadixDate = 1068,       // transit date
};

// The commands of the chart toolbar's buttons.
enum RadixBarCommand : int {
    kRadixKindMenu = ID_KIND_TOGGLE_BAR,  // the chart kinds, with a drop-down of all nine
    kRadixTextGraphic = ID_TEXT_GRAPHIC_MODE,
    kRadixFullScreen = ID_FULL_SCREEN,
    kRadixAspectSearch = ID_ASPECT_SEARCH,
    kRadixHouseSearch = ID_HOUSE_SEARCH,
    kRadixFindStart = ID_FIND_START,
    kRadixFindStop = ID_FIND_STOP,
    kRadixTransitNow = ID_TRANSIT_NOW,  // transit for now, with the drop-down of the kinds
    kRadixForecastSettings = ID_FORECAST_SETTINGS,
    kRadixForecastList = ID_FORECAST_LIST,
    kRadixPlainButton = 32891,    // the one button while no chart is open
};

// What the choice combo lists in a layout.
enum class RadixChoiceFill { None, PersonChooser, PartnerList, Years, LunarReturns,
                             ForecastRanges, LifeYears };

struct RadixBarTool {
    int command = 0;  // 0: a separator
    bool dropDown = false;
};

struct RadixBarSlot {
    int control = 0;
    int width = 0;  // in pixels at 96 dpi
};

struct RadixBarPlan {
    bool unchanged = false;  // the bar keeps what it shows
    bool showPane = false;   // the layout shows the bar even when it was hidden
    std::vector<RadixBarTool> tools;
    std::vector<RadixBarSlot> controls;  // shown after the tools, in this order
    RadixChoiceFill choice = RadixChoiceFill::None;
    bool fillYears = false;  // the year combo lists the years
};

class RadixBarPlanner {
public:
    static RadixBarPlan Plain();
    static RadixBarPlan Text();
    static RadixBarPlan Partner(CChartDocument* doc);
    static RadixBarPlan Selection(CChartDocument* doc);
    static RadixBarPlan Year(CChartDocument* doc);
    static RadixBarPlan Lunar(CChartDocument* doc);
    // withSecondBody: searching an aspect (three combos) rather than a house (two).
    static RadixBarPlan Transit(bool withSecondBody);
    static RadixBarPlan Statistic(CChartDocument* doc);
    static RadixBarPlan List(CChartDocument* doc);
};
