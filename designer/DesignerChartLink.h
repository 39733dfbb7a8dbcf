#pragma once
// What the designer's pages ask of the chart windows: the active chart (found anew on
// every use, so a page never holds a document that may have been closed) and the three
// ways a change reaches the picture. The application implements it; tests replace it.
#include "KzColor.h"

class CChartDocument;

class DesignerChartLink {
public:
    virtual ~DesignerChartLink() = default;

    // The chart document of the active chart window; null when none is active.
    virtual CChartDocument* ActiveChart() = 0;
    // Colours, styles, sizes and shown flags are read when painting: repaint.
    virtual void RepaintChart() = 0;
    // The chart's picture made again for the current moment (the chart view's
    // recalculation with a build).
    virtual void RebuildChart() = 0;
    // The bodies' elements made again (after a glyph radius moved).
    virtual void RebuildChartElements() = 0;
    // Every element's screen position computed again (after a ring radius moved).
    virtual void RecalcChartElements() = 0;
    // Every open chart recomputed and repainted.
    virtual void UpdateAllCharts() = 0;
    // The active chart's layout back to its defaults and its picture rebuilt.
    virtual void RefreshChart() = 0;
    // The settings writer: the layout's stored form into the settings store.
    virtual void SaveSettings() = 0;
    // The system's window colour, which the colour reset gives the background.
    virtual COLORREF WindowColour() const = 0;
};
