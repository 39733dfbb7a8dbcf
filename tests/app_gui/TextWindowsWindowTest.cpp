// The chart window's text mode under Xvfb, driven as a user would: "Text/Graphikmodus"
// pressed as Ctrl+T and chosen from the menu on each page of the data pane, factors
// clicked in the tree while the chart view shows their texts, in rich text and as HTML
// pages, from a text database made here. The results are read where they land: the
// windows shown, the text in the chart view, the page files in the temporary folder, the
// message of a text database that cannot be read. Screenshots at two sizes.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/richtext/richtextprint.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAllgemeinesDLG.h"
#include "CAstroDataBase.h"
#include "CChartCanvas.h"
#include "CChartPicture.h"
#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDataPageTree.h"
#include "CExportRadix.h"
#include "CMainBar.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CEditTime.h"
#include "CGenMDB.h"
#include "COpenDialog.h"
#include "CUserKalenderBar.h"
#include "ChartStepping.h"
#include "KalenderBarModel.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "ChartPartner.h"
#include "CRichDoc.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CWarningSaveMdb.h"
#include "GtkDialogProbe.h"
#include "RichFileChooser.h"
#include "RichFormatCommands.h"
#include "RtfReader.h"
#include "CTextView.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "GroupTextDatabase.h"
#include "HouseSystem.h"
#include "CHTMLPrepare.h"
#include "HtmlPictures.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "MessageCapture.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "StringTable.h"
#include "TextSelection.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;

// A picture that loaded sits in the page as a leaf cell of its own size; one that did not
// shows the toolkit's small mark instead.
bool HasPictureCell(const wxHtmlCell* cell, int side)
{
    for (; cell; cell = cell->GetNext()) {
        if (const wxHtmlCell* child = cell->GetFirstChild()) {
            if (HasPictureCell(child, side))
                return true;
        } else if (cell->GetWidth() == side && cell->GetHeight() == side) {
            return true;
        }
    }
    return false;
}

// The colours in the lower half of the window, where the page has no text left: one for a
// plain background, more where the starry tile shows.
int ColoursBelowText(wxWindow* window, const std::string& path)
{
    window->Refresh();
    window->Update();
    kztest::Pump(250);
    const wxRect r = window->GetScreenRect();
    if (!kztest::ScreenShot(r.x, r.y + r.height / 2, r.width, r.height / 2, path))
        return 0;
    int colours = 0;
    if (FILE* pipe = popen(("identify -format %k '" + path + "'").c_str(), "r")) {
        if (fscanf(pipe, "%d", &colours) != 1)
            colours = 0;
        pclose(pipe);
    }
    return colours;
}

