/*
 * Gives menu items their images and, under GTK, has them shown through toolkit functions fetched
 * by name. An item set with SetMenuImage needs ShowMenuImage after it is appended;
 * ReplaceMenuImage does the whole sequence itself.
 */
#include "MenuImage.h"

#include "ToolkitCall.h"

#include <wx/menu.h>

namespace {

using TypeGetter = unsigned long (*)();
using IsA = int (*)(void*, unsigned long);
using ShowAlways = void (*)(void*, int);

}  // namespace

void SetMenuImage(wxMenuItem* item, const wxBitmapBundle& image) { item->SetBitmap(image); }

void ReplaceMenuImage(wxMenu* menu, size_t position, wxMenuItem* item, const wxBitmapBundle& image)
{
    // Remove detaches the item without deleting it, so the same item can go back in.
    menu->Remove(item);
    item->SetBitmap(image);
    menu->Insert(position, item);
    ShowMenuImage(item);
}

void ShowMenuImage(wxMenuItem* item)
{
#ifdef __WXGTK__
    static const auto imageItemType = ToolkitCall<TypeGetter>("gtk_image_menu_item_get_type");
    static const auto isA = ToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto showAlways = ToolkitCall<ShowAlways>("gtk_image_menu_item_set_always_show_image");
    void* widget = item->GetMenuItem();
    // The type test keeps the call off widgets that are not image items.
    if (widget && imageItemType && isA && showAlways && isA(widget, imageItemType()))
        showAlways(widget, 1);
#else
    (void)item;
#endif
}
