// The interpretation export and the text window's printing under Xvfb, in the program's
// main window: a text saved with a bold and an italic word comes out of "Export Text"
// formatted, under the factor's position line in standard symbols; "Export" to a name
// without extension asks before it replaces the file of the completed name; the text
// window's "Seitenansicht" shows the text's pages and "Drucken" into a file gives a PDF
// of the window's text. The results are read where they land: the window, the files,
// the PDF through the PDF tools.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "ExportChartReader.h"
#include "GifTestSupport.h"
#include "GtkDialogProbe.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "PageImageCompare.h"
#include "RichFileChooser.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "StringTable.h"
#include "TextRecordStore.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;
using kztest::DialogActor;
using kztest::TextWindow;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/textexport";

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string RunTool(const std::string& command)
{
    std::string out;
    EXPECT_TRUE(kztest::RunCapture(command, out)) << command;
    return out;
}

bool HoldsPrivateUse(const std::string& utf8)
{
    // U+E000..U+F8FF is EE 80 80 .. EF A3 BF in UTF-8.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead == 0xEE || (lead == 0xEF && static_cast<unsigned char>(utf8[i + 1]) <= 0xA3))
            return true;
    }
    return false;
}

class TextExport : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        kztest::MakeTextDatabase({{"051000000", "Einführung", "Die Deutung beginnt hier."},
                                  {"001000000", "Sonne", "Die Sonne steht für das Selbst."}});
        kztest::SizeChartArea(1000, 640);
    }

    static CKairoscopeDoc* Open()
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = kztest::App().OpenChartOfId(std::to_string(s_ids.firstId));
        kztest::Settle();
        return doc;
    }

    static std::string TextDatabase()
    {
        return CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    }

    // The button's command has run once the click reached the program as the button's
    // event (the file chooser and the boxes are answered without a loop of their own).
    static void ClickTool(CRichEditView* view, int command)
    {
        const wxButton* button = static_cast<CRichEditFrame*>(view->GetFrame())->Button(command);
        ASSERT_NE(button, nullptr) << command;
        kztest::EventSeen pressed([button](wxEvent& e) {
            return e.GetEventType() == wxEVT_BUTTON && e.GetEventObject() == button;
        });
        kztest::ClickTextTool(view, command);
        kztest::WaitUntil([&] { return pressed.Seen(); }, "the text window's button " + std::to_string(command));
        kztest::Settle();
    }

    static bool MenuEnabled(int command)
    {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
        if (!item)
            return false;
        menu->UpdateUI(g_pMainFrame);
        return item->IsEnabled();
    }

    static void CloseTextWindow(CRichEditView* view)
    {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDNO; });
        view->GetFrame()->Close();
        kztest::WaitUntil([] { return !TextWindow(); }, "the text window closed");
        kztest::Settle();
        SetMessageBoxHandler({});
    }

    // The text window opened by its command (3995) with no chart open; null when none
    // opened.
    static CRichEditView* OpenTextWindowAlone()
    {
        wxCommandEvent open(wxEVT_MENU, ToWxId(ID_RICH_TEXT));
        g_pMainFrame->GetEventHandler()->ProcessEvent(open);
        kztest::WaitUntil([] { return TextWindow() && TextWindow()->GetFrame() && TextWindow()->GetFrame()->IsShownOnScreen(); },
                          "the text window shown");
        kztest::Settle();
        return TextWindow();
    }

    // "Drucken" with "In Datei drucken", the dialog's only printer, which writes into the
    // working folder, here a folder of that name: the PDF file written, empty when none.
    static std::string PrintIntoFile(const std::string& name)
    {
        const fs::path folder = fs::path(kShots) / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        const wxString before = wxGetCwd();
        wxSetWorkingDirectory(folder.string());
        // The printer list may be filled after the dialog shows: a double click that found
        // no printer there is given again while the dialog stays.
        const std::string type = "GtkPrintUnixDialog";
        kztest::WindowWatchdog printDialog(
            "the system's print dialog", [&] { return kztest::FindGtkDialog(type).has_value(); },
            [&] {
                if (const std::optional<kztest::GtkDialogSeen> dialog = kztest::FindGtkDialog(type)) {
                    kztest::PointerTo(wxPoint(dialog->rect.x + 100, dialog->rect.y + 86));
                    wxUIActionSimulator().MouseDblClick();
                }
            });
        kztest::ChooseFromMenu(ID_PRINT);
        EXPECT_TRUE(printDialog.WaitGone());
        const std::string pdf = kztest::PrintedPdfIn(folder.string());
        wxSetWorkingDirectory(before);
        return pdf;
    }

    static kztest::PersonsFixture s_ids;
};

kztest::PersonsFixture TextExport::s_ids;

