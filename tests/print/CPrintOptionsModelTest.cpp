// The print-option dialogs' rules, without a window: which boxes the user may use, what
// each click does to the options word, when OK is offered, and the word kept per dialog.
#include <cstdlib>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "CPrintOptionsModel.h"
#include "CSettingsStore.h"
#include "ChartKind.h"
#include "MessageCapture.h"
#include "ScopedEnv.h"

namespace {

using Box = CPrintOptionsModel::Box;
using namespace PrintOption;

CPrintOptionsModel Opened(UINT chartKind, DWORD word)
{
    CPrintOptionsModel model(chartKind, *PrintDialogKindFor(chartKind));
    model.Open(word);
    return model;
}

class PrintOptionsModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        CSettingsStore::Reset();
        g_nChartScale = 1;
    }
    void TearDown() override { CSettingsStore::Reset(); }

    kztest::ScopedEnv m_config{"KAIROSCOPE_CONFIG", kztest::MakeTempDir("printopts") + "/Kairoscope.ini"};
};

TEST_F(PrintOptionsModelTest, EachChartKindHasItsDialogAndOthersNone)
{
    struct Case {
        UINT kind;
        DWORD mask;
        const char* value;
    } const cases[] = {
        {kChartRadix, 0x27EF, "PrintRadixDialogOptions"},
        {kChartSolar, 0x7EF, "PrintSolarDialogOptions"},
        {kChartLunar, 0x3, "PrintLunarDialogOptions"},
        {kChartKombin, 0x5EF, "PrintCombinDialogOptions"},
        {kChartKomposit, 0x5EF, "PrintCompositeDialogOptions"},
        {kChartSynastrie, 0x50F, "PrintSynastrieDialogOptions"},
        {kChartTransit, 0x5AF, "PrintTransitPrognoseDialogOptions"},
        {kChartSekDirektion, 0x5AF, "PrintTransitPrognoseDialogOptions"},
        {32709, 0x5AF, "PrintTransitPrognoseDialogOptions"},
    };
    for (const Case& c : cases) {
        const auto kind = PrintDialogKindFor(c.kind);
        ASSERT_TRUE(kind) << c.kind;
        EXPECT_EQ(kind->enabledMask, c.mask) << c.kind;
        EXPECT_STREQ(kind->valueName, c.value) << c.kind;
    }
    EXPECT_FALSE(PrintDialogKindFor(32699));
    EXPECT_FALSE(PrintDialogKindFor(32710));
    EXPECT_FALSE(PrintDialogKindFor(32881));
}

TEST_F(PrintOptionsModelTest, DefaultWordOpensWithCoverChartDataSheetColourFrameAt100)
{
    const DWORD stored = LoadPrintDialogOptions("PrintRadixDialogOptions");
    EXPECT_EQ(stored, 0x640C13u);
    const CPrintOptionsModel model = Opened(kChartRadix, stored);
    for (Box box : {Box::Cover, Box::Chart, Box::DataSheet, Box::Frame})
        EXPECT_TRUE(model.IsChecked(box));
    for (Box box : {Box::Prologue, Box::Meaning, Box::Contents, Box::ShortForm, Box::All})
        EXPECT_FALSE(model.IsChecked(box));
    EXPECT_TRUE(model.IsColour());
    EXPECT_TRUE(g_bDialogColour);
    EXPECT_EQ(model.Size(), 100);
    EXPECT_TRUE(model.IsOkEnabled());
    EXPECT_EQ(model.Confirmed(), 0x640C13u);
}

TEST_F(PrintOptionsModelTest, StoredSizeOutsideTheSliderOpensAtTheNearerEnd)
{
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 20}, {19, 20}, {20, 20}, {55, 55}, {100, 100}, {250, 100}};
    for (const auto& c : cases) {
        const CPrintOptionsModel model = Opened(kChartSolar, 0x13u | (DWORD(c.stored) << 16));
        EXPECT_EQ(model.Size(), c.shown) << c.stored;
        EXPECT_EQ(model.Confirmed(), 0x13u | (DWORD(c.shown) << 16)) << c.stored;
    }
}

TEST_F(PrintOptionsModelTest, LunarDialogDropsTheCoverAndCountsOnlyChartAndDataSheetForOk)
{
    CPrintOptionsModel model = Opened(kChartLunar, 0x640C13);
    EXPECT_FALSE(model.IsChecked(Box::Cover));
    EXPECT_FALSE(model.IsEnabled(Box::Cover));
    EXPECT_EQ(model.Confirmed() & kCover, 0u);
    // Its chapter boxes stay usable, but a chapter alone makes no lunar printout.
    EXPECT_TRUE(model.IsEnabled(Box::Prologue));
    model.Click(Box::Chart, false);
    model.Click(Box::DataSheet, false);
    model.Click(Box::Prologue, true);
    EXPECT_TRUE(model.IsChecked(Box::Prologue));
    EXPECT_FALSE(model.IsOkEnabled());
    model.Click(Box::DataSheet, true);
    EXPECT_TRUE(model.IsOkEnabled());
}

