#pragma once
// The chart-kind controller: turns the request for a chart kind into the chart passes.
// This holds what the chart model reads of it (the composite Medium Coeli) and the
// midpoint rule of the composite chart.
#include "PlaceRecord.h"

class CChartDocument;

class CRadix {
public:
    explicit CRadix(CChartDocument* pDocument);  // registers itself as the controller
    virtual ~CRadix();
    CRadix(const CRadix&) = delete;
    CRadix& operator=(const CRadix&) = delete;

    // The midpoint of two longitudes on their shorter arc, in arc seconds. Each value is
    // first brought once toward the circle; the result is not reduced, so it may read a
    // full circle.
    static int MidpointArcSec(int a, int b);

    CChartDocument* m_pDocument;
    int m_nCompositeMC = 0;  // absolute arc seconds, written by the composite pass
    PlaceRecord m_prKombin;  // the mean place of the combination chart
};
