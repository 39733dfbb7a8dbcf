// The text database files behind the chart window's text mode and the text window under
// Xvfb: one that cannot be read while the texts are shown or when the view opens, one that
// refuses a save; the chart view's text saved under the chosen factor's own number and
// read back; two copies of the program saving the same text. The results are read where
// they land: the messages shown, the text in the views, the records in the text database.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDataPageTree.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "GtkDialogProbe.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "MessageCapture.h"
#include "RtfReader.h"
#include "SettingValues.h"
#include "StoredText.h"
#include "StringTable.h"
#include "TextRecordStore.h"
#include "TextWindowsTestSupport.h"
#include "WxMessageBox.h"
#include "WxTestLoop.h"

namespace {

using kztest::DialogActor;
using kztest::TextWindows;

// The sign row under Mars in the tree, chosen with the keys: open the node, one down.
void ChooseMarsInItsSign(CKairoscopeDoc* doc)
{
    TextWindows::ClickTreeNode(doc, TextWindows::kMars);
    wxUIActionSimulator sim;
    sim.Char(WXK_RIGHT);
    kztest::Settle();
    sim.Char(WXK_DOWN);
    kztest::Settle();
}

// A chart in text mode, Mars in its sign chosen in the data pane: the chart view's
// editor, or null when the chart or its editor did not open.
CRichView* EditorOnMarsInItsSign(CKairoscopeDoc*& doc)
{
    IE = 0;
    doc = TextWindows::Open();
    if (!doc)
        return nullptr;
    TextWindows::PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    if (rich)
        ChooseMarsInItsSign(doc);
    return rich;
}

// A chart in text mode, the Sun's meaning chosen in the data pane: the chart view's
// editor, or null when the chart or its editor did not open.
CRichView* EditorOnTheSun()
{
    IE = 0;
    CKairoscopeDoc* doc = TextWindows::Open();
    CRichView* rich = nullptr;
    if (doc) {
        TextWindows::PressCtrlT();
        rich = doc->m_pChartView->RichView();
    }
    if (rich)
        TextWindows::ClickTreeNode(doc, TextWindows::kSun);
    return rich && rich->TextId() == "001000000" ? rich : nullptr;
}

// Typed at the end of the editor's text.
void TypeAtTheEnd(CRichView* rich, const char* text)
{
    TextWindows::ClickAt(rich, wxPoint(40, 20));
    wxUIActionSimulator sim;
    sim.Char(WXK_END, wxMOD_CONTROL);
    sim.Text(text);
    kztest::Settle();
}

// A text database that cannot be read (moved away) while the texts are shown: a German
// message with the file's name, and the chart view says why in place of a text: the text
// of the factor chosen before gives way, as the tree now chooses another. Back in its
// place, the database gives the chosen factor's text again.
TEST_F(TextWindows, AnUnreadableTextDatabaseIsToldInGerman)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    ClickTreeNode(doc, kSun);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(rich->TextId(), "001000000");

    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    const std::string kept = doc->m_strTxtDb;
    doc->m_strTxtDb = missing;
    std::vector<std::string> messages;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        messages.push_back(r.text);
        return IDOK;
    });
    ClickTreeNode(doc, kMars);
    SetMessageBoxHandler(old);
    doc->m_strTxtDb = kept;

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Text-Datenbank"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
    EXPECT_EQ(Tree(doc).GetTree()->GetSelection(), Tree(doc).FindNode(kMars));
    const wxString shown = rich->GetValue();
    EXPECT_NE(shown.Find(wxString::FromUTF8(missing)), wxNOT_FOUND) << shown;
    EXPECT_EQ(shown.Find("Sonne"), wxNOT_FOUND) << "the Sun's text is gone with its row";
    EXPECT_TRUE(rich->TextId().empty());
    EXPECT_FALSE(rich->IsEditable());
    for (const wxSize size : {wxSize(1000, 640), wxSize(760, 520)}) {
        kztest::SizeChartArea(size.x, size.y);
        Shot("unreadable-text-database-" + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
    kztest::SizeChartArea(1000, 640);

    ClickTreeNode(doc, kSun);
    ClickTreeNode(doc, kMars);
    EXPECT_EQ(rich->GetValue(), RecordShown("005000000"));
    EXPECT_TRUE(rich->IsEditable());
}

// The chart view's first text cannot be read: the view says why in place of the text,
// takes no typing and offers no "Speichern", and leaving it asks nothing. The next text
// that loads is editable again.
TEST_F(TextWindows, AViewWhoseFirstTextCannotBeReadSaysWhyAndTakesNoTyping)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTreeNode(doc, kMars);
    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    const std::string kept = doc->m_strTxtDb;
    doc->m_strTxtDb = missing;
    std::optional<kztest::MessageCapture> boxes(IDCANCEL);
    PressCtrlT();  // the view opens on Mars, which it cannot read
    doc->m_strTxtDb = kept;
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->TextId().empty());
    const size_t told = boxes->Count();
    ASSERT_GE(told, 1u);
    for (const MessageBoxRequest& box : boxes->Messages())
        EXPECT_NE(box.text.find(missing), std::string::npos) << box.text;
    const wxString shown = rich->GetValue();
    EXPECT_NE(shown.Find(wxString::FromUTF8(missing)), wxNOT_FOUND) << shown;
    EXPECT_FALSE(rich->IsEditable());
    ClickAt(rich, wxPoint(40, 20));
    wxUIActionSimulator().Text("Weg");
    kztest::Settle();
    EXPECT_EQ(rich->GetValue(), shown);
    EXPECT_FALSE(rich->IsModified());
    EXPECT_FALSE(UpdatedMenuItem(ID_TEXT_SAVE)->IsEnabled());
    Shot("unreadable-first-text");

    PressCtrlT();
    EXPECT_FALSE(doc->m_pChartView->m_bShowsText);
    EXPECT_EQ(boxes->Count(), told) << "leaving asks nothing";
    boxes.reset();
    PressCtrlT();
    rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kSun);
    EXPECT_EQ(rich->TextId(), "001000000");
    EXPECT_TRUE(rich->IsEditable());
}

