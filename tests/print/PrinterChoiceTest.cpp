// The printer, paper and printer font that the setup dialogs choose, as they are kept.
#include <cstdlib>

#include <gtest/gtest.h>

#include "CSettingsStore.h"
#include "MessageCapture.h"
#include "ScopedEnv.h"
#include "PrinterChoice.h"

namespace {

// Each test works on its own settings file in a new directory, so nothing it stores reaches
// another test or the user's settings.
class PrinterChoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Members are built before SetUp runs, so the variable already names the test's file when
        // the store is next opened.
        CSettingsStore::Reset();
    }
    void TearDown() override { CSettingsStore::Reset(); }

    kztest::ScopedEnv m_config{"KAIROSCOPE_CONFIG", kztest::MakeTempDir("printer") + "/Kairoscope.ini"};
};

TEST_F(PrinterChoiceTest, PrinterAndPaperSurviveTheProgramAndNonsenseFallsBackToA4)
{
    const StoredPrinter none = LoadStoredPrinter();
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(PaperSizeOf(PaperOf(none)).cx, 2100);
    EXPECT_EQ(PaperSizeOf(PaperOf(none)).cy, 2970);

    ASSERT_TRUE(SaveStoredPrinter({"Büro", 2159, 2794}));
    // Dropping the store in memory stands for ending the program: what is loaded next has to come
    // from the file.
    CSettingsStore::Reset();
    const StoredPrinter letter = LoadStoredPrinter();
    EXPECT_EQ(letter.name, "Büro");
    EXPECT_EQ(PaperSizeOf(PaperOf(letter)).cx, 2159);
    EXPECT_EQ(PaperSizeOf(PaperOf(letter)).cy, 2794);
    EXPECT_FALSE(letter.landscape);

    // The orientation is kept beside the paper; a value other than landscape's is portrait.
    ASSERT_TRUE(SaveStoredPrinter({"Büro", 2159, 2794, true}));
    CSettingsStore::Reset();
    EXPECT_TRUE(LoadStoredPrinter().landscape);
    // 7 is no known orientation and must be read as portrait.
    CSettingsStore::Get().WriteNumber(kProductKey, "PaperOrientation", 7);
    EXPECT_FALSE(LoadStoredPrinter().landscape);

    // One unusable measure discards both: the length goes back from 2794 to 2970, so a page never
    // mixes two paper sizes.
    CSettingsStore::Get().WriteNumber(kProductKey, "PaperWidth", 0);
    EXPECT_EQ(LoadStoredPrinter().paperWidth, 2100);
    EXPECT_EQ(LoadStoredPrinter().paperLength, 2970);
}

TEST_F(PrinterChoiceTest, FontHeightAndPointsConvertBothWays)
{
    // A height counts in 96ths of an inch and a point is a 72nd, so 16 * 72 / 96 = 12. The sign
    // does not matter, and 0 stands for the default's 12 points.
    const struct {
        int height;
        double points;
    } cases[] = {{-16, 12.0}, {-13, 9.75}, {-32, 24.0}, {16, 12.0}, {0, 12.0}};
    for (const auto& c : cases) {
        PrinterLogFont font;
        font.lfHeight = c.height;
        EXPECT_DOUBLE_EQ(PrinterFontPoints(font), c.points) << c.height;
    }
    PrinterLogFont font;
    SetPrinterFontPoints(font, 10.0);
    // 10 * 96 / 72 is 13.33, rounded to 13 and stored as negative.
    EXPECT_EQ(font.lfHeight, -13);
    SetPrinterFontPoints(font, 0.0);
    // Never 0, which would be read back as 12 points.
    EXPECT_EQ(font.lfHeight, -1);
    EXPECT_EQ(MarginMillimetres(1500), 15);
    // Margins are in hundredths of a millimetre, so 1449 is 14.49 and is shown as 14.
    EXPECT_EQ(MarginMillimetres(1449), 14);
    EXPECT_EQ(MarginMillimetres(0), 0);
}

}  // namespace
