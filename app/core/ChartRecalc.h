#pragma once
// "Recompute all charts": every open chart document reruns its aspect search and redraws,
// after the orbs or the chart layout changed. The application installs the walk over its
// documents; without one (no window yet, tests) nothing happens.
#include <functional>

void SetUpdateAllChartsHandler(std::function<void()> handler);
void UpdateAllCharts();
