#pragma once
// The chart model's root. For now it carries the arithmetic on moment records: adding
// and subtracting time and days, universal time, date-time values and texts. None of
// it uses the object's state.
#include <string>

#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

class CKosmos {
public:
    CKosmos() = default;
    virtual ~CKosmos() = default;

    // Carries minutes into hours and hours into days; the decimal hour follows.
    static void AddTime(MomentRecord& moment, int hours, int minutes);
    // Takes off the amounts as positive values, borrowing from hours and days.
    static void SubtractTime(MomentRecord& moment, int hours, int minutes);
    static void AddDays(MomentRecord& moment, int days);
    static void SubtractDays(MomentRecord& moment, int days);
    // Year, month, day, hour and minute; seconds 0.
    static COleDateTime ToOleDateTime(const MomentRecord& moment);
    // The moment moved back by the place's zone, in whole minutes.
    static void ToUniversalTime(const MomentRecord& moment, MomentRecord& universal,
                                const PlaceRecord& place);
    // A date and time typed in the user's locale; FALSE and no change when unreadable.
    static BOOL ParseDateTime(MomentRecord& moment, const std::string& text);
    // The record's hours as "hh:mm:ss".
    static std::string FormatTime(const MomentRecord& moment);
};
