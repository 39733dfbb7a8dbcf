#pragma once
// Gives the menu items of a frame the images of their commands' toolbar buttons. The
// frame's toolbars are named by their command lists (LoadToolbar); every menu item whose
// command has a button then shows that button's image (KzArt) left of its text. The
// toolkit draws the rest itself: disabled and checked states, mnemonics ("&Neu") and the
// accelerator written after a tab ("&Neu\tCtrl+N").
//
//     m_menus.AttachFrame(this);
//     m_menus.LoadToolbar(128, {0xE100, 0xE101, 0, 32700, ...});
//
// Commands are the program's ids; the menu items carry them as ToWxId gives them.
//
// The manager hooks the frame (CSubclassWnd) and puts the images on again whenever a
// menu opens, so menus built or changed later get theirs too.
#include <vector>

#include "CSubclassWnd.h"
#include "ToolbarImageMap.h"

class wxFrame;
class wxMenu;
class wxMenuEvent;

class CCoolMenuManager : public CSubclassWnd {
public:
    CCoolMenuManager();

    bool AttachFrame(wxFrame* frame);
    // A toolbar's buttons in order, 0 for a separator; images of 16 × 16 unless given.
    bool LoadToolbar(int toolbarId, const std::vector<int>& commands, KzSize imageSize = {16, 16});
    void Reset();
    // Puts the images on every item of the menu (and its submenus) that has one.
    void ApplyImages(wxMenu* menu);
    // And on every menu of the frame's menu bar.
    void ApplyToMenuBar();

    const ToolbarImageMap& Images() const { return m_images; }

private:
    void OnMenuOpen(wxMenuEvent& event);

    wxFrame* m_pFrameWnd = nullptr;
    ToolbarImageMap m_images;
};
