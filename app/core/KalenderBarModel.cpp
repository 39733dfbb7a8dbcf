/*
 * Reads and changes the moment a chart document shows. Kinds with a moving chart keep it in
 * m_dtTransitMoment; for the others a change goes into m_mrChart and from there to the person.
 * ChooseDate and ChooseTime return the moment now in force, which can differ from the one asked
 * for. ChooseDate refuses only invalid dates; whether a date lies in the accepted range is
 * answered by DatePickerTakes and StepTakes.
 */
#include "KalenderBarModel.h"

#include <cmath>

#include "AppStringIds.h"
#include "CKosmos.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ForecastSettings.h"
#include "FormatText.h"
#include "StringTable.h"

namespace KalenderBarModel {

namespace {

bool IsValid(const COleDateTime& t) { return t.GetStatus() == COleDateTime::valid; }

COleDateTime Invalid()
{
    COleDateTime t;
    t.SetStatus(COleDateTime::invalid);
    return t;
}

// The day of `date` at that time of day; invalid when the time does not exist.
COleDateTime At(const COleDateTime& date, int hour, int minute, int second)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), hour, minute, second);
}

COleDateTime Midnight(const COleDateTime& t) { return At(t, 0, 0, 0); }

// A Prognose moment: a day of the forecast period's list, at midnight.
COleDateTime KeptInPeriod(const CChartDocument& doc, const COleDateTime& t)
{
    // Without a valid period there is nothing to limit the day to, and only the time of day is
    // dropped.
    if (!IsValid(doc.m_dtPeriodStart) || !IsValid(doc.m_dtPeriodEnd))
        return Midnight(t);
    return Midnight(ForecastSettings::ClampDay(t, doc.m_dtPeriodStart, doc.LastPeriodDay()));
}

// The chart record after its hour or date changed: the decimal hour follows, the
// derived fields start again from 0.
void Recomputed(MomentRecord& moment)
{
    // 14:30 becomes 14.5.
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    moment.dSecond = 0.0;
    moment.dHours = 0.0;
}

// The person follows the document's chart moment. Its moment in use keeps seconds at 0.
COleDateTime PersonFollows(CChartDocument& doc, const COleDateTime& date)
{
    const MomentRecord& moment = doc.m_mrChart;
    const COleDateTime value = At(date, moment.nHour, moment.nMinute, 0);
    CPerson* person = doc.m_pPerson;
    if (!person)
        return value;
    person->m_mrMoment = moment;
    // The decimal hour goes into a copy for the formatting only; the records of the document and
    // the person keep dHours at 0.
    MomentRecord hours = moment;
    hours.dHours = moment.dDecimalHour;
    person->m_strSiderealTime = CKosmos::FormatTime(hours);
    person->m_dtChart = value;
    return value;
}

COleDateTime ChartDate(const CChartDocument& doc)
{
    const MomentRecord& m = doc.m_mrChart;
    return COleDateTime(m.nYear, m.nMonth, m.nDay, 0, 0, 0);
}

}  // namespace

std::optional<Shown> ShownFor(UINT chartKind, const COleDateTime& t)
{
    if (!IsValid(t))
        return std::nullopt;
    // In a Prognose the second value loses its time of day; for the other kinds both are the same
    // moment.
    if (chartKind == kChartPrognose)
        return Shown{t, Midnight(t)};
    return Shown{t, t};
}

// A chart without a moving part takes its moment from the person; without a person the result is
// invalid, which ShownFor turns into nothing.
COleDateTime MomentOf(const CChartDocument& doc)
{
    if (HasMovingChart(doc.ChartKind))
        return doc.m_dtTransitMoment;
    return doc.m_pPerson ? doc.m_pPerson->m_dtChart : Invalid();
}

COleDateTime FirstDateTaken() { return COleDateTime(1700, 12, 20, 0, 0, 0); }

COleDateTime LastDateTaken() { return COleDateTime(9999, 12, 31, 0, 0, 0); }

