#include "WindowWait.h"

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace kztest {

namespace {

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Where(const std::source_location& where)
{
    std::string file = where.file_name();
    if (const auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    return file + ":" + std::to_string(where.line());
}

// The few GTK and GDK calls the waits make, found in the loaded toolkit (no GTK headers
// are needed to build).
struct GList {
    void* data;
    GList* next;
    GList* prev;
};
using GType = unsigned long;

template <typename F>
F Symbol(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

struct Gtk {
    void* (*defaultDisplay)() = Symbol<void* (*)()>("gdk_display_get_default");
    void (*sync)(void*) = Symbol<void (*)(void*)>("gdk_display_sync");
    int (*eventsPending)() = Symbol<int (*)()>("gdk_events_pending");
    GList* (*listToplevels)() = Symbol<GList* (*)()>("gtk_window_list_toplevels");
    void (*freeList)(GList*) = Symbol<void (*)(GList*)>("g_list_free");
    int (*isMapped)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_mapped");
    const char* (*typeName)(void*) = Symbol<const char* (*)(void*)>("g_type_name_from_instance");
    int (*isA)(void*, GType) = Symbol<int (*)(void*, GType)>("g_type_check_instance_is_a");
    GType (*binType)() = Symbol<GType (*)()>("gtk_bin_get_type");
    void* (*binChild)(void*) = Symbol<void* (*)(void*)>("gtk_bin_get_child");
    GType (*menuShellType)() = Symbol<GType (*)()>("gtk_menu_shell_get_type");
    void (*cancelMenu)(void*) = Symbol<void (*)(void*)>("gtk_menu_shell_cancel");
    GType (*dialogType)() = Symbol<GType (*)()>("gtk_dialog_get_type");
    void (*respond)(void*, int) = Symbol<void (*)(void*, int)>("gtk_dialog_response");
    bool Loaded() const { return listToplevels && freeList && isMapped && typeName && isA; }
};

const Gtk& G()
{
    static const Gtk gtk;
    return gtk;
}

// The mapped top-level GTK windows of this process.
std::vector<void*> MappedToplevels()
{
    std::vector<void*> shown;
    const Gtk& g = G();
    if (!g.Loaded())
        return shown;
    GList* windows = g.listToplevels();
    for (GList* w = windows; w; w = w->next)
        if (g.isMapped(w->data))
            shown.push_back(w->data);
    g.freeList(windows);
    return shown;
}

// The menu a popup window holds; null for other windows.
void* MenuIn(void* window)
{
    const Gtk& g = G();
    if (!g.binType || !g.binChild || !g.menuShellType || !g.isA(window, g.binType()))
        return nullptr;
    void* child = g.binChild(window);
    return child && g.isA(child, g.menuShellType()) ? child : nullptr;
}

void SyncWithServer()
{
    const Gtk& g = G();
    if (g.defaultDisplay && g.sync)
        if (void* display = g.defaultDisplay())
            g.sync(display);
}

// One round of the toolkit's events; whether anything was there to do.
bool DispatchPending(wxEventLoopBase& loop)
{
    bool any = false;
    while (loop.Pending()) {
        loop.Dispatch();
        any = true;
    }
    if (wxTheApp && wxTheApp->HasPendingEvents()) {
        wxTheApp->ProcessPendingEvents();
        any = true;
    }
    return any;
}

// Runs the toolkit's events until done() or the time is up.
template <typename Done>
bool Dispatch(Done done, long long untilMs)
{
    // Inside a window's own loop (a watchdog's answer, a modal dialog, a popup menu) the
    // events go through that loop: a dialog that the events end must find its own loop
    // running to leave it.
    wxGUIEventLoop own;
    std::unique_ptr<wxEventLoopActivator> activator;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        activator = std::make_unique<wxEventLoopActivator>(&own);
        loop = &own;
    }
    for (;;) {
        DispatchPending(*loop);
        if (done(*loop))
            return true;
        if (NowMs() >= untilMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Idle: no event of the X server's and none of the program's own pending after a round
// trip to the server, for a few of GTK's frames in a row (a repaint waits for the next
// frame). Timers are run meanwhile but do not count: a window that animates itself
// settles too.
bool SettleUntil(long long untilMs)
{
    long long quietSince = -1;
    return Dispatch(
        [&](wxEventLoopBase& loop) {
            SyncWithServer();
            const Gtk& g = G();
            const bool busy = (g.eventsPending && g.eventsPending()) || (wxTheApp && wxTheApp->HasPendingEvents());
            if (busy) {
                DispatchPending(loop);
                quietSince = -1;
                return false;
            }
            if (quietSince < 0)
                quietSince = NowMs();
            return NowMs() - quietSince >= 60;
        },
        untilMs);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, const std::string& what, int boundMs)
{
    WaitingFor waiting(what);
    const int bound = std::max(boundMs, kLeastBoundMs);
    if (Dispatch([&](wxEventLoopBase&) { return condition(); }, NowMs() + bound))
        return true;
    ADD_FAILURE() << "waited " << bound / 1000 << " s for " << what;
    return false;
}

bool PumpUntil(const std::function<bool()>& condition, int milliseconds, std::source_location where)
{
    if (!condition) {
        Pump(milliseconds, where);
        return true;
    }
    WaitingFor waiting("a state at " + Where(where));
    const int bound = std::max(milliseconds, kLeastBoundMs);
    return Dispatch([&](wxEventLoopBase&) { return condition(); }, NowMs() + bound);
}

void Settle(int boundMs)
{
    WaitingFor waiting("the toolkit to settle");
    SettleUntil(NowMs() + boundMs);
}

void Pump(int milliseconds, std::source_location where)
{
    WaitingFor waiting("the toolkit to settle at " + Where(where));
    Dispatch([](wxEventLoopBase&) { return false; }, NowMs() + milliseconds);
    SettleUntil(NowMs() + kWaitBoundMs);
}

bool PopupMenuShown()
{
    for (void* window : MappedToplevels())
        if (MenuIn(window))
            return true;
    return false;
}

int PopupMenuCount()
{
    int menus = 0;
    for (void* window : MappedToplevels())
        if (MenuIn(window))
            ++menus;
    return menus;
}

int PopupWindowCount()
{
    int popups = 0;
    for (void* window : MappedToplevels()) {
        const bool ours = std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                                      [window](wxWindow* w) { return w->GetHandle() == window; });
        if (!ours && std::string(G().typeName(window)) != "GtkTooltipWindow")
            ++popups;
    }
    return popups;
}

bool GtkWindowShown(const std::string& type)
{
    for (void* window : MappedToplevels())
        if (type == G().typeName(window))
            return true;
    return false;
}

bool DialogShown(const std::string& title)
{
    const wxString wanted = wxString::FromUTF8(title);
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->GetTitle() == wanted)
            return true;
    return false;
}

void EndOpenWindows()
{
    const Gtk& g = G();
    for (void* window : MappedToplevels()) {
        if (void* menu = MenuIn(window); menu && g.cancelMenu)
            g.cancelMenu(menu);
        else if (g.dialogType && g.respond && g.isA(window, g.dialogType()))
            g.respond(window, -4);  // as the close box answers: GTK_RESPONSE_DELETE_EVENT
    }
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
            d->EndModal(wxID_CANCEL);
}

int KeysSeen::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == m_at) {
        const int key = static_cast<wxKeyEvent&>(event).GetKeyCode();
        if (key != WXK_SHIFT && key != WXK_CONTROL && key != WXK_ALT && key != WXK_RAW_CONTROL)
            ++m_count;
    }
    return Event_Skip;
}

void PointerTo(const wxPoint& screen)
{
    wxUIActionSimulator().MouseMove(screen);
    WaitUntil([&] { return wxGetMousePosition() == screen; },
              "the pointer at " + std::to_string(screen.x) + "," + std::to_string(screen.y));
    Settle();
}

WindowWatchdog::WindowWatchdog(std::string what, std::function<bool()> shown, std::function<void()> answer,
                               int boundMs, bool once)
    : m_what(std::move(what)), m_shown(std::move(shown)), m_answer(std::move(answer)), m_giveUp(EndOpenWindows),
      m_start(NowMs()), m_bound(std::max(boundMs, kLeastBoundMs)), m_once(once), m_waiting(m_what)
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    m_timer.Start(50);
}

WindowWatchdog::~WindowWatchdog() { m_timer.Stop(); }

void WindowWatchdog::Tick()
{
    if (m_inTick)
        return;  // a settle inside an answer dispatches this timer too
    m_inTick = true;
    TickOnce();
    m_inTick = false;
}

void WindowWatchdog::TickOnce()
{
    if (!m_shown()) {
        if (m_answers > 0)
            m_gone = true;
        return;
    }
    m_gone = false;
    const long long now = NowMs();
    if (now - m_start >= m_bound) {
        if (!m_failed) {
            m_failed = true;
            ADD_FAILURE() << m_what << " stayed open for " << m_bound / 1000 << " s";
        }
        if (now - m_lastAnswer >= 1000) {
            m_lastAnswer = now;
            m_giveUp();
        }
        return;
    }
    const bool again = m_answers > 0 && !m_once && now - m_lastAnswer >= m_nextAnswerMs;
    if (m_answers > 0 && !again)
        return;
    // Drawn and taking keys before it is answered; answered again only when it is still
    // up once everything sent to it has been taken.
    Settle(10000);
    if (!m_shown())
        return;
    m_nextAnswerMs = m_answers == 0 ? 2000 : m_nextAnswerMs * 2;
    ++m_answers;
    m_lastAnswer = NowMs();
    m_answer();
}

bool WindowWatchdog::WaitGone()
{
    WaitingFor waiting(m_what + " to close");
    // Past the bound the watchdog gives the window up; a few seconds more let it go.
    const bool gone = Dispatch(
        [this](wxEventLoopBase&) { return Gone() || (m_answers == 0 && NowMs() >= m_start + m_bound); },
        m_start + m_bound + 10000);
    if (gone && Gone())
        return true;
    if (!m_failed) {
        m_failed = true;
        ADD_FAILURE() << m_what << (m_answers == 0 ? " never showed" : " stayed open");
    }
    return false;
}

}  // namespace kztest
