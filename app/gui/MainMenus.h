#pragma once
// The main window's menu bar with its German texts and accelerators.
class wxMenu;
class wxMenuBar;

// The chart kinds and the house systems act on the active chart window.
wxMenuBar* CreateMainMenuBar();
// Menu 236, the popup menu of the HTML views.
wxMenu* CreateHtmlViewMenu();
// Menu 448, the popup menu of the data pane's pages.
wxMenu* CreateDataPaneMenu();
// The person button's drop-down: the person's data and the places.
wxMenu* CreatePersonMenu();
