#include "MainMenus.h"

#include <wx/menu.h>

#include "KzCommandIds.h"

namespace {

wxMenu* HoroscopeMenu()
{
    auto* m = new wxMenu;
    m->Append(ID_FILE_NEW_CHART, "&Neu...\tCtrl+N");
    m->Append(ID_OPEN_CHART, "Ö&ffnen...\tCtrl+O");
    auto* exportMenu = new wxMenu;
    exportMenu->Append(ID_EXPORT_GRAPHIC, "&Grafik exportieren...");
    exportMenu->Append(ID_EXPORT_TEXT, "E&xport &Text");
    m->AppendSubMenu(exportMenu, "E&xport");
    m->AppendSeparator();
    m->Append(ID_PRINTER_FONT, "Druckerschrift ä&ndern...");
    m->Append(ID_PAGE_SETUP, "&Seite einrichten...");
    m->Append(ID_PRINTER_SETUP, "Drucker&einrichtung...");
    m->Append(ID_PRINT_PREVIEW, "Seiten&ansicht\tCtrl+A");
    m->Append(ID_PRINT, "&Drucken...\tCtrl+P");
    m->AppendSeparator();
    m->Append(wxID_EXIT, "&Beenden");
    return m;
}

wxMenu* EditMenu()
{
    auto* m = new wxMenu;
    m->Append(ID_EDIT_PERSON, "&Personendaten bearbeiten...\tCtrl+D");
    m->Append(ID_PLACES, "&Orte eingeben/bearbeiten...\tCtrl+E");
    return m;
}

wxMenu* ViewMenu()
{
    auto* m = new wxMenu;
    m->AppendCheckItem(ID_VIEW_TOOLBAR, "&Symbolleiste");
    m->AppendCheckItem(ID_VIEW_STATUS_BAR, "S&tatusleiste");
    auto* bars = new wxMenu;
    bars->AppendCheckItem(ID_VIEW_CHART_BAR, "&Horoskoparten");
    bars->AppendCheckItem(ID_VIEW_PLANET_BAR, "&Aspekte/Planeten/Häuser");
    m->AppendSubMenu(bars, "&Toolbars");
    m->AppendSeparator();
    m->Append(ID_TEXT_GRAPHIC_MODE, "Te&xt/Graphikmodus\tCtrl+T");
    m->Append(ID_FULL_SCREEN, "&Vollbild\tCtrl+F11");
    return m;
}

wxMenu* SettingsMenu()
{
    auto* m = new wxMenu;
    m->Append(ID_GENERAL_SETTINGS, "&Allgemeines");
    m->Append(ID_ORBS, "Or&ben...\tCtrl+B");
    m->Append(ID_HOUSE_LIMITS, "&Häusergrenzen...\tCtrl+G");
    m->Append(ID_HOUSE_SYSTEM, "Häuser&system");
    return m;
}

wxMenu* ExtrasMenu()
{
    auto* m = new wxMenu;
    m->Append(ID_TEXT_MANAGER, "&TextManager ...\tCtrl+M");
    m->Append(ID_TUTORAMA, "T&utorama");
    m->AppendCheckItem(ID_CHART_DESIGNER, "&ChartDesigner...\tCtrl+F10");
    m->AppendCheckItem(ID_STATISTIK, "&Statistiker");
    m->Append(ID_TIMER_BAR, "T&imer\tCtrl+F9");
    return m;
}

}  // namespace

wxMenuBar* CreateMainMenuBar()
{
    auto* bar = new wxMenuBar;
    bar->Append(HoroscopeMenu(), "&Horoskop");
    bar->Append(EditMenu(), "&Bearbeiten");
    bar->Append(ViewMenu(), "&Ansicht");
    bar->Append(SettingsMenu(), "&Einstellungen");
    bar->Append(ExtrasMenu(), "E&xtras");
    auto* window = new wxMenu;
    window->Append(ID_TILE, "&Nebeneinander");
    bar->Append(window, "&Fenster");
    auto* help = new wxMenu;
    help->Append(ID_INFO, "&Info über Kairoscope...");
    bar->Append(help, "&?");
    return bar;
}
