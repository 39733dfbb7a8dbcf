#pragma once
// "Hilfe" (the main toolbar's button, F1): the program's own German help, shown in the
// tutorial window at the page of the window, bar or data page the user is working in.
#include "HelpTopics.h"

class CMainFrame;
class wxCommandEvent;
class wxWindow;

class CHelpCommand {
public:
    // Takes the frame's help command and gives it F1.
    explicit CHelpCommand(CMainFrame& frame);

    // The place of the focused window; the active window's when the focus lies elsewhere
    // (on a toolbar button, in no window of the program).
    HelpPlace PlaceOfFocus() const;
    // The tutorial window opened or brought forward, at the place's page.
    static void Show(HelpPlace place);

private:
    void OnHelp(wxCommandEvent&);
    HelpPlace PlaceOf(wxWindow* window) const;
    HelpPlace PlaceOfActiveWindow() const;

    CMainFrame& m_frame;
};
