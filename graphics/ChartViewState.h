#pragma once
// What the chart view keeps for its picture: the display switches that the chart's
// elements are bound to, and the aspect highlighted in the view or chosen in the data
// pane. The chart view owns one and sets the switches from the layout flags before each
// drawing; the picture builders bind elements to its fields, so it must outlive them.
#include "KzTypes.h"

class CLayOut;
class CVViewCore;

struct ChartViewState {
    int m_bShowHouseNumbers = 1;
    int m_bShowCusps = 1;
    int m_bShowDegreeTicks = 1;  // the 1-degree ticks
    int m_bShowAspectCircle = 1;
    int m_bShowScale = 1;        // the 10- and 5-degree ticks
    int m_bShowInnerCircle = 1;
    int m_bShowScaleOuterCircle = 1;
    int m_bShowOuterCircle = 1;
    int m_bShowCentreCircle = 1;
    // Radii of the ends of the first chart's cusp lines.
    double m_dCuspFrom = 0.0;
    double m_dCuspTo = 0.0;
    // Index into the aspect list, -1 when no aspect is highlighted.
    int m_nSelectedAspect = -1;

    // The switches from the layout's display flags. Returns whether the cusp lines'
    // radii changed, in which case the picture must be laid out again before drawing.
    bool ApplyLayoutFlags(const CLayOut& layout);
    // Where the first chart's cusp lines run: inside the scale with the houses inside,
    // else outside the zodiac.
    void SetCuspRadii(const CLayOut& layout, bool housesInside);
    // The chart view's steps before each drawing of its picture: the background from
    // the colour table, the centre circle's own visible field and the switches from the
    // layout flags, and the sign glyphs' characters (the pictorial signs may have been
    // chosen since the build). When the cusp lines' radii changed, the picture is laid
    // out again (and refitted while fitted) and FALSE says: skip this drawing, paint
    // again.
    BOOL PrepareDrawing(CVViewCore& view, const CLayOut& layout);
};
