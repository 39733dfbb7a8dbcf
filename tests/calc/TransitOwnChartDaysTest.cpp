// A period of a kind without moving bodies computes each date's second chart in full and
// fills its records from it: every record holds what that chart shows on its own, and
// records of one date share it.
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CTransitExtender.h"
#include "ChartTestSupport.h"

namespace {

TEST(TransitOwnChartDays, EachRecordHoldsTheChartOfItsDate)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    CChartDocument doc;
    kztest::SetPerson(doc, kztest::kAnna);
    doc.m_pLayOut->SetDefaults();
    doc.ChartKind = kChartRadix;
    doc.m_dtTransitMoment = COleDateTime(2024, 6, 1, 12, 0, 0);
    // Ten-hour steps over two months: some dates hold two records, some three.
    kztest::SetPeriod(doc, COleDateTime(2024, 3, 1, 3, 0, 0), 10, 150);
    doc.m_pTransit->Recalculate(FALSE);
    doc.m_pTransit->ComputeDays(&doc, 1.0);
    const std::vector<CEphemeride> records = doc.m_pTransit->m_records;
    ASSERT_EQ(records.size(), 150u);

    int aspects = 0;
    for (size_t n = 0; n < records.size(); n += 7) {
        const CEphemeride& r = records[n];
        SCOPED_TRACE(r.dtDate.Format("%d.%m.%Y %H:%M"));
        doc.m_mrChart = {.nDay = r.dtDate.GetDay(), .nMonth = r.dtDate.GetMonth(), .nYear = r.dtDate.GetYear(),
                         .nHour = 0, .nMinute = 0, .dtValue = {}};
        doc.m_pPlanet->CalculateSecondChart(&doc);
        doc.m_pAspect->FindAspectsToList(&doc);
        const CAspect& list = *doc.m_pAspect;
        const int count = std::min(doc.m_nAspectCount, kTransitListSize - 1);
        aspects += count;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(r.nFirstBody[i], list.m_nBodyA[i]) << i;
            EXPECT_EQ(r.nSecondBody[i], list.m_nBodyB[i]) << i;
            EXPECT_EQ(r.nAspect[i], list.m_nAspect[i]) << i;
        }
        EXPECT_EQ(r.nAspect[count], -1);
        EXPECT_TRUE(std::equal(std::begin(r.nAspectCount), std::end(r.nAspectCount), doc.m_pPlanet->m_nAspectCount));
        for (int body = 0; body < kMovingBodies; ++body)
            if (doc.m_pLayOut->m_bShowSecond[body]) {
                EXPECT_EQ(r.nHouse[body], doc.m_pAstroCalc->GetHouse2(body)) << body;
            }
    }
    EXPECT_GT(aspects, 0);
}

}  // namespace