// Where the toolkit shows a widget on the screen (a menu title, a menu, an entry); empty
// while it does not show. The few GTK calls are found in the loaded toolkit.
wxRect ScreenRectOf(void* widget)
{
    static const auto mapped = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static const auto allocation =
        reinterpret_cast<void (*)(void*, int*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto window = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto origin =
        reinterpret_cast<int (*)(void*, int*, int*)>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    if (!widget || !mapped || !allocation || !window || !origin || !mapped(widget))
        return {};
    int box[4] = {};  // x, y, width, height within the widget's window
    allocation(widget, box);
    int x = 0, y = 0;
    origin(window(widget), &x, &y);
    return wxRect(x + box[0], y + box[1], box[2], box[3]);
}

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/textwin";
const std::string kSelShots = KZ_SHOTS "/textsel";
constexpr int kSun = 0;
constexpr int kMars = 4;

// The text database a person of no group reads, with the texts the tests click.
void MakeTexts()
{
    kztest::MakeTextDatabase({{"005000000", "Mars", "Der Mars steht für Tatkraft.\nEr treibt an."},
                              {"001000000", "Sonne", "Ich & Du <immer> \"zusammen\"."},
                              {"051000000", "Einleitung", "Die Deutung beginnt hier."}});
}

class TextWindows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        std::filesystem::create_directories(kSelShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        MakeTexts();
        kztest::SizeChartArea(1000, 640);
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void SetUp() override
    {
        m_ie = IE;
        // Each test's text window opens on the Sun's meaning in Radix.
        CRichEditView::Selection() = TextSelection();
    }

    void TearDown() override
    {
        kztest::CloseCharts();
        IE = m_ie;
    }

    static CKairoscopeDoc* Open()
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(s_ids.firstId));
        kztest::Pump(300);
        if (doc) {
            g_pMainFrame->Raise();
            kztest::Pump(100);
        }
        return doc;
    }

    static CDataSheetWithTab& Sheet(CKairoscopeDoc* doc) { return *doc->m_pDataView->GetSheet(); }
    static CDataPageTree& Tree(CKairoscopeDoc* doc) { return *static_cast<CDataPageTree*>(Sheet(doc).GetPage(0)); }

    static void ClickAt(wxWindow* window, const wxPoint& client)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(client));
        kztest::Pump(120);
        sim.MouseClick();
        kztest::Pump(250);
    }

    static void ClickTab(CKairoscopeDoc* doc, int page)
    {
        wxToggleButton* tab = Sheet(doc).GetTab(page);
        ClickAt(tab, wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
    }

    // Ctrl+T as the user presses it, the chart window in front.
    static void PressCtrlT()
    {
        g_pMainFrame->Raise();
        kztest::Pump(50);
        wxUIActionSimulator().Char('t', wxMOD_CONTROL);
        kztest::Pump(400);
    }

    static void ClickTreeNode(CKairoscopeDoc* doc, int body)
    {
        wxTreeCtrl* tree = Tree(doc).GetTree();
        const wxTreeItemId node = Tree(doc).FindNode(body);
        ASSERT_TRUE(node.IsOk()) << body;
        tree->ScrollTo(node);
        kztest::Pump(100);
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(node, rect, true));
        ClickAt(tree, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }

    // The main menu's item of a command as its update handler leaves it; null when absent.
    static wxMenuItem* UpdatedMenuItem(int command)
    {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
        if (item)
            menu->UpdateUI(g_pMainFrame);
        return item;
    }

    static bool MenuChecked(int command)
    {
        const wxMenuItem* item = UpdatedMenuItem(command);
        return item && item->IsChecked();
    }

    static std::string Shot(const std::string& name) { return kztest::ShotOfWindow(g_pMainFrame, kShots, name); }

    // The text window as the program opens it (command 3995); null when none opened.
    static CRichEditView* OpenTextWindow()
    {
        wxCommandEvent event(wxEVT_MENU, ToWxId(ID_RICH_TEXT));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Pump(300);
        return TextWindow();
    }

    // A chart of the bundled texts and a text window over it; null when either fails to open.
    static CRichEditView* OpenTextWindowOnBundledTexts()
    {
        UseBundledTexts();
        return Open() ? OpenTextWindow() : nullptr;
    }

    static CRichEditView* TextWindow() { return kztest::TextWindow(); }

    // A click on the text window's button of that command.
    static void ClickTool(CRichEditView* view, int command)
    {
        kztest::ClickTextTool(view, command);
        kztest::Pump(250);
    }

    // Titel and Text of the Sun's meaning as the text database holds them.
    static std::pair<std::string, std::string> StoredSun()
    {
        CDaoDatabase db;
        db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
        CDao dao(&db);
        dao.SelectText(0, 1, 0, 0);
        dao.Open();
        return dao.IsEOF() ? std::pair<std::string, std::string>() : std::pair(dao.m_Titel, dao.m_Text);
    }

    // Titel and Text stored under that text number in the text kind's table (the radix
    // texts unless said); nullopt when none.
    static std::optional<std::pair<std::string, std::string>> Stored(const std::string& textId, int textKind = 0)
    {
        CDaoDatabase db;
        db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
        CDao dao(&db);
        dao.SelectText(textKind, std::stoi(textId.substr(0, 3)), std::stoi(textId.substr(3, 3)),
                       std::stoi(textId.substr(6, 3)));
        dao.Open();
        if (dao.IsEOF())
            return std::nullopt;
        return std::pair(dao.m_Titel, dao.m_Text);
    }

    // A chart in text mode, Mars in its sign chosen in the data pane: the chart view's
    // editor, or null when the chart or its editor did not open.
    static CRichView* EditorOnMarsInItsSign(CKairoscopeDoc*& doc)
    {
        IE = 0;
        doc = Open();
        if (!doc)
            return nullptr;
        PressCtrlT();
        CRichView* rich = doc->m_pChartView->RichView();
        if (rich)
            ChooseMarsInItsSign(doc);
        return rich;
    }

    // A chart in text mode, the Sun's meaning chosen in the data pane: the chart view's
    // editor, or null when the chart or its editor did not open.
    static CRichView* EditorOnTheSun()
    {
        IE = 0;
        CKairoscopeDoc* doc = Open();
        CRichView* rich = nullptr;
        if (doc) {
            PressCtrlT();
            rich = doc->m_pChartView->RichView();
        }
        if (rich)
            ClickTreeNode(doc, kSun);
        return rich && rich->TextId() == "001000000" ? rich : nullptr;
    }

    // Typed at the end of the editor's text.
    static void TypeAtTheEnd(CRichView* rich, const char* text)
    {
        ClickAt(rich, wxPoint(40, 20));
        wxUIActionSimulator sim;
        sim.Char(WXK_END, wxMOD_CONTROL);
        sim.Text(text);
        kztest::Pump(200);
    }

    // The sign row under Mars in the tree, chosen with the keys: open the node, one down.
    static void ChooseMarsInItsSign(CKairoscopeDoc* doc)
    {
        ClickTreeNode(doc, kMars);
        wxUIActionSimulator sim;
        sim.Char(WXK_RIGHT);
        kztest::Pump(150);
        sim.Char(WXK_DOWN);
        kztest::Pump(300);
    }

    // "Speichern" answered with the format and OK, from Ctrl+S in the focused view.
    static bool PressCtrlSAndSave(bool rtf)
    {
        DialogActor save("Speichern", [rtf](wxDialog* d) {
            auto* dialog = static_cast<CWarningSaveMdb*>(d);
            wxRadioButton* button = rtf ? dialog->RtfButton() : dialog->TextButton();
            ClickAt(button, wxPoint(8, button->GetSize().y / 2));
            d->EndModal(wxID_OK);
        });
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        kztest::Pump(400);
        return save.Done();
    }


    // The font chooser that open() shows: "DejaVu Sans Mono Book" typed into its search,
    // the one face it finds taken with Enter once the chooser holds it. That face comes
    // with every set-up (fonts-dejavu-core); no other font's name holds those four words.
    static void ChooseDejaVuMono(const std::function<void()>& open)
    {
        const std::string face = "DejaVu Sans Mono";
        const auto holdsFace = [&] {
            const std::string font = kztest::ChosenGtkFont();
            return font.substr(0, font.find_last_of(' ')) == face;
        };
        int step = 0;
        bool closed = false;
        wxTimer keys;
        keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const auto dialog = kztest::FindGtkDialog("GtkFontChooserDialog");
            if (!dialog) {
                closed = step > 0;
                return;
            }
            wxUIActionSimulator sim;
            if (step == 0) {
                sim.MouseMove(dialog->rect.GetPosition() + wxPoint(dialog->rect.width / 2, 10));
                sim.Text((face + " Book").c_str());
            } else if (step == 1) {
                sim.Char(WXK_DOWN);
            } else if (holdsFace()) {
                sim.Char(WXK_RETURN);
            } else if (step > 20) {
                sim.Char(WXK_ESCAPE);
            }
            ++step;
        });
        keys.Start(150);
        open();
        kztest::PumpUntil([&] { return closed; }, 8000);
        keys.Stop();
        kztest::Pump(300);
    }

    static CRichEditFrame* Frame(CRichEditView* view) { return static_cast<CRichEditFrame*>(view->GetFrame()); }

    // The text database the program ships in place of the tests' own, with one text of
    // the transit table besides.
    static void UseBundledTexts()
    {
        const std::string path = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
        std::filesystem::copy_file(KZ_BUNDLED_TEXTS, path, std::filesystem::copy_options::overwrite_existing);
        CDaoDatabase db;
        db.Open(path);
        db.Execute("INSERT INTO [TransitTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant("005019000"), COleVariant("Transit-Mars in der Jungfrau"),
                    COleVariant("Eine Zeit sorgfältiger Arbeit.")});
    }

    // The record as the text window shows it: title, an empty line, text.
    static wxString RecordShown(const std::string& textId, int textKind = 0)
    {
        const auto stored = Stored(textId, textKind);
        return stored ? wxString::FromUTF8(stored->first + "\n\n" + stored->second) : wxString("(kein Datensatz)");
    }

    // The "Texte" title clicked in the menu bar: the menu that dropped down; null when the
    // bar has no "Texte" or the menu did not show.
    static wxMenu* OpenTextMenu() { return OpenMenu("Texte"); }

    // The title clicked in the menu bar: the menu that dropped down; null when the bar has
    // no such title or the menu did not show.
    static wxMenu* OpenMenu(const char* titleText)
    {
        wxMenuBar* bar = g_pMainFrame->GetMenuBar();
        const int at = bar->FindMenu(wxString::FromUTF8(titleText));
        if (at == wxNOT_FOUND)
            return nullptr;
        wxMenu* menu = bar->GetMenu(static_cast<size_t>(at));
        const wxRect title = ScreenRectOf(menu->m_owner);
        if (title.IsEmpty())
            return nullptr;
        g_pMainFrame->Raise();
        kztest::Pump(100);
        wxUIActionSimulator sim;
        sim.MouseMove(title.GetPosition() + wxPoint(title.width / 2, title.height / 2));
        kztest::Pump(100);
        sim.MouseClick();
        if (!kztest::PumpUntil([&] { return !ScreenRectOf(menu->m_menu).IsEmpty(); }, 2000))
            return nullptr;
        kztest::Pump(200);
        return menu;
    }

    // The command chosen from "Texte" with the mouse: the menu opened, the entry clicked.
    static bool ClickInTextMenu(int command)
    {
        wxMenu* menu = OpenTextMenu();
        wxMenuItem* item = menu ? menu->FindItem(ToWxId(command)) : nullptr;
        const wxRect entry = item ? ScreenRectOf(item->GetMenuItem()) : wxRect();
        if (entry.IsEmpty())
            return false;
        wxUIActionSimulator sim;
        sim.MouseMove(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
        kztest::Pump(150);
        sim.MouseClick();
        kztest::Pump(400);
        return true;
    }

    // The command chosen from "Texte" with the keys once the menu is open: down to it,
    // then Enter.
    static bool KeyInTextMenu(int command)
    {
        wxMenu* menu = OpenTextMenu();
        if (!menu)
            return false;
        int downs = 0;
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator())
                continue;
            ++downs;
            if (item->GetId() == ToWxId(command))
                break;
        }
        wxUIActionSimulator sim;
        for (int i = 0; i < downs; ++i) {
            sim.Char(WXK_DOWN);
            kztest::Pump(60);
        }
        sim.Char(WXK_RETURN);
        kztest::Pump(400);
        return true;
    }

    // The "Texte" menu open for a screenshot, then closed with Escape.
    static void ShotWithTextMenu(const std::string& name)
    {
        ASSERT_NE(OpenTextMenu(), nullptr);
        kztest::ShotOfWindow(g_pMainFrame, kSelShots, name);
        wxUIActionSimulator().Char(WXK_ESCAPE);
        kztest::Pump(300);
    }

    // The list clicked, its entries dropped down, and the entry chosen there with the keys:
    // up or down to it, then Enter. False when the list has no such entry.
    static bool ChooseInList(wxChoice* list, const char* entry)
    {
        const int target = list->FindString(wxString::FromUTF8(entry), true);
        if (target == wxNOT_FOUND)
            return false;
        const int from = list->GetSelection();
        ClickAt(list, wxPoint(list->GetSize().x / 2, list->GetSize().y / 2));
        wxUIActionSimulator sim;
        // Without a selection no entry is lit: the first step down lights the first.
        const int steps = from == wxNOT_FOUND ? target + 1 : target - from;
        for (int i = 0; i < std::abs(steps); ++i) {
            sim.Char(steps > 0 ? WXK_DOWN : WXK_UP);
            kztest::Pump(40);
        }
        sim.Char(WXK_RETURN);
        kztest::Pump(400);
        return list->GetSelection() == target;
    }

    // "Horoskop öffnen" from the menu, the chart's person chosen there with the keys and
    // deleted with the Delete key; the dialog then cancelled.
    static void DeleteShownPerson()
    {
        DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) {
            kztest::SelectRowAndPressDelete(static_cast<COpenDialog*>(d), s_ids.firstId);
            kztest::Pump(100);
            if (d->IsModal())
                d->EndModal(wxID_CANCEL);
        });
        kztest::ChooseFromMenu(ID_OPEN_CHART);
        EXPECT_TRUE(open.Done());
    }

    static bool TextCommandEnabled(int command)
    {
        const wxMenuItem* item = UpdatedMenuItem(command);
        return item && item->IsEnabled();
    }

    static CUserKalenderBar* CalendarBar() { return dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar()); }

    // "Timer" from the menu: the calendar bar shows the chart's moment.
    static void ShowCalendarBar()
    {
        kztest::ChooseFromMenu(ID_TIMER_BAR);
        kztest::Pump(300);
    }

    static void ClickCalendarTool(int command)
    {
        wxAuiToolBar* tools = CalendarBar()->StepButtons();
        wxGetTopLevelParent(tools)->Raise();
        kztest::Pump(100);
        const wxRect r = tools->GetToolRect(ToWxId(command));
        ClickAt(tools, r.GetPosition() + r.GetSize() / 2);
    }

    // The chart view shows the record as stored, unchanged (a text stored as plain text
    // keeps its line ends as CR LF).
    static bool ShowsStored(const CRichView* editor, const std::string& textId)
    {
        wxString stored = RecordShown(textId);
        stored.Replace("\r", "");
        return editor->GetValue() == stored && !editor->IsModified();
    }

    // "Horoskop öffnen" > "Neue Gruppe": a new name, its own text database, OK; the
    // dialogs cancelled then, should they still show.
    static void MakeGroupWithTexts()
    {
        static int made = 0;
        // A name of this run: the persons and their groups outlive it.
        s_group = "Deutungen" + std::to_string(getpid()) + "_" + std::to_string(++made);
        std::filesystem::remove(GroupTextDatabase::PathFor(s_group));
        // OK is the group actor's last step, for the dialog's own loop to take; a dialog
        // that stays open after it is cancelled a while later.
        wxTimer stillOpen;
        stillOpen.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<CGenMDB*>(w); d && d->IsModal())
                    d->EndModal(wxID_CANCEL);
        });
        DialogActor open("Horoskop öffnen", [&](wxDialog* d) {
            DialogActor group("Neue Gruppe", [&](wxDialog* g) {
                auto* dialog = static_cast<CGenMDB*>(g);
                kztest::TypeInto(dialog->NameEdit(), s_group.c_str(), false);
                wxCheckBox* texts = dialog->TextDbCheck();
                ClickAt(texts, wxPoint(8, texts->GetSize().y / 2));
                wxWindow* ok = g->FindWindow(wxID_OK);
                wxUIActionSimulator click;
                click.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
                click.MouseClick();
                stillOpen.StartOnce(1500);
            });
            wxWindow* button = d->FindWindow(COpenDialog::IDC_NEWGROUP);
            ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
            EXPECT_TRUE(group.Done());
            if (d->IsModal())
                d->EndModal(wxID_CANCEL);
        });
        kztest::ChooseFromMenu(ID_OPEN_CHART);
        EXPECT_TRUE(open.Done());
    }

    static inline std::string s_group;
    static inline kztest::PersonsFixture s_ids;
    int m_ie = 0;
};

