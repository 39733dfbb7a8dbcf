/*
 * Picks the return moment a printout names from the document, converts it to universal time and
 * supplies the month's short name.
 */
#include "ReturnMoments.h"

#include "CKosmos.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "PrintoutStrings.h"

MomentRecord ReturnMoments::Solar(const CChartDocument& doc)
{
    return doc.m_mrSolarReturn;
}

MomentRecord ReturnMoments::Lunar(const CChartDocument& doc)
{
    const int index = doc.m_nLunarReturnIndex;
    // A listed entry counts only within the 16 places and with a day other than 0.
    if (doc.m_pKosmos && index >= 0 && index < 16 && doc.m_pKosmos->m_mrLunarReturns[index].nDay != 0)
        return doc.m_pKosmos->m_mrLunarReturns[index];
    return doc.m_mrLunarReturn;
}

MomentRecord ReturnMoments::Universal(const CChartDocument& doc, const MomentRecord& moment)
{
    // Without a person the moment comes back unconverted.
    MomentRecord universal = moment;
    if (doc.m_pPerson)
        CKosmos::ToUniversalTime(moment, universal, doc.m_pPerson->m_prResidence);
    return universal;
}

std::string ReturnMoments::MonthAbbreviation(int month)
{
    // March is 221 + 3 = 224, "Mär".
    return month >= 1 && month <= 12 ? PrintoutString(221 + month) : std::string();
}
