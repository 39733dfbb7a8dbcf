// The decisions of the orb editor, the house-boundary dialog and the general settings
// dialog, without their windows.
#include <clocale>

#include <gtest/gtest.h>

#include "CAllgemeinesModel.h"
#include "CHGrenzeModel.h"
#include "COrbisDoc.h"
#include "COrbisPageModel.h"
#include "CSettingsStore.h"
#include "ChartRecalc.h"
#include "SettingValues.h"
#include "ShellSettings.h"

namespace {

// The orb tables and the recalculation handler are global, so the fixture puts both into a known
// state before a test and again after it. LoadOrbTables with 0 as its last argument brings back
// the standard values, while 1 reads the saved ones, as the restart test shows.
class OrbisPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        SetUpdateAllChartsHandler([this] { ++m_recalcs; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed; a later recalculation would otherwise call into a dead object.
        SetUpdateAllChartsHandler(nullptr);
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    }
    int m_recalcs = 0;
};

TEST_F(OrbisPageTest, CellTextsBecomeOrbs)
{
    // The stored and shown values are checked apart because rounding to one decimal is for
    // display: "7.25" is stored as 7.25 and shown as "7.3", and "0.04" stays 0.04 although the
    // cell shows "0.0". Zero and an empty text become 0.1.
    const struct {
        const char* text;
        double stored;
        const char* shown;
    } cases[] = {{"0", 0.1, "0.1"},     {"", 0.1, "0.1"},      {"7.25", 7.25, "7.3"},
                 {"7,25", 7.25, "7.3"}, {" 12 ", 12.0, "12.0"}, {"0.04", 0.04, "0.0"},
                 {"360", 360.0, "360.0"}};
    // Point and comma must both be read as the decimal sign whatever the C locale says, and the
    // shown text must keep its point.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const auto& c : cases) {
            COrbisPageModel page(0);
            EXPECT_EQ(COrbisPageModel::Refusal(2, 3, c.text), "") << c.text;
            page.LeaveCell(2, 3, c.text);
            EXPECT_EQ(page.Cell(2, 3), c.stored) << locale << " " << c.text;
            EXPECT_EQ(page.CellText(2, 3), c.shown) << locale << " " << c.text;
        }
    }
    // The locale belongs to the whole process, so it is set back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST_F(OrbisPageTest, ImpossibleOrbsAreRefusedAndNotStored)
{
    for (const char* text : {"nan", "inf", "-1", "1e400", "360.1", "abc", "12abc", "-0.5", "NaN"}) {
        COrbisPageModel page(0);
        // Kept to prove that a refused text leaves the old orb in the cell and creates no undo
        // step.
        const double before = page.Cell(1, 4);
        EXPECT_FALSE(page.LeaveCell(1, 4, text)) << text;
        EXPECT_EQ(page.Cell(1, 4), before) << text;
        EXPECT_FALSE(page.CanUndo()) << text;
        // Row 1 and column 4 appear in the message as "Mond" and "Sextil", and the refused text is
        // quoted exactly as typed.
        EXPECT_EQ(COrbisPageModel::Refusal(1, 4, text),
                  std::string("Orbis Mond – Sextil: „") + text +
                      "“ ist nicht erlaubt. Erlaubt ist eine Zahl größer als 0 bis höchstens 360 "
                      "(zum Beispiel 7,5); 0 oder ein leeres Feld gilt als 0.1.");
    }
}

TEST_F(OrbisPageTest, UndoApplyStandardAndOk)
{
    COrbisPageModel page(3);
    const double original = page.Cell(0, 0);
    page.Activate();
    // Leaving a cell with the text it already shows is not an edit, so it returns false and leaves
    // nothing to undo.
    EXPECT_FALSE(page.LeaveCell(0, 0, COrbisPageModel::FormatOrb(original)));  // unchanged
    EXPECT_FALSE(page.CanUndo());
    EXPECT_TRUE(page.LeaveCell(0, 0, "9.5"));
    EXPECT_TRUE(page.CanUndo());
    // Apply writes the page to the global table and makes the applied values the new state that
    // Undo returns to.
    page.Apply();
    EXPECT_EQ(g_dOrbTables[3][0], 9.5);
    EXPECT_FALSE(page.CanUndo());
    page.LeaveCell(0, 0, "1.5");
    page.Undo();
    EXPECT_EQ(page.Cell(0, 0), 9.5);  // back to the applied value, not the original

    // "Standard" resets this page's table only.
    g_dOrbTables[0][0] = 42.0;
    page.Standard();
    EXPECT_EQ(page.Cell(0, 0), original);
    EXPECT_EQ(g_dOrbTables[0][0], 42.0);
    page.LeaveCell(1, 1, "3.25");
    page.Ok();
    // A table is stored flat with eleven columns to a row, so cell (1, 1) of page 3 is entry 1 *
    // 11 + 1 = 12 of table 3.
    EXPECT_EQ(g_dOrbTables[3][12], 3.25);
    // A lower bound, so additional recalculations do not fail the test.
    EXPECT_GE(m_recalcs, 3);
}

