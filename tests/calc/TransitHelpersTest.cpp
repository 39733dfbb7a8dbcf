// A period's records do not depend on who computed its days: with the helper threads
// busy elsewhere the caller computes every day alone, and the records, the notes of the
// library's outcome and the chart model the period leaves are the same as with helpers.
#include <algorithm>
#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "CAspect.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPlanet.h"
#include "CTransitExtender.h"
#include "ChartTestSupport.h"
#include "HelperThreads.h"

namespace {

// Everything a period leaves behind, as plain numbers.
std::vector<double> Outcome(const CChartDocument& doc)
{
    std::vector<double> values;
    for (const CEphemeride& r : doc.m_pTransit->m_records) {
        values.push_back(r.dtDate.GetValue());
        values.insert(values.end(), std::begin(r.nFirstBody), std::end(r.nFirstBody));
        values.insert(values.end(), std::begin(r.nSecondBody), std::end(r.nSecondBody));
        values.insert(values.end(), std::begin(r.nAspect), std::end(r.nAspect));
        values.insert(values.end(), std::begin(r.nHouse), std::end(r.nHouse));
        values.insert(values.end(), std::begin(r.nAspectCount), std::end(r.nAspectCount));
        for (const KzPoint& p : r.ptBody)
            values.insert(values.end(), {static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    const int* moving = doc.m_pPlanet->m_chart2.nLongitude;
    values.insert(values.end(), moving, moving + 16);
    values.push_back(doc.m_mrChart.nDay);
    const CAspect& list = *doc.m_pAspect;
    for (int i = 0; i < doc.m_nAspectCount; ++i)
        values.insert(values.end(), {static_cast<double>(list.m_nBodyA[i]), static_cast<double>(list.m_nBodyB[i]),
                                     static_cast<double>(list.m_nAspect[i]),
                                     static_cast<double>(list.m_nDeviation[i])});
    return values;
}

TEST(TransitHelpers, ThePeriodIsTheSameWithAndWithoutHelpers)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    CChartDocument doc;
    kztest::SetPerson(doc, kztest::kAnna);
    doc.m_pLayOut->SetDefaults();
    doc.m_pLayOut->m_bShowSecond[4] = 0;  // a body not shown keeps the model's longitude
    doc.ChartKind = kChartTransit;
    doc.m_dtTransitMoment = COleDateTime(2024, 6, 1, 12, 0, 0);
    // Seven-hour steps: most dates hold several records, a few only one.
    kztest::SetPeriod(doc, COleDateTime(2023, 11, 20, 5, 0, 0), 7, 700);
    doc.m_pTransit->Recalculate(FALSE);

    // The helpers are held by a job of their own: the caller computes every day.
    HelperThreads& helpers = HelperThreads::Shared();
    std::atomic<bool> release{false};
    const int held = helpers.Start([&] { release.wait(false); }, helpers.Count());
    doc.m_pTransit->ComputeDays(&doc, 0.75);
    release = true;
    release.notify_all();
    if (held > 0)
        helpers.Finish();
    const std::vector<double> alone = Outcome(doc);
    ASSERT_EQ(doc.m_pTransit->m_records.size(), 700u);

    doc.m_pTransit->Recalculate(FALSE);
    doc.m_pTransit->ComputeDays(&doc, 0.75);
    EXPECT_TRUE(alone == Outcome(doc));
}

}  // namespace
