#pragma once
// The client rectangle of the main window's area for chart windows (left and top 0),
// recorded by the chart window each time one is created. The aspectarium sizes its
// cells from its height.
#include "KzRect.h"

extern KzRect g_rcChartArea;
