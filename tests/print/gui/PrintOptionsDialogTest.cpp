// The print-option dialogs driven with the mouse: the boxes follow the rules of their
// chart kind, and OK keeps the chosen word in the settings file for the next print.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CPrintDialogTemplate.h"
#include "CSettingsStore.h"
#include "ChartKind.h"
#include "MessageCapture.h"
#include "PrintDialogMouse.h"
#include "WxTestLoop.h"

namespace {

using Id = CPrintDialogTemplate::Id;

void MouseClick(wxWindow* dialog, int id, bool closing = false)
{
    ASSERT_TRUE(kztest::MouseClickIn(dialog, id, closing)) << id;
}

bool Checked(wxWindow* dialog, int id) { return static_cast<wxCheckBox*>(dialog->FindWindow(id))->GetValue(); }
bool Enabled(wxWindow* dialog, int id) { return dialog->FindWindow(id)->IsEnabled(); }

class PrintOptionsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("KAIROSCOPE_CONFIG", (kztest::MakeTempDir("printdlg") + "/Kairoscope.ini").c_str(), 1);
        CSettingsStore::Reset();
    }
    void TearDown() override { CSettingsStore::Reset(); }

    // Runs the dialog of the kind; the script acts inside its modal loop once the dialog is
    // up and drawn; the script ends it with a click (a dialog left open fails the test at
    // the watchdog's bound and is closed).
    static CPrintDialogTemplate* Shown()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CPrintDialogTemplate*>(w); d && d->IsModal() && d->IsShown())
                return d;
        return nullptr;
    }
    std::optional<DWORD> Run(UINT kind, const wxString& prefix, const std::function<void(wxDialog&)>& script)
    {
        kztest::WindowWatchdog run(
            "the print options dialog", [] { return Shown() != nullptr; }, [&] { script(*Shown()); },
            kztest::kWaitBoundMs, true);
        return RunPrintOptionsDialog(nullptr, kind, prefix, "Radix");
    }
};

TEST_F(PrintOptionsDialogTest, RadixChoicesByMouseAreStoredAndReachTheWord)
{
    const std::optional<DWORD> word = Run(kChartRadix, "Drucken - ", [](wxDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Drucken - Radix");
        EXPECT_TRUE(Checked(&d, Id::kIdCover));
        EXPECT_FALSE(Checked(&d, Id::kIdPrologue));
        kztest::ScreenShot(d.GetScreenRect().x, d.GetScreenRect().y, d.GetScreenRect().width,
                           d.GetScreenRect().height, KZ_SHOTS "/printgui/options-radix.png");
        MouseClick(&d, Id::kIdShortForm);
        EXPECT_TRUE(Checked(&d, Id::kIdPrologue));
        EXPECT_FALSE(Enabled(&d, Id::kIdPrologue));
        EXPECT_TRUE(Checked(&d, Id::kIdAll));  // cover, chart and data sheet are set
        MouseClick(&d, Id::kIdFrame);
        MouseClick(&d, Id::kIdBlackWhite);
        MouseClick(&d, wxID_OK, true);
    });
    ASSERT_TRUE(word);
    EXPECT_EQ(*word, 0x64000Fu | 0x2000 | 0x20 | 0x40 | 0x80 | 0x400);
    EXPECT_EQ(LoadPrintDialogOptions("PrintRadixDialogOptions"), *word);
}

TEST_F(PrintOptionsDialogTest, LunarHasNoCoverAndOkWaitsForChartOrDataSheet)
{
    const std::optional<DWORD> word = Run(kChartLunar, "Seitenansicht - ", [](wxDialog& d) {
        EXPECT_FALSE(Checked(&d, Id::kIdCover));
        EXPECT_FALSE(Enabled(&d, Id::kIdCover));
        MouseClick(&d, Id::kIdChart);
        MouseClick(&d, Id::kIdDataSheet);
        EXPECT_FALSE(Enabled(&d, wxID_OK));
        MouseClick(&d, Id::kIdPrologue);
        EXPECT_TRUE(Checked(&d, Id::kIdPrologue));
        EXPECT_FALSE(Enabled(&d, wxID_OK));
        MouseClick(&d, wxID_OK);  // disabled: the dialog stays
        EXPECT_TRUE(d.IsModal());
        MouseClick(&d, Id::kIdDataSheet);
        MouseClick(&d, wxID_OK, true);
    });
    ASSERT_TRUE(word);
    EXPECT_EQ(*word & 0xFFFF, 0x081Au);  // no cover, whatever the stored word held
}

TEST_F(PrintOptionsDialogTest, CancelStoresNothing)
{
    const std::optional<DWORD> word = Run(kChartSolar, "Drucken - ", [](wxDialog& d) {
        MouseClick(&d, Id::kIdAll);
        MouseClick(&d, wxID_CANCEL, true);
    });
    EXPECT_FALSE(word);
    EXPECT_FALSE(CSettingsStore::Get().ValueExists(kProductKey, "PrintSolarDialogOptions"));
}

TEST_F(PrintOptionsDialogTest, KindsWithoutPrintoutShowNoDialog)
{
    EXPECT_FALSE(RunPrintOptionsDialog(nullptr, 32881, "Drucken - ", "Export"));
}

}  // namespace