// The text window's text database moved away while the Sun's meaning is shown, and
// "Chiron" chosen in the body list: a German message with the file's name, and the window
// shows why in place of a text, as the chart view does: the Sun's text is gone with its
// choice, nothing takes typing, "Speichern" is not offered, and the list shows Chiron,
// what the reason stands for. Back in its place, the database gives Chiron's choice its
// number again, with the note that it has no text yet.
TEST_F(TextWindows, TheTextWindowSaysWhyInPlaceOfATextItCannotRead)
{
    ASSERT_NE(Open(), nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    ASSERT_EQ(editor->TextId(), "001000000");
    ASSERT_TRUE(editor->IsEditable());
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxButton* save = Frame(view)->Button(CRichEditView::kSave);
    ASSERT_TRUE(bodies && save);

    const std::filesystem::path database = view->DatabasePath();
    const std::filesystem::path away = database.string() + ".weg";
    std::filesystem::rename(database, away);
    std::optional<kztest::MessageCapture> boxes(IDOK);
    const bool chosen = ChooseInList(bodies, "Chiron");
    kztest::Idle();  // the window updates its commands at idle time
    const std::vector<MessageBoxRequest> told = boxes->Messages();
    boxes.reset();
    std::filesystem::rename(away, database);

    ASSERT_TRUE(chosen);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("Text-Datenbank"), std::string::npos) << told[0].text;
    EXPECT_NE(told[0].text.find(database.string()), std::string::npos) << told[0].text;
    EXPECT_EQ(bodies->GetStringSelection(), "Chiron");
    const wxString shown = editor->GetValue();
    EXPECT_NE(shown.Find(wxString::FromUTF8(database.string())), wxNOT_FOUND) << shown;
    EXPECT_EQ(shown.Find("Sonne"), wxNOT_FOUND) << "the Sun's text is gone with its choice";
    EXPECT_TRUE(editor->TextId().empty());
    EXPECT_FALSE(editor->IsEditable());
    EXPECT_FALSE(save->IsEnabled());
    EXPECT_FALSE(UpdatedMenuItem(ID_TEXT_SAVE)->IsEnabled());
    EXPECT_FALSE(view->GetDocument()->IsModified());
    kztest::ShotOfWindow(g_pMainFrame, kShots, "textwindow-unreadable-1000x640");
    kztest::SizeChartArea(760, 520);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "textwindow-unreadable-760x520");
    kztest::SizeChartArea(1000, 640);

    ASSERT_TRUE(ChooseInList(bodies, "Sonne"));
    ASSERT_TRUE(ChooseInList(bodies, "Chiron"));
    kztest::Idle();
    EXPECT_EQ(editor->TextId(), "013000000");
    // Chiron has no text: the data pane's note says so until the user writes it.
    EXPECT_TRUE(editor->ShowsNoTextNote());
    EXPECT_TRUE(editor->GetValue().StartsWith("Chiron\n\n")) << editor->GetValue();
}

