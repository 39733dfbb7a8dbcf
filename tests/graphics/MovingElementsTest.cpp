// A new moment of a chart makes only its moving elements again: after any number of
// such steps the picture's element list, its extents and the layout's radii are those a
// full build at the same moment makes.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "CRadix.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"

namespace {

using kztest::ChartPictureTest;

std::string Number(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Everything of an element that its drawing, hit testing and label placement read.
std::string Describe(const CVElement& e)
{
    std::string d = std::to_string(e.m_nType) + " tag " + std::to_string(e.m_nTag) + " a " +
                    Number(e.m_dAngle1) + "/" + Number(e.m_dAngle2) + " r " + Number(e.GetRadius1()) +
                    "/" + Number(e.GetRadius2()) + " rest " + Number(e.m_dRestRadius) + " box " +
                    Number(e.m_dBoxX1) + "," + Number(e.m_dBoxY1) + "," + Number(e.m_dBoxX2) + "," +
                    Number(e.m_dBoxY2) + " pushed " + std::to_string(e.m_bPushed) + " vis " +
                    std::to_string(e.IsVisible()) + " pen " + std::to_string(e.GetPenColor()) + " font " +
                    e.m_font.face + Number(e.GetFontHeight()) + " text " + e.m_strText + " tip " +
                    e.m_strTooltip + " data " + std::to_string(e.m_pData != nullptr);
    if (const auto* bound = dynamic_cast<const CVPElement*>(&e))
        d += " bound " + std::to_string(reinterpret_cast<std::uintptr_t>(bound->m_pRadius1));
    return d;
}

// Empty when the two pictures are the same, else where they first part.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return "at " + std::to_string(i) + ":\n  " + a[i] + "\n  " + b[i];
    if (a.size() != b.size())
        return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return "";
}

class MovingElements : public ChartPictureTest {
protected:
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> list;
        for (int i = 0; i < view.GetElementCount(); ++i)
            list.push_back(Describe(*view.GetElementAt(i)));
        for (int i = 0; i < 4; ++i)
            list.push_back("extent " + Number(view.GetExtent(i)));
        const CLayOut& l = *doc.m_pLayOut;
        for (int i = 0; i < 16; ++i)
            list.push_back("radii " + Number(l.m_dPlanetRadius[i]) + " " + Number(l.m_dSecondRadius[i]));
        return list;
    }

    // The same chart built whole, as opening it at this moment would; the view is left
    // with that build.
    std::vector<std::string> FullBuild()
    {
        view.RemoveAllElements();
        Build();
        return Picture();
    }

    // Only the moving chart moves: the natal chart is computed for the person's moment
    // each time.
    void MoveTransitMoment(int days)
    {
        doc.m_pPerson->UpdateDateFields();
        doc.m_dtTransitMoment = doc.m_dtTransitMoment + COleDateTimeSpan(days, 0, 0, 0);
        if (doc.ChartKind == kChartSekDirektion)
            doc.m_pRadix->CalcSekDirektion();
        else
            doc.m_pRadix->StartTransit();
    }
};

// Steps of a day, a month and back over years, each on the picture the step before left.
TEST_F(MovingElements, StepsOfTheMovingChartGiveTheFullBuildsPicture)
{
    for (const UINT kind : {kChartTransit, kChartSekDirektion}) {
        SCOPED_TRACE(kind);
        ComputeTransit(kind);
        MoveTransitMoment(0);
        FullBuild();
        const std::vector<std::string> start = Picture();
        const CVElement* firstRing = view.GetElementAt(0);
        for (const int days : {1, 1, 30, -800, 3}) {
            SCOPED_TRACE(days);
            MoveTransitMoment(days);
            objects.RebuildMovingElements();
            EXPECT_EQ(view.GetElementAt(0), firstRing) << "the wheel was made again";
            const std::vector<std::string> stepped = Picture();
            EXPECT_EQ(FirstDifference(stepped, FullBuild()), "");
            firstRing = view.GetElementAt(0);
        }
        EXPECT_NE(FirstDifference(Picture(), start), "") << "the moving chart did not move";
    }
}

// Glyphs that push each other inward: after the step they start again from the designed
// radii, as in a full build, and are pushed as far as there.
TEST_F(MovingElements, PushedGlyphsStartAgainFromTheDesignedRadii)
{
    ComputeTransit();
    for (int i = 0; i < 14; ++i)
        doc.m_pLayOut->m_dPlanetRadius[i] = doc.m_pLayOut->m_dPlanetRadius[0];
    const std::vector<std::string> built = FullBuild();
    EXPECT_NE(std::count_if(built.begin(), built.end(),
                            [](const std::string& e) { return e.find("pushed 1") != std::string::npos; }),
              0);
    MoveTransitMoment(2);
    objects.RebuildMovingElements();
    const std::vector<std::string> stepped = Picture();
    EXPECT_EQ(FirstDifference(stepped, FullBuild()), "");
}

// Where the wheel itself changes (the person's moment stepped, other houses, another
// kind, the list emptied) the picture is made whole, and still comes out as the full
// build.
TEST_F(MovingElements, AChangedWheelIsMadeWhole)
{
    struct Case {
        const char* name;
        void (*change)(kztest::ChartSetup&);
    };
    const Case cases[] = {
        {"Radix three hours on",
         [](kztest::ChartSetup& s) {
             s.doc.m_mrChart.nHour += 3;
             s.ComputeRadix();
         }},
        {"Synastrie after Radix", [](kztest::ChartSetup& s) { s.ComputeSynastrie(); }},
        {"Koch houses",
         [](kztest::ChartSetup& s) {
             g_strHouseSystem = "K";
             s.ComputeSynastrie();
         }},
        {"five-degree scale",
         [](kztest::ChartSetup& s) { s.doc.m_pLayOut->m_nFlags ^= kLayoutOnlyFiveDegrees; }},
    };

    FullBuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = Picture();
        c.change(*this);
        state.ApplyLayoutFlags(*doc.m_pLayOut);
        objects.RebuildMovingElements();
        const std::vector<std::string> rebuilt = Picture();
        EXPECT_NE(FirstDifference(rebuilt, before), "");
        EXPECT_EQ(FirstDifference(rebuilt, FullBuild()), "");
    }
    // Emptied behind the builder's back, the view gets its wheel back, not bodies alone.
    const std::vector<std::string> whole = Picture();
    view.RemoveAllElements();
    objects.RebuildMovingElements();
    EXPECT_EQ(FirstDifference(Picture(), whole), "");
}

}  // namespace
