#pragma once
// Sets a calculator to a chart's moment (seconds 0) and place, as every chart pass does.
#include "CKosmosEx.h"
#include "HouseSystem.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

inline void SetMomentAndPlace(CKosmosEx& calculator, const MomentRecord& moment,
                              const PlaceRecord& place)
{
    if (!g_strHouseSystem.empty())
        calculator.SetHouseSystem(g_strHouseSystem[0]);
    calculator.SetDateTime(moment.nYear, moment.nMonth, moment.nDay, moment.nHour,
                           moment.nMinute, 0);
    calculator.SetTimeZone(place.dZoneHours);
    calculator.SetLongitudeDeg(place.nLongitude / 3600.0);
    calculator.SetLatitudeDeg(place.nLatitude / 3600.0);
}
