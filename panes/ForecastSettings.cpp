#include "ForecastSettings.h"

#include "ChartDocument.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "SettingValues.h"

namespace {

// The length of a range's period from a given end or start.
int PeriodDays(int mode, const COleDateTime& date)
{
    switch (mode) {
    case kForecastEightDays: return 8;
    case kForecastMonth: return DaysInMonth(date.GetYear(), date.GetMonth());
    case kForecastYear: return 365;
    default: return 0;
    }
}

// The days the forecast list of a range shows from a start; 0 for an unknown range.
int ListDays(int mode, const COleDateTime& start)
{
    ForecastGrid grid;
    return GetGridSize(mode, DateOnly(start), grid) ? grid.PeriodHours() / 24 : 0;
}

}  // namespace

ForecastSettings::ForecastSettings() : m_nMode(g_nForecastRange)
{
    for (int i = 0; i < kRanges; ++i)
        for (int j = 0; j < kBodies; ++j)
            m_bFlags[i][j] = (UserPlSettings[i] >> j) & 1;
}

void ForecastSettings::ToggleBody(int body)
{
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

void ForecastSettings::SetMode(CChartDocument& doc, int mode, const COleDateTime& now)
{
    if (mode < kForecastEightDays || mode > kForecastYear)
        return;
    const int hour = now.GetHour();
    const int minute = now.GetMinute();
    COleDateTime start;
    if (PrActualDay)
        start = COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, 0);
    else if (mode == kForecastYear)
        start = COleDateTime(now.GetYear(), 1, 1, hour, minute, 0);
    else
        start = COleDateTime(now.GetYear(), now.GetMonth(), 1, hour, minute, 0);
    doc.m_dtPeriodStart = start;
    doc.m_dtTransitMoment = now;
    doc.m_dtPeriodEnd = start + COleDateTimeSpan(PeriodDays(mode, start), 0, 0, 0);
    doc.m_nStepCount = static_cast<int>((doc.m_dtPeriodEnd - start).GetTotalDays() + 1e-9);
}

ForecastSettings::Dates ForecastSettings::FromChanged(int mode, const COleDateTime& from)
{
    const int days = ListDays(mode, from);
    return {from, from + COleDateTimeSpan(days > 0 ? days : PeriodDays(mode, from), 0, 0, 0), from};
}

ForecastSettings::Dates ForecastSettings::ToChanged(int mode, const COleDateTime& to)
{
    // The start whose list ends on the day typed, where there is one (no month of 28 to
    // 31 days ends on some days); else the range's length before it.
    for (int days : {PeriodDays(mode, to), 28, 29, 30, 31, 365, 366}) {
        const COleDateTime from = to - COleDateTimeSpan(days, 0, 0, 0);
        if (days > 0 && ListDays(mode, from) == days)
            return {from, to, to};
    }
    return {to - COleDateTimeSpan(PeriodDays(mode, to), 0, 0, 0), to, to};
}

COleDateTime ForecastSettings::ClampDay(const COleDateTime& day, const COleDateTime& from,
                                        const COleDateTime& to)
{
    if (day < from)
        return from;
    return day > to ? to : day;
}

ForecastSettings::Dates ForecastSettings::CoupleOne(int mode, const Dates& typed, const Dates& dates, Field field)
{
    switch (field) {
    case Field::From: return FromChanged(mode, typed.from);
    case Field::To: return ToChanged(mode, typed.to);
    default: return {dates.from, dates.to, ClampDay(typed.day, dates.from, dates.to)};
    }
}

ForecastSettings::Dates ForecastSettings::DatesOf(const CChartDocument& doc)
{
    return {doc.m_dtPeriodStart, doc.m_dtPeriodEnd, doc.m_dtTransitMoment};
}

void ForecastSettings::ApplyDates(CChartDocument& doc, const Dates& dates, int selection)
{
    doc.m_dtPeriodStart = dates.from;
    doc.m_dtPeriodEnd = dates.to;
    doc.m_dtTransitMoment = dates.day;
    ApplyForecastBodyMask(doc, selection);
    doc.m_nForecastSelection = selection;
}
