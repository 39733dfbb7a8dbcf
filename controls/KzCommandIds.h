#pragma once
// Command ids of the main window's and the chart windows' menus, toolbars and
// accelerators, numbered as the program has always numbered them; the one list the
// windows and the headless rules that enable and check the commands both read. Menus, tools and event tables take them through
// ToWxId (CommandIds.h), which moves the ones the window library refuses; handlers read
// them back with FromWxId. The framework's own commands without a program number
// (bars, help) use the library's ids.
#include <wx/defs.h>

enum KzCommand : int {
    ID_FILE_NEW_CHART = 32771,
    ID_OPEN_CHART = 32885,
    ID_EXPORT_TEXT = 32881,
    ID_EXPORT_GRAPHIC = 32880,
    ID_EXPORT = 32903,
    ID_PRINTER_FONT = 3070,
    ID_PAGE_SETUP = 3060,
    ID_PRINTER_SETUP = 3064,
    ID_PRINT_PREVIEW = 3965,
    ID_PRINT = 32812,
    ID_EDIT_PERSON = 6634,
    ID_PLACES = 32894,
    ID_VIEW_TOOLBAR = wxID_HIGHEST + 392,
    ID_VIEW_STATUS_BAR = wxID_HIGHEST + 393,
    ID_VIEW_CHART_BAR = 32853,
    ID_VIEW_PLANET_BAR = 32857,
    ID_VIEW_PLANET_BAR2 = 32827,
    ID_TEXT_GRAPHIC_MODE = 32866,
    ID_FULL_SCREEN = 32872,
    ID_GENERAL_SETTINGS = 32854,
    ID_ORBS = 32895,
    ID_HOUSE_LIMITS = 32896,
    ID_HOUSE_SYSTEM = 32799,
    ID_TEXT_MANAGER = 32839,
    ID_RICH_TEXT = 3995,
    ID_TUTORAMA = 7140,
    ID_CHART_DESIGNER = 7076,
    ID_TIMER_BAR = 32826,
    ID_STATISTIK = 32887,
    ID_TILE = 32802,
    ID_INFO = 32861,
    ID_CONTEXT_HELP = wxID_CONTEXT_HELP,
    ID_STEP_STOP = 32831,
    ID_STEP_BACK = 3972,
    ID_STEP_PAUSE = 3969,
    ID_STEP_FORWARD = 3973,
    // The HTML views' popup menu 236 and the tutorial's toolbar set.
    ID_HTML_START_PAGE = 32897,
    ID_HTML_BACK = 779,
    ID_HTML_FORWARD = 778,
};

// Timers of the main frame.
enum KzFrameTimer : int {
    TIMER_STEP_FORWARD = 24,
    TIMER_STEP_BACK = 25,
    TIMER_BAR_LAYOUT = 6,
    TIMER_KIND_BARS = 777,
};

// The chart window's commands.
enum KzChartCommand : int {
    ID_HOUSE_PLACIDUS = 600,  // 600..605: Placidus, Koch, Regiomontanus, Campanus, Vehlow, Equal
    ID_HOUSE_EQUAL = 605,
    ID_KIND_RADIX = 32700,    // 32700..32708: the nine chart kinds
    ID_KIND_SEK_DIREKTION = 32708,
    ID_LUNAR_RETURN_FIRST = 32777,  // 32777..32789: the lunar returns of the year
    ID_LUNAR_RETURN_LAST = 32789,
    // The planet toolbar's popup entry "Aspekte" has a number of its own: the tenth lunar
    // return has 32786.
    ID_PLASP_ASPECTS = 32790,
    ID_TRANSIT_NOW = 32904,
    ID_SAVE_AS_STANDARD = 7255,
    ID_RESET_STANDARD = 7256,
    ID_KIND_TOGGLE = 32825,
    ID_KIND_TOGGLE_BAR = 32829,
    ID_PLANETS_INNER = 6625,
    ID_PLANETS_OUTER = 6626,
    ID_CALENDAR_STOP = 32831,
    ID_ASPECT_SEARCH = 32833,  // the transit search looks for an aspect
    ID_FIND_STOP = 32834,
    ID_FIND_START = 32835,
    ID_HOUSE_SEARCH = 32836,   // ... or for a house ingress
    ID_FORECAST_SETTINGS = 32795,
    // The planet toolbar's set buttons and the "Planeten" and "Häuser" of its popup.
    ID_VIEW_ASPECTS = 6447,
    ID_VIEW_BODIES = 6448,
    ID_PLASP_BODIES = 32900,
    ID_PLASP_HOUSES = 32898,
    ID_SHOW_ALL = 32892,      // "Alles anzeigen"
    ID_CHART_DATA = 32862,    // "Chart Daten"
    ID_DIAGRAM = 32750,       // "Diagramdarstellung"
    ID_MAGNIFIER = 32800,     // "Lupe"
    ID_FORECAST_LIST = 32855, // "Liste": the forecast list over the Prognose picture
};

// The text window's commands: the sections of its texts, the chart kinds whose texts it
// shows, and its three selection lists.
enum KzTextCommand : int {
    ID_TEXT_SECTION_ASPECTS = 32843,
    ID_TEXT_SECTION_PLANETS = 32844,
    ID_TEXT_SECTION_HOUSES = 32845,
    ID_TEXT_SECTION_SIGNS = 32846,
    ID_TEXT_KIND_RADIX = 32847,  // 32847..32852: Radix, Solar, Lunar, Kombin-Komposit, Synastrie, Transit
    ID_TEXT_KIND_TRANSIT = 32852,
    ID_TEXT_KIND_SEK_DIREKTION = 32879,
    ID_TEXT_SAVE = 32773,  // "Speichern": the text into the text database
    ID_TEXT_LIST_BODY = 810,
    ID_TEXT_LIST_PARTNER = 811,
    ID_TEXT_LIST_SECOND = 812,
};
