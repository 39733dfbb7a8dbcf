#include "KeysAfterClick.h"

#include "ToolkitCall.h"

#include <algorithm>

#include <wx/event.h>
#include <wx/window.h>

namespace {

// A click the window manager holds back comes within a few milliseconds; a key whose
// click never comes (the button is down on the manager's own title bar) waits no longer.
constexpr int kLongestWaitMs = 300;

// GDK's mask of button 1 in a key event's state; buttons 2 and 3 follow it.
constexpr unsigned kButton1Mask = 1u << 8;

#ifdef __WXGTK__
struct Gdk {
    void* (*currentEvent)() = ToolkitCall<void* (*)()>("gtk_get_current_event");
    int (*stateOf)(void*, unsigned*) = ToolkitCall<int (*)(void*, unsigned*)>("gdk_event_get_state");
    std::uint32_t (*timeOf)(void*) = ToolkitCall<std::uint32_t (*)(void*)>("gdk_event_get_time");
    void (*put)(void*) = ToolkitCall<void (*)(void*)>("gdk_event_put");
    void (*free)(void*) = ToolkitCall<void (*)(void*)>("gdk_event_free");

    bool Usable() const { return currentEvent && stateOf && timeOf && put && free; }
};

const Gdk& Toolkit()
{
    static const Gdk gdk;
    return gdk;
}
#endif

// The X server's milliseconds wrap after 49 days.
bool NotAfter(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) <= 0; }

}  // namespace

KeysAfterClick::KeysAfterClick(wxWindow& top) : m_top(top)
{
#ifdef __WXGTK__
    if (!Toolkit().Usable())
        return;
    wxEvtHandler::AddFilter(this);
    m_top.Bind(wxEVT_CHAR_HOOK, &KeysAfterClick::OnCharHook, this);
    m_longestWait.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PutBack(); });
#endif
}

KeysAfterClick::~KeysAfterClick()
{
#ifdef __WXGTK__
    if (!Toolkit().Usable())
        return;
    wxEvtHandler::RemoveFilter(this);
    m_top.Unbind(wxEVT_CHAR_HOOK, &KeysAfterClick::OnCharHook, this);
    for (void* key : m_waiting)
        Toolkit().free(key);
#endif
}

int KeysAfterClick::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_LEFT_DOWN && type != wxEVT_LEFT_UP && type != wxEVT_LEFT_DCLICK &&
        type != wxEVT_MIDDLE_DOWN && type != wxEVT_MIDDLE_UP && type != wxEVT_MIDDLE_DCLICK &&
        type != wxEVT_RIGHT_DOWN && type != wxEVT_RIGHT_UP && type != wxEVT_RIGHT_DCLICK)
        return Event_Skip;
    const auto& mouse = static_cast<const wxMouseEvent&>(event);
    const int button = mouse.GetButton();
    if (button < wxMOUSE_BTN_LEFT || button > wxMOUSE_BTN_RIGHT)
        return Event_Skip;
    ButtonTimes& times = m_buttons[static_cast<size_t>(button - wxMOUSE_BTN_LEFT)];
    const auto time = static_cast<std::uint32_t>(mouse.GetTimestamp());
    if (mouse.ButtonUp()) {
        times.released = true;
        times.release = time;
        return Event_Skip;
    }
    times.pressed = true;
    times.press = time;
    // The waiting keys follow once the click has done what it does.
    if (!m_waiting.empty())
        m_top.CallAfter([this] { PutBack(); });
    return Event_Skip;
}

void KeysAfterClick::OnCharHook(wxKeyEvent& event)
{
    event.Skip();
#ifdef __WXGTK__
    const Gdk& gdk = Toolkit();
    void* key = gdk.currentEvent();
    if (!key)
        return;
    unsigned state = 0;
    gdk.stateOf(key, &state);
    const std::uint32_t time = gdk.timeOf(key);
    if (const auto passing = std::find(m_passing.begin(), m_passing.end(), time); passing != m_passing.end()) {
        m_passing.erase(passing);
        gdk.free(key);
        return;
    }
    // A key after one that waits keeps its place behind it.
    if (m_waiting.empty() && !ClickOnItsWay(state, time)) {
        gdk.free(key);
        return;
    }
    event.Skip(false);
    m_waiting.push_back(key);
    if (!m_longestWait.IsRunning())
        m_longestWait.StartOnce(kLongestWaitMs);
#endif
}

bool KeysAfterClick::ClickOnItsWay(unsigned state, std::uint32_t time) const
{
    for (size_t b = 0; b < m_buttons.size(); ++b) {
        if ((state & (kButton1Mask << b)) == 0)
            continue;
        const ButtonTimes& times = m_buttons[b];
        // The press the key was made under: had before the key, and not released before it.
        const bool releasedSince = times.released && NotAfter(times.press, times.release) &&
                                   NotAfter(times.release, time);
        if (!times.pressed || !NotAfter(times.press, time) || releasedSince)
            return true;
    }
    return false;
}

void KeysAfterClick::PutBack()
{
#ifdef __WXGTK__
    m_longestWait.Stop();
    const Gdk& gdk = Toolkit();
    for (void* key : m_waiting) {
        m_passing.push_back(gdk.timeOf(key));
        gdk.put(key);
        gdk.free(key);
    }
    m_waiting.clear();
#endif
}