// Ctrl+T on the tree, the chart data and the aspectarium puts the text window over the
// whole chart and the chart picture in place of the page's text; Ctrl+T again takes the
// text window away and gives the page its text back.
TEST_F(TextWindows, CtrlTSwitchesEachPageAndBack)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CKairoscopeView* view = doc->m_pChartView;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ClickTab(doc, page);
        ASSERT_EQ(doc->m_pDataView->GetActivePage(), page);
        CDataPageBase* shown = Sheet(doc).GetPage(page);

        PressCtrlT();
        ASSERT_NE(view->RichView(), nullptr);
        EXPECT_TRUE(view->m_bShowsText);
        EXPECT_TRUE(doc->m_bTextMode);
        EXPECT_TRUE(view->RichView()->IsShown());
        EXPECT_EQ(view->RichView()->GetSize(), view->Canvas()->GetClientSize());
        EXPECT_FALSE(shown->GetTextColumn()->IsShown());
        EXPECT_TRUE(shown->GetChartPicture()->IsShown());
        EXPECT_GT(shown->GetChartPicture()->GetSize().y, 20);
        EXPECT_TRUE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
        // The chart commands wait while the texts are shown.
        wxUpdateUIEvent kind(ToWxId(32706));
        doc->ProcessEvent(kind);
        EXPECT_FALSE(kind.GetEnabled());

        // Another page turned to in text mode shows the picture too.
        const int other = (page + 1) % 3;
        ClickTab(doc, other);
        EXPECT_FALSE(Sheet(doc).GetPage(other)->GetTextColumn()->IsShown());
        EXPECT_TRUE(Sheet(doc).GetPage(other)->GetChartPicture()->IsShown());
        ClickTab(doc, page);

        PressCtrlT();
        EXPECT_EQ(view->RichView(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(CRichView::kChartChildId, view->Canvas()), nullptr);
        EXPECT_FALSE(view->m_bShowsText);
        EXPECT_FALSE(doc->m_bTextMode);
        EXPECT_TRUE(shown->GetTextColumn()->IsShown());
        EXPECT_FALSE(shown->GetChartPicture()->IsShown());
        EXPECT_FALSE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
    }
}

