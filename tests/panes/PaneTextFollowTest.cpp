// The factor whose text a page shows once the chart changed under it (another kind, the
// partner's chart, the moving chart): the tree's chosen row followed into the tree of
// the chart now shown, and the chart data page's choice followed to the sign and house
// its list shows now, on the person's list and on the partner's.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ChartDataRows.h"
#include "FactorTreeModel.h"
#include "PaneTestSupport.h"

namespace {

constexpr int kSonne = 0, kVenus = 3, kAszendent = 14;
constexpr int kKonjunktion = 0;

// What a followed factor is expected to be: none, or a factor of that kind of that body.
struct Expected {
    bool none = false;
    int kind = FactorKindBody;
    int body = kSonne;
};

struct TreeCase {
    const char* name;
    UINT kind;  // the chart now shown
    // The factor chosen before, made from the tree of the chart now shown when it needs a
    // row of it.
    std::function<ChartFactorCode(const FactorTreeModel&)> chosen;
    Expected expected;
    bool sameRow = false;  // the chosen row is a row of the new tree and stays chosen
};

void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }

// The shared person's chart of the case's kind, computed afresh.
template <typename Case>
class ChartOfKind : public testing::TestWithParam<Case>, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        InitChart();
        kztest::ComputeKind(*this, this->GetParam().kind);
    }
};

using TreeFollow = ChartOfKind<TreeCase>;

// The first aspect row of the tree.
ChartFactorCode FirstAspectRow(const FactorTreeModel& model)
{
    for (const FactorTreeNode& node : model.Build())
        for (const FactorTreeRow& row : node.children)
            if (GetFactorKind(row.code) == FactorKindAspect)
                return row.code;
    return kNoFactor;
}

TEST_P(TreeFollow, ChoosesTheRowOfTheChartNowShown)
{
    const TreeCase& c = GetParam();
    const FactorTreeModel model(doc);
    const ChartFactorCode chosen = c.chosen(model);
    ASSERT_NE(chosen, kNoFactor);
    const ChartFactorCode now = model.Follow(chosen);
    if (c.expected.none) {
        EXPECT_EQ(now, kNoFactor);
        return;
    }
    ASSERT_NE(now, kNoFactor);
    EXPECT_EQ(GetFactorKind(now), c.expected.kind);
    if (!c.sameRow) {
        EXPECT_EQ(GetFactorNibble(now, 0), c.expected.body);
    }
    if (c.sameRow) {
        EXPECT_EQ(now, chosen);
    }
    // Whatever it follows to is a row of the tree now shown, and so has a text key.
    bool found = false;
    for (const FactorTreeNode& node : model.Build()) {
        found = found || node.row.code == now;
        for (const FactorTreeRow& row : node.children)
            found = found || row.code == now;
    }
    EXPECT_TRUE(found) << std::hex << now;
}