// In text mode the chart view edits the text of the factor chosen in the data pane: Mars
// in its sign, which has no record yet, typed in, its body made bold with Ctrl+B, saved
// with Ctrl+S as RTF under that factor's own text number; another factor and back shows
// it as saved. Emptied and saved again, the record goes.
TEST_F(TextWindows, TheChartViewSavesTheTextOfTheChosenFactor)
{
    CKairoscopeDoc* doc = nullptr;
    CRichView* rich = EditorOnMarsInItsSign(doc);
    ASSERT_NE(rich, nullptr);
    const std::string textId = rich->TextId();
    ASSERT_EQ(textId.size(), 9u);
    ASSERT_EQ(textId.substr(0, 3), "005") << textId;
    const int sign = std::stoi(textId.substr(3, 3));
    ASSERT_TRUE(sign >= 14 && sign <= 25) << textId;
    EXPECT_EQ(textId.substr(6), "000");
    // The factor has no text yet: the view says so until the user starts writing it.
    ASSERT_TRUE(rich->ShowsNoTextNote());
    ASSERT_FALSE(Stored(textId));

    ClickAt(rich, wxPoint(40, 20));
    wxUIActionSimulator sim;
    sim.Text("Mars im Zeichen");
    sim.Char(WXK_RETURN);
    sim.Char(WXK_RETURN);
    sim.Text("Mutig und direkt.");
    sim.Char(WXK_HOME, wxMOD_SHIFT);
    kztest::Settle();
    ASSERT_EQ(rich->GetStringSelection(), "Mutig und direkt.");
    sim.Char('b', wxMOD_CONTROL);
    kztest::Settle();
    const long body = rich->GetValue().Find("Mutig");
    wxRichTextAttr bold;
    ASSERT_TRUE(rich->GetStyle(body + 2, bold));
    EXPECT_EQ(bold.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(rich->IsModified());
    Shot("chart-text-edited");

    ASSERT_TRUE(PressCtrlSAndSave(true));
    EXPECT_FALSE(rich->IsModified());
    const auto stored = Stored(textId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->first.substr(0, 1), "{");
    EXPECT_NE(stored->first.find("Mars im Zeichen"), std::string::npos) << stored->first;
    EXPECT_EQ(stored->second.find("Mars im Zeichen"), std::string::npos) << stored->second;
    EXPECT_NE(stored->second.find("Mutig und direkt."), std::string::npos) << stored->second;
    EXPECT_NE(stored->second.find("\\b"), std::string::npos) << stored->second;

    ClickTreeNode(doc, kSun);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Sonne\n\nIch & Du <immer> \"zusammen\"."));
    ClickTreeNode(doc, kMars);
    sim.Char(WXK_DOWN);
    kztest::Settle();
    ASSERT_EQ(rich->TextId(), textId);
    EXPECT_EQ(rich->GetValue(), "Mars im Zeichen\n\nMutig und direkt.");
    wxRichTextAttr again;
    ASSERT_TRUE(rich->GetStyle(rich->GetValue().Find("Mutig") + 2, again));
    EXPECT_EQ(again.GetFontWeight(), wxFONTWEIGHT_BOLD);

    ClickAt(rich, wxPoint(40, 20));
    sim.Char('a', wxMOD_CONTROL);
    sim.Char(WXK_DELETE);
    kztest::Settle();
    ASSERT_TRUE(rich->IsEmpty());
    ASSERT_TRUE(PressCtrlSAndSave(true));
    EXPECT_FALSE(Stored(textId));
    EXPECT_TRUE(Stored("001000000")) << "only that factor's record goes";
}

