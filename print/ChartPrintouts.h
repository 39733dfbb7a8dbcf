#pragma once
// The printout of a chart kind among the one-chart kinds: Radix, Solar, Lunar, Kombin
// and Komposit.
#include <memory>

#include "CPrint.h"

// Null for any other kind.
std::unique_ptr<CPrint> CreateChartPrintout(UINT chartKind, CPrintHost* pHost);
