#pragma once
// What the tests of the program's windows share: one application object per test program
// with the toolkit up, and a hand that answers a modal dialog from inside its own loop.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/string.h>
#include <wx/longlong.h>
#include <wx/timer.h>

#include "WindowWait.h"

class CKairoscopeApp;
class CKairoscopeDoc;
class CRichEditView;
class wxPreviewFrame;
class wxPrintPreviewBase;

class COpenDialog;

namespace kztest {

// The application object of this test program (no wxIMPLEMENT_APP here).
CKairoscopeApp& App();

// The shared data folder as the program ships it (its persons database among it), with
// the settings of a first run; the persons database's path.
std::string FreshSharedData();
// The program started as a user starts it, on fresh settings, with its "Horoskop öffnen"
// dialog cancelled; false when the start-up failed.
bool StartWithFreshSettings();
// The same on the settings file as it is, with memory as a new process has it, and that
// command line.
bool StartOnStoredSettings(const std::vector<std::string>& args = {"/nologo"});
// "Datei > Beenden", then a start on the settings file the program left; false when the
// program did not end or the start failed.
bool RestartProgram(const std::vector<std::string>& args = {"/nologo"});
// The main window closed, when it is open.
void CloseProgram();
// The chart window of that person, opened as the open dialog opens it (Placidus houses);
// null when it did not open.
CKairoscopeDoc* OpenChart(long personId);
// That person's chart switched to the chart kind (ChartKind.h), the partner kinds with the
// partner; null when it did not open.
CKairoscopeDoc* OpenChartAsKind(long personId, unsigned kind, long partnerId);
// Every chart window closed.
void CloseCharts();
// The orb editor closed, when it is open, and gone.
void CloseOrbEditor();
// In the open-chart dialog: the user goes to the person's row with the arrow keys and
// presses the Delete key.
void SelectRowAndPressDelete(COpenDialog* dialog, long id);
// The text database a person of no group reads, made anew with these rows of AstroTexte
// (TextID, Titel, Text).
void MakeTextDatabase(const std::vector<std::array<std::string, 3>>& rows);
// Rows added to another text table of that database ("TransitTexte", "SynastrieTexte" ...).
void AddTextRows(const char* table, const std::vector<std::array<std::string, 3>>& rows);

// The program's idle time, when the bars and menus update their items.
void Idle();
// The events a command or a change of the window left are run, and the main window's
// bars are laid out for the kind shown (on a timer of the window's, a moment later).
void SettleWithBars();

// The child of the bar whose tip is that text: the buttons that show pictures are named
// by their tips. Null when none is.
wxWindow* ChildWithTip(wxWindow* bar, const char* tip);

// The user clicks into an edit, goes to its start, types the keys and presses Enter (or,
// with enter false, leaves the field as typed); its window is raised first.
void TypeInto(wxWindow* edit, const char* keys, bool enter = true);

// A click on the item of the main menu: the menu sends the command as it does for a
// click (a check item with its new state). The item must be enabled.
void ChooseFromMenu(int command);

// The main window sized so that its chart area is w by h.
void SizeChartArea(int w, int h);

// The window as the screen shows it, repainted first, saved as folder/name.png; the path.
std::string ShotOfWindow(wxWindow* window, const std::string& folder, const std::string& name);

// The mouse moves onto the window's point (client coordinates) and clicks there.
void ClickAt(wxWindow* window, const wxPoint& point);

// The shown dialog of that title; null when none shows.
wxDialog* FindDialog(const wxString& title);

// The text window's view; null when no text window is open.
CRichEditView* TextWindow();
// A click on the text window's button of that command.
void ClickTextTool(CRichEditView* view, int command);

// The print preview window once it shows (waiting up to 3 s); null when none shows.
wxPreviewFrame* ShownPreviewFrame();
// Whether a print preview window is on the screen now (one closed and waiting for the
// idle time to be deleted is not).
bool PreviewFrameShown();
// The preview that window shows; null when it has none.
wxPrintPreviewBase* PreviewOf(wxPreviewFrame* frame);
// The PDF file a print wrote into the folder, once it is complete (waiting up to 5 s);
// empty when none came.
std::string PrintedPdfIn(const std::string& folder);

// Acts on the modal dialog of that title once it shows, from inside its own loop, once;
// a dialog the action leaves open fails the test at the watchdog's bound and is closed.
class DialogActor {
public:
    DialogActor(const wxString& title, std::function<void(wxDialog*)> act);
    bool Done() const { return m_watchdog.Answered(); }
    // Dispatches events until the dialog was acted on and is gone (failing otherwise).
    bool WaitGone() { return m_watchdog.WaitGone(); }

private:
    WindowWatchdog m_watchdog;
};

// Chooses a command from the next popup menu the owner shows, as a user does with the
// keys: once the menu has shown and settled (and whenShown has run), down until the
// command is highlighted, then Enter. Open the menu after making the chooser. A menu
// not chosen from within the wait bound fails the test and is closed.
class PopupChooser {
public:
    PopupChooser(wxWindow* owner, int command, std::function<void()> whenShown = {});
    ~PopupChooser();
    bool Chosen() const { return m_chosen; }
    int Opened() const { return m_opened; }

private:
    void Tick();

    wxWindow* m_owner;
    int m_command;
    std::function<void()> m_whenShown;
    std::function<void(wxMenuEvent&)> m_onOpen, m_onHighlight;
    wxTimer m_timer;
    int m_opened = 0, m_highlighted = 0;
    wxLongLong m_start;
    bool m_chosen = false, m_busy = false, m_failed = false;
};

// A suite in the program's main window: each test closes the charts it opened, the
// suite closes the main window.
class MainWindowTest : public testing::Test {
protected:
    static void TearDownTestSuite();
    void TearDown() override;
};

}  // namespace kztest