bool DatePickerTakes(const COleDateTime& date)
{
    // Compared by day, so that 18:00 on the last accepted date still counts as inside.
    return IsValid(date) && Midnight(date) >= FirstDateTaken() && Midnight(date) <= LastDateTaken();
}

std::string DateRefusedMessage(const COleDateTime& kept)
{
    return FormatText(LoadKzString(IDS_DATE_NOT_TAKEN), kept.Format("%d.%m.%Y"));
}

bool StepTakes(const COleDateTime& from, const COleDateTime& to)
{
    if (DatePickerTakes(to))
        return true;
    // Past the calendar's last day there is no moment at all; a chart before the first
    // date (a birth in the 17th century) may still step towards it.
    return IsValid(to) && IsValid(from) && to > from && Midnight(to) < FirstDateTaken();
}

COleDateTime ChooseDate(CChartDocument& doc, const COleDateTime& date)
{
    if (!IsValid(date))
        return MomentOf(doc);
    if (HasMovingChart(doc.ChartKind)) {
        // A reference to the document's own moment: its time of day must be read before the
        // assignment below overwrites it.
        const COleDateTime& before = doc.m_dtTransitMoment;
        COleDateTime t = IsValid(before)
                             ? At(date, before.GetHour(), before.GetMinute(), before.GetSecond())
                             : Midnight(date);
        if (doc.ChartKind == kChartPrognose)
            t = KeptInPeriod(doc, t);
        doc.m_dtTransitMoment = t;
        return t;
    }
    MomentRecord& moment = doc.m_mrChart;
    moment.nDay = date.GetDay();
    moment.nMonth = date.GetMonth();
    moment.nYear = date.GetYear();
    // Hour and minute stay as they were; the derived fields must be reset before PersonFollows
    // copies the record to the person.
    Recomputed(moment);
    return PersonFollows(doc, date);
}

COleDateTime ChooseTime(CChartDocument& doc, int hour, int minute, int second)
{
    if (HasMovingChart(doc.ChartKind)) {
        // Prognose moments lie at midnight, so the chosen time is ignored.
        if (doc.ChartKind == kChartPrognose)
            hour = minute = second = 0;
        const COleDateTime t = At(doc.m_dtTransitMoment, hour, minute, second);
        // A time that does not exist, such as 25:00, leaves the moment untouched, and the caller
        // gets the old one back.
        if (IsValid(t))
            doc.m_dtTransitMoment = t;
        return doc.m_dtTransitMoment;
    }
    const COleDateTime date = ChartDate(doc);
    // Date and time are both checked before the record is written, so a refused time changes
    // nothing. The seconds play no part here, as these charts keep them at 0.
    if (!IsValid(date) || !IsValid(At(date, hour, minute, 0)))
        return MomentOf(doc);
    MomentRecord& moment = doc.m_mrChart;
    moment.nHour = hour;
    moment.nMinute = minute;
    Recomputed(moment);
    return PersonFollows(doc, date);
}

bool TimerCommandEnabled(UINT chartKind, bool designerShown, int openCharts, bool textMode)
{
    // Relies on the order of the kind constants: every kind from Solar to Komposit is shut out.
    const bool noMoment = chartKind >= kChartSolar && chartKind <= kChartKomposit;
    return !designerShown && openCharts >= 1 && !textMode && !noMoment;
}

ChartBarMoment ChartBarMomentFor(UINT chartKind, const COleDateTime& birth, const COleDateTime& moment)
{
    ChartBarMoment shown;
    if (chartKind == kChartTransit || chartKind == kChartPrognose) {
        shown.date = true;
    } else if (chartKind == kChartSekDirektion) {
        shown.lifeYear = true;
        // Each full day after birth counts as one year of life: 29.6 days give index 29. With an
        // invalid moment, or one before birth, the index keeps its initial value although lifeYear
        // is set.
        if (IsValid(birth) && IsValid(moment) && moment >= birth)
            shown.lifeYearIndex = static_cast<int>(std::floor((moment - birth).GetTotalDays()));
    }
    return shown;
}

}  // namespace KalenderBarModel
