/*
 * Moves a chart by whole days, either the person's birth moment or the transit moment, depending
 * on the chart kind. StepChart picks the path, and each path works out the new moment, asks
 * KalenderBarModel::StepTakes whether it may replace the old one, and reports what moved. A
 * refused step leaves the stored moments unchanged and returns the one kept. Nothing is
 * recalculated here, so the caller has to act on the returned Step.
 */
#include "ChartStepping.h"

#include "CAstroCalc.h"
#include "CKosmos.h"
#include "CPerson.h"
#include "COleDateTimeSpan.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "KalenderBarModel.h"

namespace ChartStepping {

namespace {

Step StepPerson(CChartDocument& doc, int days)
{
    CPerson* person = doc.m_pPerson;
    if (!person)
        return {};
    MomentRecord& moment = person->m_mrMoment;
    // The day arithmetic below works on the person's record in place, so this copy is needed to
    // put it back when the step is refused.
    const MomentRecord before = moment;
    // The direction lies in the choice of function: -7 becomes SubtractDays with 7.
    if (days > 0)
        CKosmos::AddDays(moment, days);
    else
        CKosmos::SubtractDays(moment, -days);
    const COleDateTime value = CAstroCalc::MakeDateTime(moment);
    if (!KalenderBarModel::StepTakes(person->m_dtChart, value)) {
        moment = before;
        return {Moved::Refused, person->m_dtChart};
    }
    // The document's record and the person's date follow only once the step is accepted, which
    // keeps all three in agreement.
    doc.m_mrChart = moment;
    person->m_dtChart = value;
    return {Moved::PersonMoment, value};
}

Step StepTransit(CChartDocument& doc, int days)
{
    // Without a valid transit moment there is nothing to count from, so an empty Step is returned
    // rather than a refusal.
    if (doc.m_dtTransitMoment.GetStatus() != COleDateTime::valid)
        return {};
    const COleDateTime next = doc.m_dtTransitMoment + COleDateTimeSpan(days, 0, 0, 0);
    if (!KalenderBarModel::StepTakes(doc.m_dtTransitMoment, next))
        return {Moved::Refused, doc.m_dtTransitMoment};
    doc.m_dtTransitMoment = next;
    return {Moved::TransitMoment, next};
}

}  // namespace

bool StepCommandEnabled(UINT chartKind)
{
    return chartKind == kChartRadix || chartKind == kChartSynastrie || chartKind == kChartTransit;
}

Step StepChart(CChartDocument& doc, int days)
{
    if (days == 0)
        return {};
    switch (doc.ChartKind) {
    case kChartRadix:
    case kChartSynastrie: return StepPerson(doc, days);
    case kChartTransit: return StepTransit(doc, days);
    default: return {};
    }
}

}  // namespace ChartStepping
