#pragma once
// The main window's menu bar with its German texts and accelerators.
class wxMenuBar;

wxMenuBar* CreateMainMenuBar();
