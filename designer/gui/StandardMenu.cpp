/*
 * Builds the reset menus and translates their item ids back to commands. Both menus store ids
 * through ToWxId, and StandardMenuCommand undoes this with FromWxId before comparing.
 */
#include "StandardMenu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "CommandIds.h"
#include "DesignerIds.h"

int StandardMenuCommand(int menuId)
{
    const int command = FromWxId(menuId);
    switch (command) {
    case kCmdResetRadius:
    case kCmdResetSize:
    case kCmdResetScale:
    case kCmdResetHouses:
    case kCmdResetColors:
    case kCmdResetAll:
        return command;
    }
    return 0;
}

void ShowStandardMenu(wxWindow* page, wxWindow* button, StandardMenuKind kind)
{
    wxMenu menu;
    const auto add = [&menu](int command, const char* text) {
        menu.Append(ToWxId(command), wxString::FromUTF8(text));
    };
    if (kind == StandardMenuKind::GlyphPage) {
        add(kCmdResetRadius, "&Radius");
        add(kCmdResetSize, "&Größe");
    } else {
        add(kCmdResetScale, "Skala");
        add(kCmdResetHouses, "Häuser");
    }
    add(kCmdResetColors, "&Farben");
    menu.AppendSeparator();
    add(kCmdResetAll, "&Alles");
    // PopupMenu takes client coordinates of the page, hence the conversion. It returns after the
    // menu has closed, so the local menu lives long enough.
    page->PopupMenu(&menu, page->ScreenToClient(button->GetScreenPosition()));
}

wxMenu* MakeBarContextMenu()
{
    // Allocated on the heap because the caller receives the menu and has to dispose of it.
    auto* menu = new wxMenu;
    menu->Append(ToWxId(kCmdResetAll), "Standard");
    return menu;
}
