#include "CSubclassWnd.h"

#include <wx/window.h>

CSubclassWnd::CSubclassWnd()
{
    Bind(wxEVT_DESTROY, &CSubclassWnd::OnWindowDestroy, this);
}

CSubclassWnd::~CSubclassWnd()
{
    if (m_pWndHooked)
        HookWindow(nullptr);
}

bool CSubclassWnd::HookWindow(wxWindow* window)
{
    if (m_pWndHooked) {
        m_pWndHooked->RemoveEventHandler(this);
        m_pWndHooked = nullptr;
    }
    if (window) {
        window->PushEventHandler(this);
        m_pWndHooked = window;
    }
    return true;
}

void CSubclassWnd::UnhookAll(wxWindow* window)
{
    // The handlers above the window itself, newest first, as far as they are hooks.
    while (window->GetEventHandler() != window) {
        auto* hook = dynamic_cast<CSubclassWnd*>(window->GetEventHandler());
        if (!hook) {
            window->PopEventHandler();
            continue;
        }
        hook->HookWindow(nullptr);
    }
}

void CSubclassWnd::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    // Children's destroy events do not travel up; only the hooked window's own counts.
    if (m_pWndHooked && event.GetEventObject() == m_pWndHooked) {
        wxWindow* window = m_pWndHooked;
        UnhookAll(window);
        // The window's own handling of its destruction still runs.
        window->GetEventHandler()->ProcessEventLocally(event);
        return;
    }
    event.Skip();
}
