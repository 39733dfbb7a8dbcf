// The formats of a text under Xvfb, in the text window and in the chart window's text
// mode: bold, centred, a font from the system's font chooser, a colour from its colour
// chooser and the other formats of "Bearbeiten", saved as RTF into the text database and
// shown again as saved. Screenshots at two sizes.
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/time.h>
#include <wx/stattext.h>
#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CDao.h"
#include "CDaoDatabase.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CWarningSaveMdb.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "GtkDialogProbe.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "RichFileChooser.h"
#include "RichFormatCommands.h"
#include "RtfReader.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "TextWindowsTestSupport.h"
#include "WxTestLoop.h"
#include "data/RtfTestSupport.h"

namespace {

using kztest::DialogActor;
using kztest::TextWindows;

// Titel and Text of the Sun's meaning as the text database holds them.
std::pair<std::string, std::string> StoredSun()
{
    CDaoDatabase db;
    db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
    CDao dao(&db);
    dao.SelectText(0, 1, 0, 0);
    dao.Open();
    return dao.IsEOF() ? std::pair<std::string, std::string>() : std::pair(dao.m_Titel, dao.m_Text);
}

// Whether the character at that place is bold.
bool Bold(CRichView* editor, long at)
{
    wxRichTextAttr attr;
    return editor->GetStyle(at, attr) && attr.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

// No text window open any more (its document goes at once, its window at idle time).
bool TextWindowGone()
{
    wxTheApp->ProcessIdle();
    return kztest::TextWindow() == nullptr;
}

// The font chooser that open() shows: the words typed into its search, the face the
// chooser then holds taken with Enter.
void ChooseFace(const std::string& face, const std::string& typed, const std::function<void()>& open)
{
    const auto holdsFace = [&] {
        const std::string font = kztest::ChosenGtkFont();
        return font.substr(0, font.find_last_of(' ')) == face;
    };
    int step = 0;
    bool closed = false, busy = false;
    const wxLongLong start = wxGetLocalTimeMillis();
    wxTimer keys;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (busy || closed)
            return;
        if (!kztest::GtkWindowShown("GtkFontChooserDialog")) {
            closed = step > 0;
            return;
        }
        // Each step once the chooser has taken the last one (the search has filtered).
        busy = true;
        kztest::Settle(10000);
        busy = false;
        const auto dialog = kztest::FindGtkDialog("GtkFontChooserDialog");
        if (!dialog)
            return;
        wxUIActionSimulator sim;
        if (step == 0) {
            sim.MouseMove(dialog->rect.GetPosition() + wxPoint(dialog->rect.width / 2, 10));
            sim.Text(typed.c_str());
        } else if (step == 1) {
            sim.Char(WXK_DOWN);
        } else if (holdsFace()) {
            sim.Char(WXK_RETURN);
        } else if (wxGetLocalTimeMillis() - start > kztest::kWaitBoundMs) {
            ADD_FAILURE() << "the font chooser never held " << face;
            sim.Char(WXK_ESCAPE);
        }
        ++step;
    });
    keys.Start(150);
    open();
    kztest::WaitUntil([&] { return closed; }, "the font chooser to close", kztest::kWaitBoundMs + 10000);
    keys.Stop();
    kztest::Settle();
}

// "DejaVu Sans Mono Book" typed into the chooser's search finds the one face: that face
// comes with every set-up (fonts-dejavu-core); no other font's name holds those four words.
void ChooseDejaVuMono(const std::function<void()>& open)
{
    ChooseFace("DejaVu Sans Mono", "DejaVu Sans Mono Book", open);
}

