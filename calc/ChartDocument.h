#pragma once
// One chart window's chart without the window: the chart kind, the moments, places and
// selections that the chart passes, placements, texts and pictures read and write, and
// the objects that hold the computed chart. It creates those objects in its constructor
// and frees them in its destructor; the application's chart document derives from it.
#include <string>

#include "COleDateTime.h"
#include "COleDateTimeSpan.h"
#include "ChartDocState.h"
#include "ChartKind.h"
#include "KzRect.h"
#include "KzTypes.h"
#include "LayoutDocState.h"
#include "MomentRecord.h"

class CHouse;
class CZodiak;
class CPlanet;
class CAspect;
class CKosmos;
class CRadix;
class CAstroCalc;
class CTransitExtender;
class CEpheData;
class CLayOut;
class ProgressSink;
class FinderLists;
class WaitCursor;
class ChartWindowLink;

class CChartDocument : public ChartDocState, public LayoutDocState {
public:
    CChartDocument();
    virtual ~CChartDocument();
    CChartDocument(const CChartDocument&) = delete;
    CChartDocument& operator=(const CChartDocument&) = delete;

    // The layout of a newly opened chart: the saved one when there is one to take (a
    // settings value was read, a chart window counts as open, the window placement was
    // saved before and the layout's values were found), else the factory layout.
    void InitLayout(BOOL placementSaved);
    // After a change of orbs or of the shown bodies and aspects: drops the selections
    // and searches the aspects of the current kind again.
    void RecalcAspects();

    // The forecast period's last day, the one "bis" names wherever the period is shown:
    // the period ends with the day before the day of m_dtPeriodEnd, whose time of day is
    // the start's. Never before the start's day.
    COleDateTime LastPeriodDay() const;
    // Where a period from `start` whose last day is `lastDay` ends: the next day, at the
    // start's time of day.
    static COleDateTime PeriodEndAfter(const COleDateTime& lastDay, const COleDateTime& start);
    static COleDateTime LastDayBefore(const COleDateTime& end, const COleDateTime& start);

    UINT ChartKind = kChartRadix;

    CHouse* m_pHouse = nullptr;
    CZodiak* m_pZodiak = nullptr;
    CPlanet* m_pPlanet = nullptr;
    CAspect* m_pAspect = nullptr;
    CKosmos* m_pKosmos = nullptr;
    CRadix* m_pRadix = nullptr;
    CAstroCalc* m_pAstroCalc = nullptr;
    CTransitExtender* m_pTransit = nullptr;
    CEpheData* m_pEpheData = nullptr;

    MomentRecord m_mrLunarReturn;
    MomentRecord m_mrSolarReturn;
    int m_nLunarYear = 0;
    int m_nAspectCount = 0;

    COleDateTime m_dtTransitMoment;  // the moving chart's moment; now at construction
    COleDateTime m_dtPeriodStart;    // the forecast period; now ...
    COleDateTime m_dtPeriodEnd;      // ... to 30 days later: the moment it ends, the day after its last day
    int m_nStepCount = 8;
    COleDateTimeSpan m_tsTimeStep;

    int m_nSelectedBodyA = -1;
    int m_nSelectedBodyB = -1;
    int m_nSelectedAspectKind = -1;
    int m_nSelectedHouse = 0;
    BOOL m_bFinderAspectMode = FALSE;
    BOOL m_bFinderHouseMode = FALSE;
    int m_nLunarReturnIndex = 0;
    int m_nLifeYearIndex = 0;
    int m_nSelectedPlanet = 0;
    int m_nSelectedSign = 0;
    int m_nDesignerAspect = -1;
    BOOL m_bFullScreen = FALSE;

    // The chart window's state that its toolbar, data pane and commands share.
    BOOL m_bTextMode = FALSE;        // the chart view shows its text window (or full screen runs)
    int m_nSolarYear = 0;            // year of the solar return; the current year at construction
    int m_nLunarMonth = 1;           // month 1..12 of the lunar chart
    int m_nDataPageId = 32862;       // the data pane's active page (32862 factor tree ...)
    int m_nLastShownKind = 0;        // kind the toolbar and data page were laid out for; -1 forces
    int m_nForecastSelection = 8;    // forecast range chosen in the forecast settings
    int m_nSearchHouse = 0;          // house 1..12 of the transit house search, -1 none
    double m_dCurrentRadius = 0.0;
    KzPoint m_ptChartCentre;  // where the chart view draws the wheel's centre

    // The windows this chart reaches through small interfaces; the application sets
    // them, and without them the work runs without showing progress or cursor.
    ProgressSink* m_pProgressSink = nullptr;      // the status bar's progress bar
    FinderLists* m_pFinderLists = nullptr;        // the chart toolbar's search form
    WaitCursor* m_pWaitCursor = nullptr;          // the application's wait cursor
    ChartWindowLink* m_pWindowLink = nullptr;     // chart view and data pane
};
