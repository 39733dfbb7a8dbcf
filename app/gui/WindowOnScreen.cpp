#include "WindowOnScreen.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace WindowOnScreen {

#ifdef __WXGTK__
namespace {

// The GTK and GDK calls are looked up in the running process, as the menu images' are:
// the program is built without GTK's headers.
template <typename F>
F Lookup(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

void* GdkWindowOf(const wxTopLevelWindow& window)
{
    static const auto windowOf = Lookup<void* (*)(void*)>("gtk_widget_get_window");
    return windowOf && window.GetHandle() ? windowOf(window.GetHandle()) : nullptr;
}

}  // namespace

bool IsWithdrawn(const wxTopLevelWindow& window)
{
    static const auto stateOf = Lookup<int (*)(void*)>("gdk_window_get_state");
    constexpr int kWithdrawn = 1;  // GDK_WINDOW_STATE_WITHDRAWN
    if (!window.IsShown() || !stateOf)
        return false;
    void* gdkWindow = GdkWindowOf(window);
    return !gdkWindow || (stateOf(gdkWindow) & kWithdrawn) != 0;
}

bool AwaitsLayout(const wxTopLevelWindow& window)
{
    static const auto allocatedWidth = Lookup<int (*)(void*)>("gtk_widget_get_allocated_width");
    static const auto allocatedHeight = Lookup<int (*)(void*)>("gtk_widget_get_allocated_height");
    // The size the server has (GDK's own size of the window changes only once it has read
    // the server's notice, as GTK's layout does).
    static const auto geometry = Lookup<void (*)(void*, int*, int*, int*, int*)>("gdk_window_get_geometry");
    void* gdkWindow = GdkWindowOf(window);
    if (!window.IsShown() || !gdkWindow || !allocatedWidth || !allocatedHeight || !geometry)
        return false;
    int x = 0, y = 0, width = 0, height = 0;
    geometry(gdkWindow, &x, &y, &width, &height);
    return allocatedWidth(window.GetHandle()) != width || allocatedHeight(window.GetHandle()) != height;
}

std::optional<wxRect> FrameRect(const wxTopLevelWindow& window)
{
    struct Rectangle {
        int x, y, width, height;
    };
    static const auto frameExtents = Lookup<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    void* gdkWindow = GdkWindowOf(window);
    if (!gdkWindow || !frameExtents)
        return std::nullopt;
    Rectangle r{};
    frameExtents(gdkWindow, &r);
    return wxRect(r.x, r.y, r.width, r.height);
}

void PlaceFrame(wxTopLevelWindow& window, const wxRect& frame)
{
    static const auto move = Lookup<void (*)(void*, int, int)>("gtk_window_move");
    static const auto resize = Lookup<void (*)(void*, int, int)>("gtk_window_resize");
    static const auto width = Lookup<int (*)(void*)>("gdk_window_get_width");
    static const auto height = Lookup<int (*)(void*)>("gdk_window_get_height");
    void* gdkWindow = GdkWindowOf(window);
    const std::optional<wxRect> now = FrameRect(window);
    if (!gdkWindow || !now || !move || !resize || !width || !height)
        return;
    // GTK sizes the window inside the manager's frame, which stays as thick as it is.
    move(window.GetHandle(), frame.x, frame.y);
    resize(window.GetHandle(), frame.width - (now->width - width(gdkWindow)),
           frame.height - (now->height - height(gdkWindow)));
}

#else

bool IsWithdrawn(const wxTopLevelWindow&) { return false; }
bool AwaitsLayout(const wxTopLevelWindow&) { return false; }
std::optional<wxRect> FrameRect(const wxTopLevelWindow& window) { return window.GetRect(); }
void PlaceFrame(wxTopLevelWindow& window, const wxRect& frame) { window.SetSize(frame); }

#endif

}  // namespace WindowOnScreen
