// The factor tree's rows for the shared person's Radix, Synastrie with the partner, and
// Transit: which bodies get nodes, the sign rows against swetest, the rows under each
// node and their order, and the rows' codes.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "ChartNames.h"
#include "FactorTreeModel.h"
#include "PaneTestSupport.h"
#include "StringTable.h"

namespace {

using kztest::ChartSetup;

class FactorTree : public testing::Test, public ChartSetup {
protected:
    void SetUp() override { InitChart(); }

    // "Fische" for a longitude of swetest.
    static std::string SignOf(double longitude) { return LoadKzString(152 + static_cast<int>(longitude / 30.0)); }

    // Every node's rows: sign, house (when present), aspects sorted by the other body,
    // each aspect naming the node's body on the node's side.
    void ExpectWellFormed(const std::vector<FactorTreeNode>& nodes, bool transit)
    {
        int previous = -1;
        for (const FactorTreeNode& node : nodes) {
            EXPECT_GT(node.body, previous);
            previous = node.body;
            EXPECT_EQ(node.row.code, node.body);
            EXPECT_EQ(node.row.image, node.body);
            ASSERT_FALSE(node.children.empty());
            EXPECT_EQ(GetFactorKind(node.children[0].code), FactorKindSign);
            int lastOther = -1;
            for (const FactorTreeRow& row : node.children) {
                EXPECT_GE(row.image, 0);
                EXPECT_LT(row.image, FactorTreeModel::kImageCount);
                if (GetFactorKind(row.code) != FactorKindAspect)
                    continue;
                const int mine = GetFactorNibble(row.code, transit ? 2 : 0);
                const int other = GetFactorNibble(row.code, transit ? 0 : 2);
                EXPECT_EQ(mine, node.body);
                EXPECT_GE(other, lastOther);
                lastOther = other;
                EXPECT_EQ(row.image, FactorTreeModel::AspectImage(GetFactorNibble(row.code, 1), other));
                EXPECT_EQ(row.text.rfind(GetAspectName(GetFactorNibble(row.code, 1)) + " " + GetBodyName(other) + " ", 0), 0u)
                    << row.text;
            }
        }
    }

    int AspectRowCount(const std::vector<FactorTreeNode>& nodes)
    {
        int n = 0;
        for (const FactorTreeNode& node : nodes)
            for (const FactorTreeRow& row : node.children)
                n += GetFactorKind(row.code) == FactorKindAspect;
        return n;
    }
};

TEST_F(FactorTree, RadixOfThePerson)
{
    const auto nodes = FactorTreeModel(doc).Build();
    ASSERT_EQ(nodes.size(), 16u);
    ExpectWellFormed(nodes, false);
    // Every aspect entry stands once, under its first body.
    EXPECT_EQ(AspectRowCount(nodes), doc.m_nAspectCount);
    // Aszendent and Medium Coeli have a sign row and no house row; the others both.
    for (const FactorTreeNode& node : nodes) {
        const bool axis = node.body >= 14;
        ASSERT_GE(node.children.size(), axis ? 1u : 2u);
        EXPECT_EQ(GetFactorKind(node.children[1 % node.children.size()].code) == FactorKindHouse, !axis)
            << node.body;
    }
    if (!kztest::SwetestAvailable())
        GTEST_SKIP() << "swetest not available";
    const auto ref = kztest::Reference(kztest::kAnna, 'P');
    for (int body = 0; body < 10; ++body) {
        const double lon = ref.Value(kztest::SwetestBodyName(body));
        const std::string& text = nodes[body].children[0].text;
        EXPECT_EQ(text.rfind(SignOf(lon) + " ", 0), 0u) << body << ": " << text;
        // Degrees and minutes within the sign.
        const double within = std::fmod(lon, 30.0);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d°%02d'", static_cast<int>(within),
                      static_cast<int>((within - std::floor(within)) * 60.0));
        EXPECT_NE(text.find(expected), std::string::npos) << body << ": " << text << " vs " << expected;
    }
}

TEST_F(FactorTree, SynastrieShowsThePartnersBodiesAndPlaces)
{
    ComputeSynastrie();
    const auto nodes = FactorTreeModel(doc).Build();
    ASSERT_EQ(nodes.size(), 16u);
    ExpectWellFormed(nodes, false);
    EXPECT_EQ(AspectRowCount(nodes), doc.m_nAspectCount);
    // Here every node has a house row, the axes too.
    for (const FactorTreeNode& node : nodes)
        EXPECT_EQ(GetFactorKind(node.children.at(1).code), FactorKindHouse) << node.body;
    if (!kztest::SwetestAvailable())
        GTEST_SKIP() << "swetest not available";
    const auto ref = kztest::Reference(kztest::kLucia, 'P');
    for (int body = 0; body < 10; ++body)
        EXPECT_EQ(nodes[body].children[0].text.rfind(SignOf(ref.Value(kztest::SwetestBodyName(body))) + " ", 0), 0u)
            << body;
}

TEST_F(FactorTree, TransitHangsAspectsUnderTheMovingBody)
{
    ComputeTransit();
    const auto nodes = FactorTreeModel(doc).Build();
    EXPECT_LE(nodes.size(), 13u);
    ASSERT_FALSE(nodes.empty());
    ExpectWellFormed(nodes, true);
    EXPECT_EQ(AspectRowCount(nodes), doc.m_nAspectCount);
    std::set<int> bodies;
    for (const FactorTreeNode& node : nodes)
        bodies.insert(node.body);
    // A moving body hidden in the second chart has no node and takes its rows with it.
    const int hidden = nodes.back().body;
    doc.m_pLayOut->m_bShowSecond[hidden] = 0;
    const auto fewer = FactorTreeModel(doc).Build();
    EXPECT_EQ(fewer.size(), nodes.size() - 1);
    for (const FactorTreeNode& node : fewer)
        EXPECT_NE(node.body, hidden);
}

TEST_F(FactorTree, OnlyShownAspectsAndBodiesBecomeRows)
{
    SetAspects({{1, 0, 0}, {0, 2, 4}, {0, 0, 2}, {0, 3, 1}});
    doc.m_pLayOut->m_bShow[kShowAspectBase + 3] = 0;  // Trigon off
    doc.m_pLayOut->m_bShow[5] = 0;                    // Jupiter hidden
    const FactorTreeModel model(doc);
    const auto nodes = model.Build();
    EXPECT_EQ(nodes.size(), 15u);
    const auto& sonne = nodes[0].children;
    // After sign and house: Konjunktion Merkur before Quadrat Mars (by the other body);
    // the Trigon to Mond is switched off.
    std::vector<ChartFactorCode> codes;
    for (const auto& row : sonne)
        if (GetFactorKind(row.code) == FactorKindAspect)
            codes.push_back(row.code);
    EXPECT_EQ(codes, (std::vector<ChartFactorCode>{MakeFactorCode(FactorKindAspect, 0, 0, 2),
                                                   MakeFactorCode(FactorKindAspect, 0, 2, 4)}));
    EXPECT_EQ(nodes[1].children.back().code, MakeFactorCode(FactorKindAspect, 1, 0, 0));
}

}  // namespace