// The second copy of the program on the same data folder: the Sun's text in the chart
// view, a sentence added at its end, saved as plain text.
class TextSecondCopy : public TextWindows {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids.firstId = std::atol(std::getenv("KZ_PERSON_ID"));
        kztest::SizeChartArea(1000, 640);
    }
};

TEST_F(TextSecondCopy, DISABLED_AddsASentenceToTheSun)
{
    kztest::MessageCapture boxes;
    CRichView* rich = EditorOnTheSun();
    ASSERT_NE(rich, nullptr);
    TypeAtTheEnd(rich, " Satz von B.");
    ASSERT_TRUE(PressCtrlSAndSave(false));
    EXPECT_FALSE(rich->IsModified());
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Messages()[0].text : "");
}

// Two copies of the program show the Sun's text; the second copy saves its sentence while
// this one's view is open, then this one saves another. It is asked, with the text's title
// and the other copy's change named; "Nein" keeps the other copy's text in the database and
// on screen.
TEST_F(TextWindows, ATextSavedInTwoCopiesAsksAndNeinKeepsTheOthers)
{
    struct Restore {
        ~Restore() { MakeTexts(); }
    } restore;
    CRichView* rich = EditorOnTheSun();
    ASSERT_NE(rich, nullptr);

    const std::string dir = kztest::MakeTempDir("textcopy");
    const std::string second = "KAIROSCOPE_CONFIG=" + dir + "/Kairoscope.ini KZ_PERSON_ID=" +
                               std::to_string(s_ids.firstId) + " '" +
                               std::filesystem::read_symlink("/proc/self/exe").string() +
                               "' --gtest_also_run_disabled_tests --gtest_filter=TextSecondCopy.* >" + dir +
                               "/log 2>&1";
    ASSERT_EQ(std::system(second.c_str()), 0) << std::ifstream(dir + "/log").rdbuf();
    const auto storedText = [] {
        CDaoDatabase db;
        db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)), FALSE, TRUE);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT Titel, Text FROM AstroTexte WHERE TextID = '001000000'");
        return rs.IsEOF() ? std::string("(kein Datensatz)") : rs.GetFieldValue(1).AsText();
    };
    const std::string byB = storedText();
    ASSERT_NE(byB.find("Satz von B."), std::string::npos) << byB;

    TypeAtTheEnd(rich, " Satz von A.");
    kztest::MessageCapture boxes(IDNO);
    ASSERT_TRUE(PressCtrlSAndSave(false));
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string& question = boxes.Messages()[0].text;
    EXPECT_NE(question.find("Der Text „Sonne“ wurde geändert"), std::string::npos) << question;
    EXPECT_NE(question.find("Text: „Ich & Du <immer> \"zusammen\".“ → „Ich & Du <immer> \"zusammen\". Satz von B.“"),
              std::string::npos)
        << question;
    EXPECT_EQ(storedText(), byB) << "Nein keeps the other copy's text";
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Sonne\n\nIch & Du <immer> \"zusammen\". Satz von B."));
    EXPECT_FALSE(rich->IsModified());

    // The view now knows the stored text: the next save of its own asks nothing.
    TypeAtTheEnd(rich, " Und A.");
    ASSERT_TRUE(PressCtrlSAndSave(false));
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_NE(storedText().find("Satz von B. Und A."), std::string::npos) << storedText();
}

