#pragma once
// The transit engine of a chart document. It computes the moving chart of the Transit,
// Prognose and Sekundär-Direktionen kinds at the document's transit moment, and for the
// forecast over a period one record per time step: the moving bodies' natal houses,
// their glyph points and their aspects to the natal chart. From the records it derives,
// one moving body at a time, the aspect events (which aspect to which natal body, from
// when to when) and the natal houses the body passes through, with their text lines.
//
// Every computation moves the document's chart model (chart moment, second-chart
// longitudes, aspect list); Recalculate always ends at the transit moment.
#include <memory>
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "KzRect.h"
#include "KzTypes.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

class CChartDocument;

constexpr int kTransitListSize = 200;  // entries of a record's aspect list and of the events
constexpr int kMovingBodies = 13;      // Sonne to Mondknoten

// One time step of the forecast period.
struct CEphemeride {
    COleDateTime dtDate;                     // period start + n x time step
    int nFirstBody[kTransitListSize];        // per aspect: the natal body 0..15
    int nSecondBody[kTransitListSize];       // per aspect: the moving body 0..12
    int nAspect[kTransitListSize];           // per aspect: the aspect index 0..10
    int nHouse[16];        // moving bodies 0..12: natal house 1..12, 0 when not shown
    int nAspectCount[16];  // the model's per-body aspect counters after the step
    KzPoint ptBody[kMovingBodies];  // glyph offsets of the shown moving bodies
};

// The aspect events of one moving body over the records; -1 marks free slots.
struct TransitEventTable {
    int nMovingBody[kTransitListSize];
    int nNatalBody[kTransitListSize];
    int nAspect[kTransitListSize];
    COleDateTime dtStart[kTransitListSize];  // first record that holds the aspect
    COleDateTime dtEnd[kTransitListSize];    // first later record without it, or the period end
};

// The natal houses one moving body passes through; -1 marks free slots.
struct HouseChangeList {
    int nHouse[16];
    int nCount = 0;
    // dtDate[i] is the day house i begins; dtDate[nCount] is the period end.
    COleDateTime dtDate[kTransitListSize];
    std::string strLine[16];  // made by BuildHouseTexts
};

class CTransitExtender {
public:
    explicit CTransitExtender(CChartDocument* pDocument);  // registers itself as the engine
    virtual ~CTransitExtender();
    CTransitExtender(const CTransitExtender&) = delete;
    CTransitExtender& operator=(const CTransitExtender&) = delete;

    // The natal chart and the moving chart at the transit moment; with full TRUE the
    // records of the document's period first.
    void Recalculate(BOOL full);
    // One record per step from the period start, the document's step count of them.
    // Positions are those of 00:00 of the step's date; the record keeps the step's time
    // of day. Above 120 steps the status bar's progress bar shows the work.
    void ComputeDays(CChartDocument* pDocument, double scale);
    // The moving chart at the transit moment, leaving the natal chart as it is.
    void RecalcForRadix();
    // RecalcForRadix, then whether the aspect list holds the document's selected pair
    // (first and second selected body) in the selected aspect.
    BOOL RecalcForFind();
    // RecalcForRadix, then whether the moving body stands in the natal house (1..12).
    BOOL RecalcForHouse(int movingBody, int natalHouse);

    // The date of the last record; invalid when there is none.
    COleDateTime GetLastRecordDate() const;
    // The date of the first record from `record` on whose aspect entry at `position`
    // differs from that record's; the period end when none does.
    COleDateTime FindEntryChange(int record, int position) const;

    // The event table of one moving body from the records: each (moving body, natal
    // body, aspect) once, with its first period.
    void CollectEvents(int body);
    // The events of bodies 0..12 together; the table then holds those of body 12.
    int CountEvents();
    // The house list of one moving body; the number of entries, 11 when the twelfth
    // change ended the walk.
    int CollectHouseChanges(int body);
    int CountHouseChanges();
    // The house list of the body and one text line per house ("vom %s bis %s"); a
    // house the body comes back to gets its later ranges joined to its first line.
    void BuildHouseTexts(int body);

    int GetEventCount() const { return m_nEventCount; }
    const TransitEventTable& GetEvents() const { return *m_pEvents; }
    const HouseChangeList& GetHouseChanges() const { return *m_pHouseChanges; }

    // More steps than this are not computed: a record takes 2.6 kB, and the status
    // bar's progress range ends here.
    static constexpr int kMaxSteps = 65535;
    // Above this many steps the progress bar shows.
    static constexpr int kProgressThreshold = 120;

    CChartDocument* m_pDocument;
    std::unique_ptr<HouseChangeList> m_pHouseChanges;
    std::unique_ptr<TransitEventTable> m_pEvents;
    std::vector<CEphemeride> m_records;
    PlaceRecord m_prPlace;    // the person's birth place of the last computation
    MomentRecord m_mrMoment;  // the moment of the last computation step
    int m_nEventCount = 0;

private:
    // Moves the moving chart to a moment: the document's chart moment, the second
    // chart's bodies, and the aspects to the natal chart.
    void MoveTo(const MomentRecord& moment);
    // The second chart at 00:00 of a day, for a kind without a moving chart.
    void ComputeSecondChartOfDay(const MomentRecord& midnight);
    bool HoldsEntry(const CEphemeride& record, int natal, int moving, int aspect) const;
};
