#pragma once
// The moments the solar and lunar printouts name: the return moment as the chart
// toolbar listed it, and the same moment in universal time, moved back by the zone of
// the person's residence where the return was computed.
#include <string>

#include "MomentRecord.h"

class CChartDocument;

class ReturnMoments {
public:
    // The solar return the document computed.
    static MomentRecord Solar(const CChartDocument& doc);
    // The lunar return chosen in the chart toolbar's list; the return the chart was last
    // computed for when no listed entry is chosen.
    static MomentRecord Lunar(const CChartDocument& doc);
    // The moment in universal time, by the residence's zone.
    static MomentRecord Universal(const CChartDocument& doc, const MomentRecord& moment);
    // "Jan" .. "Dez"; empty outside 1..12.
    static std::string MonthAbbreviation(int month);
};
