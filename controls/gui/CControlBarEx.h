#pragma once
// The sizing bar with a caption, a close button that hides it (both drawn by the
// frame's manager) and an optional context menu: a right click, or the context-menu key,
// pops up the menu the owner gives, at the mouse (the key: the client's top-left corner
// plus (5, 5)); its commands travel up to the frame.
#include <functional>

#include "CSizingControlBar.h"

class wxMenu;

class CControlBarEx : public CSizingControlBar {
public:
    CControlBarEx(wxWindow* parent, wxWindowID id, const wxString& title,
                  wxSize defaultSize = wxSize(200, 200));

    // Makes the context menu (the caller's menu resource); none when empty.
    void SetContextMenu(std::function<wxMenu*()> makeMenu) { m_makeContextMenu = std::move(makeMenu); }
    bool HasContextMenu() const { return static_cast<bool>(m_makeContextMenu); }
    // Hides the bar as its close button does.
    void CloseBar();

    // The tooltip of the close button ("ChartDesigner beenden").
    static wxString CloseTip();

private:
    void OnContextMenu(wxContextMenuEvent& event);

    std::function<wxMenu*()> m_makeContextMenu;
};
