#pragma once
// Stepping a chart through time with the calendar toolbar's "Zurück" and "Vor": each tick
// of the main frame's step timer moves the active chart by one day. A Radix or a
// Synastrie moves the person's moment in use (the birth data stay as loaded, so "Stop"
// can return to them); a Transit moves its transit moment. Other kinds have no moment to
// step: a tick leaves them alone and the timer runs on. A step goes no further than the
// dates the calendar bar takes (KalenderBarModel).
#include "COleDateTime.h"
#include "KzTypes.h"

class CChartDocument;

namespace ChartStepping {

// The step modes of the main frame.
enum Mode : int { kStopped = 0, kBack = 1, kPaused = 2, kForward = 3 };

// What one tick moved. Refused: the step would leave the dates the calendar bar takes;
// the chart stays where it is and the stepping ends there.
enum class Moved { Nothing, PersonMoment, TransitMoment, Refused };

struct Step {
    Moved moved = Moved::Nothing;
    COleDateTime moment;  // the chart's new moment, for the bars to show; refused, the one it keeps
};

// "Zurück", "Pause", "Vor" and "Stop" act on the kinds that step.
bool StepCommandEnabled(UINT chartKind);

// One tick: days is +1 (forward) or -1 (back).
Step StepChart(CChartDocument& doc, int days);

}  // namespace ChartStepping
