#include "CEpheData.h"

#include <cmath>

#include "ArcSeconds.h"
#include "CKosmosEx.h"
#include "CLayOut.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "FormatText.h"
#include "KindsStringIds.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

void Warn(const std::string& text) { KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONWARNING); }

}  // namespace

CEpheData::CEpheData(CChartDocument* pDocument) : m_pDocument(pDocument) {}

CEpheData::~CEpheData() = default;

void CEpheData::Compute()
{
    m_arDays.clear();
    if (m_dtStart.GetStatus() != COleDateTime::valid ||
        m_dtEnd.GetStatus() != COleDateTime::valid) {
        Warn(LoadKzString(IDS_EPHE_INVALID_DATE));
        return;
    }
    // A step that does not move the date forward would never reach the end.
    const COleDateTimeSpan step(m_tsStep.GetTotalDays() * m_nRecordInterval);
    if (!(step.GetTotalDays() > 0.0)) {
        Warn(LoadKzString(IDS_EPHE_NO_STEP));
        return;
    }
    const double span = m_dtEnd.Linear() - m_dtStart.Linear();
    if (span / step.GetTotalDays() + 2.0 > kMaxRows) {
        Warn(FormatText(LoadKzString(IDS_EPHE_TOO_MANY_ROWS), kMaxRows));
        return;
    }
    CChartDocument& doc = *m_pDocument;
    // The partner's zone when there is a partner; without one the partner record holds
    // only the default place, and the person's residence, where the moving chart is
    // computed, gives the days their right clock time.
    const PlaceRecord& place = doc.m_pPartner->m_strName.empty() ? doc.m_pPerson->m_prResidence
                                                                 : doc.m_pPartner->m_prBirth;
    const CLayOut& layout = *doc.m_pLayOut;
    const int offset = doc.m_pZodiak->ZodiacOffset();
    CKosmosEx calculator;
    calculator.SetLongitudeDeg(place.nLongitude / 3600.0);
    calculator.SetLatitudeDeg(place.nLatitude / 3600.0);
    calculator.SetTimeZone(place.dZoneHours);
    for (COleDateTime d = m_dtStart;; d += step) {
        calculator.SetDate(d);
        // The longitudes need the Julian days only, not the houses.
        calculator.CPlaceEx::Calculate();
        CDay& day = m_arDays.emplace_back();
        for (int i = 0; i < 13; ++i)
            if (layout.IsSecondBodyShown(i))
                day.nLongitude[i] = ToArcSeconds(calculator.GetLongitude(i, TRUE, 0)) - offset;
        if (d > m_dtEnd || d.GetStatus() != COleDateTime::valid)
            break;
    }
}
