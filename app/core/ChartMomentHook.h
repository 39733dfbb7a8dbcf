#pragma once
// What follows when the calendar toolbar changed a chart's moment: the chart window
// recomputes and redraws the chart. The chart window installs the handler; until it
// does, a changed moment only waits in the document for the next recalculation.
#include <functional>

#include "COleDateTime.h"

class CChartDocument;

struct ChartMomentChange {
    CChartDocument* doc = nullptr;
    // The chart's new moment. After a new date the chart toolbar shows it too; after a
    // new time the chart toolbar keeps what it shows.
    COleDateTime moment;
    bool dateChanged = false;
};

using ChartMomentHandler = std::function<void(const ChartMomentChange&)>;

// Replaces the handler; an empty function removes it.
void SetChartMomentHandler(ChartMomentHandler handler);
// Calls the handler when there is one.
void NotifyChartMomentChanged(const ChartMomentChange& change);
