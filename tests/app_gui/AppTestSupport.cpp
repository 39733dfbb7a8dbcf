/*
 * Starts, drives and closes the program inside the test process, against the real wxWidgets event
 * loop. A global test environment installs the application object and brings the toolkit up; the
 * start helpers then put settings and globals back to a new process's state, run the start-up and
 * cancel its open dialog. The helpers that act as a user send simulated clicks and keys, then
 * dispatch events until an observed condition holds. `g_pMainFrame` is the shared sign of a
 * running program, and closing counts as done only once it is null.
 */
#include "AppTestSupport.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/settings.h>
#include <wx/tglbtn.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "CAdvancedListCtrl.h"
#include "CAstroDataBase.h"
#include "ChartKind.h"
#include "ChartPartner.h"
#include "CDaoDatabase.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "COrbisWindow.h"
#include "CRichDoc.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "HouseSystem.h"
#include "CSettingsStore.h"
#include "ColorTables.h"
#include "ShellSettings.h"
#include "BundledData.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "StringTable.h"
#include "WxTestLoop.h"

namespace kztest {

std::string FreshSharedData()
{
    // The settings file goes before the store is reset, so that no old values can be read back
    // from it. Removing a file that does not exist is no error here.
    std::filesystem::remove(CSettingsStore::Get().FilePath());
    CSettingsStore::Reset();
    ResetSettingsToDefaults();
    SeedSharedDataFolder(BundledDataFolder());
    const std::string persons = GetSharedDataFolder() + "pKairoscope.mdb";
    // Overwrites a database that is already there, so rows an earlier test added or deleted do not
    // carry over.
    std::filesystem::copy_file(BundledDataFolder() + "/pKairoscope.mdb", persons,
                               std::filesystem::copy_options::overwrite_existing);
    // SQLite names its rollback journal this way. One left from the replaced database could be
    // applied to the fresh copy at its next opening.
    std::filesystem::remove(persons + "-journal");
    return persons;
}

void MakeTextDatabase(const std::vector<std::array<std::string, 3>>& rows)
{
    const std::string path = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    std::filesystem::remove(path);
    {
        // The inner scope ends the creator's life before `AddTextRows` opens the same file. A
        // failed assertion leaves only this function: no rows are added, and the caller runs on.
        CAstroDataBase creator;
        creator.m_strFilePath = path;
        ASSERT_TRUE(creator.CreateTextTables());
    }
    AddTextRows("AstroTexte", rows);
}

// The table name is pasted into the SQL, because a name cannot be a bound parameter, so pass only
// fixed names. The three values are bound, so quotes in a text need no escaping. All rows go in as
// one transaction.
void AddTextRows(const char* table, const std::vector<std::array<std::string, 3>>& rows)
{
    CDaoDatabase db;
    db.Open(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)));
    db.BeginTrans();
    for (const auto& r : rows)
        db.Execute(std::string("INSERT INTO [") + table + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(r[0]), COleVariant(r[1]), COleVariant(r[2])});
    db.CommitTrans();
}

namespace {

class AppEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // Must come before the initializer: the toolkit uses an instance that is already set, and
        // the cast in `App()` relies on its being a `CKairoscopeApp`.
        wxApp::SetInstance(new CKairoscopeApp);
        m_init = std::make_unique<wxInitializer>();
        ASSERT_TRUE(m_init->IsOk()) << "the GUI toolkit did not start (no display?)";
        // `SetActiveTarget` hands back the previous target, which the caller then owns, hence the
        // delete.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        App().UseDialogMessageBoxes(false);
    }
    void TearDown() override { m_init.reset(); }

private:
    std::unique_ptr<wxInitializer> m_init;
};

// Registered while statics are initialized, thus before the tests run. GoogleTest takes ownership
// of the environment and deletes it.
testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace

CKairoscopeApp& App() { return static_cast<CKairoscopeApp&>(*wxTheApp); }

