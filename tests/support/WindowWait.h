#pragma once
// How a window test waits: for the state it checks, with a bound, never for a fixed time.
//
//   WaitUntil(condition, "what")   dispatches the toolkit's events until the condition
//                                  holds; after the bound the test fails naming "what".
//   Settle()                       dispatches until the toolkit has nothing left to do:
//                                  no event pending after a round trip to the X server,
//                                  so that what was drawn has reached the screen.
//   WindowWatchdog                 answers a window the test opens (a modal dialog, a
//                                  popup menu, a file, colour or print dialog) from inside
//                                  the window's own loop, again and again until it is
//                                  gone; one still open at the bound fails the test naming
//                                  it and is closed, so that no test waits forever.
//
// A window answered by a one-shot timer waits forever when the timer fires before the
// window is up: make the watchdog before the command that opens the window instead.
#include <functional>
#include <source_location>
#include <string>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "CaseLimit.h"

namespace kztest {

// The longest wait for one state or window: a busy machine takes seconds where a quiet one
// takes a fraction, but nothing the tests wait for takes this long unless it never comes.
constexpr int kWaitBoundMs = 45000;

// Dispatches events until the condition holds (true) or the bound is over (false, and
// the running test fails naming what it waited for).
bool WaitUntil(const std::function<bool()>& condition, const std::string& what, int boundMs = kWaitBoundMs);

// A busy machine is given at least this long for any state it is waited for.
constexpr int kLeastBoundMs = 15000;

// Dispatches events until the condition holds or the time is up; returns the condition
// without failing (for a state that may not come). The time is at least kLeastBoundMs,
// whatever the caller asked.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds,
               std::source_location where = std::source_location::current());

// Dispatches events until the toolkit is idle: nothing pending, the program's idle time
// run, the X server caught up with every request and nothing pending after that, for a
// few of the toolkit's frames in a row; at most boundMs.
void Settle(int boundMs = kWaitBoundMs);

// Dispatches events for at least that time, then until the toolkit has settled. For a
// program that works on a timer of its own; a test waiting for a state uses WaitUntil.
void Pump(int milliseconds, std::source_location where = std::source_location::current());

// True while a popup or drop-down menu of this process is on the screen.
bool PopupMenuShown();
// How many popup or drop-down menus of this process are on the screen (a submenu opened
// from a menu counts as one more).
int PopupMenuCount();
// How many windows the toolkit shows on its own are on the screen: popup menus,
// drop-down lists, GTK's dialogs (no window of the program's, no tooltip).
int PopupWindowCount();
// True while a window of that GTK type ("GtkFileChooserDialog", "GtkPrintUnixDialog",
// "GtkMessageDialog", ...) is on the screen.
bool GtkWindowShown(const std::string& type);
// True while a dialog of ours with that title is on the screen.
bool DialogShown(const std::string& title);
// Every window that holds a loop of its own ended: our modal dialogs cancelled, GTK's
// dialogs answered as their close box answers, popup menus taken down.
void EndOpenWindows();

// Answers one window: answer() runs from inside the window's loop once it shows and has
// settled (drawn, taking keys), and again after 2, 4, 8 ... seconds while it is still up
// once it has taken all that was sent to it (an answer lost before the window could take
// it is given again). At the bound
// a window still up fails the test ("<what> stayed open") and gets giveUp() until it is
// gone; one that never showed fails the test when waited for. With once, answer() runs
// only once (for an answer that must not be typed twice).
class WindowWatchdog {
public:
    WindowWatchdog(std::string what, std::function<bool()> shown, std::function<void()> answer,
                   int boundMs = kWaitBoundMs, bool once = false);
    ~WindowWatchdog();
    WindowWatchdog(const WindowWatchdog&) = delete;
    WindowWatchdog& operator=(const WindowWatchdog&) = delete;

    // What to do with a window still up at the bound (EndOpenWindows by default).
    void OnGiveUp(std::function<void()> giveUp) { m_giveUp = std::move(giveUp); }