// In rich text a factor clicked in the tree shows in the chart view: title, an empty line,
// the text; the page's own column keeps what it had.
TEST_F(TextWindows, TheChartViewShowsTheClickedFactorAsRichText)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_TEXT_GRAPHIC_MODE);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));
    const wxString column = Tree(doc).GetTextView()->GetValue();

    ClickTreeNode(doc, kMars);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Mars\n\nDer Mars steht für Tatkraft.\nEr treibt an."));
    EXPECT_FALSE(rich->IsModified());
    // A plain text reads in the view's own face, not in the chart window's bold one.
    wxRichTextAttr text;
    ASSERT_TRUE(rich->GetStyle(10, text));
    EXPECT_EQ(text.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(Tree(doc).GetTextView()->GetValue(), column);
    Shot("rich-mars-1000x640");
    kztest::SizeChartArea(760, 520);
    EXPECT_EQ(rich->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    Shot("rich-mars-760x520");
    kztest::SizeChartArea(1000, 640);
}

// With the HTML setting the same text comes as a page in the temporary folder; markup
// characters of a text show as they are; the pages go with the chart window.
TEST_F(TextWindows, TheHtmlModeShowsTheSameTextAndCleansUp)
{
    IE = 1;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(doc->m_pChartView->RichView(), nullptr);

    ClickTreeNode(doc, kMars);
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("Der Mars steht für Tatkraft.")), wxNOT_FOUND) << html->ToText();
    EXPECT_NE(html->ToText().Find("Mars"), wxNOT_FOUND);
    ClickTreeNode(doc, kSun);
    EXPECT_NE(html->ToText().Find("Ich & Du <immer> \"zusammen\"."), wxNOT_FOUND) << html->ToText();
    EXPECT_TRUE(HasPictureCell(html->GetInternalRepresentation(), kHtmlPictureSize)) << "the Sun's picture";
    EXPECT_GT(ColoursBelowText(html, kShots + "/html-sun-background.png"), 1) << "the starry tile";
    Shot("html-sun-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("html-sun-760x520");
    kztest::SizeChartArea(1000, 640);

    const std::vector<std::string> pages = doc->m_pChartView->HtmlPages()->WrittenPages();
    ASSERT_EQ(pages.size(), 3u) << "prologue, Mars, Sonne";
    for (const std::string& page : pages)
        EXPECT_TRUE(std::filesystem::exists(page)) << page;
    kztest::CloseCharts();
    for (const std::string& page : pages)
        EXPECT_FALSE(std::filesystem::exists(page)) << page;
}

// A text database that cannot be read while the texts are shown: a German message with
// the file's name, and the chart view keeps the text it showed.
TEST_F(TextWindows, AnUnreadableTextDatabaseIsToldInGerman)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    ClickTreeNode(doc, kMars);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    const wxString before = rich->GetValue();

    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    const std::string kept = doc->m_strTxtDb;
    doc->m_strTxtDb = missing;
    std::vector<std::string> messages;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        messages.push_back(r.text);
        return IDOK;
    });
    ClickTreeNode(doc, kSun);
    SetMessageBoxHandler(old);
    doc->m_strTxtDb = kept;

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Text-Datenbank"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
    EXPECT_EQ(rich->GetValue(), before);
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
    kztest::Pump(150);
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
    kztest::Pump(150);
    ASSERT_EQ(editor->GetStringSelection(), "Ich & Du <immer> \"zusammen\".");
    sim.Char('b', wxMOD_CONTROL);
    kztest::Pump(200);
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
    kztest::Pump(200);
    wxRichTextAttr body;
    ASSERT_TRUE(editor->GetStyle(10, body));
    EXPECT_EQ(body.GetFontWeight(), wxFONTWEIGHT_BOLD);
    const wxString face = body.GetFontFaceName();
    EXPECT_EQ(face, "DejaVu Sans Mono");
    EXPECT_NE(face, start.GetFontFaceName());
    EXPECT_TRUE(view->GetDocument()->IsModified());
    Shot("textwindow-edited");

    // "Speichern" asks for the format: RTF, then OK.
    DialogActor save("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        ClickAt(dialog->RtfButton(), wxPoint(8, dialog->RtfButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    ClickTool(view, CRichEditView::kSave);
    ASSERT_TRUE(save.Done());
    EXPECT_FALSE(view->GetDocument()->IsModified());
    const auto [title, text] = StoredSun();
    EXPECT_EQ(title.substr(0, 1), "{");
    EXPECT_EQ(text.substr(0, 1), "{");
    EXPECT_NE(text.find("\\b"), std::string::npos) << text;

    // Closed without a question; a new window shows the text as it was saved.
    view->GetFrame()->Close();
    kztest::Pump(300);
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
    kztest::Pump(200);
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
    ASSERT_TRUE(rich->IsEmpty());
    ASSERT_FALSE(Stored(textId));

    ClickAt(rich, wxPoint(40, 20));
    wxUIActionSimulator sim;
    sim.Text("Mars im Zeichen");
    sim.Char(WXK_RETURN);
    sim.Char(WXK_RETURN);
    sim.Text("Mutig und direkt.");
    sim.Char(WXK_HOME, wxMOD_SHIFT);
    kztest::Pump(150);
    ASSERT_EQ(rich->GetStringSelection(), "Mutig und direkt.");
    sim.Char('b', wxMOD_CONTROL);
    kztest::Pump(200);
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
    kztest::Pump(300);
    ASSERT_EQ(rich->TextId(), textId);
    EXPECT_EQ(rich->GetValue(), "Mars im Zeichen\n\nMutig und direkt.");
    wxRichTextAttr again;
    ASSERT_TRUE(rich->GetStyle(rich->GetValue().Find("Mutig") + 2, again));
    EXPECT_EQ(again.GetFontWeight(), wxFONTWEIGHT_BOLD);

    ClickAt(rich, wxPoint(40, 20));
    sim.Char('a', wxMOD_CONTROL);
    sim.Char(WXK_DELETE);
    kztest::Pump(200);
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
    kztest::Pump(150);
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
    kztest::Pump(200);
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
        kztest::Pump(300);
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
    kztest::Pump(200);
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
        kztest::Pump(300);  // shown and placed before the mouse goes there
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
    kztest::Pump(200);
    EXPECT_EQ(TextWindow(), nullptr);
}