// The Sun's sign text saved as RTF, title and text, with a bold and an italic word: the
// export shows both formatted, under the title the Sun's position line in standard
// symbols; the RTF file reads them back as bold and italic, the text file holds no
// character of the private glyph range.
TEST_F(TextExport, AFormattedTextKeepsItsFormatsAndItsPositionLine)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const ExportChart chart = ExportChartReader::Read(*doc);
    ASSERT_FALSE(chart.bodies.empty());
    const std::string signId = chart.bodies[0].sign.textId;
    const TextSaveResult saved = TextRecordStore::Save(
        TextDatabase(), {0, signId, "{\\rtf1\\ansi Sonne im Zeichen\\par}",
                         "{\\rtf1\\ansi Ein {\\b fettes} und ein {\\i kursives} Wort f\\'fcr Gr\\'f6\\'dfe.\\par}", false});
    ASSERT_TRUE(saved.ok()) << saved.error;

    DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()),
                         [](wxDialog* d) { d->EndModal(wxID_OK); });
    kztest::ChooseFromMenu(ID_EXPORT_TEXT);
    kztest::PumpUntil([&] { return sections.Done() && TextWindow(); }, 8000);
    CRichEditView* view = TextWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HoldsExport());
    CRichView* editor = view->Editor();
    const wxString shown = editor->GetValue();
    const int title = shown.Find("Sonne im Zeichen");
    ASSERT_NE(title, wxNOT_FOUND) << shown;
    // The line under the saved title: the Sun, its degrees, its sign, as symbols.
    const wxString line = shown.Mid(title).AfterFirst('\n').BeforeFirst('\n');
    EXPECT_TRUE(line.StartsWith(wxString::FromUTF8("\u2609 ["))) << line;
    EXPECT_TRUE(line.EndsWith("]")) << line;
    const int bold = shown.Find("fettes");
    const int italic = shown.Find("kursives");
    ASSERT_NE(bold, wxNOT_FOUND);
    ASSERT_NE(italic, wxNOT_FOUND);
    wxRichTextAttr attr;
    ASSERT_TRUE(editor->GetStyle(bold + 1, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    wxRichTextAttr attr2;
    ASSERT_TRUE(editor->GetStyle(italic + 1, attr2));
    EXPECT_EQ(attr2.GetFontStyle(), wxFONTSTYLE_ITALIC);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "export-formatted");
    kztest::SizeChartArea(700, 460);
    editor->ShowPosition(editor->GetLastPosition());
    kztest::ShotOfWindow(g_pMainFrame, kShots, "export-formatted-small");
    kztest::SizeChartArea(1000, 640);

    // "Anna" typed: the RTF filter completes it to Anna.rtf. The existing file of that
    // name is asked about; "Nein" leaves it byte for byte.
    const fs::path rtf = fs::path(kShots) / "Anna.rtf";
    const std::string old = "{\\rtf1 die alte Datei}";
    std::ofstream(rtf, std::ios::binary) << old;
    bool plain = false;
    const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool) {
        return std::optional<RichFile>(RichFile{(fs::path(kShots) / "Anna").string(), plain});
    });
    {
        kztest::MessageCapture no(IDNO);
        ClickTool(view, CRichEditView::kExport);
        ASSERT_EQ(no.Count(), 1u);
        EXPECT_NE(no.Messages()[0].text.find(rtf.string()), std::string::npos) << no.Messages()[0].text;
        EXPECT_NE(no.Messages()[0].text.find("Ersetzen?"), std::string::npos);
    }
    EXPECT_EQ(FileText(rtf), old);
    EXPECT_TRUE(view->HoldsExport()) << "nothing was written";
    {
        kztest::MessageCapture yes(IDYES);
        ClickTool(view, CRichEditView::kExport);
        EXPECT_EQ(yes.Count(), 1u);
    }
    const std::string html = RunTool("unrtf --html '" + rtf.string() + "' 2>/dev/null");
    EXPECT_NE(html.find("<b>fettes</b>"), std::string::npos) << html;
    EXPECT_NE(html.find("<i>kursives</i>"), std::string::npos) << html;
    EXPECT_NE(html.find("Sonne im Zeichen"), std::string::npos);

    plain = true;
    fs::remove(fs::path(kShots) / "Anna.txt");
    {
        kztest::MessageCapture none(IDYES);
        ClickTool(view, CRichEditView::kExport);
        EXPECT_EQ(none.Count(), 0u) << "a new file is not asked about";
    }
    const std::string txt = FileText(fs::path(kShots) / "Anna.txt");
    EXPECT_NE(txt.find("\u2609 ["), std::string::npos) << txt;
    EXPECT_NE(txt.find("für Größe"), std::string::npos) << txt;
    EXPECT_FALSE(HoldsPrivateUse(txt)) << txt;
    SetRichFileChooser(chooser);
    CloseTextWindow(view);
}

