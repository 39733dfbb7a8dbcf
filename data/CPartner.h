#pragma once
// The chart's partner for the two-person chart kinds: an in-memory copy of the row that
// the person's Partner column names. Unlike the person it writes nothing into the chart
// document.
#include <string>

#include "COleDateTime.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

struct ChartDocState;

class CPartner {
public:
    explicit CPartner(ChartDocState* pDoc);  // registers itself as the document's partner
    virtual ~CPartner();
    CPartner(const CPartner&) = delete;
    CPartner& operator=(const CPartner&) = delete;

    // Loads the row whose ID is the document's partner ID; without such a row the record
    // keeps what it held. Database failures throw CDaoException.
    void Load();
    void UpdateDateFields();

    std::string m_strName;
    MomentRecord m_mrMoment;
    PlaceRecord m_prBirth;
    PlaceRecord m_prResidence;
    PlaceRecord m_prSavedBirth;
    long m_nID = 0;
    ChartDocState* m_pDoc;
    COleDateTime m_dtChart;
    COleDateTime m_dtBirth;
    std::string m_strSiderealTime;
};
