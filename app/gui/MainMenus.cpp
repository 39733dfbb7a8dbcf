/*
 * Builds the main window's menu bar and three popup menus as trees of heap-made wxMenu objects.
 * Small builders each return one filled menu, and the wxWidgets menu or bar it is appended to then
 * owns it; a popup has no such parent, so it belongs to the caller. A command found in several
 * menus is a separate item in each, with its own tick.
 */
#include "MainMenus.h"

#include <wx/menu.h>

#include "ChartVisibilityCommands.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "RichFormatCommands.h"

namespace {

// Menu texts are UTF-8 in the source, whatever the locale the program runs under.
wxString L8(const char* text) { return wxString::FromUTF8(text); }

wxMenu* HoroscopeMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_FILE_NEW_CHART), L8("&Neu...\tCtrl+N"));
    m->Append(ToWxId(ID_OPEN_CHART), L8("Ö&ffnen...\tCtrl+O"));
    // The text written in the chart's text mode or in the text window.
    m->Append(ToWxId(ID_TEXT_SAVE), L8("&Speichern\tCtrl+S"));
    // Needs no delete: AppendSubMenu hands it to m, which frees it with itself.
    auto* exportMenu = new wxMenu;
    exportMenu->Append(ToWxId(ID_EXPORT_GRAPHIC), L8("Export &Graphik..."));
    exportMenu->Append(ToWxId(ID_EXPORT_TEXT), L8("E&xport &Text"));
    m->AppendSubMenu(exportMenu, L8("E&xport"));
    m->AppendSeparator();
    m->Append(ToWxId(ID_PRINTER_FONT), L8("Druckerschrift ä&ndern..."));
    m->Append(ToWxId(ID_PAGE_SETUP), L8("&Seite einrichten..."));
    m->Append(ToWxId(ID_PRINTER_SETUP), L8("Drucker&einrichtung..."));
    m->Append(ToWxId(ID_PRINT_PREVIEW), L8("Seiten&ansicht\tCtrl+A"));
    m->Append(ToWxId(ID_PRINT), L8("&Drucken...\tCtrl+P"));
    m->AppendSeparator();
    m->Append(wxID_EXIT, L8("&Beenden"));
    return m;
}

wxMenu* EditMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_EDIT_PERSON), L8("&Personendaten bearbeiten...\tCtrl+D"));
    m->Append(ToWxId(ID_PLACES), L8("&Orte eingeben/bearbeiten...\tCtrl+E"));
    // The formats of the text being written.
    m->AppendSeparator();
    RichFormatCommands::AppendTo(*m);
    return m;
}

wxMenu* ChartKindsMenu()
{
    static const char* const kKinds[] = {"&Radix", "Solar", "Lunar", "Kombin", "Komposit",
                                         "Synastrie", "Transit", "Prognose", "Sekundär-Direktionen"};
    auto* m = new wxMenu;
    // The id is the radix command plus the place in the table, converted after the sum: i = 6 is
    // Transit, ID_KIND_RADIX + 6. A label moved in the table would start another kind.
    for (int i = 0; i < 9; ++i)
        m->AppendCheckItem(ToWxId(ID_KIND_RADIX + i), L8(kKinds[i]));
    return m;
}

wxMenu* HouseSystemsMenu()
{
    static const char* const kSystems[] = {"&Placidus", "&Koch", "&Regiomontanus", "&Campanus", "&Vehlow", "&Equal"};
    auto* m = new wxMenu;
    // The order is that of the letters PKRCVE in MainCommandArt.cpp: i = 4 is Vehlow, V. These ids
    // go to the menu without ToWxId, unlike those of the chart kinds.
    for (int i = 0; i < 6; ++i)
        m->AppendCheckItem(ID_HOUSE_PLACIDUS + i, L8(kSystems[i]));
    return m;
}

// The eleven aspects by their commands, in aspect order.
wxMenu* AspectsMenu()
{
    static const char* const kAspects[] = {"&Konjunktionen", "&Oppositionen", "&Quadrate", "&Trigone",
                                           "&Sextile", "&Halbsextile", "Q&uincunx", "Ha&lb-Quadrate",
                                           "&Anderthalbquadrate", "Qu&intile", "&Biquintil"};
    auto* m = new wxMenu;
    // The command comes from a table and not by counting up, so kAspects must keep the order of
    // kAspectCommands: k = 3 is Trigone.
    for (int k = 0; k < 11; ++k)
        m->AppendCheckItem(ToWxId(kAspectCommands[k]), L8(kAspects[k]));
    return m;
}

wxMenu* BodiesMenu()
{
    static const char* const kBodies[] = {"&Sonne", "&Mond", "M&erkur", "&Venus", "Ma&rs", "&Jupiter",
                                          "Sa&turn", "&Uranus", "&Neptun", "&Pluto", "&Chiron", "&Lilith",
                                          "Mon&dknoten", "&Glückspunkt", "As&zendent", "Medium C&oeli"};
    auto* m = new wxMenu;
    m->AppendCheckItem(ToWxId(kAllBodiesCommand), L8("&Alle Planeten"));
    m->AppendSeparator();
    // One count runs through labels and commands: 0 is the sun, 13 the Glückspunkt, 14 the
    // ascendant, 15 the midheaven. RegisterMainCommandArt gives the same commands their glyphs by
    // the same count, so a change of order has to be made in both.
    for (int b = 0; b < 16; ++b)
        m->AppendCheckItem(ToWxId(kFirstBodyCommand + b), L8(kBodies[b]));
    return m;
}

