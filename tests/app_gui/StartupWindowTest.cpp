// The program's start as a user meets it, on shared data that cannot be used as it
// stands: a persons database whose last writer was killed in the middle of a transaction,
// and a read-only archive. Screenshots are left in the build folder.
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "AppTestSupport.h"
#include "BundledData.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CSettingsStore.h"
#include "COpenDialog.h"
#include "CSplashWnd.h"
#include "CommandOutput.h"
#include "DatabaseFaultsTestSupport.h"
#include "GtkDialogProbe.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"
#include "ShellSettings.h"
#include "WindowPlacement.h"
#include "WxMessageBox.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/startup";

void CloseProgram()
{
    kztest::CloseCharts();
    kztest::CloseProgram();
    kztest::PumpUntil([] { return g_pMainFrame == nullptr; }, 3000);
}

// Words of the data-access layer's English descriptions.
bool HasEnglishOfTheDatabaseLayer(const std::string& text)
{
    for (const char* word : {"Cannot", "Couldn't", "recordset", "read-only", "database", "Database", "Exception",
                             "Failed", "Unrecognized", "exists", "the file"})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

// The persons the file holds (groups aside): the rows a killed writer must not lose.
std::string PersonsOf(const std::string& path)
{
    return kzfaults::RowsOf(path, "SELECT ID, Name, Vorname, Geburtsdatum FROM Data WHERE Folder = 0 ORDER BY ID");
}

// Answers the message box with Return once it shows, again while it stays; look() sees
// it first, once.
class MessageBoxAnswer : public kztest::WindowWatchdog {
public:
    explicit MessageBoxAnswer(std::function<void(const kztest::GtkDialogSeen&)> look)
        : kztest::WindowWatchdog(
              "the message box", [] { return kztest::GtkWindowShown("GtkMessageDialog"); }, [this] { Answer(); }),
          m_look(std::move(look))
    {
    }

private:
    void Answer()
    {
        const std::optional<kztest::GtkDialogSeen> dialog = kztest::FindGtkDialog("GtkMessageDialog");
        if (!dialog)
            return;
        if (m_look) {
            const auto look = std::move(m_look);
            m_look = nullptr;
            look(*dialog);
        }
        kztest::PressKeyIn(*dialog, WXK_RETURN);
    }

    std::function<void(const kztest::GtkDialogSeen&)> m_look;
};

// Kill -9 in the middle of a large write into the persons file (the first opening of a
// file of many thousands adds its indexes so): the user is told once, in German, what is
// needed and nothing that would lose the file; started again with write access, the
// program finishes the write itself and the chart opens with every committed person.
TEST(StartupWindow, AnInterruptedWriteWaitsForWriteAccessAndIsThenFinished)
{
    const std::string persons = kztest::FreshSharedData();
    const std::string before = PersonsOf(persons);
    ASSERT_NE(before.find("|Einstein|"), std::string::npos) << before;
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        persons,
        "INSERT INTO Data (ID, Folder, Parent, Name, Vorname, Geburtsdatum) "
        "VALUES (900, 0, -1, 'Kern', 'Eva', '1970-05-04 00:00:00');",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO Data (Folder, Parent, Name, Vorname) SELECT 0, -1, 'Halb ' || i, hex(randomblob(100)) FROM n;",
        BundledDataFolder() + "/germanci"));
    const std::string committed = before + "900|Kern|Eva|1970-05-04 00:00:00\n";

    // Without write access: one message, no open dialog, the file as it was.
    const std::string bytes = kzfaults::FileChecksum(persons);
    {
        kzfaults::ReadOnlyFile readOnly(persons);
        ASSERT_TRUE(readOnly.Ok());
        kztest::MessageCapture boxes;
        ASSERT_TRUE(App().StartUp({"/nologo"}));
        EXPECT_TRUE(kztest::PumpUntil([&] { return boxes.Count() > 0; }, 5000));
        kztest::WaitUntil([] { return App().StartDone(); }, "the start of the program");
        kztest::Settle();
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        for (const std::string& part : {persons, std::string("Personen-Datenbank"), std::string("unterbrochen"),
                                        std::string("Schreibrecht"), std::string("pKairoscope.mdb-journal")})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const char* advice : {"Sicherungskopie", "an ihre Stelle", "eine neue", "lösch", "Lösch", "entfern"})
            EXPECT_EQ(text.find(advice), std::string::npos) << advice << " in " << text;
        EXPECT_FALSE(HasEnglishOfTheDatabaseLayer(text)) << text;
        EXPECT_EQ(kztest::FindDialog(wxString::FromUTF8("Horoskop öffnen")), nullptr);
        EXPECT_EQ(App().FindChartDocument(), nullptr);
        CloseProgram();
    }
    EXPECT_EQ(kzfaults::FileChecksum(persons), bytes);
    EXPECT_TRUE(kzfaults::JournalWaits(persons));

    // With write access: the chart of the command line opens, without a word.
    kztest::MessageCapture boxes;
    ASSERT_TRUE(App().StartUp({"/nologo", "3"}));
    EXPECT_TRUE(kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, 5000));
    CKairoscopeDoc* doc = App().FindChartDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_pPerson->m_nID, 3);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(kzfaults::JournalWaits(persons));
    EXPECT_EQ(kzfaults::IntegrityOf(persons), "ok\n");
    EXPECT_EQ(PersonsOf(persons), committed);
    EXPECT_EQ(kzfaults::RowsOf(persons, "SELECT count(*) FROM Data WHERE Name LIKE 'Halb %'"), "0\n");
    CloseProgram();
}

