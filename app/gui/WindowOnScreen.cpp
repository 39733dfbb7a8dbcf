/*
 * Asks GTK and GDK directly about a window's state and size, and passes them requests that
 * wxWidgets does not offer. The functions are looked up by name through ToolkitCall on first use
 * and kept in statics. GdkWindowOf leads from the wxWidgets window to the GDK one that most of
 * them need, and its null means there is nothing to ask yet. On other platforms the same interface
 * rests on wxWidgets alone.
 */
#include "WindowOnScreen.h"

#include <wx/toplevel.h>
#include <wx/colour.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include "ToolkitCall.h"
#endif

namespace WindowOnScreen {

#ifdef __WXGTK__
namespace {

void* GdkWindowOf(const wxTopLevelWindow& window)
{
    static const auto windowOf = ToolkitCall<void* (*)(void*)>("gtk_widget_get_window");
    return windowOf && window.GetHandle() ? windowOf(window.GetHandle()) : nullptr;
}

}  // namespace

bool IsWithdrawn(const wxTopLevelWindow& window)
{
    static const auto stateOf = ToolkitCall<int (*)(void*)>("gdk_window_get_state");
    constexpr int kWithdrawn = 1;  // GDK_WINDOW_STATE_WITHDRAWN
    if (!window.IsShown() || !stateOf)
        return false;
    void* gdkWindow = GdkWindowOf(window);
    // A shown window without a GDK window is not realised yet and counts as withdrawn too.
    return !gdkWindow || (stateOf(gdkWindow) & kWithdrawn) != 0;
}

bool AwaitsLayout(const wxTopLevelWindow& window)
{
    static const auto allocatedWidth = ToolkitCall<int (*)(void*)>("gtk_widget_get_allocated_width");
    static const auto allocatedHeight = ToolkitCall<int (*)(void*)>("gtk_widget_get_allocated_height");
    static const auto readWidth = ToolkitCall<int (*)(void*)>("gdk_window_get_width");
    static const auto readHeight = ToolkitCall<int (*)(void*)>("gdk_window_get_height");
    static const auto geometry = ToolkitCall<void (*)(void*, int*, int*, int*, int*)>("gdk_window_get_geometry");
    void* gdkWindow = GdkWindowOf(window);
    if (!window.IsShown() || !gdkWindow || !allocatedWidth || !allocatedHeight || !readWidth || !readHeight ||
        !geometry)
        return false;
    // The size the server has, the last one GDK has read of it and GTK's layout agree only
    // once GTK has caught up with the server, which may be sizes ahead of it.
    int x = 0, y = 0, width = 0, height = 0;
    // With 800 x 600 here and a GTK allocation still at 640 x 480, the answer stays true until GTK
    // has handled the resize.
    geometry(gdkWindow, &x, &y, &width, &height);
    return allocatedWidth(window.GetHandle()) != width || allocatedHeight(window.GetHandle()) != height ||
           readWidth(gdkWindow) != width || readHeight(gdkWindow) != height;
}

std::optional<wxRect> FrameRect(const wxTopLevelWindow& window)
{
    // Stands in for GdkRectangle, which GDK fills through the pointer: four ints in this order, so
    // the fields must not be changed.
    struct Rectangle {
        int x, y, width, height;
    };
    static const auto frameExtents = ToolkitCall<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    void* gdkWindow = GdkWindowOf(window);
    if (!gdkWindow || !frameExtents)
        return std::nullopt;
    Rectangle r{};
    frameExtents(gdkWindow, &r);
    return wxRect(r.x, r.y, r.width, r.height);
}

void MoveFrame(wxTopLevelWindow& window, const wxPoint& origin)
{
    static const auto move = ToolkitCall<void (*)(void*, int, int)>("gtk_window_move");
    // Without a GDK window the request is dropped, not kept for later.
    if (move && GdkWindowOf(window))
        move(window.GetHandle(), origin.x, origin.y);
}

void FillUnpaintedWith(wxTopLevelWindow& window, const wxColour& colour)
{
    // Has to match GdkRGBA: four doubles in this order.
    struct Rgba {
        double red, green, blue, alpha;
    };
    static const auto fill = ToolkitCall<void (*)(void*, const Rgba*)>("gdk_window_set_background_rgba");
    // GDK takes channels from 0 to 1, so 51 of 255 becomes 0.2. Alpha is fixed at 1, whatever the
    // colour's own alpha is.
    const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
    // A realised window is coloured at once; otherwise its own create event has to be awaited.
    if (void* gdkWindow = GdkWindowOf(window)) {
        if (fill)
            fill(gdkWindow, &rgba);
        return;
    }
    // Sent to the window's parents too, for each child realised.
    window.Bind(wxEVT_CREATE, [&window, rgba](wxWindowCreateEvent& event) {
        // Lets other handlers see the event as well. The colour is captured by value because this
        // handler runs after the function has returned.
        event.Skip();
        void* gdkWindow = event.GetWindow() == &window ? GdkWindowOf(window) : nullptr;
        if (gdkWindow && fill)
            fill(gdkWindow, &rgba);
    });
}

PaintHold::PaintHold(wxWindow* window) : m_frozen(window)
{
    static const auto windowOf = ToolkitCall<void* (*)(void*)>("gtk_widget_get_window");
    static const auto hold = ToolkitCall<void (*)(void*)>("gdk_window_freeze_updates");
    static const auto ref = ToolkitCall<void* (*)(void*)>("g_object_ref");
    if (!window)
        return;
    void* gdkWindow = window->GetHandle() && windowOf ? windowOf(window->GetHandle()) : nullptr;
    // If one of these is missing, m_held stays null and only the wxWidgets freeze below takes
    // effect.
    if (gdkWindow && hold && ref) {
        // The reference keeps the GDK window object alive until the destructor, even if the widget
        // gives it up in between.
        m_held = ref(gdkWindow);
        hold(m_held);
    }
    // Freezes are counted, so a window the caller has already frozen stays frozen after this hold
    // ends.
    window->Freeze();
}

PaintHold::~PaintHold()
{
    static const auto release = ToolkitCall<void (*)(void*)>("gdk_window_thaw_updates");
    static const auto unref = ToolkitCall<void (*)(void*)>("g_object_unref");
    // Thawed first: the window's parts ask for their paint, which the release lets
    // through as one.
    if (m_frozen)
        m_frozen->Thaw();
    if (m_held) {
        // Pairs with the single freeze in the constructor. It must precede the unref, which may
        // drop the last reference.
        release(m_held);
        unref(m_held);
    }
}

#else

void FillUnpaintedWith(wxTopLevelWindow&, const wxColour&) {}

// Without GDK the hold is just the wxWidgets freeze, and m_held stays null.
PaintHold::PaintHold(wxWindow* window) : m_frozen(window)
{
    if (window)
        window->Freeze();
}

PaintHold::~PaintHold()
{
    if (m_frozen)
        m_frozen->Thaw();
}

// There is no intermediate state to report here, so code that waits for either condition to end
// goes on at once.
bool IsWithdrawn(const wxTopLevelWindow&) { return false; }
bool AwaitsLayout(const wxTopLevelWindow&) { return false; }
// Unlike the GTK branch, this one has a rectangle for every window, shown or not.
std::optional<wxRect> FrameRect(const wxTopLevelWindow& window) { return window.GetRect(); }
void MoveFrame(wxTopLevelWindow& window, const wxPoint& origin) { window.Move(origin); }

#endif

}  // namespace WindowOnScreen
