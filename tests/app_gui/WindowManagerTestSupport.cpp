/*
 * Starts openbox as a child process and follows it over an X connection of its own, apart from the
 * toolkit's. The constructor does not wait for the manager, so a test waits for Running before it
 * shows a window it wants framed. Questions are answered from properties on the root or on the
 * window itself, Close sends a message to the root, and Pause and Resume work by signals to the
 * child. After a failed start the object still exists, and Running and Manages answer false.
 */
#include "WindowManagerTestSupport.h"

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/window.h>

namespace kztest {

namespace {

// The X window of a top-level window, through the toolkit of the running process.
Window XWindowOf(wxWindow* top)
{
    // Both functions are looked up by name once and kept, so no GTK header is needed here. A
    // symbol that is not loaded, or a widget without a GDK window yet, ends in window 0.
    static const auto window = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<Window (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* gdkWindow = top && window ? window(top->GetHandle()) : nullptr;
    return gdkWindow && xid ? xid(gdkWindow) : 0;
}

// The property's 32-bit numbers (handed over as longs), empty when it is not set.
std::vector<long> NumbersOf(Display* display, Window window, const char* property, Atom kind)
{
    std::vector<long> numbers;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // Reads at most 4096 items. A property of another type than kind still counts as Success, with
    // no items, and Xlib may hand over a buffer even then, so XFree depends on data and not on
    // count.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False, kind, &type,
                           &format, &count, &left, &data) == Success &&
        data) {
        const auto* values = reinterpret_cast<const long*>(data);
        numbers.assign(values, values + count);
        XFree(data);
    }
    return numbers;
}

std::vector<Window> RootWindows(Display* display, const char* property)
{
    const std::vector<long> ids = NumbersOf(display, DefaultRootWindow(display), property, XA_WINDOW);
    return std::vector<Window>(ids.begin(), ids.end());
}

}  // namespace

WindowManager::WindowManager()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    char program[] = "openbox";
    char option[] = "--sm-disable";
    char* argv[] = {program, option, nullptr};
    // A failure comes back as an error number and leaves m_pid unspecified, so -1 is put back for
    // the later m_pid > 0 checks. Through environ the child gets the same DISPLAY.
    if (posix_spawnp(&m_pid, program, nullptr, nullptr, argv, environ) != 0)
        m_pid = -1;
}

WindowManager::~WindowManager()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_display)
        XCloseDisplay(m_display);
}

bool WindowManager::Running() const
{
    return m_display && m_pid > 0 && !RootWindows(m_display, "_NET_SUPPORTING_WM_CHECK").empty();
}

bool WindowManager::Manages(wxWindow* top) const
{
    if (!m_display || m_pid <= 0)
        return false;
    const Window window = XWindowOf(top);
    const std::vector<Window> managed = RootWindows(m_display, "_NET_CLIENT_LIST");
    return window && std::find(managed.begin(), managed.end(), window) != managed.end();
}

void WindowManager::Close(wxWindow* top)
{
    if (!m_display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = XWindowOf(top);
    event.xclient.message_type = XInternAtom(m_display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // on behalf of the user
    // With these masks the event goes to the client that redirects the root's children, the window
    // manager. XFlush sends it without waiting for an answer, so the window may still be open on
    // return.
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(m_display);
}

// Resume has to come before the object is destroyed: a stopped process acts on SIGTERM only once
// continued, and the destructor waits for its end.
void WindowManager::Pause()
{
    if (m_pid > 0)
        kill(m_pid, SIGSTOP);
}

void WindowManager::Resume()
{
    if (m_pid > 0)
        kill(m_pid, SIGCONT);
}

wxPoint WindowManager::TitleBarPoint(wxWindow* top) const
{
    const Window window = XWindowOf(top);
    if (!m_display || !window)
        return wxDefaultPosition;
    // Left, right, top and bottom: the frame's widths around the window.
    const std::vector<long> extents = NumbersOf(m_display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    int x = 0, y = 0;
    Window child = 0;
    XWindowAttributes attributes{};
    if (extents.size() != 4 || extents[2] <= 0 || !XGetWindowAttributes(m_display, window, &attributes) ||
        !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
        return wxDefaultPosition;
    // For a window 400 wide at (100, 80) under a title bar of 20, this gives (300, 70).
    return wxPoint(x + attributes.width / 2, y - static_cast<int>(extents[2]) / 2);
}

}  // namespace kztest