wxMenu* ViewMenu()
{
    auto* m = new wxMenu;
    m->AppendCheckItem(ToWxId(ID_VIEW_TOOLBAR), L8("&Symbolleiste"));
    m->AppendCheckItem(ToWxId(ID_VIEW_STATUS_BAR), L8("S&tatusleiste"));
    auto* bars = new wxMenu;
    bars->AppendCheckItem(ToWxId(ID_VIEW_CHART_BAR), L8("&Horoskoparten"));
    bars->AppendCheckItem(ToWxId(ID_VIEW_PLANET_BAR), L8("&Aspekte/Planeten/Häuser"));
    m->AppendSubMenu(bars, L8("Sym&bolleisten"));
    m->AppendSeparator();
    m->AppendCheckItem(ToWxId(ID_TEXT_GRAPHIC_MODE), L8("Te&xt/Graphikmodus\tCtrl+T"));
    // A plain item among check items: it carries no tick, and wxWidgets rejects Check() on it.
    m->Append(ToWxId(ID_FULL_SCREEN), L8("&Vollbild\tCtrl+F11"));
    m->AppendCheckItem(ToWxId(ID_MAGNIFIER), L8("&Lupe"));
    m->AppendSeparator();
    m->AppendSubMenu(AspectsMenu(), L8("&Aspekte"));
    m->AppendSubMenu(BodiesMenu(), L8("&Planeten"));
    m->AppendSubMenu(HouseSystemsMenu(), L8("&Häusersystem"));
    return m;
}

wxMenu* SettingsMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_GENERAL_SETTINGS), L8("&Allgemeines"));
    m->Append(ToWxId(ID_ORBS), L8("Or&ben...\tCtrl+B"));
    m->Append(ToWxId(ID_HOUSE_LIMITS), L8("&Häusergrenzen...\tCtrl+G"));
    // A single command; the six systems to tick are in the submenu of ViewMenu.
    m->Append(ToWxId(ID_HOUSE_SYSTEM), L8("Häuser&system"));
    return m;
}

wxMenu* ExtrasMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_TEXT_MANAGER), L8("&TextManager ...\tCtrl+M"));
    m->Append(ToWxId(ID_TUTORAMA), L8("T&utorama"));
    m->AppendCheckItem(ToWxId(ID_CHART_DESIGNER), L8("&ChartDesigner...\tCtrl+F10"));
    m->AppendCheckItem(ToWxId(ID_STATISTIK), L8("&Statistiker"));
    m->AppendCheckItem(ToWxId(ID_TIMER_BAR), L8("T&imer\tCtrl+F9"));
    return m;
}

}  // namespace

// The menus stand in the bar in the order they are appended. Each call builds a new bar, which
// belongs to the caller until a frame takes it with SetMenuBar.
wxMenuBar* CreateMainMenuBar()
{
    auto* bar = new wxMenuBar;
    bar->Append(HoroscopeMenu(), L8("&Horoskop"));
    bar->Append(EditMenu(), L8("&Bearbeiten"));
    bar->Append(ViewMenu(), L8("&Ansicht"));
    bar->Append(SettingsMenu(), L8("&Einstellungen"));
    bar->Append(ExtrasMenu(), L8("E&xtras"));
    bar->Append(ChartKindsMenu(), L8("H&oroskoparten"));
    auto* window = new wxMenu;
    window->Append(ToWxId(ID_TILE), L8("&Nebeneinander"));
    // The chart windows have no close box of their own here; the document manager
    // closes the active one.
    window->Append(wxID_CLOSE, L8("&Schließen\tCtrl+F4"));
    bar->Append(window, L8("&Fenster"));
    auto* help = new wxMenu;
    help->Append(ToWxId(ID_INFO), L8("&Info über Kairoscope..."));
    bar->Append(help, L8("&?"));
    return bar;
}

wxMenu* CreateHtmlViewMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_HTML_START_PAGE), L8("&Tutorama"));
    m->Append(ToWxId(ID_HTML_BACK), L8("&Zurück"));
    m->Append(ToWxId(ID_HTML_FORWARD), L8("&Vor"));
    return m;
}

wxMenu* CreateDataPaneMenu()
{
    auto* m = new wxMenu;
    m->AppendCheckItem(ToWxId(ID_TEXT_GRAPHIC_MODE), L8("Text/Graphikmodus"));
    m->AppendCheckItem(ToWxId(ID_TIMER_BAR), L8("Timer"));
    m->AppendCheckItem(ToWxId(ID_STATISTIK), L8("Statistiker"));
    m->AppendCheckItem(ToWxId(ID_CHART_DESIGNER), L8("&ChartDesigner..."));
    m->AppendSeparator();
    m->AppendCheckItem(ToWxId(ID_SHOW_ALL), L8("Alles anzeigen"));
    m->AppendSeparator();
    // Taken from the builder of the bar's menu, so labels and ids agree. Remove() detaches an item
    // without freeing it and Append() hands it to m; the rest moves up, so position 0 is the next
    // kind and the order stays.
    wxMenu* kinds = ChartKindsMenu();
    while (kinds->GetMenuItemCount() > 0)
        m->Append(kinds->Remove(kinds->FindItemByPosition(0)));
    // Frees just the emptied menu, as its nine items now belong to m. Deleted earlier, it would
    // take the items still in it along.
    delete kinds;
    return m;
}

// The ids are those of EditMenu, so the same handlers can serve both; the labels leave out the
// accelerators.
wxMenu* CreatePersonMenu()
{
    auto* m = new wxMenu;
    m->Append(ToWxId(ID_EDIT_PERSON), L8("Personendaten bearbeiten ..."));
    m->Append(ToWxId(ID_PLACES), L8("Orte eingeben/bearbeiten ..."));
    return m;
}
