#pragma once
// Birth dates and times as the previous program version stored them in the persons table:
// texts in one fixed form, the date "31.01.1998" (day, month, four-digit year, dots) and
// the time "14:45" (24-hour clock, seconds optional). They are read in that order
// whatever the user's locale is now, since the locale of the user who typed them is
// not known and reading "05.03.1950" month first would silently give another birthday.
#include <string>

#include "COleDateTime.h"

// Reads a date, a time, or a date followed by a time; a time alone lies on 30 December
// 1899. FALSE, with value untouched, for any other text or an impossible date or time.
bool ReadOldDateText(const std::string& text, COleDateTime& value);