// The persons database beside a journal cut to nothing after its writer was killed in the
// middle of a large write: the file is damaged and nothing can roll the write back. One
// German message, in the real box once the splash is gone and the main window is up,
// names the file and the empty journal and advises nothing that would lose them; the
// program goes on without the file and changes neither. A screenshot is left.
TEST(StartupWindow, ThePersonsFileDamagedBesideAnEmptyJournalIsToldOnce)
{
    std::filesystem::create_directories(kShots);
    const std::string persons = kztest::FreshSharedData();
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        persons,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO Data (Folder, Parent, Name, Vorname) SELECT 0, -1, 'Viele ' || i, hex(randomblob(50)) FROM n;",
        "UPDATE Data SET Vorname = hex(randomblob(300)) WHERE ID % 3 = 0;",
        BundledDataFolder() + "/germanci"));
    std::filesystem::resize_file(persons + "-journal", 0);
    ASSERT_NE(kzfaults::IntegrityOf(persons), "ok\n") << "the fixture must leave the file damaged";
    const std::string bytes = kzfaults::FileChecksum(persons);

    struct Seen {
        std::string text;
        bool splashGone = false, frameShown = false;
        std::vector<std::string> labels;
    };
    std::vector<Seen> boxes;
    const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        Seen seen{request.text, CSplashWnd::Current() == nullptr, g_pMainFrame && g_pMainFrame->IsShownOnScreen()};
        MessageBoxAnswer look([&](const kztest::GtkDialogSeen& dialog) {
            seen.labels = dialog.texts;
            kztest::ScreenShot(0, 0, wxGetDisplaySize().x, wxGetDisplaySize().y, kShots + "/damaged_message.png");
        });
        const int answer = ShowWxMessageBox(request);
        boxes.push_back(seen);
        return answer;
    });
    kztest::DialogActor cancel(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    ASSERT_TRUE(App().StartUp({}));
    kztest::WaitUntil([] { return App().StartDone(); }, "the start of the program");
    kztest::Settle();
    SetMessageBoxHandler(previous);

    ASSERT_EQ(boxes.size(), 1u) << boxes.back().text;
    const Seen& box = boxes[0];
    EXPECT_TRUE(box.splashGone);
    EXPECT_TRUE(box.frameShown);
    for (const std::string& part : {persons, std::string("beschädigt"), std::string("pKairoscope.mdb-journal"),
                                    std::string("leer (0 Byte)")})
        EXPECT_NE(box.text.find(part), std::string::npos) << part << " in " << box.text;
    for (const char* advice : {"Sicherungskopie", "an ihre Stelle", "eine neue", "lösch", "Lösch", "entfern"})
        EXPECT_EQ(box.text.find(advice), std::string::npos) << advice << " in " << box.text;
    EXPECT_FALSE(HasEnglishOfTheDatabaseLayer(box.text)) << box.text;
    EXPECT_FALSE(box.labels.empty());
    EXPECT_EQ(App().FindChartDocument(), nullptr);
    CloseProgram();
    EXPECT_EQ(kzfaults::FileChecksum(persons), bytes);
    EXPECT_TRUE(std::filesystem::exists(persons + "-journal"));
    std::filesystem::remove(persons + "-journal");
}