// A text database that refuses the save: a German message with the file's name, no file
// made in its place, and the edited text stays on screen, still unsaved.
TEST_F(TextWindows, AChartViewSaveTheDatabaseRefusesIsToldAndKept)
{
    CKairoscopeDoc* doc = nullptr;
    CRichView* rich = EditorOnMarsInItsSign(doc);
    ASSERT_NE(rich, nullptr);
    ClickAt(rich, wxPoint(40, 20));
    wxUIActionSimulator().Text("Entwurf");
    kztest::Settle();
    const wxString typed = rich->GetValue();
    ASSERT_NE(typed.Find("Entwurf"), wxNOT_FOUND);

    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    const std::string kept = doc->m_strTxtDb;
    doc->m_strTxtDb = missing;
    std::vector<std::string> messages;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        messages.push_back(r.text);
        return IDOK;
    });
    const bool asked = PressCtrlSAndSave(true);
    SetMessageBoxHandler(old);
    doc->m_strTxtDb = kept;

    EXPECT_TRUE(asked);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(rich->GetValue(), typed);
    EXPECT_TRUE(rich->IsModified());
    EXPECT_FALSE(Stored(rich->TextId()));
    rich->MarkSaved();  // given up: the chart closes without a question
}

// Another copy saved the Sun's text with a word changed after its first sixty characters;
// this copy's save asks first, and the box, as the program shows it, names both versions
// from a word before the difference. Return, taking the box's default, answers "Nein",
// which keeps the other copy's word.
TEST_F(TextWindows, TheQuestionAboutAnotherCopysChangeShowsWhereTheTextsDiffer)
{
    struct Restore {
        ~Restore() { MakeTexts(); }
    } restore;
    const std::string read = "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantasievolle Reisen.";
    const std::string byB = "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantastische Reisen.";
    kztest::MakeTextDatabase({{"001000000", "Sonne", read.c_str()}});
    CRichView* rich = EditorOnTheSun();
    ASSERT_NE(rich, nullptr);
    const std::string database = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    ASSERT_TRUE(TextRecordStore::Save(database, {0, "001000000", "Sonne", byB, false}).ok());
    TypeAtTheEnd(rich, " Von A.");

    const MessageBoxHandler old = SetMessageBoxHandler(nullptr);
    InstallWxMessageBoxHandler();
    std::optional<kztest::GtkDialogSeen> box;
    kztest::GtkDialogActor actor("GtkMessageDialog", [&](const kztest::GtkDialogSeen& dialog) {
        box = dialog;
        kztest::Settle();
        const std::string shot = kShots + "/question-other-copy.png";
        EXPECT_TRUE(kztest::ScreenShot(dialog.rect.x, dialog.rect.y, dialog.rect.width, dialog.rect.height, shot));
        kztest::PressKeyIn(dialog, WXK_RETURN);
    });
    const bool saved = PressCtrlSAndSave(false);
    kztest::PumpUntil([&] { return actor.Done() && !kztest::FindGtkDialog("GtkMessageDialog"); }, 5000);
    SetMessageBoxHandler(old);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(box);
    for (const std::string line : {"Text: „…sie liebt fantasievolle Reisen.“ → „…sie liebt fantastische Reisen.“",
                                   "(von einem zweiten Kairoscope-Fenster oder einem anderen Programm)"})
        EXPECT_TRUE(std::any_of(box->texts.begin(), box->texts.end(),
                                [&](const std::string& t) { return t.find(line) != std::string::npos; }))
            << line << " not in " << testing::PrintToString(box->texts);
    EXPECT_EQ(rich->GetValue().utf8_string(), "Sonne\n\n" + byB);
    EXPECT_EQ(Stored("001000000")->second, byB);
}

