#pragma once
// The roads that move or switch a chart under the text its text mode shows: a date or a
// time from the calendar bar, its steps and "Stop", another person, partner, year, return,
// range, life year or transit date from the chart toolbar, another text database for the
// chart, another kind of text view, another factor, page or mode of the data pane. A
// changed text is asked about once, before the chart changes; "Abbrechen" keeps the chart
// as it is. A road taken while that question (or the format dialog of its "Ja") is still
// open asks nothing and changes nothing then: one that says how joins the question and
// goes on or stays with its answer, as part of the same road.
#include <functional>
#include <vector>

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
        Pane,       // another factor, page or mode of the data pane; the chart closed
    };
    struct Plan {
        bool go = false;            // the chart moves or switches
        bool showKept = false;      // the bar the road came from shows the chart's own again
        bool stopStepping = false;  // the step timers stop
        bool operator==(const Plan&) const = default;
    };
    // What a road taken while a question is open does once it is answered: again when the
    // text was left (saved or dropped), stay when it was kept. Both are called as the
    // question ends, before the road that asked goes on: what they do to windows they put
    // off until the event that asked has been dealt with.
    struct Follow {
        std::function<void()> again;
        std::function<void()> stay;
    };

    // mayLeave asks about the changed text (unchanged: true without a word) and is true
    // when the text may be left; it is not called while another road's question is open.
    Plan Take(Way way, const std::function<bool()>& mayLeave, Follow follow = {});
    bool Asking() const { return m_bAsking; }

private:
    bool m_bAsking = false;
    std::vector<Follow> m_joined;  // the roads taken while the question is open
};
