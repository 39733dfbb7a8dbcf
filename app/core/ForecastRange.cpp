/*
 * Defines the one program-wide forecast range, which starts at 1.
 */
#include "ForecastRange.h"

int g_nForecastRange = 1;