// A window manager for the test's display, so that windows are stacked and activated as
// on a desktop (a window kept on top stays there); none is started when one runs.
class WindowManager {
public:
    WindowManager()
    {
        if (Running())
            return;
        char openbox[] = "openbox", smDisable[] = "--sm-disable";
        char* argv[] = {openbox, smDisable, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "openbox", &actions, nullptr, argv, environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        kztest::PumpUntil([] { return Running(); }, 10000);
    }
    ~WindowManager()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    static bool Running()
    {
        return kztest::CommandOutput("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
               std::string::npos;
    }

private:
    pid_t m_pid = 0;
};

// The X windows a property lists ("window id # 0x1, 0x2"), in its order.
std::vector<unsigned long> WindowsOf(const std::string& xpropArguments)
{
    const std::string out = kztest::CommandOutput("xprop " + xpropArguments + " 2>/dev/null");
    std::vector<unsigned long> ids;
    const size_t hash = out.find('#');
    if (hash == std::string::npos)
        return ids;
    std::istringstream list(out.substr(hash + 1));
    std::string item;
    while (std::getline(list, item, ','))
        ids.push_back(std::stoul(item, nullptr, 16));
    return ids;
}

// The main window's X window, as the window manager knows it.
unsigned long XWindowOf(wxWindow* window)
{
    using WindowOf = void* (*)(void*);
    using Xid = unsigned long (*)(void*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<Xid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* gdkWindow = windowOf && xid ? windowOf(window->GetHandle()) : nullptr;
    return gdkWindow ? xid(gdkWindow) : 0;
}

// Whether that part of the screen is drawn: more than a handful of colours, as a menu bar
// with its texts and a toolbar with its images show (a window not drawn is one colour).
bool Drawn(const wxRect& r, const std::string& name)
{
    const std::string path = kShots + "/" + name + ".png";
    if (!kztest::ScreenShot(r.x, r.y, r.width, r.height, path))
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return false;
    std::vector<unsigned long> colours;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight() && colours.size() < 8; ++i, p += 3) {
        const unsigned long c = (p[0] << 16) | (p[1] << 8) | p[2];
        if (std::find(colours.begin(), colours.end(), c) == colours.end())
            colours.push_back(c);
    }
    return colours.size() >= 8;
}

// Where the window manager placed an X window, decorations aside.
wxRect PlaceOf(unsigned long window)
{
    const std::string out = kztest::CommandOutput("xwininfo -id " + std::to_string(window) + " 2>/dev/null");
    const auto number = [&out](const std::string& label) {
        const size_t at = out.find(label);
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + label.size());
    };
    return wxRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                  number("Height:"));
}

// The X window with the window manager's frame around it (border and title bar), as the
// manager tells it in _NET_FRAME_EXTENTS.
wxRect FramedPlaceOf(unsigned long window)
{
    wxRect r = PlaceOf(window);
    const std::string out =
        kztest::CommandOutput("xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS 2>/dev/null");
    int left = 0, right = 0, top = 0, bottom = 0;
    const size_t at = out.find('=');
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at + 1, "%d, %d, %d, %d", &left, &right, &top, &bottom);
    return wxRect(r.x - left, r.y - top, r.width + left + right, r.height + top + bottom);
}

wxRealPoint CentreOf(const wxRect& r) { return wxRealPoint(r.x + r.width / 2.0, r.y + r.height / 2.0); }

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// What the screen showed when a message box was up.
struct BoxSeen {
    std::string text;        // as the program asked for it
    bool splashGone = false;
    bool frameShown = false;
    bool onTop = false;      // the top of the window manager's stacking, and the active window
    bool ownedByFrame = false;
    bool frameDrawn = false;
    std::vector<std::string> labels;  // what the box itself shows
    wxRect box, frame;                // on the screen, with the window manager's frames
    wxSize boxFrame;                  // how much the manager's frame adds to the box
};

