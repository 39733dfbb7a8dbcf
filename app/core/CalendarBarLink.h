#pragma once
// What the chart documents ask of the calendar toolbar: show a chart's moment, or hide
// the bar for kinds that have no moment to step. The main frame's calendar toolbar
// implements it; without one (tests, start-up) the pointer stays null.
class CChartDocument;
class COleDateTime;

class CalendarBarLink {
public:
    virtual ~CalendarBarLink() = default;
    virtual void SetFromChart(CChartDocument* doc, const COleDateTime& moment) = 0;
    virtual void HideBar() = 0;
};
