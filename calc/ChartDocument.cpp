/*
 * Builds and frees the objects that hold a chart's computed data, and sets the starting transit
 * moment and forecast period. Those objects get the document's address and work through its shared
 * pointers, so layout and aspect calls go through members filled during construction. The period
 * functions convert between the stored end moment and the last day shown.
 */
#include "ChartDocument.h"

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CEpheData.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CTransitExtender.h"
#include "CZodiak.h"
#include "LayoutMirror.h"

CChartDocument::CChartDocument()
{
    // Each object registers itself in the document.
    new CRadix(this);
    new CHouse(this);
    new CZodiak(this);
    new CPlanet(this);
    new CAspect(this);
    new CKosmos(this);
    new CPartner(this);
    new CPerson(this);
    new CAstroCalc(this);
    new CLayOut(this);
    new CTransitExtender(this);
    m_pEpheData = new CEpheData(this);
    m_dtTransitMoment = COleDateTime::GetCurrentTime();
    m_dtPeriodStart = m_dtTransitMoment;
    // With a start on 1 March this ends on 31 March, so the last day shown is 30 March.
    m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(30, 0, 0, 0);
    m_tsTimeStep = COleDateTimeSpan(1, 0, 0, 0);
    m_nSolarYear = m_dtTransitMoment.GetYear();
}

CChartDocument::~CChartDocument()
{
    delete m_pRadix;
    delete m_pHouse;
    // CZodiak's destructor reads the document and clears this pointer, so it must run while the
    // document's members still exist.
    delete m_pZodiak;
    delete m_pPlanet;
    delete m_pAspect;
    delete m_pKosmos;
    delete m_pPartner;
    delete m_pPerson;
    delete m_pAstroCalc;
    delete m_pLayOut;
    delete m_pTransit;
    delete m_pEpheData;
}

namespace {

COleDateTime DayOf(const COleDateTime& t) { return COleDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0); }

}  // namespace

COleDateTime CChartDocument::LastDayBefore(const COleDateTime& end, const COleDateTime& start)
{
    if (end.GetStatus() != COleDateTime::valid || start.GetStatus() != COleDateTime::valid)
        return end;
    // Whole days are compared, so an end on the start's own day gives that day, not the one
    // before.
    const COleDateTime last = DayOf(end) - COleDateTimeSpan(1, 0, 0, 0);
    return last < DayOf(start) ? DayOf(start) : last;
}

COleDateTime CChartDocument::LastPeriodDay() const { return LastDayBefore(m_dtPeriodEnd, m_dtPeriodStart); }

// Reverses LastDayBefore: last day 30 March with a 14:30 start gives 31 March, 14:30.
COleDateTime CChartDocument::PeriodEndAfter(const COleDateTime& lastDay, const COleDateTime& start)
{
    const COleDateTime next = DayOf(lastDay) + COleDateTimeSpan(1, 0, 0, 0);
    return COleDateTime(next.GetYear(), next.GetMonth(), next.GetDay(), start.GetHour(), start.GetMinute(),
                        start.GetSecond());
}

void CChartDocument::InitLayout(BOOL placementSaved)
{
    if (m_pLayOut->HasSavedLayout() && placementSaved && g_bLayoutValuesRead)
        m_pLayOut->LoadFromGlobals();
    else
        m_pLayOut->SetDefaults();
}

void CChartDocument::RecalcAspects()
{
    m_pLayOut->m_nSelectedBody = -1;
    // With body A at -1, the finder's aspect mode falls back to the first list entries.
    m_nSelectedBodyA = m_nSelectedBodyB = m_nSelectedAspectKind = -1;
    // The moving kinds' aspects are the moving chart's against the natal chart, as
    // their own computation (the transit engine) finds them; FindAspects would compare
    // the natal chart with itself there.
    if (HasMovingChart(ChartKind))
        m_pAspect->FindAspectsToList(this);
    else
        m_pAspect->FindAspects(this, ChartKind, FALSE);
}
