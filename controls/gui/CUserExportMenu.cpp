/*
 * Builds fixed popup menus from consecutive command numbers.
 */
#include "CUserExportMenu.h"

#include "CommandIds.h"
#include "KzArt.h"
#include "MenuImage.h"
#include "StringTable.h"

namespace {

// One command number yields the item's id, text and picture. The menu owns the item once appended.
void AppendPictured(wxMenu& menu, int command)
{
    auto* item = new wxMenuItem(&menu, ToWxId(command), wxString::FromUTF8(LoadKzString(command)));
    SetMenuImage(item, KzArt::ForCommand(command));
    menu.Append(item);
    ShowMenuImage(item);
}

}  // namespace

CUserExportMenu::CUserExportMenu()
{
    for (int command = 32880; command <= 32881; ++command)
        AppendPictured(*this, command);
}

CUserMenu::CUserMenu()
{
    for (int command = 32700; command <= 32708; ++command)
        AppendPictured(*this, command);
}