TEST_F(OrbisPageTest, OkSurvivesARestart)
{
    COrbisPageModel page(1);
    page.LeaveCell(4, 4, "7.25");
    page.Ok();
    COrbisDoc::SaveOrbTables();
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    // Shows that the edited value has left memory, so the 7.25 found further down must come from
    // the saved settings.
    EXPECT_NE(g_dOrbTables[1][4 * 11 + 4], 7.25);
    CSettingsStore::Reset();
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    EXPECT_EQ(g_dOrbTables[1][4 * 11 + 4], 7.25);
    // Removes the saved table so that it cannot influence later tests.
    CSettingsStore::Get().DeleteValue(kProductKey, COrbisDoc::SettingName(1));
}

TEST(OrbisPage, PageIndexesMapToTables)
{
    // Nine pages share five tables: pages 4 and 5 both use table 4, page 6 uses table 1 again, and
    // pages 7 and 8 use table 0 again.
    const int expected[] = {0, 1, 2, 3, 4, 4, 1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(COrbisPageModel::TableOfPage(i), expected[i]) << i;
}

// One slider step is 3600 threshold units, and the slider is limited to 0 to 10. A threshold of
// 20000 gives 5.55, which is cut to 5, so confirming stores 5 * 3600 = 18000. 50000 would be 13
// and is held at 10, giving 36000; a negative threshold ends at 0.
TEST(HouseBoundary, ThresholdAndSlider)
{
    const struct {
        int threshold, slider;
        const char* label;
        int afterOk;
    } cases[] = {{0, 0, "0°", 0},          {18000, 5, "5°", 18000},
                 {20000, 5, "5°", 18000},  {36000, 10, "10°", 36000},
                 {50000, 10, "10°", 36000}, {-3600, 0, "0°", 0}};
    for (const auto& c : cases) {
        const int slider = CHGrenzeModel::SliderFromThreshold(c.threshold);
        EXPECT_EQ(slider, c.slider) << c.threshold;
        EXPECT_EQ(CHGrenzeModel::Label(slider), c.label);
        EXPECT_EQ(CHGrenzeModel::ThresholdFromSlider(slider), c.afterOk);
    }
}

// LoadUser and IE are global settings, so they are reset on both sides of a test to keep one
// test's choices out of the next.
class AllgemeinesTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(AllgemeinesTest, ChoicesReachTheSettingsOnlyOnOk)
{
    LoadUser = 2;
    IE = 1;
    {
        // This model goes out of scope without Apply, which is how cancelling looks to the
        // settings: both must keep their values.
        CAllgemeinesModel dialog(true);
        EXPECT_EQ(dialog.StartupChoice(), 2);
        EXPECT_TRUE(dialog.HtmlChosen());
        dialog.ChooseStartup(0);
        dialog.ChooseHtml(false);
    }  // Abbrechen
    EXPECT_EQ(LoadUser, 2);
    EXPECT_EQ(IE, 1);

    CAllgemeinesModel dialog(true);
    dialog.ChooseStartup(0);
    dialog.ChooseHtml(false);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(LoadUser, 0);
    EXPECT_EQ(IE, 0);
    // Apply has to save as well as set the variables, so the values are checked again after a
    // reset and a fresh LoadSettings.
    ResetSettingsToDefaults();
    CSettingsStore::Reset();
    LoadSettings();  // saved on OK
    EXPECT_EQ(LoadUser, 0);
    EXPECT_EQ(IE, 0);
}

TEST_F(AllgemeinesTest, UnknownModeAndMissingBrowser)
{
    LoadUser = 5;
    // False stands for a missing browser: the HTML choice is then disabled, and ChooseHtml(true)
    // has no effect. The startup mode 5 matches no radio button and is reported as -1.
    CAllgemeinesModel dialog(false);
    EXPECT_EQ(dialog.StartupChoice(), -1);
    EXPECT_FALSE(dialog.HtmlEnabled());
    EXPECT_FALSE(dialog.HtmlChosen());
    dialog.ChooseHtml(true);
    EXPECT_FALSE(dialog.HtmlChosen());
    dialog.Apply();
    EXPECT_EQ(LoadUser, 5);  // no radio chosen: kept

}

// "Standard" chosen once leaves "HTML/Tutorama" open to be chosen again.
TEST_F(AllgemeinesTest, EachTextViewKindCanBeChosenBack)
{
    IE = 1;
    // The order matters: starting from IE = 1, each round asks for the kind that is not currently
    // set, which the EXPECT_NE below relies on. A new model per round reads back what the previous
    // Apply left.
    for (const bool html : {false, true, false}) {
        CAllgemeinesModel dialog(true);
        EXPECT_TRUE(dialog.HtmlEnabled());
        EXPECT_TRUE(dialog.StandardEnabled());
        EXPECT_NE(dialog.HtmlChosen(), html);
        dialog.ChooseHtml(html);
        EXPECT_TRUE(dialog.Apply());
        EXPECT_EQ(IE, html ? 1 : 0);
    }
}

}  // namespace
