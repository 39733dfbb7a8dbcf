#include "MenuImage.h"

#include <dlfcn.h>

#include <wx/menu.h>

namespace {

// The two GTK calls are looked up in the running process (the toolkit has loaded GTK),
// so no GTK development files are needed to build this.
using TypeGetter = unsigned long (*)();
using IsA = int (*)(void*, unsigned long);
using ShowAlways = void (*)(void*, int);

template <typename F>
F Lookup(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

void SetMenuImage(wxMenuItem* item, const wxBitmapBundle& image) { item->SetBitmap(image); }

void ReplaceMenuImage(wxMenu* menu, size_t position, wxMenuItem* item, const wxBitmapBundle& image)
{
    menu->Remove(item);
    item->SetBitmap(image);
    menu->Insert(position, item);
    ShowMenuImage(item);
}

void ShowMenuImage(wxMenuItem* item)
{
#ifdef __WXGTK__
    static const auto imageItemType = Lookup<TypeGetter>("gtk_image_menu_item_get_type");
    static const auto isA = Lookup<IsA>("g_type_check_instance_is_a");
    static const auto showAlways = Lookup<ShowAlways>("gtk_image_menu_item_set_always_show_image");
    void* widget = item->GetMenuItem();
    if (widget && imageItemType && isA && showAlways && isA(widget, imageItemType()))
        showAlways(widget, 1);
#else
    (void)item;
#endif
}
