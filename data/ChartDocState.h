#pragma once
// What a chart document holds of its person, partner, moment, place and text database.
// The chart document owns (or derives from) this state; the person and partner records
// write into it and the chart calculation reads it.
#include <string>

#include "MomentRecord.h"
#include "PlaceRecord.h"

class CPerson;
class CPartner;

struct ChartDocState {
    MomentRecord m_mrChart;     // the moment every model pass computes for
    MomentRecord m_mrPartner;   // the partner's moment (composite pass)
    PlaceRecord m_prChart;      // the place of the first chart's houses
    long m_nPartnerID = 0;      // ID of the partner's row of Data; 0 without partner
    std::string m_strTxtDb;     // full path of this chart's interpretation-text database

    CPerson* m_pPerson = nullptr;    // set by the person record's constructor
    CPartner* m_pPartner = nullptr;  // set by the partner record's constructor
};
