/*
 * Works out the start, last day and current day of the forecast for each range, and moves the
 * per-range body flags from and to UserPlSettings. The list lengths come from the grid through
 * ListDays; PeriodEnd and LastDay rest on it, and the other period calculations rest on those two.
 * The date functions return new Dates, and only SetMode and ApplyDates write to the document.
 * Toggled flags stay in this object until StoreMasks is called.
 */
#include "ForecastSettings.h"

#include "ChartDocument.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "GregorianCalendar.h"
#include "SettingValues.h"

namespace {

// The length of a range's period from a given end or start.
int PeriodDays(int mode, const COleDateTime& date)
{
    // Only an estimate, as a year counts 365 days even when it is a leap year. PeriodEnd falls
    // back on it when the grid gives no length, and ToChanged tries it first.
    switch (mode) {
    case kForecastEightDays: return 8;
    case kForecastMonth: return DaysInMonth(date.GetMonth(), date.GetYear());
    case kForecastYear: return 365;
    default: return 0;
    }
}

// The days the forecast list of a range shows from a start; 0 for an unknown range.
int ListDays(int mode, const COleDateTime& start)
{
    // The grid is asked from midnight, so the time of day of the start does not change the number
    // of days.
    ForecastGrid grid;
    return GetGridSize(mode, DateOnly(start), grid) ? grid.PeriodHours() / 24 : 0;
}

}  // namespace

ForecastSettings::ForecastSettings() : m_nMode(g_nForecastRange)
{
    // Bit j of a range's mask is body j: a mask of 5 selects bodies 0 and 2. Bits from 13 up are
    // not read, and StoreMasks writes them back as 0.
    for (int i = 0; i < kRanges; ++i)
        for (int j = 0; j < kBodies; ++j)
            m_bFlags[i][j] = (UserPlSettings[i] >> j) & 1;
}

void ForecastSettings::ToggleBody(int body)
{
    // SetModeIndex takes any number, so the range is checked here; MaskOf and IsSelected index the
    // flags unchecked.
    if (m_nMode >= 0 && m_nMode < kRanges && body >= 0 && body < kBodies)
        m_bFlags[m_nMode][body] = !m_bFlags[m_nMode][body];
}

int ForecastSettings::MaskOf(int mode) const
{
    int mask = 0;
    for (int j = 0; j < kBodies; ++j)
        if (m_bFlags[mode][j])
            mask |= 1 << j;
    return mask;
}

void ForecastSettings::StoreMasks() const
{
    for (int i = 0; i < kRanges; ++i)
        UserPlSettings[i] = MaskOf(i);
}

COleDateTime ForecastSettings::PeriodEnd(int mode, const COleDateTime& from)
{
    const int days = ListDays(mode, from);
    return from + COleDateTimeSpan(days > 0 ? days : PeriodDays(mode, from), 0, 0, 0);
}

COleDateTime ForecastSettings::LastDay(int mode, const COleDateTime& from)
{
    return CChartDocument::LastDayBefore(PeriodEnd(mode, from), from);
}

ForecastSettings::Dates ForecastSettings::PeriodOfRange(int mode, const COleDateTime& now, bool fromToday)
{
    // Seconds are dropped from the start, while the current day keeps them when it is now itself.
    const int hour = now.GetHour();
    const int minute = now.GetMinute();
    COleDateTime from;
    if (fromToday)
        from = COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, 0);
    else if (mode == kForecastYear)
        from = COleDateTime(now.GetYear(), 1, 1, hour, minute, 0);
    else
        from = COleDateTime(now.GetYear(), now.GetMonth(), 1, hour, minute, 0);
    const COleDateTime last = LastDay(mode, from);
    // Eight days from the first of the month may end before today.
    const bool listed = ClampDay(now, from, last) == now;
    return {from, last, listed ? now : from};
}

