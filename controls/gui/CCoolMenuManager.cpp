/*
 * Matches menu items to toolbar images by command id and puts the images on. Attaching the frame
 * and loading a toolbar each run over the menu bar, so they may come in either order. Each opening
 * menu is run over again, which is cheap because items that already have an image are passed by.
 */
#include "CCoolMenuManager.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "CommandIds.h"
#include "KzArt.h"
#include "MenuImage.h"

CCoolMenuManager::CCoolMenuManager()
{
    Bind(wxEVT_MENU_OPEN, &CCoolMenuManager::OnMenuOpen, this);
}

bool CCoolMenuManager::AttachFrame(wxFrame* frame)
{
    m_pFrameWnd = frame;
    HookWindow(frame);
    ApplyToMenuBar();
    return true;
}

bool CCoolMenuManager::LoadToolbar(int toolbarId, const std::vector<int>& commands, KzSize imageSize)
{
    // A toolbar that fails to load leaves the menus as they are.
    if (!m_images.LoadToolbar(toolbarId, imageSize, commands))
        return false;
    ApplyToMenuBar();
    return true;
}

void CCoolMenuManager::Reset() { m_images.Reset(); }

void CCoolMenuManager::ApplyToMenuBar()
{
    if (!m_pFrameWnd || !m_pFrameWnd->GetMenuBar())
        return;
    wxMenuBar* bar = m_pFrameWnd->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        ApplyImages(bar->GetMenu(i));
}

void CCoolMenuManager::ApplyImages(wxMenu* menu)
{
    if (!menu)
        return;
    const KzSize size = m_images.ImageSize();
    wxMenuItemList& items = menu->GetMenuItems();
    // Goes by position because ReplaceMenuImage needs the item's place in the menu as well as the
    // item.
    for (size_t pos = 0; pos < items.size(); ++pos) {
        wxMenuItem* item = items[pos];
        if (item->IsSubMenu()) {
            ApplyImages(item->GetSubMenu());
            continue;
        }
        // Check and radio items show their own state, as the toolkit draws it.
        if (item->IsSeparator() || item->IsCheckable() || item->GetBitmapBundle().IsOk())
            continue;
        // Menu items carry toolkit ids while the image map is keyed by the program's command ids,
        // hence the conversion.
        const int slot = m_images.ImageOf(FromWxId(item->GetId()));
        if (slot < 0)
            continue;
        const wxBitmapBundle image =
            KzArt::ForCommand(m_images.CommandOfSlot(slot), wxSize(size.cx, size.cy));
        if (!image.IsOk())
            continue;
        ReplaceMenuImage(menu, pos, item, image);
    }
}

void CCoolMenuManager::OnMenuOpen(wxMenuEvent& event)
{
    ApplyImages(event.GetMenu());
    // Lets other handlers of the menu's opening run too.
    event.Skip();
}
