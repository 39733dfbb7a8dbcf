#pragma once
// Reads what the export needs from a computed chart document: the title page of its kind,
// the bodies its layout shows with their signs, houses and glyph lines, its aspect list,
// and for the forecast the transit engine's house and aspect lists.
#include "ExportChart.h"

class CChartDocument;

class ExportChartReader {
public:
    // The forecast's period is computed again first (the transit engine's Recalculate).
    static ExportChart Read(CChartDocument& document);
};
