#pragma once
// Which elements of the chart picture light up for the chart's selection: a body with its
// tick and its aspect lines (with the bodies and signs at their other ends), or an aspect
// line with the bodies and signs it joins. Across the two wheels of Synastrie and the
// moving kinds a line joins a first-chart body to a second-chart body. The view draws
// the rest in grey.
class CChartDocument;
class CVElement;
class CVViewCore;

// The document's selection (the layout's highlighted body, else its selected aspect)
// made the view's highlight list. Without a selection the list stays as it is. Called
// while the picture is drawn, it asks for no new drawing.
void HighlightChartSelection(CVViewCore& view, const CChartDocument& doc);
// The element and what belongs to it as the view's highlight list; the view is drawn
// again.
void HighlightChartElement(CVViewCore& view, const CChartDocument& doc, CVElement* element);