// What the screen shows while the message box is up: where the window manager put it and
// the main window, whether it is on top and owned by the main window, what it shows.
void LookAt(const kztest::GtkDialogSeen& dialog, BoxSeen& seen, const std::string& shot)
{
    const unsigned long frame = g_pMainFrame ? XWindowOf(g_pMainFrame) : 0;
    // The window manager stacks and activates the box once it has taken it in.
    unsigned long top = 0;
    kztest::PumpUntil([&] {
        const std::vector<unsigned long> stacking = WindowsOf("-root -notype _NET_CLIENT_LIST_STACKING");
        const std::vector<unsigned long> active = WindowsOf("-root -notype _NET_ACTIVE_WINDOW");
        if (stacking.empty())
            return false;
        top = stacking.back();
        seen.onTop = !active.empty() && active[0] == top && top != frame;
        const std::vector<unsigned long> owner =
            WindowsOf("-id " + std::to_string(top) + " -notype WM_TRANSIENT_FOR");
        seen.ownedByFrame = !owner.empty() && owner[0] == frame &&
                            std::find(stacking.begin(), stacking.end(), frame) != stacking.end();
        return seen.onTop && seen.ownedByFrame;
    }, 5000);
    // The box may still be on its way to its place: it is looked at where it rests (the
    // same place in three looks in a row).
    wxRect last;
    int same = 0;
    kztest::WaitUntil([&] {
        const wxRect now = FramedPlaceOf(top);
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 2;
    }, "the message box at rest");
    seen.box = FramedPlaceOf(top);
    seen.boxFrame = seen.box.GetSize() - PlaceOf(top).GetSize();
    seen.frame = FramedPlaceOf(frame);
    seen.labels = dialog.texts;
    if (g_pMainFrame) {
        // The menu bar and the toolbars, which the box in the middle leaves free.
        const wxRect r = g_pMainFrame->GetScreenRect();
        const wxRect bars(r.x, r.y, r.width, std::min(r.height, 90));
        seen.frameDrawn = kztest::PumpUntil([&] { return Drawn(bars, "archive_frame_top_" + shot); }, 5000);
    }
    kztest::ScreenShot(0, 0, wxGetDisplaySize().x, wxGetDisplaySize().y, kShots + "/archive_message_" + shot + ".png");
}

// How the main window comes onto the screen: on a first run over the whole screen, or
// where the settings file says it stood when the program last ended.
struct Start {
    const char* name;
    const char* windowPos;  // "Settings"/"WindowPos"; null: none stored
};

void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

// A window smaller than either screen the test runs on and away from both the corner and
// the middle, so that a window left where the toolkit first put it and a box centred on
// the screen both show.
const Start kStarts[] = {
    {"FirstRun", nullptr},
    {"StoredSmallerWindow", "0,1,-1,-1,-1,-1,300,40,1000,600"},
};

class ReadOnlyArchiveAtStart : public testing::TestWithParam<Start> {};

const std::string kPlacementKey = std::string(kProductKey) + "\\" + kPlacementSection;

// The settings file of a user who ran the program before: the window placement the
// program stored at its end, and the open dialog at start ("LoadUser" 1, two bytes).
void StoreEarlierSession(const char* windowPos)
{
    CSettingsStore& store = CSettingsStore::Get();
    const unsigned char openDialog[] = {1, 0};
    ASSERT_TRUE(store.WriteBinary(kProductKey, "LoadUser", openDialog, sizeof openDialog));
    ASSERT_TRUE(store.WriteString(kPlacementKey, kPlacementEntry, windowPos));
}

