#pragma once
// What a chart document holds for its layout: the layout object itself and the chart
// scale that sizes and radii are divided by. The chart document derives from this, so the
// layout reaches its document without knowing the chart model above it.
class CLayOut;

struct LayoutDocState {
    CLayOut* m_pLayOut = nullptr;  // set by the layout's constructor
    double m_dScale = 1.0;
};
