#pragma once
// The day-by-day ephemeris of a chart document: from a start to an end date, one row
// per step with the longitudes of the thirteen moving bodies (Sonne to Mondknoten) in
// the chart model's frame (ecliptic longitude less the zodiac offset). The forecast
// wheel draws the moving bodies' paths from it.
#include <vector>

#include "COleDateTime.h"
#include "COleDateTimeSpan.h"

class CChartDocument;

// One row: arc seconds less the zodiac offset, per moving body 0..12. A body the layout
// does not show in the second chart is not computed; its entry means nothing.
struct CDay {
    int nLongitude[13] = {};
};

class CEpheData {
public:
    explicit CEpheData(CChartDocument* pDocument);
    virtual ~CEpheData();
    CEpheData(const CEpheData&) = delete;
    CEpheData& operator=(const CEpheData&) = delete;

    void SetStart(const COleDateTime& start) { m_dtStart = start; }
    void SetEnd(const COleDateTime& end) { m_dtEnd = end; }
    void SetStep(const COleDateTimeSpan& step) { m_tsStep = step; }

    // The rows from the start, every step x record interval, up to and including the
    // first row after the end; rows are taken at the start's time of day. A step that
    // does not advance, an invalid date or a range of more than kMaxRows rows computes
    // nothing and says why.
    void Compute();

    static constexpr int kMaxRows = 100000;

    std::vector<CDay> m_arDays;
    COleDateTime m_dtStart{0.0};
    COleDateTime m_dtEnd{0.0};
    COleDateTimeSpan m_tsStep;
    CChartDocument* m_pDocument;
    int m_nRecordInterval = 1;  // the document sets it before each computation
};
