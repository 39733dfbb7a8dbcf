#pragma once
// The date-time value with texts in the order and separators of the user's locale.
// The locale's rules are found once per process, at the first moment they are needed,
// from the user's LC_TIME; the C/POSIX locale counts as German.
#include <string>

#include "COleDateTime.h"
#include "KzTypes.h"

class CDateTime : public COleDateTime {
public:
    CDateTime();
    CDateTime(const COleDateTime& value);  // NOLINT: converts like the value type it extends
    virtual ~CDateTime() = default;
    CDateTime& operator=(const COleDateTime& value);

    // "31.01.1998" (German) or "01/31/1998" (United States).
    std::string FormatDate() const;
    // "23:05" on a 24-hour clock, "11:05 PM" on a twelve-hour clock; never seconds.
    std::string FormatTime() const;

    static std::string DateString(const COleDateTime& value);
    static std::string TimeString(const COleDateTime& value);

    static char GetDateSeparator();
    static char GetTimeSeparator();
    static BOOL IsMonthFirst();
    static BOOL IsTwelveHour();
    static BOOL UsesAmPmDesignator();

    // The rules that probe texts of a locale imply: the short date of 31 January 1998
    // and the time 23:00:00.
    struct LocaleRules {
        bool monthFirst = true;
        char dateSeparator = '/';
        char timeSeparator = ':';
        bool twelveHour = false;
    };
    static LocaleRules RulesFromProbes(const std::string& dateProbe, const std::string& timeProbe);
    static int DetectionCount();  // how often the detection ran in this process

private:
    static void InitLocale();
};