TEST_F(PrintOptionsModelTest, OkWaitsForASectionOtherThanContentsAndShortForm)
{
    CPrintOptionsModel model = Opened(kChartRadix, 0x640000);
    EXPECT_FALSE(model.IsOkEnabled());
    model.Click(Box::Contents, true);
    EXPECT_FALSE(model.IsOkEnabled());
    model.Click(Box::ShortForm, true);  // brings chapters with it
    EXPECT_TRUE(model.IsOkEnabled());
    model.Click(Box::All, false);
    EXPECT_FALSE(model.IsOkEnabled());
    model.Click(Box::Aspects, true);
    EXPECT_TRUE(model.IsOkEnabled());
    // Colour and frame are no sections.
    CPrintOptionsModel bare = Opened(kChartSolar, 0x640810);
    EXPECT_FALSE(bare.IsOkEnabled());
}

TEST_F(PrintOptionsModelTest, ShortFormSetsItsChaptersLocksThemAndLeavesThemOnRelease)
{
    CPrintOptionsModel model = Opened(kChartRadix, 0x640000);
    model.Click(Box::ShortForm, true);
    EXPECT_EQ(model.Confirmed() & 0xFFFF, kShortForm | kContents | kPrologue | kPlanetMeaning | kPlanetInSign | kPlanetInHouse);
    for (Box box : {Box::Prologue, Box::Meaning, Box::Signs, Box::Houses, Box::Aspects, Box::Epilogue,
                    Box::Contents})
        EXPECT_FALSE(model.IsEnabled(box));
    // "Alles" with the short form asks for cover, chart and data sheet only.
    EXPECT_FALSE(model.IsChecked(Box::All));
    model.Click(Box::Cover, true);
    model.Click(Box::Chart, true);
    model.Click(Box::DataSheet, true);
    EXPECT_TRUE(model.IsChecked(Box::All));
    model.Click(Box::ShortForm, false);
    EXPECT_EQ(model.Confirmed() & 0xFFFF,
              kCover | kChartPage | kChartData | kDataSheet | kContents | kPrologue | kPlanetMeaning | kPlanetInSign |
                  kPlanetInHouse);
    EXPECT_TRUE(model.IsEnabled(Box::Epilogue));
    EXPECT_FALSE(model.IsChecked(Box::All));  // aspects and epilogue are still clear
}

TEST_F(PrintOptionsModelTest, AllSetsAndClearsOnlyTheOfferedBits)
{
    const struct {
        UINT kind;
        DWORD start;
        DWORD afterAll;
        DWORD afterNone;
    } cases[] = {
        // The short form stays until "Alles" is cleared; the chart page brings its data block.
        {kChartRadix, 0x2810, 0x2FFF | kChartData, 0x0810},
        {kChartKombin, 0x1010, 0x05FF | 0x1000 | kChartData, 0x1010},
        {kChartSynastrie, 0x0800, 0x0D0F | kChartData, 0x0800},
        {kChartTransit, 0x0000, 0x05AF | kChartData, 0x0000},
    };
    for (const auto& c : cases) {
        CPrintOptionsModel model = Opened(c.kind, c.start | 0x500000);
        model.Click(Box::All, true);
        EXPECT_EQ(model.Confirmed(), c.afterAll | 0x500000) << c.kind;
        EXPECT_TRUE(model.IsChecked(Box::All)) << c.kind;
        model.Click(Box::All, false);
        EXPECT_EQ(model.Confirmed(), c.afterNone | 0x500000) << c.kind;
    }
}