// The text window on the texts the program ships: "Texte > Zodiak" chosen with the keys
// shows the Sun in Aries; Mars and Jungfrau chosen in the lists show their text; "Texte >
// Transit" keeps Mars in the 13 bodies and reads the transit table; back in Radix the
// Radix text shows again. The menu checks the section and kind shown.
TEST_F(TextWindows, TheTextMenuAndTheListsTurnToEachText)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxChoice* seconds = Frame(view)->List(ID_TEXT_LIST_SECOND);
    wxChoice* partners = Frame(view)->List(ID_TEXT_LIST_PARTNER);
    ASSERT_TRUE(bodies && seconds && partners);

    EXPECT_EQ(editor->GetValue(), RecordShown("001000000"));
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_PLANETS));
    EXPECT_TRUE(MenuChecked(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(bodies->GetCount(), 19u);
    EXPECT_EQ(bodies->GetStringSelection(), "Sonne");
    EXPECT_FALSE(seconds->IsEnabled());
    EXPECT_FALSE(partners->IsEnabled());

    ASSERT_TRUE(KeyInTextMenu(ID_TEXT_SECTION_SIGNS));
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_SIGNS));
    EXPECT_FALSE(MenuChecked(ID_TEXT_SECTION_PLANETS));
    EXPECT_EQ(bodies->GetCount(), 16u);
    EXPECT_EQ(seconds->GetStringSelection(), "Widder");
    EXPECT_FALSE(partners->IsEnabled());
    EXPECT_EQ(editor->TextId(), "001014000");
    EXPECT_EQ(editor->GetValue(), RecordShown("001014000"));

    ASSERT_TRUE(ChooseInList(bodies, "Mars"));
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(editor->TextId(), "005019000");
    EXPECT_EQ(editor->GetValue(), RecordShown("005019000"));
    EXPECT_FALSE(view->GetDocument()->IsModified());

    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_TRANSIT));
    EXPECT_TRUE(MenuChecked(ID_TEXT_KIND_TRANSIT));
    EXPECT_FALSE(MenuChecked(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(bodies->GetCount(), 13u);
    EXPECT_EQ(bodies->GetStringSelection(), "Mars");
    EXPECT_EQ(seconds->GetStringSelection(), "Jungfrau");
    EXPECT_EQ(editor->TextKind(), 3);
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("Transit-Mars in der Jungfrau\n\nEine Zeit sorgfältiger Arbeit."));
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "transit-lists-1000x640");
    ShotWithTextMenu("texte-menu-1000x640");
    kztest::SizeChartArea(760, 520);
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "transit-lists-760x520");
    ShotWithTextMenu("texte-menu-760x520");
    kztest::SizeChartArea(1000, 640);

    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(editor->TextKind(), 0);
    EXPECT_EQ(editor->GetValue(), RecordShown("005019000"));

    // Aspekte: the second list turns to the aspects, the partner list offers the bodies
    // after Mars.
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_ASPECTS));
    EXPECT_EQ(seconds->GetStringSelection(), "Halb-Sextil");
    ASSERT_TRUE(partners->IsEnabled());
    EXPECT_EQ(partners->GetString(0), "Jupiter");
    EXPECT_EQ(editor->TextId(), "005031006");
    ASSERT_TRUE(ChooseInList(partners, "Pluto"));
    EXPECT_EQ(editor->TextId(), "005031010");
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "aspekte-lists-1000x640");
    kztest::SizeChartArea(760, 520);
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "aspekte-lists-760x520");
    kztest::SizeChartArea(1000, 640);

    view->GetFrame()->Close();
    kztest::Pump(200);
    EXPECT_EQ(g_pMainFrame->GetMenuBar()->FindMenu("Texte"), wxNOT_FOUND) << "the menu goes with the window";
    MakeTexts();
}

// A changed text is not dropped unasked: turning to another entry asks whether to save
// it. Abbrechen keeps the text and the list as they were; Ja saves it (in the format
// asked) under its own number and turns; Nein drops the change and turns. Turning back
// shows what was saved.
TEST_F(TextWindows, TurningFromAChangedTextAsksFirst)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxChoice* seconds = Frame(view)->List(ID_TEXT_LIST_SECOND);
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_SIGNS));
    ASSERT_TRUE(ChooseInList(bodies, "Mars"));
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    const wxString original = editor->GetValue();
    ASSERT_EQ(original, RecordShown("005019000"));
    const auto storedBefore = Stored("005019000");

    const auto typeAtStart = [&](const char* text) {
        ClickAt(editor, wxPoint(30, 16));
        wxUIActionSimulator sim;
        sim.Char(WXK_HOME, wxMOD_CONTROL);
        sim.Text(text);
        kztest::Pump(200);
    };
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        asked.push_back(r.text);
        EXPECT_EQ(r.style & MB_BUTTONS_MASK, MB_YESNOCANCEL);
        return answer;
    });

    typeAtStart("Neu ");
    const wxString edited = editor->GetValue();
    ASSERT_TRUE(view->GetDocument()->IsModified());
    ChooseInList(seconds, "Widder");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("geändert"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("Text-Datenbank"), std::string::npos) << asked[0];
    EXPECT_EQ(editor->GetValue(), edited) << "Abbrechen keeps the text";
    EXPECT_EQ(seconds->GetStringSelection(), "Jungfrau");
    EXPECT_TRUE(view->GetDocument()->IsModified());
    EXPECT_EQ(Stored("005019000"), storedBefore);

    answer = IDYES;
    DialogActor save("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    ChooseInList(seconds, "Widder");
    EXPECT_TRUE(save.Done());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(seconds->GetStringSelection(), "Widder");
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    const auto saved = Stored("005019000");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->first, "Neu Mars in der Jungfrau");
    EXPECT_EQ(saved->second, storedBefore->second);
    EXPECT_FALSE(Stored("005014000")->first.starts_with("Neu")) << "saved under its own number";

    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(asked.size(), 2u) << "an unchanged text turns without a question";
    EXPECT_EQ(editor->GetValue(), edited);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    answer = IDNO;
    typeAtStart("Weg ");
    ChooseInList(seconds, "Widder");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    EXPECT_EQ(Stored("005019000"), saved) << "Nein drops the change";
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(editor->GetValue(), edited);

    // The menu asks the same way.
    answer = IDCANCEL;
    typeAtStart("Auch ");
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_PLANETS));
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_SIGNS)) << "Abbrechen stays in Zodiak";
    EXPECT_TRUE(editor->GetValue().StartsWith("Auch Neu"));
    SetMessageBoxHandler(old);

    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDNO; });
    view->GetFrame()->Close();
    kztest::Pump(200);
    SetMessageBoxHandler(old);
    MakeTexts();
}