namespace {

// Closed windows are deleted at idle time, which the test loop does not run by itself.
void WaitDeletedAtIdle(const std::function<bool()>& deleted, const std::string& what)
{
    WaitUntil([&] {
        wxTheApp->ProcessIdle();
        return deleted();
    }, what);
}

// Dispatches events until that many keys reached the program at the first event every key
// makes (failing the test naming them otherwise), then until the toolkit settles.
void WaitForKeys(const KeysSeen& taken, int keys, const std::string& what)
{
    // The count runs from the making of `taken`, not from the last wait, so a second wait on the
    // same object must pass the total so far.
    WaitUntil([&] { return taken.Count() >= keys; }, what + " taken");
    Settle();
}

}  // namespace

void SettleWithBars()
{
    Settle();
    if (!g_pMainFrame)
        return;
    // The pointer is tested again on each check, because the events dispatched meanwhile may
    // delete the main window.
    WaitUntil([] { return !g_pMainFrame || !g_pMainFrame->BarLayoutPending(); }, "the bars laid out");
    Settle();
}

void ChooseFromMenu(int command)
{
    wxMenu* menu = nullptr;
    wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
    ASSERT_TRUE(item && menu) << command;
    // Runs the update handlers first, so that the enabled state asserted next is the current one.
    menu->UpdateUI(g_pMainFrame);
    ASSERT_TRUE(item->IsEnabled()) << command;
    // A real click toggles a check item before its event goes out. An unchecked item is therefore
    // checked here and sends 1; an item without a check mark sends -1.
    if (item->IsCheckable())
        item->Check(!item->IsChecked());
    menu->SendEvent(ToWxId(command), item->IsCheckable() ? (item->IsChecked() ? 1 : 0) : -1);
    SettleWithBars();
}

void SizeChartArea(int w, int h)
{
    wxWindow* client = g_pMainFrame->GetClientWindow();
    // The frame grows by what the client area lacks: for 800x600 wanted, a client of 780x560 in a
    // frame of 1000x700 gives 1020x740. The bars may take another share at the new size, hence up
    // to three tries. A size not reached is not reported, so a test that depends on it must check.
    for (int i = 0; i < 3 && client->GetSize() != wxSize(w, h); ++i) {
        const wxSize now = client->GetSize();
        const wxSize frame = g_pMainFrame->GetSize();
        g_pMainFrame->SetSize(frame.x + w - now.x, frame.y + h - now.y);
        PumpUntil([&] { return client->GetSize() == wxSize(w, h); }, 1500);
    }
    SettleWithBars();
}

std::string ShotOfWindow(wxWindow* window, const std::string& folder, const std::string& name)
{
    window->Refresh();
    window->Update();
    Settle();
    const wxRect r = window->GetScreenRect();
    const std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(ScreenShot(r.x, r.y, r.width, r.height, path)) << path;
    std::cout << "screenshot: " << path << "\n";
    return path;
}

void ClickAt(wxWindow* window, const wxPoint& point)
{
    // A click on the spot of the last one within the toolkit's double-click time would
    // make a double click of the two: time is what tells them apart.
    static wxPoint lastSpot = wxDefaultPosition;
    static wxLongLong lastTime = 0;
    const wxPoint spot = window->ClientToScreen(point);
    // `GetMetric` gives -1 where the platform has no value; 500 ms is the least that is waited.
    const int doubleClickMs = std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC), 500);
    if (std::abs(spot.x - lastSpot.x) <= 8 && std::abs(spot.y - lastSpot.y) <= 8)
        WaitUntil([&] { return wxGetLocalTimeMillis() - lastTime > doubleClickMs; }, "the double-click time over");
    wxGetTopLevelParent(window)->Raise();
    Settle();
    PointerTo(spot);
    // The release as a window of ours takes it, or what a control makes of the click: a
    // native button or tool keeps the release to itself and sends its command; a menu
    // bar opens its menu.
    EventSeen taken([](wxEvent& event) {
        const wxEventType type = event.GetEventType();
        return type == wxEVT_LEFT_UP || type == wxEVT_MENU || type == wxEVT_BUTTON || type == wxEVT_TOGGLEBUTTON ||
               type == wxEVT_CHECKBOX || type == wxEVT_RADIOBUTTON || type == wxEVT_TOOL_DROPDOWN ||
               type == wxEVT_MENU_OPEN;
    });
    // `taken` has to exist before the click, or the event could pass unseen.
    wxUIActionSimulator().MouseClick();
    WaitUntil([&] { return taken.Seen(); }, "the click taken");
    lastSpot = spot;
    lastTime = wxGetLocalTimeMillis();
    Settle();
}

