#pragma once
// Lets an object that is not a window see a window's events before the window does,
// without deriving from the window's class. Several hooks may sit on one window: the
// newest sees an event first; a hook passes an event on to the one before it (and at
// last to the window) by calling event.Skip(), and keeps it by not skipping.
//
// A hook is a wxEvtHandler pushed onto the window's handler chain. It is taken off
// again by HookWindow(nullptr), or, for every hook of the window at once, when the
// window is destroyed: the window's destroy event reaches the newest hook first, which
// pops them all, so the window dies with its own handler chain.
//
//     class CMenuHook : public CSubclassWnd {
//     public:
//         CMenuHook() { Bind(wxEVT_MENU_OPEN, &CMenuHook::OnOpen, this); }
//         void OnOpen(wxMenuEvent& e) { ...; e.Skip(); }   // Skip: pass it on
//     };
#include <wx/event.h>

class wxWindow;
class wxWindowDestroyEvent;

class CSubclassWnd : public wxEvtHandler {
public:
    CSubclassWnd();
    // The destructor unhooks a hook that is still on a window.
    ~CSubclassWnd() override;
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    // With a window: becomes its newest hook (an object hooks one window at a time).
    // With nullptr: leaves the chain of the window it hooked. Always true.
    bool HookWindow(wxWindow* window);
    wxWindow* GetHookedWindow() const { return m_pWndHooked; }
    bool IsHooked() const { return m_pWndHooked != nullptr; }

    // Takes every hook off the window, newest first.
    static void UnhookAll(wxWindow* window);

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_pWndHooked = nullptr;
};