// Every road out of an edited text, in the chart view's text mode and in the text window,
// asks "Der Text wurde geändert. Soll er in der Text-Datenbank gespeichert werden?".
// Abbrechen keeps the text, its caret, the chosen factor, page, mode and window, the
// chart's moment and text database, every other window (and the program running); Ja
// stores the text under its number (read back with SQL) and goes on; Nein goes on and
// leaves the record as it was.
TEST_F(TextWindows, EveryRoadOutOfAnEditedTextAsksFirst)
{
    const std::string marsId = "005000000", sunId = "001000000";
    struct Scene {
        CKairoscopeDoc* doc = nullptr;
        CRichEditView* window = nullptr;  // the text window, on text window roads
        CRichView* editor = nullptr;
        CKairoscopeDoc* first = nullptr;  // a chart opened before the edited one
        COleDateTime moment;              // the edited chart's moment before the road
    };
    const struct Road {
        const char* name;
        bool inChart;
        std::function<void(Scene&)> leave;
        std::function<bool(Scene&)> left;  // the road was taken
        const char* confirmed = nullptr;  // a question of the road's own before the text's, answered Ja
        bool textStays = false;           // Ja and Nein leave the same text on screen
        std::function<void(Scene&)> before = {};  // before the edited chart opens
        std::function<void(Scene&)> opened = {};  // once it opened, before its text mode
    } roads[] = {
        {"Diagramm: anderer Faktor", true, [](Scene& s) { ClickTreeNode(s.doc, kSun); },
         [&](Scene& s) { return s.editor->TextId() == sunId; }},
        {"Diagramm: andere Seite", true, [](Scene& s) { ClickTab(s.doc, 1); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 1; }},
        {"Diagramm: Strg+T", true, [](Scene&) { PressCtrlT(); },
         [](Scene& s) { return !s.doc->m_pChartView->m_bShowsText; }},
        {"Diagramm: Fenster > Schließen", true, [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         [](Scene&) { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty(); }},
        {"Diagramm: Programm beenden", true, [](Scene&) { kztest::ChooseFromMenu(wxID_EXIT); },
         [](Scene&) {
             kztest::Idle();  // a closed main window goes at idle time
             return g_pMainFrame == nullptr;
         }},
        {"Textfenster: anderer Text", false,
         [](Scene& s) { ChooseInList(Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond"); },
         [&](Scene& s) { return s.editor->TextId() == "002000000"; }},
        {"Textfenster: Fenster > Schließen", false, [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         [](Scene&) { return TextWindow() == nullptr; }},
        {"Diagramm: Aspektarium", true, [](Scene& s) { ClickTab(s.doc, 2); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 2; }, nullptr, true},
        {"Diagramm: Gewichtungen", true, [](Scene& s) { ClickTab(s.doc, 3); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 3; }, nullptr, true},
        {"Horoskop öffnen: die Person löschen", true, [](Scene&) { DeleteShownPerson(); },
         [](Scene&) { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty() && !IsPersonId(s_ids.firstId); },
         "gelöscht werden?"},
        {"Textfenster: Export, dann anderer Text", false,
         [](Scene& s) {
             // A copy in a file is no save: turning away still asks.
             const std::filesystem::path file = std::filesystem::path(kShots) / "entwurf.rtf";
             std::filesystem::remove(file);
             const RichFileChooser chooser = SetRichFileChooser(
                 [&](wxWindow*, bool) { return std::optional<RichFile>(RichFile{file.string(), false}); });
             ClickTool(s.window, CRichEditView::kExport);
             SetRichFileChooser(chooser);
             EXPECT_TRUE(std::filesystem::exists(file));
             ChooseInList(Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond");
         },
         [&](Scene& s) { return s.editor->TextId() == "002000000"; }},
        // The calendar bar moves the chart, which then shows the text as stored.
        {"Kalender: Tag im Monatskalender", true,
         [](Scene&) {
             wxCalendarCtrl* month = CalendarBar()->MonthCalendar();
             wxGetTopLevelParent(month)->Raise();
             ClickAt(month, wxPoint(month->GetSize().x / 2, month->GetSize().y * 3 / 4));
         },
         [&](Scene& s) {
             const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
             const wxDateTime shown = CalendarBar()->MonthCalendar()->GetDate();
             return now != s.moment && now.GetDay() == shown.GetDay() && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        {"Kalender: Uhrzeit mit Enter", true, [](Scene&) { kztest::TypeInto(CalendarBar()->TimePicker(), "1345"); },
         [&](Scene& s) {
             const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
             return now.GetHour() == 13 && now.GetMinute() == 45 && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        {"Kalender: Vor", true,
         [](Scene&) {
             ClickCalendarTool(ID_STEP_FORWARD);
             kztest::Pump(1200);  // one tick of the stepping
         },
         [&](Scene& s) {
             const bool stepped = g_pMainFrame->StepMode() == ChartStepping::kForward &&
                                  KalenderBarModel::MomentOf(*s.doc) > s.moment;
             g_pMainFrame->StopStepping();
             return stepped && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        // A new group with its own text database, made from "Horoskop öffnen": the chart
        // then reads that database, which has no text of Mars yet.
        {"Neue Gruppe mit Text-Datenbank", true, [](Scene&) { MakeGroupWithTexts(); },
         [&](Scene& s) {
             return s.doc->m_strTxtDb.ends_with("/" + s_group + ".mdb") &&
                    s.editor->GetValue().empty() && !s.editor->IsModified();
         }},
        {"Beenden, zwei Horoskope", true, [](Scene&) { kztest::ChooseFromMenu(wxID_EXIT); },
         [](Scene&) {
             kztest::Idle();
             return g_pMainFrame == nullptr ||
                    wxDocManager::GetDocumentManager()->GetDocumentsVector().size() < 2;
         },
         nullptr, false,
         [](Scene& s) {
             s.first = App().OpenChartOfId(std::to_string(s_ids.secondId));
             kztest::Pump(300);
         }},
    };
    for (const Road& road : roads) {
        for (const int answer : {IDCANCEL, IDYES, IDNO}) {
            SCOPED_TRACE(std::string(road.name) + (answer == IDYES ? ", Ja" : answer == IDNO ? ", Nein" : ", Abbrechen"));
            MakeTexts();
            Scene s;
            IE = 0;
            if (road.before)
                road.before(s);
            s.doc = Open();
            ASSERT_NE(s.doc, nullptr);
            if (road.opened)
                road.opened(s);
            std::string textId = sunId;
            if (road.inChart) {
                PressCtrlT();
                s.editor = s.doc->m_pChartView->RichView();
                ASSERT_NE(s.editor, nullptr);
                ClickTreeNode(s.doc, kMars);
                textId = marsId;
            } else {
                CRichEditView::Selection() = TextSelection();  // on the Sun's meaning again
                s.window = OpenTextWindow();
                ASSERT_NE(s.window, nullptr);
                s.editor = s.window->Editor();
            }
            ASSERT_EQ(s.editor->TextId(), textId);
            const auto before = Stored(textId);
            ASSERT_TRUE(before);
            ClickAt(s.editor, wxPoint(40, 16));
            wxUIActionSimulator sim;
            sim.Char(WXK_HOME, wxMOD_CONTROL);
            sim.Text("Entwurf ");
            kztest::Pump(200);
            const wxString edited = s.editor->GetValue();
            ASSERT_TRUE(edited.StartsWith("Entwurf "));
            const long caret = s.editor->GetInsertionPoint();
            s.moment = KalenderBarModel::MomentOf(*s.doc);
            const std::string textDatabase = s.doc->m_strTxtDb;

            std::vector<std::string> asked, confirmed;
            const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
                if (road.confirmed && r.text.find(road.confirmed) != std::string::npos) {
                    confirmed.push_back(r.text);
                    return IDYES;
                }
                asked.push_back(r.text);
                return asked.size() == 1 ? answer : IDOK;
            });
            DialogActor format("Speichern", [](wxDialog* d) {
                auto* dialog = static_cast<CWarningSaveMdb*>(d);
                ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
                d->EndModal(wxID_OK);
            });
            road.leave(s);
            kztest::Pump(300);
            SetMessageBoxHandler(old);

            ASSERT_EQ(asked.size(), 1u) << (asked.empty() ? std::string() : asked.back());
            EXPECT_EQ(asked[0], "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?");
            EXPECT_EQ(confirmed.size(), road.confirmed ? 1u : 0u);
            EXPECT_EQ(format.Done(), answer == IDYES);
            const auto after = Stored(textId);
            ASSERT_TRUE(after);
            if (answer == IDYES)
                EXPECT_EQ(after->first, "Entwurf " + before->first);
            else
                EXPECT_EQ(after, before);
            if (answer != IDCANCEL) {
                EXPECT_TRUE(road.left(s));
                if (road.textStays) {
                    // The saved words stay on screen; the dropped ones give way to the stored text.
                    EXPECT_EQ(s.editor->GetValue(), answer == IDYES ? edited : RecordShown(textId));
                    EXPECT_FALSE(s.editor->IsModified());
                    EXPECT_EQ(s.editor->TextId(), textId);
                }
            } else {
                EXPECT_FALSE(road.left(s));
                EXPECT_EQ(s.editor->GetValue(), edited);
                EXPECT_EQ(s.editor->GetInsertionPoint(), caret);
                EXPECT_TRUE(s.editor->IsModified());
                EXPECT_EQ(s.editor->TextId(), textId);
                if (road.inChart) {
                    EXPECT_EQ(KalenderBarModel::MomentOf(*s.doc), s.moment);
                    EXPECT_EQ(s.doc->m_strTxtDb, textDatabase);
                    if (s.first) {
                        EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 2u)
                            << "the other chart stays open";
                    }
                    EXPECT_TRUE(s.doc->m_pChartView->m_bShowsText);
                    EXPECT_TRUE(s.doc->m_bTextMode);
                    EXPECT_EQ(s.doc->m_pDataView->GetActivePage(), 0);
                    EXPECT_FALSE(Sheet(s.doc).GetTab(1)->GetValue());
                    EXPECT_EQ(Tree(s.doc).GetTree()->GetSelection(), Tree(s.doc).FindNode(kMars));
                } else {
                    EXPECT_EQ(Frame(s.window)->List(ID_TEXT_LIST_BODY)->GetStringSelection(), "Sonne");
                }
                // Left without a question once the change is dropped.
                s.editor->MarkSaved();
                if (s.window)
                    s.window->GetDocument()->Modify(false);
            }
            // A new start reads the shared folder's persons; the roads go on with the test's own.
            if (!g_pMainFrame) {
                ASSERT_TRUE(kztest::StartWithFreshSettings());
                kztest::SizeChartArea(1000, 640);
                s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
            }
            kztest::CloseCharts();
            if (!IsPersonId(s_ids.firstId))
                s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        }
    }
    MakeTexts();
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
        kztest::Pump(200);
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
    kztest::Pump(300);
    wxRichTextAttr attr;
    ASSERT_TRUE(rich->GetStyle(word + 2, attr));
    EXPECT_FALSE(attr.HasTextColour() && attr.GetTextColour() == *wxBLACK);
    kztest::GtkDialogActor taken("GtkColorSelectionDialog",
                                 [](const kztest::GtkDialogSeen& d) { kztest::PressKeyIn(d, WXK_RETURN); });
    choose(RichFormatCommands::kColour);
    kztest::PumpUntil([&] { return taken.Done(); }, 5000);
    kztest::Pump(300);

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
        kztest::Pump(300);
        wxMenu* edit = OpenMenu("Bearbeiten");
        ASSERT_NE(edit, nullptr);
        // The pointer rests on "Format", whose submenu opens beside it.
        const wxMenuItem* formats = edit->FindItemByPosition(edit->GetMenuItemCount() - 2);
        const wxRect entry = ScreenRectOf(formats->GetMenuItem());
        ASSERT_FALSE(entry.IsEmpty());
        wxUIActionSimulator mouse;
        mouse.MouseMove(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
        kztest::PumpUntil([&] { return !ScreenRectOf(formats->GetSubMenu()->m_menu).IsEmpty(); }, 2000);
        kztest::Pump(300);
        Shot("chart-text-formats-" + suffix);
        mouse.Char(WXK_ESCAPE);
        mouse.Char(WXK_ESCAPE);
        kztest::Pump(300);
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
    kztest::Pump(200);
    EXPECT_FALSE(rich->IsModified());
    const auto stored = Stored("005000000");
    ASSERT_TRUE(stored);
    for (const char* control : {"\\b", "\\i", "\\ul", "\\strike", "\\qc", "\\cf"})
        EXPECT_NE(stored->second.find(control), std::string::npos) << control << "\n" << stored->second;
    MakeTexts();
}

// On "Prolog (K.D.)" of the Radix body list the section and kind commands wait: that entry
// has no place in another section's or kind's list. The prologue and epilogue of the
// 13-body list of Transit leave them offered. An export shown in the window is saved into a
// file, also once it was exported, never over the text the window showed before; it ends
// when the user turns to a text.
TEST_F(TextWindows, TheCommandsWaitOnTheProloguesOfTheLongLists)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    const auto sun = Stored("001000000");
    view->ShowExport("{\\rtf1 Export der Deutung}", "Export: Anna");
    ASSERT_TRUE(view->HoldsExport());
    const std::filesystem::path file = std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "textwin" / "export-deutung.rtf";
    int chosen = 0;
    const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool save) {
        EXPECT_TRUE(save);
        ++chosen;
        return std::optional<RichFile>(RichFile{file.string(), false});
    });
    std::filesystem::remove(file);
    for (int round = 0; round < 2; ++round) {
        // The second round replaces the file of the first, as the user agrees when asked.
        const MessageBoxHandler old = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDYES; });
        DialogActor format("Speichern", [](wxDialog* d) { d->EndModal(wxID_OK); });
        ClickTool(view, CRichEditView::kSave);
        SetMessageBoxHandler(old);
        EXPECT_TRUE(format.Done());
        EXPECT_EQ(chosen, round + 1) << "the export goes into a file";
    }
    SetRichFileChooser(chooser);
    EXPECT_EQ(Stored("001000000"), sun) << "the Sun's text stays as it was";
    EXPECT_TRUE(std::filesystem::exists(file));
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);

    ASSERT_TRUE(ChooseInList(bodies, "Prolog (K.D.)"));
    EXPECT_FALSE(view->HoldsExport());
    EXPECT_EQ(editor->TextId(), "054000000");
    EXPECT_EQ(editor->GetValue(), RecordShown("054000000"));
    EXPECT_EQ(Frame(view)->GetTitle(), "TextManager");
    for (const int command : CRichEditView::kSectionCommands)
        EXPECT_FALSE(TextCommandEnabled(command)) << command;
    for (const int command : CRichEditView::kKindCommands)
        EXPECT_FALSE(TextCommandEnabled(command)) << command;

    ASSERT_TRUE(ChooseInList(bodies, "Sonne"));
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_KIND_TRANSIT));
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_TRANSIT));
    ASSERT_TRUE(ChooseInList(bodies, "Epilog"));
    EXPECT_EQ(editor->TextId(), "052000000");
    EXPECT_EQ(editor->TextKind(), 3);
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_SECTION_HOUSES));
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_KIND_RADIX));

    view->GetFrame()->Close();
    kztest::Pump(200);
    MakeTexts();
}

