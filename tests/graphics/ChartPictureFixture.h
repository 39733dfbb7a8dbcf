#pragma once
// Charts for the picture tests: a person and a partner with their birth data, put into a
// chart document and computed by the chart passes (the Radix passes; for Synastrie the
// partner's chart; for the transit kinds the moving chart at a moment of 2024, with the
// ephemeris table of a forecast period), and a view without a window that receives the
// picture.
#include <array>
#include <initializer_list>
#include <map>
#include <string>

#include "CAspect.h"
#include "CEpheData.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CObjects.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ChartTestSupport.h"
#include "ChartViewState.h"
#include "ColorTables.h"
#include "HouseSystem.h"
#include "TestVectorView.h"

namespace kztest {

// A chart document with the factory layout and colours and the person's Radix, and
// the passes of the other chart kinds.
struct ChartSetup {
    void InitChart()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem.assign(1, 'P');
        g_bTransparentRings = 0;
        doc.m_pLayOut->SetDefaults();
        SetPerson(doc, kAnna);
        SetPartner(doc, kLucia);
        ComputeRadix();
    }

    void ComputeRadix()
    {
        doc.ChartKind = kChartRadix;
        kztest::ComputeRadix(doc);
    }

    // The partner's chart around the person's, as the Synastrie passes leave it.
    void ComputeSynastrie()
    {
        doc.ChartKind = kChartSynastrie;
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
        doc.m_pHouse->CalculateForPerson(&doc);
        doc.m_pPlanet->CalculateSecondChart(&doc);
        doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    }

    // The moving chart at a moment of 2024 around the natal chart, through the chart-kind
    // controller and the transit engine.
    void ComputeTransit(UINT kind = kChartTransit)
    {
        doc.ChartKind = kind;
        doc.m_dtTransitMoment = kTransitMoment;
        if (kind == kChartSekDirektion)
            doc.m_pRadix->CalcSekDirektion();
        else
            doc.m_pRadix->StartTransit();
    }

    // A Prognose over the given days from the transit moment, one row a day (or every
    // interval days), as the forecast range command sets it up.
    void ComputePrognose(int days, int interval = 1)
    {
        doc.ChartKind = kChartPrognose;
        doc.m_dtTransitMoment = kTransitMoment;
        kztest::ComputeForecast(doc, kTransitMoment, days, interval);
    }

    // An aspect list of the given entries only.
    void SetAspects(std::initializer_list<std::array<int, 3>> entries)
    {
        int n = 0;
        for (const auto& e : entries) {
            doc.m_pAspect->m_nBodyA[n] = e[0];
            doc.m_pAspect->m_nAspect[n] = e[1];
            doc.m_pAspect->m_nBodyB[n] = e[2];
            ++n;
        }
        doc.m_nAspectCount = n;
    }

    static inline const COleDateTime kTransitMoment{2024, 5, 1, 12, 0, 0};

    CChartDocument doc;
};

// The chart's picture in a view without a window.
class ChartPictureTest : public testing::Test, public ChartSetup {
protected:
    void SetUp() override { InitChart(); }

    void Build()
    {
        state.ApplyLayoutFlags(*doc.m_pLayOut);
        objects.BuildChart();
    }

    // Element count by tag kind.
    std::map<int, int> Kinds() const
    {
        std::map<int, int> kinds;
        for (int i = 0; i < view.GetElementCount(); ++i)
            ++kinds[CMath::GetTagByte0(view.GetElementAt(i)->m_nTag)];
        return kinds;
    }

    CVElement* Find(int kind, int index, int b2 = 0, int b3 = 0) const
    {
        const int i = view.FindElementByTag(CMath::MakeTag(kind, index, b2, b3));
        return i >= 0 ? view.GetElementAt(i) : nullptr;
    }

    ChartViewState state;
    TestVectorView view{1000, 800};
    CObjects objects{&view, &state, &doc};
};

}  // namespace kztest
