#pragma once
// Small popup menus whose items show a 16 × 16 picture left of their text: the export
// menu (32880 "Export Graphik", 32881 "Export Text") that the chart window tracks below
// the export button, and its twin for the nine chart kinds (32700 to 32708).
//
//     CUserExportMenu menu;
//     window->PopupMenu(&menu, belowTheExportButton);   // commands reach the window
//
// The items' ids are ToWxId of the commands (CommandIds.h).
#include <wx/menu.h>

class CUserExportMenu : public wxMenu {
public:
    CUserExportMenu();
};

class CUserMenu : public wxMenu {
public:
    CUserMenu();
};
