#pragma once
// Texts of the user's LC_TIME locale, as the program's locale detection probes them.
#include <string>

struct LocaleProbeTexts {
    std::string shortDate;  // 31 January 1998 in the locale's short date format
    std::string time;       // 23:00:00 in the locale's time format
};

// Reads LC_ALL, LC_TIME and LANG as the C library does. The C/POSIX locale, and a
// locale that is not installed, give the German texts.
LocaleProbeTexts ProbeUserLocale();

// The locale's text of a time of day (hour, minute, second), as the time probe is made.
std::string FormatLocaleTime(int hour, int minute, int second);

// Makes the user's LC_TIME the process's (with its character set, LC_CTYPE), German for
// the C/POSIX locale or one that is not installed, so that the toolkit's calendars name
// months and weekdays as the program writes dates. False when not even the German
// locale is installed.
bool UseUserTimeLocale();
