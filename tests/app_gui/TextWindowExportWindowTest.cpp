// The text window's copies out under Xvfb: the export of a chart's interpretation from the
// main toolbar, written into an RTF file with "Export" (with standard symbols in place of
// the symbol font's glyphs); a changed export closed, which offers its file; a print,
// which leaves the text on screen alone. The results are read where they land: the files
// written, the window and its text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextprint.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CExportRadix.h"
#include "CKairoscopeDoc.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CTextView.h"
#include "CKairoscopeView.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "MessageCapture.h"
#include "RichFileChooser.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "TextRecordStore.h"
#include "TextWindowsTestSupport.h"
#include "WxTestLoop.h"
#include "data/RtfTestSupport.h"

namespace {

using kztest::DialogActor;
using kztest::TextWindows;

// Closing a changed export, which has no record, asks "Exportieren in Datei?": Cancel
// keeps the window, Yes with a cancelled or failing file keeps it too (told in German),
// Yes with a file writes it and closes, No closes without writing.
TEST_F(TextWindows, ClosingAChangedExportOffersTheFile)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    view->ShowExport("{\\rtf1 Sonne\\par}", "Export: Anna");
    ClickAt(view->Editor(), wxPoint(30, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Neu: ");
    kztest::Settle();
    ASSERT_TRUE(view->GetDocument()->IsModified());

    const std::filesystem::path folder = std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "textwin" / "export";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const struct {
        const char* what;
        int answer;
        std::optional<RichFile> file;
        bool closes;
        const char* written;  // the file there afterwards
        bool toldFailure;
    } cases[] = {
        {"Abbrechen", IDCANCEL, std::nullopt, false, nullptr, false},
        {"Ja, Dateiauswahl abgebrochen", IDYES, std::nullopt, false, nullptr, false},
        {"Ja, Ordner fehlt", IDYES, RichFile{(folder / "fehlt" / "sonne").string(), false}, false, nullptr, true},
        {"Ja, RTF ohne Endung", IDYES, RichFile{(folder / "sonne").string(), false}, true, "sonne.rtf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(TextWindow(), nullptr);
        std::vector<MessageBoxRequest> asked;
        const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
            asked.push_back(r);
            return asked.size() == 1 ? c.answer : IDOK;
        });
        const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool save) {
            EXPECT_TRUE(save);
            return c.file;
        });
        view->GetFrame()->Close();
        kztest::Settle();
        SetRichFileChooser(chooser);
        SetMessageBoxHandler(old);

        ASSERT_GE(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "Exportieren in Datei?");
        EXPECT_EQ(asked[0].style & MB_BUTTONS_MASK, MB_YESNOCANCEL);
        EXPECT_EQ(asked.size() == 2, c.toldFailure);
        if (c.toldFailure) {
            EXPECT_NE(asked[1].text.find("ließ sich nicht schreiben"), std::string::npos) << asked[1].text;
        }
        EXPECT_EQ(TextWindow() == nullptr, c.closes);
        if (!c.closes) {
            EXPECT_TRUE(view->GetDocument()->IsModified());
        }
        if (c.written) {
            std::ifstream in(folder / c.written);
            std::stringstream content;
            content << in.rdbuf();
            EXPECT_EQ(content.str().substr(0, 5), "{\\rtf");
            EXPECT_NE(content.str().find("Neu: Sonne"), std::string::npos);
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "only sonne.rtf";
}

// Printing makes a copy: the text on screen keeps its formats, its undo steps and its
// changed state.
TEST_F(TextWindows, PrintingLeavesTheShownTextAlone)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    editor->SetSelection(0, 5);
    editor->ApplyBoldToSelection();
    ASSERT_TRUE(view->GetDocument()->IsModified());
    const bool couldUndo = editor->CanUndo();
    const wxString before = editor->GetValue();

    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    ASSERT_NE(printout, nullptr);
    wxBitmap page(600, 800);
    wxMemoryDC dc(page);
    printout->SetDC(&dc);
    printout->SetPageSizePixels(600, 800);
    printout->SetPPIScreen(96, 96);
    printout->SetPPIPrinter(96, 96);
    printout->SetPaperRectPixels(wxRect(0, 0, 600, 800));
    printout->OnPreparePrinting();
    printout->OnBeginPrinting();
    EXPECT_TRUE(printout->OnPrintPage(1));
    printout->OnEndPrinting();
    printout.reset();

    wxRichTextAttr title;
    ASSERT_TRUE(editor->GetStyle(1, title));
    EXPECT_EQ(title.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(editor->CanUndo(), couldUndo);
    EXPECT_TRUE(view->GetDocument()->IsModified());
    EXPECT_EQ(editor->GetValue(), before);

    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDNO; });
    view->GetFrame()->Close();
    kztest::Settle();
    SetMessageBoxHandler({});
    EXPECT_EQ(TextWindow(), nullptr);
}