// The Sun's text edited in the text window with the keys and the bar (bold, another font),
// saved as RTF through "Speichern", and shown again unchanged in a new text window.
TEST_F(TextWindows, ATextIsEditedSavedAndReopenedUnchanged)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("Sonne\n\nIch & Du <immer> \"zusammen\"."));
    EXPECT_FALSE(view->GetDocument()->IsModified());
    // The chart's text/graphic switch waits while the text window is in front.
    wxMenu* menu = nullptr;
    wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(ID_TEXT_GRAPHIC_MODE), &menu);
    ASSERT_NE(item, nullptr);
    menu->UpdateUI(g_pMainFrame);
    EXPECT_FALSE(item->IsEnabled());

    // The body line chosen with the keys, then Ctrl+B and a font from the font dialog.
    ClickAt(editor, wxPoint(30, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    sim.Char(WXK_END, wxMOD_SHIFT);
    kztest::WaitUntil([&] { return editor->GetStringSelection() == "Ich & Du <immer> \"zusammen\"."; }, "the body line selected");
    ASSERT_EQ(editor->GetStringSelection(), "Ich & Du <immer> \"zusammen\".");
    sim.Char('b', wxMOD_CONTROL);
    kztest::WaitUntil([&] { return Bold(editor, 10); }, "Ctrl+B to make the line bold");
    wxRichTextAttr start;
    ASSERT_TRUE(editor->GetStyle(10, start));
    // "Schrift..." gives the line the face, weight and slant chosen; Ctrl+B makes it bold
    // again.
    ChooseDejaVuMono([&] { ClickTool(view, CRichEditView::kFont); });
    wxRichTextAttr chosen;
    ASSERT_TRUE(editor->GetStyle(10, chosen));
    EXPECT_EQ(chosen.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(chosen.GetFontStyle(), wxFONTSTYLE_NORMAL);
    sim.Char('b', wxMOD_CONTROL);
    kztest::WaitUntil([&] { return Bold(editor, 10); }, "Ctrl+B to make the line bold again");
    wxRichTextAttr body;
    ASSERT_TRUE(editor->GetStyle(10, body));
    EXPECT_EQ(body.GetFontWeight(), wxFONTWEIGHT_BOLD);
    const wxString face = body.GetFontFaceName();
    EXPECT_EQ(face, "DejaVu Sans Mono");
    EXPECT_NE(face, start.GetFontFaceName());
    EXPECT_TRUE(view->GetDocument()->IsModified());
    Shot("textwindow-edited");

    // "Speichern" asks for the format, in a sentence with its comma: RTF, then OK.
    wxString asked;
    DialogActor save("Speichern", [&asked](wxDialog* d) {
        for (wxWindow* child : d->GetChildren())
            if (auto* note = dynamic_cast<wxStaticText*>(child))
                asked += note->GetLabel();
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        ClickAt(dialog->RtfButton(), wxPoint(8, dialog->RtfButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    ClickTool(view, CRichEditView::kSave);
    ASSERT_TRUE(save.Done());
    EXPECT_TRUE(asked.StartsWith(wxString::FromUTF8("Bitte wählen Sie, ob Sie die Interpretation"))) << asked;
    EXPECT_FALSE(view->GetDocument()->IsModified());
    const auto [title, text] = StoredSun();
    EXPECT_EQ(title.substr(0, 1), "{");
    EXPECT_EQ(text.substr(0, 1), "{");
    EXPECT_NE(text.find("\\b"), std::string::npos) << text;

    // Closed without a question; a new window shows the text as it was saved.
    view->GetFrame()->Close();
    kztest::WaitUntil(TextWindowGone, "the text window to close");
    ASSERT_EQ(TextWindow(), nullptr);
    view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Editor()->GetValue(), wxString::FromUTF8("Sonne\n\nIch & Du <immer> \"zusammen\"."));
    wxRichTextAttr again;
    ASSERT_TRUE(view->Editor()->GetStyle(10, again));
    EXPECT_EQ(again.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(again.GetFontFaceName(), face);
    EXPECT_FALSE(view->GetDocument()->IsModified());
    Shot("textwindow-reopened-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("textwindow-reopened-760x520");
    kztest::SizeChartArea(1000, 640);
    view->GetFrame()->Close();
    kztest::WaitUntil(TextWindowGone, "the text window to close");
}

// In text mode the chart window offers "Speichern" (Strg+S) in "Horoskop" and on the
// toolbar, and the formats in "Bearbeiten"; they act on the chart view's text and are kept
// by the save. Without a text to write they wait.
TEST_F(TextWindows, TheChartTextModeOffersSaveAndEveryFormat)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    wxAuiToolBar* toolbar = g_pMainFrame->MainBar();
    const auto offered = [&](int command) {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(RichFormatCommands::WxId(command), &menu);
        if (item)
            menu->UpdateUI(g_pMainFrame);
        return item && item->IsEnabled();
    };
    const auto toolEnabled = [&] {
        kztest::Idle();  // the bar updates its tools at idle time
        return toolbar->GetToolEnabled(ToWxId(ID_TEXT_SAVE));
    };
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->FindTool(ToWxId(ID_TEXT_SAVE)), nullptr);
    EXPECT_FALSE(offered(ID_TEXT_SAVE));
    EXPECT_FALSE(toolEnabled());
    EXPECT_FALSE(offered(RichFormatCommands::kBold));

    PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kMars);
    ASSERT_EQ(rich->TextId(), "005000000");
    const wxMenuItem* save = UpdatedMenuItem(ID_TEXT_SAVE);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetItemLabelText(), "Speichern");
    EXPECT_EQ(save->GetItemLabel().AfterFirst('\t'), "Ctrl+S");
    EXPECT_TRUE(save->IsEnabled());
    EXPECT_TRUE(toolEnabled());
    for (const int command : RichFormatCommands::All())
        EXPECT_TRUE(offered(command)) << command;

    // "Tatkraft" chosen with the keys, then each format from the menu.
    const long word = rich->GetValue().Find("Tatkraft");
    ASSERT_NE(word, wxNOT_FOUND);
    ClickAt(rich, wxPoint(40, 16));
    rich->SetSelection(word, word + 8);
    const auto choose = [](int command) {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(RichFormatCommands::WxId(command), &menu);
        ASSERT_TRUE(item && menu) << command;
        menu->UpdateUI(g_pMainFrame);
        ASSERT_TRUE(item->IsEnabled()) << command;
        menu->SendEvent(item->GetId());
        kztest::Settle();
    };
    // "Schrift..." first: the word takes the face as chosen, upright and of normal weight.
    ChooseDejaVuMono([&] { choose(RichFormatCommands::kFont); });
    wxRichTextAttr chosen;
    ASSERT_TRUE(rich->GetStyle(word + 2, chosen));
    EXPECT_EQ(chosen.GetFontFaceName(), "DejaVu Sans Mono");
    EXPECT_EQ(chosen.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(chosen.GetFontStyle(), wxFONTSTYLE_NORMAL);
    for (const int command : {RichFormatCommands::kBold, RichFormatCommands::kItalic, RichFormatCommands::kUnderline,
                              RichFormatCommands::kStrikeOut, RichFormatCommands::kAlignCentre})
        choose(command);
    // The colour chooser cancelled changes nothing; taken, its colour is the word's.
    kztest::GtkDialogActor cancelled("GtkColorSelectionDialog",
                                     [](const kztest::GtkDialogSeen& d) { kztest::PressKeyIn(d, WXK_ESCAPE); });
    choose(RichFormatCommands::kColour);
    kztest::PumpUntil([&] { return cancelled.Done(); }, 5000);
    kztest::WaitUntil([] { return !kztest::GtkWindowShown("GtkColorSelectionDialog"); }, "the colour chooser to close");
    kztest::Settle();
    wxRichTextAttr attr;
    ASSERT_TRUE(rich->GetStyle(word + 2, attr));
    EXPECT_FALSE(attr.HasTextColour() && attr.GetTextColour() == *wxBLACK);
    kztest::GtkDialogActor taken("GtkColorSelectionDialog",
                                 [](const kztest::GtkDialogSeen& d) { kztest::PressKeyIn(d, WXK_RETURN); });
    choose(RichFormatCommands::kColour);
    kztest::PumpUntil([&] { return taken.Done(); }, 5000);
    kztest::WaitUntil([&] {
        wxRichTextAttr coloured;
        return rich->GetStyle(word + 2, coloured) && coloured.HasTextColour();
    }, "the chosen colour on the word");
    kztest::Settle();

    attr = wxRichTextAttr();
    ASSERT_TRUE(rich->GetStyle(word + 2, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(attr.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(attr.GetFontUnderlined());
    EXPECT_TRUE(attr.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    EXPECT_TRUE(attr.HasTextColour());
    EXPECT_EQ(attr.GetFontFaceName(), "DejaVu Sans Mono");
    EXPECT_EQ(attr.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_TRUE(rich->IsModified());
    wxRichTextAttr before;
    ASSERT_TRUE(rich->GetStyle(1, before));
    EXPECT_NE(before.GetFontWeight(), wxFONTWEIGHT_BOLD) << "only the chosen word";

    // The screen: "Speichern" in the menu and on the bar, the formats under "Bearbeiten".
    for (const wxSize size : {wxSize(1000, 640), wxSize(760, 520)}) {
        kztest::SizeChartArea(size.x, size.y);
        const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y);
        Shot("chart-text-mode-" + suffix);
        ASSERT_NE(OpenMenu("Horoskop"), nullptr);
        Shot("chart-text-save-" + suffix);
        wxUIActionSimulator().Char(WXK_ESCAPE);
        kztest::WaitUntil([] { return !kztest::PopupMenuShown(); }, "the menu to close");
        kztest::Settle();
        wxMenu* edit = OpenMenu("Bearbeiten");
        ASSERT_NE(edit, nullptr);
        // The pointer rests on "Format", whose submenu opens beside it.
        const wxMenuItem* formats = edit->FindItemByPosition(edit->GetMenuItemCount() - 2);
        const wxRect entry = ScreenRectOf(formats->GetMenuItem());
        ASSERT_FALSE(entry.IsEmpty());
        wxUIActionSimulator mouse;
        mouse.MouseMove(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
        kztest::PumpUntil([&] { return !ScreenRectOf(formats->GetSubMenu()->m_menu).IsEmpty(); }, 2000);
        kztest::Settle();
        Shot("chart-text-formats-" + suffix);
        mouse.Char(WXK_ESCAPE);
        mouse.Char(WXK_ESCAPE);
        kztest::WaitUntil([] { return !kztest::PopupMenuShown(); }, "the menus to close");
        kztest::Settle();
    }
    kztest::SizeChartArea(1000, 640);

    // "Speichern" from the menu stores the formats as RTF.
    DialogActor format("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        ClickAt(dialog->RtfButton(), wxPoint(8, dialog->RtfButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    kztest::ChooseFromMenu(ID_TEXT_SAVE);
    kztest::PumpUntil([&] { return format.Done(); }, 3000);
    kztest::WaitUntil([&] { return !rich->IsModified(); }, "the text saved");
    EXPECT_FALSE(rich->IsModified());
    const auto stored = Stored("005000000");
    ASSERT_TRUE(stored);
    for (const char* control : {"\\b", "\\i", "\\ul", "\\strike", "\\qc", "\\cf"})
        EXPECT_NE(stored->second.find(control), std::string::npos) << control << "\n" << stored->second;
    MakeTexts();
}

// The Sun's text as MakeTexts writes it, in a text window over the chart, clicked into and
// the caret at its end with the keys; null when the chart or the window did not open.
CRichEditView* TextWindowAtTheEndOfTheSun()
{
    TextWindows::MakeTexts();
    if (!TextWindows::Open())
        return nullptr;
    CRichEditView* view = TextWindows::OpenTextWindow();
    if (view) {
        TextWindows::ClickAt(view->Editor(), wxPoint(30, 16));
        wxUIActionSimulator().Char(WXK_END, wxMOD_CONTROL);
    }
    return view;
}

// The Sun's text in the text window: its last line made bold with Ctrl+B and centred with
// "Zentriert", saved as RTF with Ctrl+S, then another body chosen in the list and the Sun
// again: the line comes back centred and bold, the title as it was.
TEST_F(TextWindows, ACentredBoldParagraphComesBackAsSaved)
{
    CRichEditView* view = TextWindowAtTheEndOfTheSun();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxUIActionSimulator keys;
    keys.Char(WXK_HOME, wxMOD_SHIFT);
    keys.Char('b', wxMOD_CONTROL);
    kztest::WaitUntil([&] { return editor->GetStringSelection() == "Ich & Du <immer> \"zusammen\"." && Bold(editor, 10); },
                      "the last line selected and bold");
    ASSERT_EQ(editor->GetStringSelection(), "Ich & Du <immer> \"zusammen\".");
    ClickTool(view, CRichEditView::kAlignCentre);
    wxRichTextAttr edited;
    ASSERT_TRUE(editor->GetStyle(10, edited));
    ASSERT_EQ(edited.GetFontWeight(), wxFONTWEIGHT_BOLD);
    ASSERT_EQ(edited.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    Shot("textwindow-centred-1000x640");
    ASSERT_TRUE(PressCtrlSAndSave(true));
    const std::string stored = StoredSun().second;
    EXPECT_NE(stored.find("\\qc"), std::string::npos) << stored;

    kztest::SizeChartArea(760, 520);
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    ASSERT_TRUE(ChooseInList(bodies, "Mars"));
    EXPECT_EQ(editor->GetValue(), RecordShown("005000000"));
    ASSERT_TRUE(ChooseInList(bodies, "Sonne"));
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("Sonne\n\nIch & Du <immer> \"zusammen\"."));
    wxRichTextAttr title, body;
    ASSERT_TRUE(editor->GetStyle(1, title));
    ASSERT_TRUE(editor->GetStyle(10, body));
    EXPECT_EQ(body.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(body.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(title.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_NE(title.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(view->GetDocument()->IsModified());
    Shot("textwindow-centred-again-760x520");
    kztest::SizeChartArea(1000, 640);
    view->GetFrame()->Close();
    kztest::WaitUntil(TextWindowGone, "the text window to close");
    MakeTexts();
}

// "p123" typed after the Sun's text, chosen with the keys and set in "Glyphwerk" from the
// font chooser: the screen shows the Sun, Moon, Mercury and Venus. Saved as RTF and opened
// again, the window shows them so again; its RTF file, read by an independent reader, and
// its text file hold the four symbols, not the letters typed for them.
TEST_F(TextWindows, SymbolsSetInTheSymbolFontLeaveTheTextWindowAsTheSymbols)
{
    struct Restore {
        ~Restore() { MakeTexts(); }
    } restore;
    CRichEditView* view = TextWindowAtTheEndOfTheSun();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxUIActionSimulator keys;
    keys.Text(" p123");
    for (int i = 0; i < 4; ++i)
        keys.Char(WXK_LEFT, wxMOD_SHIFT);
    kztest::WaitUntil([&] { return editor->GetStringSelection() == "p123"; }, "\"p123\" selected");
    ASSERT_EQ(editor->GetStringSelection(), "p123");
    const long at = editor->GetValue().Find("p123");
    ChooseFace("Glyphwerk", "Glyphwerk Regular", [&] { ClickTool(view, CRichEditView::kFont); });
    wxRichTextAttr set;
    ASSERT_TRUE(editor->GetStyle(at + 2, set));
    ASSERT_EQ(set.GetFontFaceName(), "Glyphwerk");
    editor->SetSelection(at, at);
    keys.MouseMove(editor->ClientToScreen(wxPoint(300, 300)));  // no tooltip over the text
    kztest::Settle();
    Shot("textwindow-symbols-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("textwindow-symbols-760x520");
    kztest::SizeChartArea(1000, 640);

    const std::string words = "Sonne\n\nIch & Du <immer> \"zusammen\". ";
    const std::string symbols = "\u2609\u263D\u263F\u2640";
    ASSERT_TRUE(PressCtrlSAndSave(true));
    const auto [title, text] = StoredSun();
    EXPECT_TRUE(IsRtfText(text)) << text;
    EXPECT_EQ(RtfToPlainText(text), "Ich & Du <immer> \"zusammen\". " + symbols);
    view->GetFrame()->Close();
    kztest::WaitUntil(TextWindowGone, "the text window to close");
    view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    editor = view->Editor();
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8(words + "p123"));
    wxRichTextAttr again;
    ASSERT_TRUE(editor->GetStyle(at + 2, again));
    EXPECT_EQ(again.GetFontFaceName(), "Glyphwerk");

    // "Export" into an RTF file and into a text file.
    const std::string folder = kztest::MakeTempDir("symbols");
    const std::string rtf = ExportedFile(view, folder + "/Sonne.rtf", false);
    EXPECT_EQ(kztest::UnrtfCharacters(rtf), words + symbols) << rtf;
    EXPECT_EQ(ExportedFile(view, folder + "/Sonne.txt", true), "Sonne\r\n\r\nIch & Du <immer> \"zusammen\". " + symbols);
    view->GetFrame()->Close();
    kztest::WaitUntil(TextWindowGone, "the text window to close");
}

}  // namespace
