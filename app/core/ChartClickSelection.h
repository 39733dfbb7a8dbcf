#pragma once
// What a click on the chart picture selects, without the window: the chart view hit-tests
// the click, hands the hit element to these functions, which write the selection into the
// document, the layout and the view's state, and then does what the returned follow-up
// asks of the windows (highlight, data pane, designer page, calendar bar, repaint).
#include <cstdint>

class CChartDocument;
class CVElement;
struct ChartViewState;

// The chart designer page whose chart-changed handler runs, when the designer bar is
// visible and shows that page.
enum class DesignerNotice { None, PlanetPage, AspectPage, ZodiacPage };

struct ChartClickFollowUp {
    bool highlightHit = false;    // the view highlights the hit element and what belongs to it
    bool clearHighlight = false;  // the highlight list is emptied
    bool refreshDataPane = false; // CDataView::OnChartChanged(paneHint)
    int paneHint = 0;
    DesignerNotice designer = DesignerNotice::None;
    bool designerSecondChart = false;  // planet page: the body is the moving chart's
    bool refreshView = false;     // the view's refresh (designer and statistics bars, repaint)
    bool invalidate = false;
    // A forecast day was chosen: the transit moment moved and the moving chart was
    // computed for it. The calendar bar shows the document's transit moment, and the
    // picture is emptied and built again (before the data pane's refresh).
    bool transitMomentMoved = false;
};

// The click by the document's chart kind: one-wheel kinds, Synastrie and the moving
// kinds, Prognose. hit is the element the view's hit test found, nullptr for empty space
// (which changes nothing).
ChartClickFollowUp SelectOnClick(CChartDocument& doc, ChartViewState& view, CVElement* hit);

// Radix, Solar, Lunar, Kombin, Komposit: a body glyph, an aspect line or a sign glyph.
ChartClickFollowUp SelectSingle(CChartDocument& doc, ChartViewState& view, std::uint32_t tag);
// Synastrie and the moving kinds: the bodies that count are the partner's (Synastrie,
// first chart) or the moving chart's; the designer is not told.
ChartClickFollowUp SelectTwoCharts(CChartDocument& doc, ChartViewState& view, std::uint32_t tag);
// Prognose: as two charts, and a day ring of the time spiral moves the transit moment to
// its day (the ring turns red until the picture is built again).
ChartClickFollowUp SelectForecast(CChartDocument& doc, ChartViewState& view, CVElement& hit);

// A double click: on empty space (nothing found by the last hit test) every aspect
// selection, the highlighted body and the view's aspect are dropped; on an element it
// changes nothing.
ChartClickFollowUp ClearOnDoubleClick(CChartDocument& doc, ChartViewState& view, bool hitNothing);

// A label was dragged: a body glyph of either chart becomes the designer's body.
ChartClickFollowUp SelectMovedBody(CChartDocument& doc, std::uint32_t tag);

// The entry of the aspect list that an aspect line stands for, -1 when the list holds
// none. One-wheel lines name their bodies in either order; the two-chart lines run from
// the first chart's body to the second's, as the list holds them.
int FindAspectOfLine(const CChartDocument& doc, std::uint32_t lineTag);
