/*
 * Hides the bar through its docking manager and pops up a context menu built anew for each
 * request.
 */
#include "CControlBarEx.h"

#include <memory>

#include <wx/menu.h>

#include "StringTable.h"

CControlBarEx::CControlBarEx(wxWindow* parent, wxWindowID id, const wxString& title, wxSize defaultSize)
    : CSizingControlBar(parent, id, title, defaultSize)
{
    Bind(wxEVT_CONTEXT_MENU, &CControlBarEx::OnContextMenu, this);
}

wxString CControlBarEx::CloseTip() { return wxString::FromUTF8(LoadKzString(840)); }

void CControlBarEx::CloseBar()
{
    wxAuiManager* manager = GetManager();
    if (!manager)
        return;
    manager->GetPane(this).Hide();
    // Hide just marks the pane; Update lays the frame out again.
    manager->Update();
}

void CControlBarEx::OnContextMenu(wxContextMenuEvent& event)
{
    if (!m_makeContextMenu)
        return;
    // PopupMenu returns after the menu is closed, so the menu can be freed at the end of this
    // scope.
    std::unique_ptr<wxMenu> menu(m_makeContextMenu());
    if (!menu)
        return;
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(5, 5) : ScreenToClient(at);
    PopupMenu(menu.get(), at);
}