// "Chartdaten" is part of the word: after every click the box shows what the confirmed
// word prints, whether the click was on the box itself, on "Horoskopgrafik" or on "Alles",
// and the next dialog opens with the confirmed choice.
TEST_F(PrintOptionsModelTest, ChartDataPrintsWhatItsBoxShowsAndIsKeptInTheWord)
{
    struct Step {
        Box box;
        bool checked;
        bool shown;    // the box checked, and the word carrying the data block
        bool enabled;
    };
    const struct {
        UINT kind;
        DWORD stored;
        std::vector<Step> steps;
    } cases[] = {
        // The default word has no data block; the box itself adds and removes it.
        {kChartRadix, 0x640C13,
         {{Box::ChartData, true, true, true}, {Box::ChartData, false, false, true}, {Box::ChartData, true, true, true}}},
        // Unticking the chart page takes its data block along; the box is then locked;
        // ticking it again brings both.
        {kChartRadix, 0x640C13 | kChartData,
         {{Box::Chart, false, false, false},
          {Box::ChartData, true, false, false},
          {Box::Chart, true, true, true}}},
        // "Alles" ticks the chart page and with it the data block; cleared, neither.
        {kChartSynastrie, 0x640000, {{Box::All, true, true, true}, {Box::All, false, false, false}}},
        {kChartTransit, 0x640002, {{Box::All, true, true, true}}},
        {kChartSolar, 0x640C13, {{Box::All, true, true, true}, {Box::ChartData, false, false, true}}},
    };
    for (const auto& c : cases) {
        CPrintOptionsModel model = Opened(c.kind, c.stored);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            model.Click(s.box, s.checked);
            EXPECT_EQ(model.IsChecked(Box::ChartData), s.shown) << c.kind << " step " << i;
            EXPECT_EQ((model.Confirmed() & kChartData) != 0, s.shown) << c.kind << " step " << i;
            EXPECT_EQ(model.IsEnabled(Box::ChartData), s.enabled) << c.kind << " step " << i;
            EXPECT_EQ(Opened(c.kind, model.Confirmed()).IsChecked(Box::ChartData), s.shown) << c.kind << " step " << i;
        }
    }
    // A stored word without the chart page shows and prints no data block.
    const CPrintOptionsModel bare = Opened(kChartRadix, 0x640002 | kChartData);
    EXPECT_FALSE(bare.IsChecked(Box::ChartData));
    EXPECT_FALSE(bare.IsEnabled(Box::ChartData));
    EXPECT_EQ(bare.Confirmed() & kChartData, 0u);
}

TEST_F(PrintOptionsModelTest, BoxesOutsideTheMaskAreDisabledAndIgnoreClicks)
{
    CPrintOptionsModel solar = Opened(kChartSolar, 0x640003);
    EXPECT_FALSE(solar.IsEnabled(Box::ShortForm));
    solar.Click(Box::ShortForm, true);
    EXPECT_EQ(solar.Confirmed(), 0x640003u);
    // Combination and synastry open their chapter boxes although the mask leaves some out.
    const CPrintOptionsModel kombin = Opened(kChartKombin, 0x640003);
    EXPECT_TRUE(kombin.IsEnabled(Box::Epilogue));
    const CPrintOptionsModel synastry = Opened(kChartSynastrie, 0x640003);
    EXPECT_TRUE(synastry.IsEnabled(Box::Houses));
    EXPECT_FALSE(synastry.IsEnabled(Box::ShortForm));
    // The forecast kinds above the transit keep the mask's word.
    const CPrintOptionsModel forecast = Opened(kChartPrognose, 0x640003);
    EXPECT_FALSE(forecast.IsShown(Box::Signs));
    EXPECT_FALSE(forecast.IsShown(Box::Epilogue));
    EXPECT_TRUE(forecast.IsEnabled(Box::Houses));
}

TEST_F(PrintOptionsModelTest, ColourAndChartScaleGoToTheDialogGlobals)
{
    CPrintOptionsModel model = Opened(kChartRadix, 0x640C03);
    EXPECT_FALSE(g_bDialogColour);
    model.SetColour(true);
    EXPECT_TRUE(g_bDialogColour);
    EXPECT_EQ(model.Confirmed() & kColour, kColour);
    model.SetChartScale(7);
    EXPECT_EQ(g_nChartScale, 3);
    const CPrintOptionsModel next = Opened(kChartRadix, 0x640C03);
    EXPECT_EQ(next.ChartScale(), 3);
    EXPECT_FALSE(g_bDialogColour);  // the stored word decides again
}

TEST_F(PrintOptionsModelTest, WordsAreKeptPerDialogInTheSettingsFile)
{
    ASSERT_TRUE(SavePrintDialogOptions("PrintSolarDialogOptions", 0x3207EF));
    CSettingsStore::Reset();
    EXPECT_EQ(LoadPrintDialogOptions("PrintSolarDialogOptions"), 0x3207EFu);
    EXPECT_EQ(LoadPrintDialogOptions("PrintRadixDialogOptions"), kDefault);
    // Without the dialog the stored word counts as the dialog opens it.
    ASSERT_TRUE(SavePrintDialogOptions("PrintLunarDialogOptions", 0x0C13));
    EXPECT_EQ(StoredPrintOptions(kChartLunar), 0x140813u);
    EXPECT_EQ(StoredPrintOptions(kChartSolar), 0x3207EFu);
    std::ifstream file(CSettingsStore::Get().FilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("PrintSolarDialogOptions"), std::string::npos);
}

}  // namespace
