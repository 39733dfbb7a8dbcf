#pragma once
// What the calendar toolbar decides, without its window: which moment it shows for a
// chart, and how a date or time the user picks there changes the chart's moment. Charts
// up to Synastrie take the pick as the person's moment; Transit, Prognose and
// Sekundär-Direktionen as the moving chart's moment. A Prognose moment is a day: it
// stays at midnight and within the forecast period.
#include <optional>
#include <string>

#include "COleDateTime.h"
#include "KzTypes.h"

class CChartDocument;

namespace KalenderBarModel {

// The date and the time the bar's controls show for a chart of that kind at moment t;
// nothing for an invalid moment (the bar then keeps what it shows).
struct Shown {
    COleDateTime date;  // the date picker and the month calendar
    COleDateTime time;  // the time picker
};
std::optional<Shown> ShownFor(UINT chartKind, const COleDateTime& t);

// The moment the bar shows for the document: the moving chart's moment for kinds after
// Synastrie, otherwise the person's moment in use (invalid without a person).
COleDateTime MomentOf(const CChartDocument& doc);

// The first and the last date the date field and the month calendar take: 20 December
// 1700 and the last day the program's dates hold, 31 December 9999.
COleDateTime FirstDateTaken();
COleDateTime LastDateTaken();
// Whether the bar takes that date (its time of day does not count); both controls and
// the steps take the same dates.
bool DatePickerTakes(const COleDateTime& date);
// The bar's German message for a date it does not take; the chart keeps `kept`.
std::string DateRefusedMessage(const COleDateTime& kept);
// Whether a step of the chart's moment from `from` to `to` (invalid past the calendar's
// end) stays among the dates the bar takes. A chart before the first date already may
// step towards it, never further away.
bool StepTakes(const COleDateTime& from, const COleDateTime& to);

// The user chose a date (the time of `date` is ignored). Returns the chart's new moment,
// the one the bar and the chart toolbar show from now on.
COleDateTime ChooseDate(CChartDocument& doc, const COleDateTime& date);

// The user chose a time of day; the date stays. Returns the chart's new moment.
COleDateTime ChooseTime(CChartDocument& doc, int hour, int minute, int second);

// What the chart toolbar shows of a chart's new moment: Transit and Prognose their date in
// the date field; Sekundär-Direktionen its life year in the choice, a life year being a
// day after the birth (-1: the moment lies before the birth, and no year is chosen).
struct ChartBarMoment {
    bool date = false;
    bool lifeYear = false;
    int lifeYearIndex = -1;
};
ChartBarMoment ChartBarMomentFor(UINT chartKind, const COleDateTime& birth, const COleDateTime& moment);

// The "Timer" command: usable only while the designer bar is hidden, a chart window is
// open, its view shows the chart (not its text) and the kind has a moment to step
// (not Solar, Lunar, Kombin or Komposit).
bool TimerCommandEnabled(UINT chartKind, bool designerShown, int openCharts, bool textMode);

}  // namespace KalenderBarModel
