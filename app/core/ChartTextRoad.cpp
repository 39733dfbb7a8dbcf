#include "ChartTextRoad.h"

ChartTextRoad::Plan ChartTextRoad::Take(Way way, const std::function<bool()>& mayLeave)
{
    // What the user picked in a bar shows there until the chart takes it.
    const bool picked = way == Way::Date || way == Way::Time || way == Way::Input;
    // "Stop" ends the stepping whatever the answer: stopping loses nothing.
    const bool stops = way == Way::Stop;
    if (m_bAsking)
        return {false, picked, stops};
    bool leave = true;
    if (mayLeave) {
        m_bAsking = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_bAsking};
        leave = mayLeave();
    }
    // A kept text holds the chart: a pick shows the chart's own again, and stepping
    // pauses instead of asking at every tick.
    return {leave, picked && !leave, stops || (way == Way::StepTick && !leave)};
}
