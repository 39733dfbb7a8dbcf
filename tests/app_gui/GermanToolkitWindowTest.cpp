// The toolkit's own dialogs speak German in a session that asks for English (the test
// runs with an English LC_ALL and LANGUAGE): the open dialog's question before deleting,
// the file chooser of "Export Graphik", the chart designer's colour chooser and the
// accelerators in the menus. Screenshots of each, at the font size of the run.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CChartdesignerLayOut.h"
#include "CDesignerBar.h"
#include "CKairoscopeApp.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "CommandIds.h"
#include "DesignerIds.h"
#include "GtkDialogProbe.h"
#include "KzCommandIds.h"
#include "WxMessageBox.h"
#include "WxTestLoop.h"

namespace {

using kztest::GtkDialogActor;
using kztest::GtkDialogSeen;

constexpr long kEinstein = 3;  // a person of the bundled persons database
constexpr long kVipGroup = 2;  // his group

// "de" at the run's own font size, so that the runs at two sizes keep their pictures apart.
std::string ShotName(const std::string& name)
{
    const char* size = std::getenv("KZ_SHOT_SIZE");
    return name + "-" + (size && *size ? size : "100");
}

std::string ShotFolder()
{
    const std::string folder = std::string(KZ_TEST_OUTPUT_DIR) + "/german";
    std::filesystem::create_directories(folder);
    return folder;
}

void ShotOfScreenArea(const wxRect& r, const std::string& name)
{
    const std::string path = ShotFolder() + "/" + ShotName(name) + ".png";
    EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << path;
    std::cout << "screenshot: " << path << "\n";
}

// No English text of the toolkit's is left among the dialog's labels.
void ExpectNoEnglish(const GtkDialogSeen& seen)
{
    for (const char* english : {"Cancel", "Save", "Yes", "No", "Select", "Open", "Custom"})
        EXPECT_FALSE(seen.Shows(english)) << seen.type << " shows " << english;
}

class GermanToolkit : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        // The boxes show as the program shows them, not answered by the tests.
        InstallWxMessageBoxHandler();
    }

    // The GTK dialog that the command opens, looked at, photographed and left with Escape.
    // look: what the test reads of the dialog while it shows.
    static std::optional<GtkDialogSeen> SeenWhile(const std::string& type, const std::string& shot,
                                                  const std::function<void()>& open,
                                                  const std::function<void()>& look = {})
    {
        std::optional<GtkDialogSeen> seen;
        GtkDialogActor actor(type, [&](const GtkDialogSeen& dialog) {
            seen = dialog;
            kztest::Settle();  // drawn completely, the file list read
            if (look)
                look();
            ShotOfScreenArea(dialog.rect, shot);
            kztest::PressKeyIn(dialog, WXK_ESCAPE);
        });
        open();
        EXPECT_TRUE(kztest::PumpUntil([&] { return actor.Done() && !kztest::FindGtkDialog(type); }, 5000))
            << type;
        return seen;
    }
};

// "Löschen" names the person and the chart windows that close with them; "Nein" is the
// default, so Return alone deletes nothing; the box is wide enough for its whole title.
TEST_F(GermanToolkit, TheConfirmationBoxAnswersJaOrNein)
{
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    bool asked = false;
    bool kept = false;
    std::optional<GtkDialogSeen> box;
    GtkDialogActor actor("GtkMessageDialog", [&](const GtkDialogSeen& dialog) {
        box = dialog;
        kztest::Settle();
        ShotOfScreenArea(dialog.rect, "confirm-delete");
        kztest::PressKeyIn(dialog, WXK_RETURN);
    });
    kztest::DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [&](wxDialog* d) {
        auto* dialog = static_cast<COpenDialog*>(d);
        dialog->SelectRow(dialog->FindRow(kVipGroup));
        dialog->OnOK();  // into the group
        const long row = dialog->FindRow(kEinstein);
        if (row >= 0) {
            asked = true;
            dialog->SelectRow(row);
            dialog->OnDelete();
            kept = dialog->FindRow(kEinstein) >= 0;
        }
        d->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(kztest::PumpUntil([&] { return open.Done() && actor.Done(); }, 5000));
    ASSERT_TRUE(asked) << "the person to delete was not in the list";
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Shows("Soll „Albert Einstein“ aus der Personen-Datenbank gelöscht werden?\n\n"
                           "Das geöffnete Horoskop dieser Person wird geschlossen."));
    EXPECT_TRUE(box->Shows("Ja"));
    EXPECT_TRUE(box->Shows("Nein"));
    ExpectNoEnglish(*box);
    EXPECT_TRUE(kept) << "Return answers Nein";
    // A title bar shows the title beside its buttons: the box leaves room for both.
    EXPECT_EQ(box->title, "Name löschen");
    wxClientDC dc(g_pMainFrame);
    dc.SetFont(wxNORMAL_FONT->Bold());
    EXPECT_GT(box->rect.width, dc.GetTextExtent(wxString::FromUTF8(box->title)).x + 150) << box->rect.width;
}