wxDialog* FindDialog(const wxString& title)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->GetTitle() == title)
            return d;
    return nullptr;
}

// The title is captured by value because the watchdog keeps both functions after the constructor
// returns. The dialog is looked up anew for the action, so no pointer to it is held in between.
DialogActor::DialogActor(const wxString& title, std::function<void(wxDialog*)> act)
    : m_watchdog(
          "the dialog \"" + title.utf8_string() + "\"", [title] { return FindDialog(title) != nullptr; },
          [title, act = std::move(act)] { act(FindDialog(title)); }, kWaitBoundMs, true)
{
}

bool StartWithFreshSettings()
{
    std::filesystem::remove(CSettingsStore::Get().FilePath());
    return StartOnStoredSettings();
}

bool StartOnStoredSettings(const std::vector<std::string>& args)
{
    CSettingsStore::Reset();
    ResetSettingsToDefaults();
    // The colours every chart draws with, as a new process has them before the settings.
    std::copy(std::begin(kDefaultPlanetColors), std::end(kDefaultPlanetColors), g_crPlanetColors);
    std::copy(std::begin(kDefaultSignColors), std::end(kDefaultSignColors), g_crSignColors);
    std::copy(std::begin(kDefaultAspectColors), std::end(kDefaultAspectColors), g_crAspectColors);
    std::copy(std::begin(kDefaultRingColors), std::end(kDefaultRingColors), g_crRingColors);
    g_bZodiacPictures = 0;
    g_bLayoutKept = false;
    // Has to exist before `StartUp`, since a modal dialog blocks its caller, and to live until the
    // start is done. Whether the dialog came is not checked here.
    DialogActor cancel(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    if (!App().StartUp(args))
        return false;
    WaitUntil([] { return App().StartDone(); }, "the start of the program");
    SettleWithBars();
    return true;
}

bool RestartProgram(const std::vector<std::string>& args)
{
    if (g_pMainFrame) {
        // Leaves through the menu command, as a user does, where `CloseProgram` forces the window
        // shut. Running out of time gives false, and no second start is tried while the old window
        // stands.
        ChooseFromMenu(wxID_EXIT);
        // Closed windows are deleted at idle time, which the test loop does not run.
        PumpUntil([] {
            wxTheApp->ProcessIdle();
            return g_pMainFrame == nullptr;
        }, 5000);
    }
    return g_pMainFrame == nullptr && StartOnStoredSettings(args);
}

void CloseProgram()
{
    if (g_pMainFrame) {
        g_pMainFrame->Close(true);
        WaitDeletedAtIdle([] { return g_pMainFrame == nullptr; }, "the main window to close");
    }
}

CKairoscopeDoc* OpenChart(long personId)
{
    // The house system is a global and stays "P" after the call, also for charts opened later.
    g_strHouseSystem = "P";
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(personId));
    SettleWithBars();
    return doc;
}

CKairoscopeDoc* OpenChartAsKind(long personId, unsigned kind, long partnerId)
{
    CKairoscopeDoc* doc = OpenChart(personId);
    if (!doc)
        return nullptr;
    // Only these three kinds use `partnerId`; it is ignored for the others. The partner is applied
    // before the kind command runs.
    if (kind == kChartKombin || kind == kChartKomposit || kind == kChartSynastrie) {
        EXPECT_TRUE(ApplyPartnerById(*doc, partnerId));
    }
    if (kind != kChartRadix)
        doc->RunKindCommand(kind);
    SettleWithBars();
    // Also checks that a chart left as opened is a Radix. A mismatch fails the test but still
    // returns the document.
    EXPECT_EQ(doc->ChartKind, kind);
    return doc;
}

