/*
 * Holds a single process-wide handler that UpdateAllCharts calls; setting another replaces it, and
 * an empty one makes the call do nothing.
 */
#include "ChartRecalc.h"

namespace {

std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void SetUpdateAllChartsHandler(std::function<void()> handler) { Handler() = std::move(handler); }

void UpdateAllCharts()
{
    if (Handler())
        Handler()();
}
