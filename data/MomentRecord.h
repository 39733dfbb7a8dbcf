#pragma once
// A chart's civil moment, broken into its parts. The arithmetic on it lives in CKosmos.
#include <cstdint>

#include "COleDateTime.h"

struct MomentRecord {
    std::int32_t nDay = 0;
    std::int32_t nMonth = 0;
    std::int32_t nYear = 0;
    std::int32_t nHour = 0;
    std::int32_t nMinute = 0;
    COleDateTime dtValue;
    double dDecimalHour = 0.0;   // hour + minute / 60
    double dSecond = 0.0;        // a second value the person load clears
    double dHours = 0.0;         // hours, as CKosmos::FormatTime writes them
};
