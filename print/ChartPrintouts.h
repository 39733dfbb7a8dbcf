#pragma once
// The printout of a chart kind: Radix, Solar, Lunar, Kombin, Komposit, Synastrie,
// Transit, Sekundär-Direktionen and the forecast (Prognose).
#include <memory>

#include "CPrint.h"

// Null for any other kind.
std::unique_ptr<CPrint> CreateChartPrintout(UINT chartKind, CPrintHost* pHost);
