#pragma once
// Command ids of the main window's menus, toolbars and accelerators, numbered as the
// program has always numbered them. The window library takes ids below 32767 only: the
// framework's own commands above that (bars, edit, help) use the library's ids.
#include <wx/defs.h>

// The program's ids from 32767 up are moved down by 20000 for the window library.
constexpr int KzId(int programId) { return programId >= 0x7FFF ? programId - 20000 : programId; }

enum KzCommand : int {
    ID_FILE_NEW_CHART = KzId(32771),
    ID_OPEN_CHART = KzId(32885),
    ID_EXPORT_TEXT = KzId(32881),
    ID_EXPORT_GRAPHIC = KzId(32880),
    ID_EXPORT = KzId(32903),
    ID_PRINTER_FONT = 3070,
    ID_PAGE_SETUP = 3060,
    ID_PRINTER_SETUP = 3064,
    ID_PRINT_PREVIEW = 3965,
    ID_PRINT = KzId(32812),
    ID_EDIT_PERSON = 6634,
    ID_PLACES = KzId(32894),
    ID_VIEW_TOOLBAR = wxID_HIGHEST + 392,
    ID_VIEW_STATUS_BAR = wxID_HIGHEST + 393,
    ID_VIEW_CHART_BAR = KzId(32853),
    ID_VIEW_PLANET_BAR = KzId(32857),
    ID_VIEW_PLANET_BAR2 = KzId(32827),
    ID_TEXT_GRAPHIC_MODE = KzId(32866),
    ID_FULL_SCREEN = KzId(32872),
    ID_GENERAL_SETTINGS = KzId(32854),
    ID_ORBS = KzId(32895),
    ID_HOUSE_LIMITS = KzId(32896),
    ID_HOUSE_SYSTEM = KzId(32799),
    ID_TEXT_MANAGER = KzId(32839),
    ID_RICH_TEXT = 3995,
    ID_TUTORAMA = 7140,
    ID_CHART_DESIGNER = 7076,
    ID_TIMER_BAR = KzId(32826),
    ID_STATISTIK = KzId(32887),
    ID_TILE = KzId(32802),
    ID_INFO = KzId(32861),
    ID_CONTEXT_HELP = wxID_CONTEXT_HELP,
    ID_STEP_BACK = 3972,
    ID_STEP_PAUSE = 3969,
    ID_STEP_FORWARD = 3973,
};

// Timers of the main frame.
enum KzFrameTimer : int {
    TIMER_STEP_FORWARD = 24,
    TIMER_STEP_BACK = 25,
    TIMER_BAR_LAYOUT = 6,
    TIMER_KIND_BARS = 777,
};
