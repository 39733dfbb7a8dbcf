#pragma once
// Where the bar graph draws: a floor and a back wall, level marks on the side wall, and
// per bar a pseudo-three-dimensional box scaled to the largest value. All integer
// arithmetic, divisions truncating toward zero, so the window draws exactly this.
#include <string>
#include <vector>

#include "KzRect.h"
#include "WeightingCounts.h"

struct BarGeometry {
    KzRect back;   // the bar's back rectangle
    KzRect front;  // the back moved by (-depth, +depth): the front face
    KzPoint caption;
    std::string captionText;  // label and value
};

struct BarGraphGeometry {
    std::vector<KzPoint> frame;  // floor and back wall, one polyline
    std::vector<std::pair<KzPoint, KzPoint>> levels;
    std::vector<BarGeometry> bars;
};

// The geometry inside the area (the client shrunk by 10 px each side).
BarGraphGeometry LayoutBarGraph(const std::vector<CChartElement>& elements, const KzRect& area, int depth = 16);
// The largest value, 0 for no elements.
int GetMaxValue(const std::vector<CChartElement>& elements);