TEST_F(GermanToolkit, TheExportFileChooserSavesOrCancelsInGerman)
{
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    const std::optional<GtkDialogSeen> chooser = SeenWhile("GtkFileChooserDialog", "export-file-chooser", [] {
        kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
    });
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->title, "Export Graphik");
    EXPECT_TRUE(chooser->Shows("Abbrechen"));
    EXPECT_TRUE(chooser->Shows("Speichern"));
    ExpectNoEnglish(*chooser);
}

TEST_F(GermanToolkit, TheDesignersColourChooserIsGerman)
{
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    kztest::ChooseFromMenu(ID_CHART_DESIGNER);
    CDesignerBar* bar = g_pMainFrame->DesignerBar();
    ASSERT_NE(bar, nullptr);
    bar->SelectPage(DesignerPage::LayOut);
    // The colours' button is clicked where it stands once the bar is laid out.
    kztest::WaitUntil([bar] { return g_pMainFrame->ShownDesignerBar() == bar && bar->LayOutPage()->IsShownOnScreen() &&
                                     !g_pMainFrame->BarLayoutPending(); },
                      "the designer's LayOut page shown");
    kztest::Settle();
    wxWindow* colours = bar->LayOutPage()->FindWindow(CChartdesignerLayOut::ID_COLOURS);
    ASSERT_NE(colours, nullptr);
    const std::optional<GtkDialogSeen> chooser = SeenWhile("GtkColorSelectionDialog", "designer-colour-chooser", [&] {
        kztest::ClickAt(colours, wxPoint(colours->GetClientSize().x / 2, colours->GetClientSize().y / 2));
    });
    kztest::ChooseFromMenu(ID_CHART_DESIGNER);  // the bar goes again
    kztest::WaitUntil([] { return g_pMainFrame->ShownDesignerBar() == nullptr; }, "the designer bar gone");
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->title, "Farbe wählen");
    EXPECT_TRUE(chooser->Shows("Abbrechen"));
    ExpectNoEnglish(*chooser);
}

// The font chooser shows its sample in German, though the session's language is English.
TEST_F(GermanToolkit, ThePrinterFontChoosersSampleIsGerman)
{
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    std::string sample;
    const std::optional<GtkDialogSeen> chooser = SeenWhile(
        "GtkFontChooserDialog", "printer-font-chooser", [] { kztest::ChooseFromMenu(ID_PRINTER_FONT); },
        [&] { sample = kztest::GtkFontPreviewText(); });
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->title, "Druckerschrift ändern");
    ExpectNoEnglish(*chooser);
    EXPECT_EQ(sample.find("quick brown fox"), std::string::npos) << sample;
    EXPECT_NE(sample.find("Zwölf Boxkämpfer"), std::string::npos) << sample;
}

// wxWidgets draws the preview's bar itself, from its own catalog.
TEST_F(GermanToolkit, ThePrintPreviewClosesInGerman)
{
    ASSERT_NE(kztest::OpenChart(kEinstein), nullptr);
    kztest::DialogActor options(wxString::FromUTF8("Seitenansicht - Radix"), [](wxDialog* d) { d->EndModal(wxID_OK); });
    kztest::ChooseFromMenu(ID_PRINT_PREVIEW);
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(kztest::PumpUntil([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxPreviewFrame*>(w); frame && frame->IsShown())
                preview = frame;
        return preview != nullptr;
    }, 3000));
    kztest::Idle();
    kztest::ShotOfWindow(preview, ShotFolder(), ShotName("print-preview"));
    wxWindow* close = preview->FindWindow(wxID_PREVIEW_CLOSE);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(wxStripMenuCodes(close->GetLabel()), wxString::FromUTF8("Schließen"));
    ASSERT_NE(preview->GetStatusBar(), nullptr);
    EXPECT_EQ(preview->GetStatusBar()->GetStatusText(), "Seite 1 von 3");
    preview->Close(true);
    kztest::WaitUntil([] { return !kztest::PreviewFrameShown(); }, "the preview closed");
    kztest::Settle();
}

// GTK draws the accelerators itself; the picture shows "Strg+N".
TEST_F(GermanToolkit, TheChartMenuShowsStrgAccelerators)
{
    wxMenuBar* menus = g_pMainFrame->GetMenuBar();
    const wxRect bar = menus->GetScreenRect();
    wxUIActionSimulator sim;
    kztest::ClickAt(menus, wxPoint(25, bar.height / 2));
    kztest::WaitUntil(kztest::PopupMenuShown, "the chart menu open");
    kztest::Settle();
    ShotOfScreenArea(wxRect(bar.x, bar.y, 420, 360), "chart-menu");
    sim.Char(WXK_ESCAPE);
    kztest::WaitUntil([] { return !kztest::PopupMenuShown(); }, "the chart menu closed");
    kztest::Settle();
}

}  // namespace
