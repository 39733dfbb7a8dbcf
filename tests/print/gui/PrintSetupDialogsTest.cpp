// "Seite einrichten..." and "Druckerschrift ändern...": what the user confirms is kept in
// the settings file and is what the next printout lays its pages out with.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/generic/prntdlgg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CSettingsStore.h"
#include "MessageCapture.h"
#include "PageLayout.h"
#include "PrintSetupDialogs.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"
#include "WxTestLoop.h"

namespace {

// The user clicks into the field, empties it with the keys and types the new value.
void TypeInto(wxTextCtrl* field, const char* keys)
{
    wxUIActionSimulator sim;
    const wxRect rect = field->GetScreenRect();
    kztest::PointerTo(rect.GetPosition() + rect.GetSize() / 2);
    kztest::EventSeen clicked(
        [field](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP && e.GetEventObject() == field; });
    sim.MouseClick();
    kztest::WaitUntil([&] { return clicked.Seen(); }, "the click into the field");
    kztest::Settle();
    // End, six times Backspace, then the value: typed once every key came down and the
    // field holds the value.
    kztest::KeysSeen typed;
    sim.Char(WXK_END);
    for (int i = 0; i < 6; ++i)
        sim.Char(WXK_BACK);
    sim.Text(keys);
    const int count = 7 + static_cast<int>(std::strlen(keys));
    kztest::WaitUntil([&] { return typed.Count() >= count && field->GetValue() == keys; },
                      std::string("\"") + keys + "\" typed into the field");
}

class PrintSetupDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("KAIROSCOPE_CONFIG", (kztest::MakeTempDir("printsetup") + "/Kairoscope.ini").c_str(), 1);
        CSettingsStore::Reset();
        g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
        g_lfPrinterFont = PrinterLogFont{};
    }
    void TearDown() override { CSettingsStore::Reset(); }
};

wxGenericPageSetupDialog* ShownPageSetup()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxGenericPageSetupDialog*>(w); d && d->IsModal() && d->IsShown())
            return d;
    return nullptr;
}

TEST_F(PrintSetupDialogsTest, PageSetupKeepsMarginsAndPaperForTheNextPrintout)
{
    kztest::WindowWatchdog setup("the page setup", [] { return ShownPageSetup() != nullptr; }, [] {
        if (auto* d = ShownPageSetup()) {
                EXPECT_EQ(d->m_marginLeftText->GetValue(), "15");
                // The orientation in force is shown and can be chosen: it is kept too.
                ASSERT_TRUE(d->m_orientationRadioBox && d->m_orientationRadioBox->IsEnabled());
                EXPECT_EQ(d->m_orientationRadioBox->GetSelection(), 0);
                d->m_orientationRadioBox->SetSelection(1);
                TypeInto(d->m_marginLeftText, "25");
                TypeInto(d->m_marginBottomText, "30");
                for (unsigned i = 0; i < d->m_paperTypeChoice->GetCount(); ++i)
                    if (d->m_paperTypeChoice->GetString(i).StartsWith("A5 "))
                        d->m_paperTypeChoice->SetSelection(static_cast<int>(i));
                wxUIActionSimulator sim;
                const wxRect ok = d->FindWindow(wxID_OK)->GetScreenRect();
                kztest::PointerTo(ok.GetPosition() + ok.GetSize() / 2);
                sim.MouseClick();  // ends the dialog in its own loop
        }
    }, kztest::kWaitBoundMs, true);
    ASSERT_TRUE(RunPageSetup(nullptr));

    CSettingsStore::Reset();
    g_rcPaperMargins = PageRect{};
    LoadPrinterSettings();
    EXPECT_EQ(g_rcPaperMargins, (PageRect{2500, 1500, 1500, 3000}));
    const StoredPrinter printer = LoadStoredPrinter();
    EXPECT_EQ(printer.paperWidth, 1480);
    EXPECT_EQ(printer.paperLength, 2100);
    EXPECT_TRUE(printer.landscape);
    // The next page setup opens with the kept orientation.
    EXPECT_EQ(PageSetupDataFromSettings().GetPrintData().GetOrientation(), wxLANDSCAPE);
    // The page model of the next printout: A5 less the new margins.
    EXPECT_EQ(PrintableArea(PaperOf(printer), g_rcPaperMargins), (PageRect{250, -150, 1330, -1800}));
}

TEST_F(PrintSetupDialogsTest, PageSetupCancelledKeepsEverything)
{
    kztest::WindowWatchdog setup("the page setup", [] { return ShownPageSetup() != nullptr; }, [] {
        wxGenericPageSetupDialog* d = ShownPageSetup();
        TypeInto(d->m_marginLeftText, "40");
        d->EndModal(wxID_CANCEL);
    }, kztest::kWaitBoundMs, true);
    EXPECT_FALSE(RunPageSetup(nullptr));
    EXPECT_FALSE(CSettingsStore::Get().ValueExists(kProductKey, "PaperMargins"));
    EXPECT_EQ(g_rcPaperMargins.left, 1500);
}

// What the font dialog's OK keeps: the next printout's font comes from the settings file.
TEST_F(PrintSetupDialogsTest, ChosenPrinterFontIsKeptForTheNextPrintout)
{
    ASSERT_TRUE(KeepPrinterFont(wxFont(wxFontInfo(10).FaceName("DejaVu Serif").Bold().Italic())));
    CSettingsStore::Reset();
    g_lfPrinterFont = PrinterLogFont{};
    LoadPrinterSettings();
    EXPECT_EQ(g_lfPrinterFont.FaceName(), "DejaVu Serif");
    EXPECT_EQ(g_lfPrinterFont.lfHeight, -13);
    EXPECT_EQ(g_lfPrinterFont.lfWeight, 700);
    EXPECT_EQ(g_lfPrinterFont.lfItalic, 1);
}

// A font the dialog offers beyond the printable sizes is refused with a German message
// naming the field and the sizes allowed; the printer font stays as it was.
TEST_F(PrintSetupDialogsTest, AFontBeyondThePrintableSizesIsRefused)
{
    ASSERT_TRUE(KeepPrinterFont(wxFont(wxFontInfo(12).FaceName("DejaVu Sans"))));
    for (const double points : {200.0, 2.5}) {
        kztest::MessageCapture boxes;
        EXPECT_FALSE(KeepPrinterFont(wxFont(wxFontInfo(points).FaceName("DejaVu Serif")))) << points;
        ASSERT_EQ(boxes.Messages().size(), 1u) << points;
        const std::string& text = boxes.Messages()[0].text;
        EXPECT_EQ(text.rfind("Druckerschrift: ", 0), 0u) << text;
        EXPECT_NE(text.find("4,5 bis 96 Punkt"), std::string::npos) << text;
        CSettingsStore::Reset();
        g_lfPrinterFont = PrinterLogFont{};
        LoadPrinterSettings();
        EXPECT_EQ(g_lfPrinterFont.FaceName(), "DejaVu Sans") << points;
        EXPECT_EQ(g_lfPrinterFont.lfHeight, -16) << points;
    }
}

}  // namespace