// A read-only archive (its persons database write-protected) started as a user starts it,
// with the splash picture, and its first chart opened: one German message for the whole
// session, shown above every window once the splash is gone and the main window is drawn
// where it belongs, owned by the main window and centred over it, then the open dialog and
// the chart; no message carries the data layer's English. Screenshots of both starts at
// the screen's size.
TEST_P(ReadOnlyArchiveAtStart, IsToldOnceAboveEveryWindow)
{
    const Start& start = GetParam();
    const wxSize screen = wxGetDisplaySize();
    const std::string shot = std::string(start.name) + "_" + std::to_string(screen.x) + "x" + std::to_string(screen.y);
    std::filesystem::create_directories(kShots);
    const std::string persons = kztest::FreshSharedData();
    if (start.windowPos)
        StoreEarlierSession(start.windowPos);
    const std::string bytes = kzfaults::FileChecksum(persons);
    kzfaults::ReadOnlyFile readOnly(persons);
    ASSERT_TRUE(readOnly.Ok());
    WindowManager manager;
    ASSERT_TRUE(WindowManager::Running());

    std::vector<BoxSeen> boxes;
    std::vector<std::string> order;
    const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        order.push_back("Meldung");
        BoxSeen seen;
        seen.text = request.text;
        seen.splashGone = CSplashWnd::Current() == nullptr;
        seen.frameShown = g_pMainFrame && g_pMainFrame->IsShownOnScreen();
        MessageBoxAnswer look([&](const kztest::GtkDialogSeen& dialog) { LookAt(dialog, seen, shot); });
        const int answer = ShowWxMessageBox(request);
        boxes.push_back(seen);
        return answer;
    });
    // The first chart: Einstein's, in the group the bundled persons are filed in.
    kztest::DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [&](wxDialog* dialog) {
        order.push_back("Horoskop öffnen");
        auto* d = static_cast<COpenDialog*>(dialog);
        d->SelectRow(d->FindRow(2));
        d->OnOK();
        d->SelectRow(d->FindRow(3));
        d->OnOK();
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(App().StartUp({}));
    EXPECT_TRUE(kztest::PumpUntil([&] { return open.Done(); }, 15000));
    EXPECT_TRUE(kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, 10000));
    kztest::WaitUntil([] { return App().StartDone(); }, "the start of the program");
    kztest::Settle();
    CKairoscopeDoc* doc = App().FindChartDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_pPerson->m_nID, 3);

    ASSERT_EQ(boxes.size(), 1u);
    const BoxSeen& box = boxes[0];
    std::cout << "the message at " << Text(box.box) << ", the main window at " << Text(box.frame) << "\n";
    EXPECT_FALSE(HasEnglishOfTheDatabaseLayer(box.text)) << box.text;
    EXPECT_NE(box.text.find(persons), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("schreibgeschützt"), std::string::npos) << box.text;
    EXPECT_NE(std::find(box.labels.begin(), box.labels.end(), box.text), box.labels.end())
        << "the box does not show the message";
    EXPECT_TRUE(box.splashGone);
    EXPECT_TRUE(box.frameShown);
    EXPECT_TRUE(box.onTop);
    EXPECT_TRUE(box.ownedByFrame);
    EXPECT_TRUE(box.frameDrawn);
    // The main window where the settings file says, its frame around it; on a first run
    // over the whole screen.
    if (start.windowPos) {
        const WindowPlacement stored = *WindowPlacement::Parse(start.windowPos);
        EXPECT_EQ(box.frame, wxRect(stored.left, stored.top, stored.Width(), stored.Height())) << Text(box.frame);
    } else {
        EXPECT_EQ(box.frame, wxGetClientDisplayRect()) << Text(box.frame);
    }
    // The box in the middle of the main window, not in a corner nor in the screen's middle:
    // GTK centres the box's inside over the main window's inside, and the window manager
    // then puts the box's frame where GTK wanted its inside.
    ASSERT_GT(box.box.width, 0);
    ASSERT_GT(box.frame.width, 0);
    EXPECT_NEAR(CentreOf(box.box).x, CentreOf(box.frame).x, box.boxFrame.x + 2);
    EXPECT_NEAR(CentreOf(box.box).y, CentreOf(box.frame).y, box.boxFrame.y + 2);
    EXPECT_TRUE(box.frame.Contains(box.box)) << Text(box.box) << " over " << Text(box.frame);
    EXPECT_EQ(order, (std::vector<std::string>{"Meldung", "Horoskop öffnen"}));
    ASSERT_NE(g_pMainFrame, nullptr);
    EXPECT_TRUE(kztest::PumpUntil(
        [&] { return Drawn(g_pMainFrame->GetScreenRect(), "archive_main_window_" + shot); }, 5000));
    CloseProgram();
    SetMessageBoxHandler(previous);
    EXPECT_EQ(kzfaults::FileChecksum(persons), bytes);
    // The window did not move: the next start finds it where this one did.
    if (start.windowPos) {
        std::string stored;
        CSettingsStore::Get().ReadString(kPlacementKey, kPlacementEntry, stored);
        EXPECT_EQ(stored, start.windowPos);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, ReadOnlyArchiveAtStart, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
