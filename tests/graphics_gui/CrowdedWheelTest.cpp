// A crowded chart in all nine chart kinds, in the chart view at two window sizes: no two
// shown labels cover each other and the whole picture lies inside the window. The person
// is born at the new moon of 29 March 2025, when Saturn, Mondknoten, Venus, Neptun and
// Merkur stood within six degrees with Venus, Merkur and the node retrograde and Sonne
// and Mond a few degrees on; the partner four days later, and the moving chart stands
// at the same days, so that every kind crowds its glyphs (and its second ring's).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "CLayOut.h"
#include "CMath.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CVView.h"
#include "CWxDrawSurface.h"
#include "ChartDocument.h"
#include "ChartTestSupport.h"
#include "ColorTables.h"
#include "DrawnLabels.h"
#include "GlyphFont.h"
#include "HouseSystem.h"
#include "ShownChartView.h"
#include "WxTestLoop.h"

namespace {

using kztest::BirthData;

const BirthData kCrowded = {"Nora Falk", 2025, 3, 29, 12, 0, 1.0, 31260, 180420,
                            "Frankfurt am Main", "Deutschland"};
const BirthData kCrowdedPartner = {"Tomás Ruiz", 2025, 4, 2, 14, 0, -3.0, -210420, -124560,
                                   "Buenos Aires", "Argentinien"};
const COleDateTime kMovingMoment{2025, 4, 2, 13, 0, 0};

// Saturn, Venus, Merkur, Neptun and Mondknoten.
const int kCrowd[] = {6, 3, 2, 8, 12};

struct Kind {
    UINT id;
    const char* name;
};
const Kind kKinds[] = {{kChartRadix, "radix"},         {kChartSolar, "solar"},
                       {kChartLunar, "lunar"},         {kChartKombin, "kombin"},
                       {kChartKomposit, "komposit"},   {kChartSynastrie, "synastrie"},
                       {kChartTransit, "transit"},     {kChartPrognose, "prognose"},
                       {kChartSekDirektion, "sekundaer"}};
const std::pair<int, int> kSizes[] = {{640, 480}, {1000, 800}};

using kztest::Box;
using kztest::Describe;

class CrowdedWheel : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        g_bTransparentRings = 0;
        doc.m_pLayOut->SetDefaults();
        kztest::SetPerson(doc, kCrowded);
        kztest::SetPartner(doc, kCrowdedPartner);
        doc.m_dtTransitMoment = kMovingMoment;
    }

    // What the chart view does for each kind: both persons back to their birth data,
    // then the kind's passes through the chart-kind controller.
    void Compute(UINT kind)
    {
        CRadix& radix = *doc.m_pRadix;
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        doc.ChartKind = kind;
        switch (kind) {
        case kChartRadix: radix.CalcRadix(); break;
        case kChartSolar: radix.CalcSolar(2025); break;
        case kChartLunar: radix.CalcLunar(4, 2025, 1); break;
        case kChartKombin: radix.CalcKombin(); break;
        case kChartKomposit: radix.CalcKomposit(); break;
        case kChartSynastrie: radix.CalcSynastrie(); break;
        case kChartTransit: radix.StartTransit(); break;
        case kChartPrognose:
            // The month up to the moving moment, one ring a day: the moving glyphs stand
            // on the outermost ring, where they widen the picture most.
            kztest::ComputeForecast(doc, kMovingMoment - COleDateTimeSpan(30, 0, 0, 0), 30, 1);
            break;
        case kChartSekDirektion: radix.CalcSekDirektion(); break;
        default: break;
        }
    }

    Box DrawnLabelBox(const CVElement& e, const CVScreenMap& map)
    {
        return kztest::DrawnLabelBox(*m_measure, e, map);
    }
    Box ScreenBox(const CVElement& e, const CVScreenMap& map) { return kztest::DrawnBox(*m_measure, e, map); }

    // No two shown labels overlap; every shown element lies inside the window.
    void CheckPicture(const CVView& view, int w, int h)
    {
        const CVScreenMap map = view.WindowMap();
        std::vector<std::pair<const CVElement*, Box>> labels;
        int outside = 0;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            if (!e.IsVisible())
                continue;
            if (e.m_nType == CVElement::kLabel && !e.m_strText.empty())
                labels.emplace_back(&e, DrawnLabelBox(e, map));
            const Box box = ScreenBox(e, map);
            if (!box.Inside(w, h) && ++outside <= 5)
                ADD_FAILURE() << Describe(e) << " reaches outside the window: " << box.left << ","
                              << box.top << " - " << box.right << "," << box.bottom;
        }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(labels.size(), 30u);
        int overlaps = 0;
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b)
                if (labels[a].second.Overlaps(labels[b].second) && ++overlaps <= 8)
                    ADD_FAILURE() << Describe(*labels[a].first) << " overlaps "
                                  << Describe(*labels[b].first);
        EXPECT_EQ(overlaps, 0);
    }

    void BuildAndCheck(const Kind& kind, int w, int h)
    {
        SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(w) + "x" + std::to_string(h));
        kztest::WithChartView(doc, w, h, [&](CVView& view) {
            EXPECT_TRUE(view.IsFitted());
            CheckPicture(view, w, h);
            const std::string file = std::string(KZ_TEST_OUTPUT_DIR) + "/crowded-" + kind.name + "-" +
                                     std::to_string(w) + "x" + std::to_string(h) + ".png";
            const wxPoint at = view.GetScreenPosition();
            EXPECT_TRUE(kztest::ScreenShot(at.x, at.y, w, h, file));
        });
    }

    CChartDocument doc;
    wxBitmap m_bitmap{1, 1};
    wxMemoryDC m_dc{m_bitmap};
    std::unique_ptr<CWxDrawSurface> m_measure = std::make_unique<CWxDrawSurface>(m_dc);
};