// The Sun's text in the text window: its last line made bold with Ctrl+B and centred with
// "Zentriert", saved as RTF with Ctrl+S, then another body chosen in the list and the Sun
// again: the line comes back centred and bold, the title as it was.
TEST_F(TextWindows, ACentredBoldParagraphComesBackAsSaved)
{
    MakeTexts();  // the Sun's text as plain text, whatever the tests before saved
    ASSERT_NE(Open(), nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    ClickAt(editor, wxPoint(30, 16));
    wxUIActionSimulator keys;
    keys.Char(WXK_END, wxMOD_CONTROL);
    keys.Char(WXK_HOME, wxMOD_SHIFT);
    keys.Char('b', wxMOD_CONTROL);
    kztest::Pump(200);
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
    kztest::Pump(200);
    MakeTexts();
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
    const RichFileChooser old = SetRichFileChooser(
        [&](wxWindow*, bool save) { return save ? std::optional<RichFile>(RichFile{path, false}) : std::nullopt; });
    ClickTool(view, CRichEditView::kExport);
    SetRichFileChooser(old);
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(file.starts_with("{\\rtf1")) << path;
    EXPECT_EQ(file.find("\\fcharset2"), std::string::npos) << file;
    EXPECT_EQ(RtfToPlainText(file), "Sonne\n\nZeichen: \u2609\u260D\u263D im M\u00E4rz");
    view->GetFrame()->Close();
    kztest::Pump(200);
    MakeTexts();
}

// "Text Ansicht" changed in "Allgemeines" while the chart shows the text of Mars: the
// chart's text window takes the new kind at OK and still shows Mars. A changed text is
// asked about first; "Abbrechen" leaves the dialog open and the chart as it was.
TEST_F(TextWindows, TheTextViewTakesTheNewKindAtOk)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kMars);
    ASSERT_EQ(rich->TextId(), "005000000");
    const auto stored = Stored("005000000");
    ClickAt(rich, wxPoint(40, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Entwurf ");
    kztest::Pump(200);
    const wxString edited = rich->GetValue();
    ASSERT_TRUE(edited.StartsWith("Entwurf "));

    // The kind's radio clicked, then OK; true when the dialog stayed open (then cancelled).
    // OK is clicked as the actor's last step, for the dialog's own loop to take: an end
    // from inside a pump would end the pump's loop instead.
    const auto chooseKind = [](int radio) {
        bool stayed = false;
        wxTimer later;
        later.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetTitle() == "Allgemeines") {
                    stayed = true;
                    d->EndModal(wxID_CANCEL);
                }
        });
        DialogActor settings("Allgemeines", [&](wxDialog* d) {
            wxWindow* button = d->FindWindow(radio);
            ClickAt(button, wxPoint(8, button->GetSize().y / 2));
            wxWindow* ok = d->FindWindow(wxID_OK);
            wxUIActionSimulator click;
            click.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
            click.MouseClick();
            later.StartOnce(1500);
        });
        kztest::ChooseFromMenu(ID_GENERAL_SETTINGS);
        EXPECT_TRUE(settings.Done());
        kztest::Pump(300);
        return stayed;
    };
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        asked.push_back(r.text);
        return answer;
    });

    EXPECT_TRUE(chooseKind(CAllgemeinesDLG::ID_HTML));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(IE, 0);
    EXPECT_EQ(doc->m_pChartView->RichView(), rich);
    EXPECT_EQ(rich->GetValue(), edited);
    EXPECT_TRUE(rich->IsModified());

    answer = IDNO;
    EXPECT_FALSE(chooseKind(CAllgemeinesDLG::ID_HTML));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(IE, 1);
    EXPECT_EQ(Stored("005000000"), stored);
    EXPECT_EQ(doc->m_pChartView->RichView(), nullptr);
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->IsShown());
    EXPECT_EQ(html->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("Der Mars steht für Tatkraft.")), wxNOT_FOUND) << html->ToText();
    Shot("text-view-kind-html");

    EXPECT_FALSE(chooseKind(CAllgemeinesDLG::ID_STANDARD));
    SetMessageBoxHandler(old);
    EXPECT_EQ(asked.size(), 2u) << "the HTML page holds no change";
    EXPECT_EQ(IE, 0);
    EXPECT_EQ(doc->m_pChartView->HtmlView(), nullptr);
    rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->IsShown());
    EXPECT_EQ(rich->GetValue(), RecordShown("005000000"));
    EXPECT_TRUE(doc->m_bTextMode);
    Shot("text-view-kind-standard");
}

}  // namespace