void CloseCharts()
{
    // Closes every document of the manager, not only charts, and true keeps a document from
    // refusing.
    App().DocManager()->CloseDocuments(true);
    SettleWithBars();
}

void CloseOrbEditor()
{
    if (g_pOrbisFrame)
        g_pOrbisFrame->Close(true);
    WaitDeletedAtIdle([] { return g_pOrbisFrame == nullptr; }, "the orb editor to close");
}

wxWindow* ChildWithTip(wxWindow* bar, const char* tip)
{
    for (wxWindow* child : bar->GetChildren())
        if (child->GetToolTipText() == wxString::FromUTF8(tip))
            return child;
    return nullptr;
}

void Idle()
{
    // Handling events can leave new idle work, and idle work new events, so the two alternate a
    // few times.
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessIdle();
        Settle();
    }
}

void TypeInto(wxWindow* edit, const char* keys, bool enter)
{
    wxGetTopLevelParent(edit)->Raise();
    edit->SetFocus();
    Settle();
    KeysSeen taken(wxEVT_CHAR_HOOK);
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME);
    sim.Text(keys);
    if (enter)
        sim.Char(WXK_RETURN);
    // Home, one per character, and Enter if asked: "7.5" with Enter makes 1 + 3 + 1 = 5 keys.
    // `strlen` counts bytes, so the text must be plain ASCII. Nothing is cleared: text already in
    // the field stays behind what is typed.
    WaitForKeys(taken, 1 + static_cast<int>(std::strlen(keys)) + (enter ? 1 : 0), std::string("the keys \"") + keys + "\"");
}

void MainWindowTest::TearDownTestSuite() { CloseProgram(); }

void MainWindowTest::TearDown() { CloseCharts(); }

PopupChooser::PopupChooser(wxWindow* owner, int command, std::function<void()> whenShown)
    : m_owner(owner), m_command(command), m_whenShown(std::move(whenShown))
{
    // Both handlers skip the event, so the owner's own menu handlers still run.
    m_onOpen = [this](wxMenuEvent& e) {
        ++m_opened;
        e.Skip();
    };
    m_onHighlight = [this](wxMenuEvent& e) {
        m_highlighted = FromWxId(e.GetMenuId());
        e.Skip();
    };
    // Bound as members because `Unbind` in the destructor finds a functor only if given the same
    // object. The owner must therefore outlive the chooser.
    m_owner->Bind(wxEVT_MENU_OPEN, m_onOpen);
    m_owner->Bind(wxEVT_MENU_HIGHLIGHT, m_onHighlight);
    m_start = wxGetLocalTimeMillis();
    // Showing a popup menu blocks its caller, so the keys have to come from a timer that ticks
    // inside the menu's own loop.
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    m_timer.Start(150);
}

PopupChooser::~PopupChooser()
{
    m_timer.Stop();
    m_owner->Unbind(wxEVT_MENU_OPEN, m_onOpen);
    m_owner->Unbind(wxEVT_MENU_HIGHLIGHT, m_onHighlight);
}

