#include "ScrollBarsShown.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

void KeepScrollBarsShown(wxWindow& scrolled)
{
#ifdef __WXGTK__
    // Looked up in the running process: the program is built without GTK's headers.
    using TypeOf = unsigned long (*)();
    static const auto scrolledType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_type"));
    static const auto isA =
        reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto setOverlay =
        reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
    // wxWidgets makes a window with scroll bars a GTK scrolled window around its inside.
    void* widget = scrolled.GetHandle();
    if (widget && scrolledType && isA && setOverlay && isA(widget, scrolledType()))
        setOverlay(widget, 0);
#else
    (void)scrolled;
#endif
}
