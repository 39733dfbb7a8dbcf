/*
 * Keeps one process-wide handler in a function-local static, built on first use, so it can be set
 * even during static initialisation; without a handler a notification does nothing.
 */
#include "ChartMomentHook.h"

#include <utility>

namespace {

ChartMomentHandler& Handler()
{
    static ChartMomentHandler handler;
    return handler;
}

}  // namespace

void SetChartMomentHandler(ChartMomentHandler handler) { Handler() = std::move(handler); }

void NotifyChartMomentChanged(const ChartMomentChange& change)
{
    if (Handler())
        Handler()(change);
}