// The main toolbar's "Export" offers "Export Text"; the sections chosen in "Export:
// Radix" give a text window with the export, which "Export" writes into an RTF file.
TEST_F(TextWindows, ExportTextFromTheToolbarWritesAnRtfFile)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);

    // The menu below the button: down to "Export Text", then Enter.
    kztest::PopupChooser menu(g_pMainFrame, ID_EXPORT_TEXT);
    // "Export: Radix": "Alles" cleared leaves nothing to confirm; ticked again, OK.
    bool okWhenEmpty = true;
    DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()), [&](wxDialog* d) {
        auto* dialog = static_cast<CExportRadix*>(d);
        kztest::Settle();  // shown and placed before the mouse goes there
        ClickAt(dialog->AllBox(), wxPoint(8, dialog->AllBox()->GetSize().y / 2));
        okWhenEmpty = dialog->FindWindow(wxID_OK)->IsEnabled();
        ClickAt(dialog->AllBox(), wxPoint(8, dialog->AllBox()->GetSize().y / 2));
        EXPECT_EQ(dialog->Mask(), 127);
        // The click on OK is left to the dialog's own loop, which it ends.
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        wxUIActionSimulator sim;
        sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
        sim.MouseClick();
    });
    wxAuiToolBar* bar = g_pMainFrame->MainBar();
    const wxRect tool = bar->GetToolRect(ToWxId(ID_EXPORT));
    ClickAt(bar, tool.GetPosition() + wxPoint(tool.width / 2, tool.height / 2));
    kztest::PumpUntil([&] { return sections.Done() && TextWindow(); }, 8000);
    EXPECT_TRUE(menu.Chosen());
    ASSERT_TRUE(sections.Done());
    EXPECT_FALSE(okWhenEmpty);

    CRichEditView* view = TextWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HoldsExport());
    EXPECT_TRUE(view->GetDocument()->GetTitle().StartsWith("Export: "));
    const wxString shown = view->Editor()->GetValue();
    for (const char* part : {"Anna Weber", "Einleitung", "Die Deutung beginnt hier.", "Der Mars steht für Tatkraft."})
        EXPECT_NE(shown.Find(wxString::FromUTF8(part)), wxNOT_FOUND) << part;
    EXPECT_LT(shown.Find("Einleitung"), shown.Find("Mars")) << "the prologue comes first";
    Shot("export-radix");

    const std::filesystem::path file = std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "textwin" / "anna-radix.rtf";
    std::filesystem::remove(file);
    const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool) {
        return std::optional<RichFile>(RichFile{file.string(), false});
    });
    ClickTool(view, CRichEditView::kExport);
    SetRichFileChooser(chooser);
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str().substr(0, 5), "{\\rtf");
    EXPECT_NE(content.str().find("Einleitung"), std::string::npos);
    EXPECT_FALSE(view->GetDocument()->IsModified());
    EXPECT_FALSE(view->HoldsExport());
    view->GetFrame()->Close();
    kztest::Settle();
    EXPECT_EQ(TextWindow(), nullptr);
}

// The texts file missing and only the title page chosen, which needs no text: the text
// window that "Export Text" opens cannot read its first text and says why, then takes the
// chart's export: that is editable, "Speichern" and "Export" are offered, and "Export"
// writes what was typed into the file.
TEST_F(TextWindows, AnExportAfterAFailedFirstTextTakesTypingAndIsWritten)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    // The chart's file and the one the text window falls back to without a chart in front.
    const std::string kept = doc->m_strTxtDb, keptDefault = g_strTxtDbName;
    doc->m_strTxtDb = g_strTxtDbName = missing;
    kztest::MessageCapture boxes;
    int mask = -1;
    DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()), [&](wxDialog* d) {
        auto* dialog = static_cast<CExportRadix*>(d);
        kztest::Settle();  // shown and placed before the mouse goes there
        ClickAt(dialog->AllBox(), wxPoint(8, dialog->AllBox()->GetSize().y / 2));
        wxCheckBox* title = dialog->SectionBox(0);
        ClickAt(title, wxPoint(8, title->GetSize().y / 2));
        mask = dialog->Mask();
        wxWindow* ok = d->FindWindow(wxID_OK);
        wxUIActionSimulator sim;
        sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
        sim.MouseClick();
    });
    kztest::ChooseFromMenu(ID_EXPORT_TEXT);
    kztest::PumpUntil([&] { return sections.Done() && TextWindow() && TextWindow()->HoldsExport(); }, kPatience);
    doc->m_strTxtDb = kept;
    g_strTxtDbName = keptDefault;
    EXPECT_EQ(mask, 1) << "the title page only";
    CRichEditView* view = TextWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HoldsExport());
    EXPECT_NE(view->Editor()->GetValue().Find("Anna Weber"), wxNOT_FOUND) << "the title page";
    ASSERT_GE(boxes.Count(), 1u) << "the first text's failure is told";
    EXPECT_NE(boxes.Messages()[0].text.find(missing), std::string::npos) << boxes.Messages()[0].text;

    EXPECT_TRUE(view->Editor()->IsEditable());
    Frame(view)->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (const int command : {CRichEditView::kSave, CRichEditView::kExport})
        EXPECT_TRUE(Frame(view)->Button(command)->IsEnabled()) << command;
    ClickAt(view->Editor(), wxPoint(30, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Neu: ");
    kztest::PumpUntil([&] { return view->Editor()->GetValue().StartsWith("Neu: "); }, kPatience);
    EXPECT_TRUE(view->GetDocument()->IsModified());
    for (const wxSize size : {wxSize(1000, 640), wxSize(760, 520)}) {
        kztest::SizeChartArea(size.x, size.y);
        Shot("export-after-failed-text-" + std::to_string(size.x) + "x" + std::to_string(size.y));
    }

    const std::string file = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "textwin" / "nach-fehler.rtf").string();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    const std::string written = ExportedFile(view, file, false);
    EXPECT_EQ(written.substr(0, 5), "{\\rtf");
    EXPECT_NE(written.find("Neu: "), std::string::npos);
    EXPECT_FALSE(view->GetDocument()->IsModified());
}