// The crowd is real: swetest has the five within ten degrees and Venus, Merkur and the
// node moving backwards, and the chart shows them with the retrograde mark.
TEST_F(CrowdedWheel, TheChartIsCrowded)
{
    if (!kztest::SwetestAvailable())
        GTEST_SKIP() << "swetest is not installed";
    const kztest::SwetestResult ref = kztest::Reference(kCrowded, 'P');
    const double first = ref.Value(kztest::SwetestBodyName(kCrowd[0]));
    for (int body : kCrowd) {
        const double gap = std::fmod(ref.Value(kztest::SwetestBodyName(body)) - first + 360.0, 360.0);
        EXPECT_LE(gap, 10.0) << kztest::SwetestBodyName(body);
    }
    Compute(kChartRadix);
    const PositionSet& chart = doc.m_pPlanet->m_chart1;
    int marked = 0;
    for (int body = 0; body < 13; ++body) {
        const bool backwards = ref.Value(kztest::SwetestBodyName(body), 3) < 0.0;
        EXPECT_EQ(chart.nRetrograde[body] != 0, backwards) << kztest::SwetestBodyName(body);
        EXPECT_EQ(chart.strGlyph[body].size(), backwards ? 2u : 1u) << kztest::SwetestBodyName(body);
        marked += backwards;
    }
    EXPECT_GE(marked, 3);
}

// The toolbar's month range: a row every second day over 31 days, ending at the moving
// moment. The last row lies a day past the period; the bodies' paths still end on the
// outermost day ring, and the picture fits the window.
TEST_F(CrowdedWheel, MonthForecastKeepsItsPathsInsideTheWheel)
{
    doc.ChartKind = kChartPrognose;
    doc.m_pPerson->UpdateDateFields();
    kztest::ComputeForecast(doc, kMovingMoment - COleDateTimeSpan(31, 0, 0, 0), 31, 2);
    const CLayOut& l = *doc.m_pLayOut;
    for (const auto& [w, h] : kSizes) {
        BuildAndCheck({kChartPrognose, "prognose-monat"}, w, h);
        kztest::WithChartView(doc, w, h, [&](CVView& view) {
            int paths = 0;
            for (int i = 0; i < view.GetElementCount(); ++i) {
                const CVElement& e = *view.GetElementAt(i);
                if (e.m_nType != CVElement::kLine || e.m_nTag != 0 || e.GetRadius1() < l.m_dSecondOuter - 1e-9)
                    continue;
                ++paths;
                EXPECT_LE(e.GetRadius2(), l.m_dForecastOuter + 1e-9) << "a path beyond the last day ring";
            }
            EXPECT_GE(paths, 15 * 13);
        });
    }
}

class CrowdedWheelKinds : public CrowdedWheel, public testing::WithParamInterface<Kind> {};

// Each kind at both sizes.
TEST_P(CrowdedWheelKinds, LabelsApartAndPictureInside)
{
    Compute(GetParam().id);
    for (const auto& [w, h] : kSizes)
        BuildAndCheck(GetParam(), w, h);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CrowdedWheelKinds, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
