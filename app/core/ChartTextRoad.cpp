#include "ChartTextRoad.h"

#include <utility>

ChartTextRoad::Plan ChartTextRoad::Take(Way way, const std::function<bool()>& mayLeave, Follow follow)
{
    // What the user picked in a bar shows there until the chart takes it.
    const bool picked = way == Way::Date || way == Way::Time || way == Way::Input;
    // "Stop" ends the stepping whatever the answer: stopping loses nothing.
    const bool stops = way == Way::Stop;
    if (m_bAsking) {
        const bool joins = follow.again || follow.stay;
        if (joins)
            m_joined.push_back(std::move(follow));
        return {false, picked && !joins, stops};
    }
    bool leave = true;
    if (mayLeave) {
        m_bAsking = true;
        struct Reset {
            ChartTextRoad& road;
            ~Reset()
            {
                road.m_bAsking = false;
                road.m_joined.clear();
            }
        };
        std::vector<Follow> joined;
        {
            const Reset reset{*this};
            leave = mayLeave();
            joined = std::move(m_joined);
        }
        // The roads that joined the question follow its answer, once, and ask no more.
        for (const Follow& road : joined)
            if (const std::function<void()>& next = leave ? road.again : road.stay)
                next();
    }
    // A kept text holds the chart: a pick shows the chart's own again, and stepping
    // pauses instead of asking at every tick.
    return {leave, picked && !leave, stops || (way == Way::StepTick && !leave)};
}
