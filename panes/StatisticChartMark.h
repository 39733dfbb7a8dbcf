#pragma once
// The statistics bar's chosen body marked in the chart: in the house and sign modes the
// body of the grid row chosen last (none without one) becomes the body the chart picture
// lights up and the panes show; an aspect search marks no body.
class CChartDocument;

void MarkStatisticBody(CChartDocument& doc, int mode, int selectedRow);
// The same for the chart a hit opens in; a marked body also ends the designer's aspect.
void MarkStatisticHit(CChartDocument& doc, int mode, int selectedRow);
// The aspect of a criteria cell marked in the chart as a click on its line marks it; the
// marked body goes.
void MarkStatisticAspect(CChartDocument& doc, int first, int second, int aspect);
