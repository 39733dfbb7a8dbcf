/*
 * Gives the shared chart-area rectangle its single definition.
 */
#include "ChartArea.h"

KzRect g_rcChartArea;
