#pragma once
// The popup menu of a page's "Standard" button, opened at the button's top-left corner.
// Its items carry the reset commands as ToWxId gives them (CommandIds.h); the commands
// travel up to the main window, which has the designer bar apply them to the active page
// ("Alles" goes to the active chart window first).
class wxMenu;
class wxWindow;

enum class StandardMenuKind { GlyphPage, LayoutPage };

void ShowStandardMenu(wxWindow* page, wxWindow* button, StandardMenuKind kind);

// The reset command of a menu item's id (0 for an id of no reset command).
int StandardMenuCommand(int menuId);

// The designer bar's context menu: "Standard", the command of "Alles".
wxMenu* MakeBarContextMenu();