    bool Answered() const { return m_answers > 0; }
    int Answers() const { return m_answers; }
    // Shown, answered and gone.
    bool Gone() const { return m_answers > 0 && m_gone; }
    // Dispatches events until the window has been answered and is gone (true); fails the
    // test naming the window otherwise.
    bool WaitGone();

private:
    void Tick();
    void TickOnce();

    std::string m_what;
    std::function<bool()> m_shown;
    std::function<void()> m_answer, m_giveUp;
    wxTimer m_timer;
    long long m_start = 0, m_lastAnswer = 0, m_nextAnswerMs = 0;
    int m_bound;
    int m_answers = 0;
    bool m_once, m_gone = false, m_failed = false, m_inTick = false;
    WaitingFor m_waiting;
};

// Answers the next popup menu of this process as the watchdog does.
class PopupMenuWatchdog : public WindowWatchdog {
public:
    PopupMenuWatchdog(std::string what, std::function<void()> answer, int boundMs = kWaitBoundMs)
        : WindowWatchdog(std::move(what), PopupMenuShown, std::move(answer), boundMs)
    {
    }
};

// Notes that an event the predicate names reached the program, at whichever window: from
// then on the program has taken the key, click or menu, whatever it made of it (a state
// to wait for after a key or click).
class EventSeen : public wxEventFilter {
public:
    explicit EventSeen(std::function<bool(wxEvent&)> names) : m_names(std::move(names)) { wxEvtHandler::AddFilter(this); }
    ~EventSeen() override { wxEvtHandler::RemoveFilter(this); }
    EventSeen(const EventSeen&) = delete;
    EventSeen& operator=(const EventSeen&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (!m_seen && m_names(event))
            m_seen = true;
        return Event_Skip;
    }
    bool Seen() const { return m_seen; }

private:
    std::function<bool(wxEvent&)> m_names;
    bool m_seen = false;
};

// Notes that the window itself (not one inside it) was painted: from then on it has been
// drawn, a state to wait for after it was shown or changed. With a size, only a paint at
// that client size counts: a window resized is painted on its way there too.
class PaintSeen : public EventSeen {
public:
    explicit PaintSeen(const wxWindow* window, wxSize size = wxDefaultSize)
        : EventSeen([window, size](wxEvent& event) {
              return event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window &&
                     (size == wxDefaultSize || window->GetClientSize() == size);
          })
    {
    }
};

// Counts the events of that type that reach the program, at whichever window (the button
// releases of a double click, say).
class EventCount : public wxEventFilter {
public:
    explicit EventCount(wxEventType type) : m_type(type) { wxEvtHandler::AddFilter(this); }
    ~EventCount() override { wxEvtHandler::RemoveFilter(this); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == m_type)
            ++m_count;
        return Event_Skip;
    }
    int Count() const { return m_count; }

private:
    wxEventType m_type;
    int m_count = 0;
};

// Counts the keys (Shift, Ctrl and Alt not counted) that reached a window of the program:
// a typed text has been taken once as many keys as it has letters came down. Counted at
// key-down unless told; a window that acts on a key at the char hook (a dialog on Return)
// makes no key-down of it, so count there for such a window.
class KeysSeen : public wxEventFilter {
public:
    explicit KeysSeen(wxEventType at = wxEVT_KEY_DOWN) : m_at(at) { wxEvtHandler::AddFilter(this); }
    ~KeysSeen() override { wxEvtHandler::RemoveFilter(this); }
    KeysSeen(const KeysSeen&) = delete;
    KeysSeen& operator=(const KeysSeen&) = delete;

    int FilterEvent(wxEvent& event) override;
    int Count() const { return m_count; }

private:
    wxEventType m_at;
    int m_count = 0;
};

// Moves the pointer to that point of the screen and waits until it is there and the
// toolkit has taken the move (the window under it then takes the keys).
void PointerTo(const wxPoint& screen);

}  // namespace kztest
