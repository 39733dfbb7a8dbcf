#pragma once
// The chart window's aspect list: up to 200 entries, each two bodies, the aspect between
// them and its deviation from exact. The number of valid entries is the document's
// aspect count; entries after it read -1 in bodies and aspect.
#include <string>

#include "KzRect.h"
#include "KzTypes.h"

class CChartDocument;

constexpr int kAspectListSize = 200;

// Exact angles of aspects 0 to 10 in arc seconds.
extern const int kAspectAngleArc[11];

class CAspect {
public:
    explicit CAspect(CChartDocument* pDocument);  // registers itself as the aspects
    virtual ~CAspect();
    CAspect(const CAspect&) = delete;
    CAspect& operator=(const CAspect&) = delete;

    // Refills the list from the chart model for the kind, with its orbs and the bodies
    // and aspects the layout shows, then computes the line points. With pairs once each
    // unordered pair of the one-chart kinds is tested once. A search that finds more
    // than the list holds keeps the first 200 hits.
    void FindAspects(CChartDocument* pDocument, UINT kind, BOOL pairsOnce);
    // The moving chart's bodies against the natal bodies; no points.
    void FindAspectsToList(CChartDocument* pDocument);
    // Line ends on the aspect circle: both from the first chart; the first body from the
    // first chart and the second from the second chart; and that reversed.
    void CalculatePoints(CChartDocument* pDocument, int count);
    void CalculatePointsTwoCharts(CChartDocument* pDocument, int count);
    void CalculatePointsReversed(CChartDocument* pDocument, int count);

    // The aspect's glyph character, and its name.
    static std::string GetEntryLongText(int aspect);
    static std::string GetEntryShortText(int aspect);

    // The orbs of a kind in arc seconds, body by aspect, and the aspects the layout
    // shows in index order.
    struct OrbTable {
        int orb[16][11];
        int shown[11];
        int shownCount;
    };
    static OrbTable OrbsOf(UINT kind, const class CLayOut& layout);

    // Where a search writes its hits: the list's columns, kAspectListSize entries each,
    // and the hits per counted body (16 counters). The search fills them from `count` on.
    struct HitList {
        int* bodyA;
        int* bodyB;
        int* aspect;
        int* deviation;
        int* perBody;
        int count = 0;
    };
    // FindAspectsToList's search over given longitudes (16 natal, `moving` moving ones)
    // into a list cleared beforehand. It reads nothing else, so a thread of its own may
    // run it.
    static void FindMovingToNatal(const OrbTable& orbs, const class CLayOut& layout, int moving,
                                  const int* natal, const int* movingLongitudes, HitList& hits);

    CChartDocument* m_pDocument;
    int m_nBodyA[kAspectListSize];
    int m_nBodyB[kAspectListSize];
    int m_nAspect[kAspectListSize];
    int m_nDeviation[kAspectListSize] = {};  // arc seconds, negative below exact
    KzPoint m_ptA[kAspectListSize] = {};     // one-chart kinds
    KzPoint m_ptB[kAspectListSize] = {};
    KzPoint m_ptA2[kAspectListSize] = {};    // two-chart kinds
    KzPoint m_ptB2[kAspectListSize] = {};

private:
    void Reset(CChartDocument* pDocument);
    HitList OwnList(CChartDocument* pDocument);
    // The pair's hit for every aspect within the orb; false once the list is full.
    static bool TestPair(const OrbTable& orbs, int a, int b, int bodyA, int bodyB, int countedBody,
                         HitList& hits);
};
