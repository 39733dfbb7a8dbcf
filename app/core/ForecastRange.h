#pragma once
// The forecast range last computed lives with the forecast list's grid; the shell's
// toolbar and document read and write it from there.
#include "ForecastGrid.h"