// The text window in front: "Seitenansicht" shows the text's pages, "Drucken" through the
// system's print dialog into a file gives a PDF of the window's text, headed and numbered
// in German.
TEST_F(TextExport, TheTextWindowPreviewsAndPrintsItsText)
{
    CRichEditView* view = OpenTextWindowAlone();
    ASSERT_NE(view, nullptr);
    const std::string text = view->Editor()->GetValue().utf8_string();
    ASSERT_NE(text.find("Die Sonne steht für das Selbst."), std::string::npos) << text;
    // No chart is open: the commands are there for the text.
    EXPECT_TRUE(MenuEnabled(ID_PRINT_PREVIEW));
    EXPECT_TRUE(MenuEnabled(ID_PRINT));

    kztest::ChooseFromMenu(ID_PRINT_PREVIEW);
    wxPreviewFrame* frame = kztest::ShownPreviewFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetTitle().StartsWith("Seitenansicht - ")) << frame->GetTitle();
    wxPrintPreviewBase* preview = kztest::PreviewOf(frame);
    ASSERT_NE(preview, nullptr);
    for (int i = 0; i < 30 && preview->GetMaxPage() < 1; ++i)
        kztest::Idle();
    EXPECT_EQ(preview->GetMaxPage(), 1);
    kztest::Idle();
    kztest::ShotOfWindow(frame, kShots, "text-preview");
    frame->Close();
    kztest::WaitUntil([] { return !kztest::PreviewFrameShown(); }, "the preview closed");
    kztest::Settle();

    const std::string pdf = PrintIntoFile("drucken");
    ASSERT_FALSE(pdf.empty()) << "the print dialog wrote no file";
    const std::string printed = RunTool("pdftotext '" + pdf + "' -");
    for (const std::string& line : {std::string("Sonne"), std::string("Die Sonne steht für das Selbst."),
                                    std::string("TextManager"), std::string("Seite 1 von 1")})
        EXPECT_NE(printed.find(line), std::string::npos) << line << " not in\n" << printed;
    CloseTextWindow(view);
}

// Lines with Hebrew words among German ones, printed from the text window into a file.
// The text is German: each line runs from left to right, and within it the Hebrew words
// run from right to left, the first of them rightmost, as a reader of Hebrew reads them,
// also where the line begins with them.
TEST_F(TextExport, HebrewWordsArePrintedInTheirReadingOrder)
{
    CRichEditView* view = OpenTextWindowAlone();
    ASSERT_NE(view, nullptr);
    // "שלום" and "עליכם" are found by a letter only the one of them has (the PDF tools
    // may give each Hebrew letter as a word of its own); each line has a word of its own.
    const std::string shalom = "\u05e9\u05dc\u05d5\u05dd", alechem = "\u05e2\u05dc\u05d9\u05db\u05dd";
    const std::string shin = "\u05e9", ayin = "\u05e2";
    const struct {
        std::string line;
        std::vector<std::string> leftToRight;  // words, or the letter of a Hebrew word
    } cases[] = {
        {"Mitten: der Gruß " + shalom + " " + alechem + " auf Hebräisch.", {"Mitten:", ayin, shin, "auf"}},
        {shalom + " " + alechem + " ist am Anfang.", {ayin, shin, "Anfang."}},
    };
    for (const auto& c : cases) {
        view->Editor()->SetInsertionPointEnd();
        view->Editor()->WriteText(wxString::FromUTF8("\n" + c.line));
    }
    const std::string pdf = PrintIntoFile("drucken-hebraeisch");
    ASSERT_FALSE(pdf.empty()) << "the print dialog wrote no file";
    const std::vector<kztest::PdfWord> words = kztest::ParsePdfWords(RunTool("pdftotext -bbox '" + pdf + "' -"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The line is the one of its first German word.
        const auto lineWord = std::find_if(words.begin(), words.end(), [&](const kztest::PdfWord& w) {
            return w.text == c.leftToRight.back();
        });
        ASSERT_NE(lineWord, words.end());
        std::vector<double> lefts;
        for (const std::string& part : c.leftToRight)
            for (const kztest::PdfWord& w : words)
                if (std::abs(w.y0 - lineWord->y0) < 1 && (w.text == part || (part.size() == 2 && w.text.find(part) != std::string::npos))) {
                    lefts.push_back(w.x0);
                    break;
                }
        ASSERT_EQ(lefts.size(), c.leftToRight.size()) << "every word printed on the line";
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << testing::PrintToString(lefts);
    }
    CloseTextWindow(view);
}

}  // namespace
