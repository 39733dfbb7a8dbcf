#pragma once
// The roads that move or switch a chart under the text its text mode shows: a date or a
// time from the calendar bar, its steps and "Stop", another person, partner, year, return,
// range, life year or transit date from the chart toolbar, another text database for the
// chart, another kind of text view. A changed text is asked about once, before the chart
// changes; "Abbrechen" keeps the chart as it is. A road taken while that question is
// still open (a step timer's tick, a second pick) asks nothing and changes nothing.
#include <functional>

class ChartTextRoad {
public:
    enum class Way {
        Date,       // a day of the month calendar, or the date field with Enter
        Time,       // the time field with Enter
        StepStart,  // "Vor" or "Zurück"
        StepTick,   // a tick of the step timer
        Stop,       // "Stop": back to the birth moment
        Input,      // another entry of the chart toolbar's lists, its date field with Enter
        Switch,     // another text database, another kind of text view
    };
    struct Plan {
        bool go = false;            // the chart moves or switches
        bool showKept = false;      // the bar the road came from shows the chart's own again
        bool stopStepping = false;  // the step timers stop
        bool operator==(const Plan&) const = default;
    };

    // mayLeave asks about the changed text (unchanged: true without a word) and is true
    // when the text may be left; it is not called while another road's question is open.
    Plan Take(Way way, const std::function<bool()>& mayLeave);
    bool Asking() const { return m_bAsking; }

private:
    bool m_bAsking = false;
};
