/*
 * Drives the program's windows for GUI tests with a simulated mouse and keyboard, then reads the
 * outcome from the controls, the screen or the text database. The suite start launches the
 * program, stores the ids of two persons and writes a small text database; the chart opened for
 * the first person is what the later steps act on. Clicks on ordinary controls go through one
 * helper, while menus are located by asking GTK where their widgets lie. Steps wait for a visible
 * effect instead of a fixed time, so their order matters: a window or menu must be up before input
 * is sent to it.
 */
#include "TextWindowsTestSupport.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CWarningSaveMdb.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "RichFileChooser.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "TextSelection.h"
#include "WxTestLoop.h"

namespace kztest {

const std::string TextWindows::kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/textwin";
const std::string TextWindows::kSelShots = KZ_SHOTS "/textsel";

// The nine-digit numbers are three groups of three digits, the same split that Stored uses for its
// query. Tests that replace or edit these texts call this again so that later tests find the known
// three records.
void TextWindows::MakeTexts()
{
    kztest::MakeTextDatabase({{"005000000", "Mars", "Der Mars steht für Tatkraft.\nEr treibt an."},
                              {"001000000", "Sonne", "Ich & Du <immer> \"zusammen\"."},
                              {"051000000", "Einleitung", "Die Deutung beginnt hier."}});
}

wxRect TextWindows::ScreenRectOf(void* widget)
{
    // The GTK functions are looked up by name at run time, once per function because the pointers
    // are static. Any lookup that yields null makes the result an empty rectangle.
    static const auto mapped = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static const auto allocation =
        reinterpret_cast<void (*)(void*, int*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto window = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto origin =
        reinterpret_cast<int (*)(void*, int*, int*)>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    // The mapped test comes last, after the pointers have been checked, and before the geometry is
    // read: a widget that is not on the screen has no position worth clicking. Callers therefore
    // poll this function and treat empty as "not yet".
    if (!widget || !mapped || !allocation || !window || !origin || !mapped(widget))
        return {};
    int box[4] = {};  // x, y, width, height within the widget's window
    allocation(widget, box);
    int x = 0, y = 0;
    // The allocation counts from the widget's GDK window and the origin gives that window's place
    // on the screen, so the two are added. An origin of (100, 50) and a box of {10, 0, 60, 24}
    // give a rectangle at (110, 50), 60 wide and 24 high.
    origin(window(widget), &x, &y);
    return wxRect(x + box[0], y + box[1], box[2], box[3]);
}

namespace {

// Whether a drop-down list's menu shows: GTK puts it into a popup window of its own.
bool DropDownShows()
{
    static const auto toplevels = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    static const auto freeList = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
    static const auto mapped = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static const auto child = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    static const auto menuType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_menu_get_type"));
    static const auto isA =
        reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    if (!toplevels || !freeList || !mapped || !child || !menuType || !isA)
        return false;
    // Mirrors the layout of GLib's GList node: data, next, prev. The order of the members must
    // stay as it is, since the list GTK returns is read through this struct.
    struct Link {
        void* data;
        Link* next;
        Link* prev;
    };
    Link* const list = static_cast<Link*>(toplevels());
    bool shows = false;
    for (Link* l = list; l && !shows; l = l->next) {
        // Unmapped toplevels are passed over; a popup that was closed may still exist as a hidden
        // window. A mapped one counts only if its child is a GtkMenu, which ordinary windows do
        // not have.
        void* inside = mapped(l->data) ? child(l->data) : nullptr;
        shows = inside && isA(inside, menuType());
    }
    // Frees only the list nodes. The windows they point to belong to GTK and must not be released
    // here.
    freeList(list);
    return shows;
}

}  // namespace

void TextWindows::SetUpTestSuite()
{
    std::filesystem::create_directories(kShots);
    std::filesystem::create_directories(kSelShots);
    // A failed assertion returns from this function at once, so no database is made for a program
    // that did not start.
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    MakeTexts();
    kztest::SizeChartArea(1000, 640);
}

void TextWindows::TearDownTestSuite() { kztest::CloseProgram(); }

void TextWindows::SetUp()
{
    // Tests switch the global IE between rich text and HTML; the value found here is put back in
    // TearDown so that the setting does not leak into the next test.
    m_ie = IE;
    // Each test's text window opens on the Sun's meaning in Radix.
    CRichEditView::Selection() = TextSelection();
}

void TextWindows::TearDown()
{
    // Charts close while the test's own IE value still holds; the old value returns only
    // afterwards.
    kztest::CloseCharts();
    IE = m_ie;
}

void TextWindows::TearDownDroppingChanges()
{
    // The main frame is null once a test has ended the program, and then there is no stepping to
    // stop.
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    // A failed test may leave an edited text behind, and closing its window would ask about it.
    // Answering IDNO lets the charts close; without a failure the handler in place is left alone.
    const MessageBoxHandler old =
        HasFailure() ? SetMessageBoxHandler([](const MessageBoxRequest&) { return IDNO; }) : MessageBoxHandler();
    TextWindows::TearDown();
    if (HasFailure())
        SetMessageBoxHandler(old);
}

CKairoscopeDoc* TextWindows::Open()
{
    // A string, not a literal: GCC 12 wrongly warns of an overlapping copy there.
    g_strHouseSystem = std::string("P");
    // Needs the ids stored by SetUpTestSuite. The house system is set first so that the chart is
    // opened with it. Null comes back when the chart does not open, and callers have to check for
    // that.
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(s_ids.firstId));
    kztest::Settle();
    if (doc) {
        // Simulated input goes to whatever window is in front, so the main frame is raised before
        // a test starts clicking.
        g_pMainFrame->Raise();
        kztest::Settle();
    }
    return doc;
}

CDataSheetWithTab& TextWindows::Sheet(CKairoscopeDoc* doc) { return *doc->m_pDataView->GetSheet(); }

// The cast relies on page 0 of the sheet being the tree page; another order of pages would make it
// invalid.
CDataPageTree& TextWindows::Tree(CKairoscopeDoc* doc) { return *static_cast<CDataPageTree*>(Sheet(doc).GetPage(0)); }

void TextWindows::ClickAt(wxWindow* window, const wxPoint& client, bool releaseSeen)
{
    kztest::PointerTo(window->ClientToScreen(client));
    // The watcher is installed before the click, otherwise a quick release could pass unseen and
    // the wait would run its full length.
    EventSeen released([](wxEvent& event) { return event.GetEventType() == wxEVT_LEFT_UP; });
    wxUIActionSimulator().MouseClick();
    // A busy machine's toolkit hands the click on late.
    if (releaseSeen)
        kztest::PumpUntil([&] { return released.Seen(); }, kPatience);
    kztest::Settle();
}

void TextWindows::ClickTab(CKairoscopeDoc* doc, int page)
{
    wxToggleButton* tab = Sheet(doc).GetTab(page);
    ClickAt(tab, wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
}

void TextWindows::PressCtrlT()
{
    g_pMainFrame->Raise();
    kztest::Settle();
    // Without an active chart the view stays null, and then only the menu command can end the wait
    // below.
    CKairoscopeDoc* doc = g_pMainFrame->ActiveChartDoc();
    const CKairoscopeView* view = doc ? doc->m_pChartView : nullptr;
    // The mode is noted before the key is sent, because the wait compares against it to recognise
    // a switch in either direction.
    const bool showed = view && view->m_bShowsText;
    // The key reaches the program as the menu command it stands for.
    EventSeen command([](wxEvent& event) {
        return event.GetEventType() == wxEVT_MENU && event.GetId() == ToWxId(ID_TEXT_GRAPHIC_MODE);
    });
    wxUIActionSimulator().Char('t', wxMOD_CONTROL);
    // A busy machine takes its time over the key. The command may switch the chart view
    // or, with a changed text kept, leave it as it is.
    kztest::PumpUntil([&] { return command.Seen() || (view && bool(view->m_bShowsText) != showed); }, kPatience);
    kztest::Settle();
}

void TextWindows::ClickTreeNode(CKairoscopeDoc* doc, int body)
{
    wxTreeCtrl* tree = Tree(doc).GetTree();
    const wxTreeItemId node = Tree(doc).FindNode(body);
    // A failed assertion leaves only this helper; the calling test runs on unless it checks for
    // fatal failures itself.
    ASSERT_TRUE(node.IsOk()) << body;
    // The node has to be scrolled into view first, as GetBoundingRect fails for an item that is
    // not visible.
    tree->ScrollTo(node);
    kztest::Settle();
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(node, rect, true));
    ClickAt(tree, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
}

wxMenuItem* TextWindows::UpdatedMenuItem(int command)
{
    wxMenu* menu = nullptr;
    // FindItem also searches submenus and sets menu to the one that directly holds the item, so
    // the update below reaches the right handlers.
    wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
    if (item)
        menu->UpdateUI(g_pMainFrame);
    return item;
}

bool TextWindows::MenuChecked(int command)
{
    const wxMenuItem* item = UpdatedMenuItem(command);
    return item && item->IsChecked();
}

std::string TextWindows::Shot(const std::string& name) { return kztest::ShotOfWindow(g_pMainFrame, kShots, name); }

CRichEditView* TextWindows::OpenTextWindow()
{
    // The command is sent straight to the frame's event handler, without mouse or menu, so it is
    // processed before ProcessEvent returns.
    wxCommandEvent event(wxEVT_MENU, ToWxId(ID_RICH_TEXT));
    g_pMainFrame->GetEventHandler()->ProcessEvent(event);
    kztest::Settle();
    return TextWindow();
}

CRichEditView* TextWindows::OpenTextWindowOnBundledTexts()
{
    // The file is exchanged before the chart opens, so that the chart and the text window start on
    // the bundled texts.
    UseBundledTexts();
    return Open() ? OpenTextWindow() : nullptr;
}

CRichEditView* TextWindows::TextWindow() { return kztest::TextWindow(); }

void TextWindows::ClickTool(CRichEditView* view, int command)
{
    wxButton* button = Frame(view)->Button(command);
    ASSERT_NE(button, nullptr) << command;
    ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}

std::string TextWindows::ExportedFile(CRichEditView* view, const std::string& path, bool plainText)
{
    // Setting a chooser hands back the previous one, which is restored right after the click. The
    // lambda refers to this function's parameters and must not outlive the call. A request to open
    // instead of save is answered as cancelled.
    const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool save) {
        return save ? std::optional<RichFile>(RichFile{path, plainText}) : std::nullopt;
    });
    ClickTool(view, CRichEditView::kExport);
    SetRichFileChooser(chooser);
    // Binary mode keeps the bytes as written. A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::pair<std::string, std::string>> TextWindows::Stored(const std::string& textId, int textKind)
{
    CDaoDatabase db;
    db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
    CDao dao(&db);
    // "005019000" becomes 5, 19 and 0. The number must have all nine digits: std::stoi throws on
    // an empty or non-numeric group.
    dao.SelectText(textKind, std::stoi(textId.substr(0, 3)), std::stoi(textId.substr(3, 3)),
                   std::stoi(textId.substr(6, 3)));
    dao.Open();
    if (dao.IsEOF())
        return std::nullopt;
    return std::pair(dao.m_Titel, dao.m_Text);
}

bool TextWindows::PressCtrlSAndSave(bool rtf)
{
    // The actor is set up before Ctrl+S is sent, so that it is ready when the dialog appears.
    DialogActor save("Speichern", [rtf](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        wxRadioButton* button = rtf ? dialog->RtfButton() : dialog->TextButton();
        // The click lands 8 pixels from the left edge, on the radio's mark, and not in the middle
        // of a control that may be wider than its label.
        ClickAt(button, wxPoint(8, button->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    wxUIActionSimulator().Char('s', wxMOD_CONTROL);
    const bool done = save.WaitGone();
    kztest::Settle();
    return done;
}

CRichEditFrame* TextWindows::Frame(CRichEditView* view) { return static_cast<CRichEditFrame*>(view->GetFrame()); }

void TextWindows::UseBundledTexts()
{
    const std::string path = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    // The tests' own database already lies at this path; without overwrite_existing the copy would
    // throw.
    std::filesystem::copy_file(KZ_BUNDLED_TEXTS, path, std::filesystem::copy_options::overwrite_existing);
    // Kind 3 is the transit table. The Radix table can hold a text under the same number, so a
    // test can tell which table was read.
    AddText(3, "005019000", "Transit-Mars in der Jungfrau", "Eine Zeit sorgfältiger Arbeit.");
}

void TextWindows::AddText(int textKind, const char* textId, const char* title, const char* text)
{
    CDaoDatabase db;
    db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
    // SQL cannot bind a table name as a parameter, so it is put into the statement, while the
    // three values are bound and may contain quotes.
    db.Execute("INSERT INTO [" + CDao::GetTableName(textKind) + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(textId), COleVariant(title), COleVariant(text)});
}

wxString TextWindows::RecordShown(const std::string& textId, int textKind)
{
    // A missing record gives a fixed German phrase instead of an empty string, so comparing it
    // with an empty editor fails visibly.
    const auto stored = Stored(textId, textKind);
    return stored ? wxString::FromUTF8(stored->first + "\n\n" + stored->second) : wxString("(kein Datensatz)");
}

wxMenu* TextWindows::OpenTextMenu() { return OpenMenu("Texte"); }

namespace {

// A menu's window is on the screen, laid out.
bool MenuShown(const wxMenu* menu) { return !TextWindows::ScreenRectOf(menu->m_menu).IsEmpty(); }

}  // namespace

wxMenu* TextWindows::OpenMenu(const char* titleText)
{
    wxMenuBar* bar = g_pMainFrame->GetMenuBar();
    const int at = bar->FindMenu(wxString::FromUTF8(titleText));
    if (at == wxNOT_FOUND)
        return nullptr;
    wxMenu* menu = bar->GetMenu(static_cast<size_t>(at));
    g_pMainFrame->Raise();
    // A menu bar that has just changed (a text window opened) shows its new titles only
    // once the toolkit has laid it out, which a busy machine does late.
    wxRect title;
    // The lambda stores its last measurement in title, which is used for the click after the wait.
    // After a timeout it is still empty.
    kztest::PumpUntil([&] { return !(title = ScreenRectOf(menu->m_owner)).IsEmpty(); }, kPatience);
    if (title.IsEmpty())
        return nullptr;
    kztest::PointerTo(title.GetPosition() + wxPoint(title.width / 2, title.height / 2));
    wxUIActionSimulator().MouseClick();
    // Shown, the menu may still be laying out its entries.
    const auto laidOut = [menu] {
        const wxMenuItemList& items = menu->GetMenuItems();
        // The last entry stands for the whole menu: once it has a place on the screen, the entries
        // can be aimed at. An empty menu only has to be shown.
        return MenuShown(menu) && (items.empty() || !ScreenRectOf(items.back()->GetMenuItem()).IsEmpty());
    };
    if (!kztest::PumpUntil(laidOut, kPatience)) {
        CloseMenu(menu);  // one that shows after all must not keep the keys and the mouse
        return nullptr;
    }
    kztest::Settle();
    return menu;
}

void TextWindows::CloseMenu(wxMenu* menu)
{
    // An open menu holds the keyboard and the mouse: left open, it would take the keys
    // and clicks meant for the windows, in this test and the next.
    for (int i = 0; i < 3 && (MenuShown(menu) || i == 0); ++i) {
        // At least one Escape is sent even if the menu does not show yet, since it may be about
        // to. Up to three tries share the patience: 10000 / 3 gives waits of 3333.
        wxUIActionSimulator().Char(WXK_ESCAPE);
        kztest::PumpUntil([&] { return !MenuShown(menu); }, kPatience / 3);
    }
}

bool TextWindows::ClickInTextMenu(int command) { return ClickInMenu("Texte", command); }

bool TextWindows::ClickInMenu(const char* titleText, int command)
{
    // True means that the entry was clicked and the menu closed, not that the command had an
    // effect; tests check that themselves. The failure paths close a menu that was opened.
    wxMenu* menu = OpenMenu(titleText);
    wxMenuItem* item = menu ? menu->FindItem(ToWxId(command)) : nullptr;
    if (!item) {
        if (menu)
            CloseMenu(menu);
        return false;
    }
    const wxRect entry = ScreenRectOf(item->GetMenuItem());
    if (entry.IsEmpty()) {
        CloseMenu(menu);
        return false;
    }
    kztest::PointerTo(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
    wxUIActionSimulator().MouseClick();
    // The toolkit closes the menu and runs the command in one go.
    if (!kztest::PumpUntil([&] { return !MenuShown(menu); }, kPatience)) {
        CloseMenu(menu);
        return false;
    }
    kztest::Settle();
    return true;
}

// False also comes back when the list did not drop down or the entry was not taken, not only when
// it is absent.
bool TextWindows::ChooseInList(wxChoice* list, const char* entry)
{
    const int target = list->FindString(wxString::FromUTF8(entry), true);
    if (target == wxNOT_FOUND)
        return false;
    // Read before the click, because the key steps are counted from the entry that is lit when the
    // list opens.
    const int from = list->GetSelection();
    ClickAt(list, wxPoint(list->GetSize().x / 2, list->GetSize().y / 2), false);
    // Keys sent before the list has opened would each choose an entry of the closed list.
    if (!kztest::PumpUntil(DropDownShows, kPatience))
        return false;
    kztest::Settle();
    wxUIActionSimulator sim;
    // Without a selection no entry is lit: the first step down lights the first.
    const int steps = from == wxNOT_FOUND ? target + 1 : target - from;
    // From entry 4 to entry 1 the difference is -3, so Up is pressed three times; with nothing
    // selected, entry 2 takes three presses of Down. If the entry is already selected no step is
    // made and Enter just confirms it.
    for (int i = 0; i < std::abs(steps); ++i) {
        sim.Char(steps > 0 ? WXK_DOWN : WXK_UP);
        kztest::Settle();
    }
    sim.Char(WXK_RETURN);
    // Enter closes the list and chooses; a question about a changed text may keep the
    // entry from being taken, which the caller then sees.
    kztest::PumpUntil([&] { return list->GetSelection() == target; }, 1000);
    kztest::Settle();
    return list->GetSelection() == target;
}

}  // namespace kztest
