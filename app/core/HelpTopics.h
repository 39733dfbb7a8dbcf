#pragma once
// The program's own help: one German page (and place on it) for each window, bar and
// data page a user can ask about. The pages lie beside the tutorial's and are shown in
// the tutorial window.
#include <string>
#include <vector>

enum class HelpPlace {
    MainWindow,   // no chart open, or nothing more particular has the focus
    ChartWheel,   // the chart picture of a chart window
    FactorTree,   // the data pane's pages, by their dialog ids 1075, 171, 137, 138
    ChartData,
    Aspectarium,
    Weightings,
    Designer,
    Statistics,
    CalendarBar,
    PlanetBar,
    ChartBar,
    Orbs,
    Tutorial,
};

// The page below the tutorial's folder, with its anchor where the place is part of a page
// ("H_datenseiten_ger.htm#aspektarium").
std::string HelpPageOf(HelpPlace place);
// The data page whose help context arrived (help base 0x20000 plus the page's dialog id);
// the chart window's picture for any other context.
HelpPlace HelpPlaceOfContext(int contextId);
// Every place, for the check that each one's page and anchor are shipped.
std::vector<HelpPlace> AllHelpPlaces();
