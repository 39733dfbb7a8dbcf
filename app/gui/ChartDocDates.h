// The dates the chart kinds start from: this year, and a moment's midnight.
#pragma once

#include "COleDateTime.h"

// The current year in local time.
inline int ThisYear() { return COleDateTime::GetCurrentTime().GetYear(); }

// The midnight that begins the moment's day, or its month's first day.
inline COleDateTime MidnightOf(const COleDateTime& t, bool ownDay)
{
    return COleDateTime(t.GetYear(), t.GetMonth(), ownDay ? t.GetDay() : 1, 0, 0, 0);
}