// Words typed at the start of Chiron's text in the text window that begin like RTF,
// saved as "Text" and as "RTF": the database holds them, the window shows them again when
// Chiron is chosen once more, saving again changes nothing, and the chart's export has
// them under Chiron.
class TextTypedLikeRtf : public TextWindows, public testing::WithParamInterface<bool> {};

TEST_P(TextTypedLikeRtf, IsStoredShownAndExportedAsText)
{
    struct Restore {
        ~Restore() { MakeTexts(); }
    } restore;
    const bool rtf = GetParam();
    kztest::MakeTextDatabase({{"013000000", "Chiron", "Die Wunde, die heilt."},
                              {"001000000", "Sonne", "Ich & Du <immer> \"zusammen\"."}});
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    ASSERT_TRUE(ChooseInList(bodies, "Chiron"));
    CRichView* editor = view->Editor();
    ASSERT_EQ(editor->GetValue(), "Chiron\n\nDie Wunde, die heilt.");
    ClickAt(editor, wxPoint(30, 16));
    wxUIActionSimulator keys;
    keys.Char(WXK_HOME, wxMOD_CONTROL);
    keys.Char(WXK_DOWN);
    keys.Char(WXK_DOWN);
    keys.Char(WXK_HOME);
    keys.Text("{\\rtf1 \\par} Klammertext: ");
    kztest::Settle();
    const std::string body = "{\\rtf1 \\par} Klammertext: Die Wunde, die heilt.";
    ASSERT_EQ(editor->GetValue().utf8_string(), "Chiron\n\n" + body);
    Shot(std::string("typed-like-rtf-") + (rtf ? "rtf" : "text"));

    ASSERT_TRUE(PressCtrlSAndSave(rtf));
    const auto stored = Stored("013000000");
    ASSERT_TRUE(stored);
    EXPECT_EQ(IsRtfText(stored->second), rtf) << stored->second;
    EXPECT_EQ(StoredText::Shown(stored->second), body) << stored->second;

    // Chosen again: shown as typed; saved again: the record stays as it is.
    ASSERT_TRUE(ChooseInList(bodies, "Sonne"));
    ASSERT_TRUE(ChooseInList(bodies, "Chiron"));
    EXPECT_EQ(editor->GetValue().utf8_string(), "Chiron\n\n" + body);
    EXPECT_FALSE(view->GetDocument()->IsModified());
    ClickAt(editor, wxPoint(30, 16));
    ASSERT_TRUE(PressCtrlSAndSave(rtf));
    EXPECT_EQ(Stored("013000000"), stored);
    view->GetFrame()->Close();
    kztest::Settle();

    // "Export Text": the words under Chiron's title and glyph line.
    DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()), [](wxDialog* d) { d->EndModal(wxID_OK); });
    kztest::ChooseFromMenu(ID_EXPORT_TEXT);
    kztest::PumpUntil([&] { return sections.Done() && TextWindow(); }, 8000);
    CRichEditView* exported = TextWindow();
    ASSERT_NE(exported, nullptr);
    const std::string shown = exported->Editor()->GetValue().utf8_string();
    const size_t title = shown.find("Chiron\n\u26B7");
    ASSERT_NE(title, std::string::npos) << shown;
    EXPECT_EQ(shown.find(body), shown.find('\n', title + 7) + 1) << shown;
    exported->GetFrame()->Close();
    kztest::Settle();
}

INSTANTIATE_TEST_SUITE_P(SavedAs, TextTypedLikeRtf, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Rtf" : "Text"; });

}  // namespace