// Does one step per tick: wait for the menu, run `whenShown`, then send a single key. For the
// third item, three ticks send Down, and the fourth finds the command highlighted and sends Enter.
void PopupChooser::Tick()
{
    // `Settle` and `whenShown` dispatch events, so the timer can tick again inside a tick;
    // `m_busy` turns such a tick away.
    if (m_chosen || m_busy)
        return;
    if (wxGetLocalTimeMillis() - m_start > kWaitBoundMs) {
        // Reported once, while later ticks go on trying to close a menu that is still shown.
        if (!m_failed) {
            m_failed = true;
            ADD_FAILURE() << "the popup menu for command " << m_command << (m_opened ? " stayed open" : " never showed");
        }
        if (PopupMenuShown())
            EndOpenWindows();
        return;
    }
    if (m_opened == 0 || !PopupMenuShown())
        return;  // not shown yet
    // Drawn and holding the keyboard, the last key taken.
    m_busy = true;
    Settle(10000);
    if (!PopupMenuShown()) {
        m_busy = false;
        return;
    }
    if (m_whenShown) {
        // Moved out and cleared before the call, so it runs only once. The highlight is looked at
        // from the next tick on.
        auto shown = std::move(m_whenShown);
        m_whenShown = nullptr;
        shown();
        m_busy = false;
        return;
    }
    m_busy = false;
    wxUIActionSimulator sim;
    if (m_highlighted == m_command) {
        // Set before Enter is sent, so no further key can follow it into another window.
        // `Chosen()` thus says that Enter was sent, not that the command has run.
        m_chosen = true;
        m_timer.Stop();
        sim.Char(WXK_RETURN);
    } else {
        sim.Char(WXK_DOWN);
    }
}

CRichEditView* TextWindow()
{
    for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        if (wxDynamicCast(doc, CRichDoc))
            return wxDynamicCast(doc->GetFirstView(), CRichEditView);
    return nullptr;
}

void ClickTextTool(CRichEditView* view, int command)
{
    wxButton* button = static_cast<CRichEditFrame*>(view->GetFrame())->Button(command);
    ASSERT_NE(button, nullptr) << command;
    ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}

wxPreviewFrame* ShownPreviewFrame()
{
    wxPreviewFrame* frame = nullptr;
    PumpUntil(
        [&] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown())
                    frame = f;
            return frame != nullptr;
        },
        3000);
    return frame;
}

bool PreviewFrameShown()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxPreviewFrame*>(w) && w->IsShown() && !wxTheApp->IsScheduledForDestruction(w))
            return true;
    return false;
}

wxPrintPreviewBase* PreviewOf(wxPreviewFrame* frame)
{
    // The preview is reached through the frame's control bar, so a frame without that bar gives
    // null.
    for (wxWindow* child : frame->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
            return bar->GetPrintPreview();
    return nullptr;
}

std::string PrintedPdfIn(const std::string& folder)
{
    // A PDF is complete once its end mark is written.
    auto complete = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string content(std::istreambuf_iterator<char>(in), {});
        // Looks only at the last 64 bytes, for a 1000-byte file from offset 936, which leaves room
        // for a line end after the mark. A file that cannot be opened reads as empty and counts as
        // incomplete.
        return content.find("%%EOF", content.size() > 64 ? content.size() - 64 : 0) != std::string::npos;
    };
    std::string pdf;
    PumpUntil(
        [&] {
            // Takes a finished PDF whichever print wrote it, so the folder must exist and hold
            // none beforehand.
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".pdf" && complete(entry.path()))
                    pdf = entry.path().string();
            return !pdf.empty();
        },
        5000);
    return pdf;
}

void SelectRowAndPressDelete(COpenDialog* d, long id)
{
    const long row = d->FindRow(id);
    ASSERT_GE(row, 0) << id;
    d->Raise();
    d->List()->SetFocus();
    Settle();
    KeysSeen taken(wxEVT_CHAR_HOOK);
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME);
    for (long i = 0; i < row; ++i)
        sim.Char(WXK_DOWN);
    // Home and one Down per row: row 3 takes 4 keys, and Delete below makes the total 5.
    WaitForKeys(taken, static_cast<int>(row) + 1, "the arrow keys");
    // Stops before Delete if the keys ended on another row, which would otherwise delete the wrong
    // person.
    ASSERT_EQ(d->List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), row);
    sim.Char(WXK_DELETE);
    WaitForKeys(taken, static_cast<int>(row) + 2, "the Delete key");
}

}  // namespace kztest