// The Sun's text stored as RTF with glyphs of the symbol font and an umlaut in that font,
// exported from the text window with "Export" as RTF: the file names no symbol charset,
// so other programs show the standard symbols whether or not the font is installed.
TEST_F(TextWindows, TheTextWindowsRtfExportWritesStandardSymbols)
{
    kztest::MakeTextDatabase(
        {{"001000000", "Sonne",
          "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Glyphwerk;}{\\f2\\fcharset0 Glyphwerk;}}"
          "\\f0 Zeichen: {\\f1\\'70\\'41\\'31} im {\\f2 M\\'e4rz}\\par}"}});
    ASSERT_NE(Open(), nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Editor()->GetValue(), wxString::FromUTF8("Sonne\n\nZeichen: \uF070\uF041\uF031 im M\u00E4rz"));

    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/textwin/sonne-symbole.rtf";
    std::filesystem::remove(path);
    const std::string file = ExportedFile(view, path, false);
    ASSERT_TRUE(file.starts_with("{\\rtf1")) << path;
    EXPECT_EQ(file.find("\\fcharset2"), std::string::npos) << file;
    EXPECT_EQ(RtfToPlainText(file), "Sonne\n\nZeichen: \u2609\u260D\u263D im M\u00E4rz");
    view->GetFrame()->Close();
    kztest::Settle();
    MakeTexts();
}

// The Sun's text with "p123" set in "Glyphwerk", as the text window saves it: the chart's
// "Export Text" shows the Sun, Moon, Mercury and Venus and writes them into its RTF file,
// where an independent reader finds them; the chart's HTML page shows them too.
TEST_F(TextWindows, SymbolsSetInTheSymbolFontShowInTheChartsExportAndItsHtmlPage)
{
    struct Restore {
        ~Restore() { MakeTexts(); }
    } restore;
    RtfCharStyle glyphs;
    glyphs.faceName = kGlyphFaceName;
    RtfDocument written;
    written.Append("Ich & Du ", RtfCharStyle{}, RtfAlignment::Left);
    written.Append("p123", glyphs, RtfAlignment::Left);
    const std::string database = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    ASSERT_TRUE(TextRecordStore::Save(database, {0, "001000000", "Sonne", WriteStoredRtf(written), false}).ok());
    const std::string symbols = "Ich & Du \u2609\u263D\u263F\u2640";

    IE = 1;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()), [](wxDialog* d) { d->EndModal(wxID_OK); });
    kztest::ChooseFromMenu(ID_EXPORT_TEXT);
    kztest::PumpUntil([&] { return sections.Done() && TextWindow(); }, 8000);
    CRichEditView* view = TextWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HoldsExport());
    const wxString shown = view->Editor()->GetValue();
    EXPECT_NE(shown.Find(wxString::FromUTF8(symbols)), wxNOT_FOUND) << shown;
    Shot("export-symbols-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("export-symbols-760x520");
    kztest::SizeChartArea(1000, 640);
    const std::string file = ExportedFile(view, kztest::MakeTempDir("exportsymbols") + "/Anna.rtf", false);
    EXPECT_NE(kztest::UnrtfCharacters(file).find(symbols), std::string::npos) << file;
    view->GetFrame()->Close();
    kztest::Settle();

    // The chart's text mode shows the text as an HTML page.
    doc->GetFirstView()->Activate(true);
    PressCtrlT();
    ClickTreeNode(doc, kSun);
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8(symbols)), wxNOT_FOUND) << html->ToText();
    Shot("html-symbols-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("html-symbols-760x520");
    kztest::SizeChartArea(1000, 640);
}

}  // namespace
