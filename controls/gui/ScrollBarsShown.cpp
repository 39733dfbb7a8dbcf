#include "ScrollBarsShown.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include "ToolkitCall.h"
#endif

void KeepScrollBarsShown(wxWindow& scrolled)
{
#ifdef __WXGTK__
    static const auto scrolledType = ToolkitCall<unsigned long (*)()>("gtk_scrolled_window_get_type");
    static const auto isA = ToolkitCall<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto setOverlay = ToolkitCall<void (*)(void*, int)>("gtk_scrolled_window_set_overlay_scrolling");
    // wxWidgets makes a window with scroll bars a GTK scrolled window around its inside.
    void* widget = scrolled.GetHandle();
    if (widget && scrolledType && isA && setOverlay && isA(widget, scrolledType()))
        setOverlay(widget, 0);
#else
    (void)scrolled;
#endif
}