void ForecastSettings::SetMode(CChartDocument& doc, int mode, const COleDateTime& now)
{
    if (mode < kForecastEightDays || mode > kForecastYear)
        return;
    const Dates period = PeriodOfRange(mode, now, PrActualDay != 0);
    doc.m_dtPeriodStart = period.from;
    doc.m_dtPeriodEnd = PeriodEnd(mode, period.from);
    doc.m_dtTransitMoment = period.day;
    // The difference is a floating-point number of days. Without the small addition, 31 days that
    // come out as 30.999999999999 would be cut to 30.
    doc.m_nStepCount = static_cast<int>((doc.m_dtPeriodEnd - doc.m_dtPeriodStart).GetTotalDays() + 1e-9);
}

ForecastSettings::Dates ForecastSettings::OfRange(int mode, const Dates& dates)
{
    // The `to` passed in is ignored; the last day is worked out anew from the start.
    const COleDateTime last = LastDay(mode, dates.from);
    return {dates.from, last, ClampDay(dates.day, dates.from, last)};
}

ForecastSettings::Dates ForecastSettings::FromChanged(int mode, const COleDateTime& from)
{
    return {from, LastDay(mode, from), from};
}

ForecastSettings::Dates ForecastSettings::ToChanged(int mode, const COleDateTime& lastDay)
{
    // The start whose list's last day is the day typed, where there is one. No month's
    // list ends with some days (30 May: April's from 30 April ends with 29 May, May's with
    // 31 May): then the range's length before it, and "bis:" shows that list's last day.
    const COleDateTime to = DateOnly(lastDay) + COleDateTimeSpan(1, 0, 0, 0);
    // `to` is the day after the one typed, where the period ends. This start stands if no length
    // below fits.
    COleDateTime from = to - COleDateTimeSpan(PeriodDays(mode, to), 0, 0, 0);
    // A length counts only if the list from its start is exactly that long. For a month with 31
    // May typed, `to` is 1 June, and June's 30 days give 2 May; but a list from May runs 31 days,
    // so that start is refused. Trying 31 gives 1 May, which fits.
    for (int days : {PeriodDays(mode, to), 28, 29, 30, 31, 365, 366}) {
        const COleDateTime start = to - COleDateTimeSpan(days, 0, 0, 0);
        if (days > 0 && ListDays(mode, start) == days) {
            from = start;
            break;
        }
    }
    // The list's last day is the current day.
    const COleDateTime last = LastDay(mode, from);
    return {from, last, last};
}

COleDateTime ForecastSettings::ClampDay(const COleDateTime& day, const COleDateTime& from,
                                        const COleDateTime& lastDay)
{
    // Whole days are compared, so 23:00 on the last day is still inside. A last day before the
    // start counts as the start's day, and an invalid day becomes the first day.
    const COleDateTime first = DateOnly(from);
    const COleDateTime last = DateOnly(lastDay) < first ? first : DateOnly(lastDay);
    if (day.GetStatus() != COleDateTime::valid || DateOnly(day) < first)
        return first;
    return DateOnly(day) > last ? last : day;
}

ForecastSettings::Dates ForecastSettings::CoupleOne(int mode, const Dates& typed, const Dates& dates, Field field)
{
    // From and To rebuild all three dates from the typed one and drop what earlier fields gave;
    // Day moves only the current day. So Day followed by From leaves the current day at the new
    // start.
    switch (field) {
    case Field::From: return FromChanged(mode, typed.from);
    case Field::To: return ToChanged(mode, typed.to);
    default: return {dates.from, dates.to, ClampDay(typed.day, dates.from, dates.to)};
    }
}

ForecastSettings::Dates ForecastSettings::DatesOf(const CChartDocument& doc)
{
    return {doc.m_dtPeriodStart, doc.LastPeriodDay(), doc.m_dtTransitMoment};
}

void ForecastSettings::ApplyDates(CChartDocument& doc, const Dates& dates, int selection)
{
    doc.m_dtPeriodStart = dates.from;
    // `to` is the last day shown, but the document stores the end that follows it, so it must be
    // converted; DatesOf goes the other way through LastPeriodDay.
    doc.m_dtPeriodEnd = CChartDocument::PeriodEndAfter(dates.to, dates.from);
    doc.m_dtTransitMoment = dates.day;
    ApplyForecastBodyMask(doc, selection);
    doc.m_nForecastSelection = selection;
}