ChartFactorCode Code(int kind, int body, int number = 0, int second = 0)
{
    return MakeFactorCode(kind, body, number, second);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TreeFollow,
    testing::Values(
        TreeCase{"SonneIntoSynastrie", kChartSynastrie, [](auto&) { return kSonne; }, {}},
        TreeCase{"SonneIntoTransit", kChartTransit, [](auto&) { return kSonne; }, {}},
        // The sign and house rows of the Radix's Sun (Widder, 1. Haus) become the Sun's
        // rows in the other chart, wherever it stands there.
        TreeCase{"SignIntoSynastrie", kChartSynastrie, [](auto&) { return Code(FactorKindSign, kSonne, 0); },
                 {false, FactorKindSign, kSonne}},
        TreeCase{"SignIntoTransit", kChartTransit, [](auto&) { return Code(FactorKindSign, kSonne, 0); },
                 {false, FactorKindSign, kSonne}},
        TreeCase{"HouseIntoSekDirektion", kChartSekDirektion, [](auto&) { return Code(FactorKindHouse, kSonne, 1); },
                 {false, FactorKindHouse, kSonne}},
        TreeCase{"HouseIntoRadix", kChartRadix, [](auto&) { return Code(FactorKindHouse, kVenus, 12); },
                 {false, FactorKindHouse, kVenus}},
        // A moving chart lists thirteen bodies: the Aszendent's node and rows are gone.
        TreeCase{"AszendentIntoTransit", kChartTransit, [](auto&) { return kAszendent; }, {true}},
        TreeCase{"AszendentSignIntoPrognose", kChartPrognose,
                 [](auto&) { return Code(FactorKindSign, kAszendent, 3); }, {true}},
        TreeCase{"AszendentSignIntoSynastrie", kChartSynastrie,
                 [](auto&) { return Code(FactorKindSign, kAszendent, 3); }, {false, FactorKindSign, kAszendent}},
        // An aspect the new chart has stays chosen; one it lacks gives way to its body.
        TreeCase{"AspectKeptInRadix", kChartRadix, FirstAspectRow, {false, FactorKindAspect, -1}, true},
        TreeCase{"AspectKeptInTransit", kChartTransit, FirstAspectRow, {false, FactorKindAspect, -1}, true},
        TreeCase{"AspectLackedGivesTheFirstBody", kChartSynastrie,
                 [](auto&) { return Code(FactorKindAspect, kVenus, kKonjunktion, kVenus); }, {false, FactorKindBody, kVenus}},
        // In a moving chart the natal Aszendent has no node: the moving body's stands.
        TreeCase{"AspectOfTheAszendentGivesTheMovingBody", kChartTransit,
                 [](auto&) { return Code(FactorKindAspect, kAszendent, kKonjunktion, kVenus); },
                 {false, FactorKindBody, kVenus}}),
    [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// The chart data page's choice, made on a list of a Synastrie, followed into the chart
// now shown.
struct ChoiceCase {
    const char* name;
    UINT kind;  // the chart now shown
    ChartDataChoice choice;
    int selectedBody;  // the body the panes have chosen now
    bool partnerShown;  // the page shows the partner's list
    // The list whose row the text follows (the partner's, the person's), or the body
    // chosen elsewhere.
    enum { Person, Partner, Elsewhere, None } follows;
    RowSpot spot = RowSpot::Body;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

using ChartDataFollow = ChartOfKind<ChoiceCase>;

TEST_P(ChartDataFollow, ShowsTheFactorTheRowShowsNow)
{
    const ChoiceCase& c = GetParam();
    const ChartFactorCode now = c.choice.Now(doc, c.selectedBody, c.partnerShown);
    switch (c.follows) {
    case ChoiceCase::None: EXPECT_EQ(now, kNoFactor); return;
    case ChoiceCase::Elsewhere: EXPECT_EQ(now, c.selectedBody); return;
    default: break;
    }
    const ChartDataRows rows(doc, c.follows == ChoiceCase::Partner);
    const int body = GetFactorNibble(c.choice.factor, 0);
    const int number = c.spot == RowSpot::Sign ? rows.SignOfRow(body) : rows.HouseOfRow(body);
    EXPECT_EQ(now, MakeFactorCode(c.spot == RowSpot::Sign ? FactorKindSign : FactorKindHouse, body, number, 0));
}

// The partner's Sun stands in another sign than the person's, so that the two lists'
// rows name different factors and the cases above tell them apart.
class SynastrieRows : public testing::Test, public kztest::ChartSetup {};

TEST_F(SynastrieRows, PartnerAndPersonSunDiffer)
{
    InitChart();
    ComputeSynastrie();
    EXPECT_NE(ChartDataRows(doc, false).SignOfRow(kSonne), ChartDataRows(doc, true).SignOfRow(kSonne));
}

// A sign or house chosen while the chart showed another (the Radix's Widder, 1. Haus).
const ChartDataChoice kPersonSign{Code(FactorKindSign, kSonne, 0), false};
const ChartDataChoice kPartnerSign{Code(FactorKindSign, kSonne, 0), true};
const ChartDataChoice kPartnerHouse{Code(FactorKindHouse, kSonne, 1), true};

INSTANTIATE_TEST_SUITE_P(
    Choices, ChartDataFollow,
    testing::Values(ChoiceCase{"PersonSignInSynastrie", kChartSynastrie, kPersonSign, kSonne, false,
                               ChoiceCase::Person, RowSpot::Sign},
                    ChoiceCase{"PartnerSignInSynastrie", kChartSynastrie, kPartnerSign, kSonne, true,
                               ChoiceCase::Partner, RowSpot::Sign},
                    ChoiceCase{"PartnerHouseInSynastrie", kChartSynastrie, kPartnerHouse, kSonne, true,
                               ChoiceCase::Partner, RowSpot::House},
                    // The person's list turned to (a Synastrie built anew starts there):
                    // its row stands for the choice.
                    ChoiceCase{"PartnerSignOnThePersonsList", kChartSynastrie, kPartnerSign, kSonne, false,
                               ChoiceCase::Person, RowSpot::Sign},
                    // Without a partner's list the person's row stands for the choice.
                    ChoiceCase{"PartnerSignInRadix", kChartRadix, kPartnerSign, kSonne, false, ChoiceCase::Person,
                               RowSpot::Sign},
                    ChoiceCase{"PartnerHouseInTransit", kChartTransit, kPartnerHouse, kSonne, true,
                               ChoiceCase::Person, RowSpot::House},
                    // The heading chosen since: the text stays that of the choice.
                    ChoiceCase{"HeadingChosenSince", kChartSynastrie, kPartnerSign, -1, true, ChoiceCase::Partner,
                               RowSpot::Sign},
                    ChoiceCase{"BodyChosenElsewhere", kChartSynastrie, kPartnerSign, kVenus, true,
                               ChoiceCase::Elsewhere},
                    ChoiceCase{"NothingChosen", kChartRadix, {}, -1, false, ChoiceCase::None}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
