#include "StandardMenu.h"

#include <wx/button.h>
#include <wx/menu.h>

#include "DesignerIds.h"

namespace {

constexpr int kMenuHouses = 1066;
constexpr int kMenuColours = 1067;
constexpr int kMenuAll = 1068;

}  // namespace

int StandardMenuCommand(int menuId)
{
    switch (menuId) {
    case kCmdResetRadius:
    case kCmdResetSize:
    case kCmdResetScale:
        return menuId;
    case kMenuHouses:
        return kCmdResetHouses;
    case kMenuColours:
        return kCmdResetColors;
    case kMenuAll:
        return kCmdResetAll;
    }
    return 0;
}

void ShowStandardMenu(wxWindow* page, wxButton* button, StandardMenuKind kind)
{
    wxMenu menu;
    if (kind == StandardMenuKind::GlyphPage) {
        menu.Append(kCmdResetRadius, wxString::FromUTF8("&Radius"));
        menu.Append(kCmdResetSize, wxString::FromUTF8("&Größe"));
    } else {
        menu.Append(kCmdResetScale, wxString::FromUTF8("Skala"));
        menu.Append(kMenuHouses, wxString::FromUTF8("Häuser"));
    }
    menu.Append(kMenuColours, wxString::FromUTF8("&Farben"));
    menu.AppendSeparator();
    menu.Append(kMenuAll, wxString::FromUTF8("&Alles"));
    page->PopupMenu(&menu, page->ScreenToClient(button->GetScreenPosition()));
}
