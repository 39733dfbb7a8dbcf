#pragma once
// A factor chosen in the data pane written into the members the chart view marks: the
// layout's highlighted body, the document's selected aspect (and the designer's aspect),
// and the view's highlighted aspect line (cleared by a sign or house).
#include "ChartFactorCode.h"

class CChartDocument;
struct ChartViewState;

void SetChartHighlight(CChartDocument& doc, ChartViewState& view, ChartFactorCode code);
// The entry of the aspect list that an aspect code names, -1 for none.
int FindAspectEntry(const CChartDocument& doc, ChartFactorCode code);
