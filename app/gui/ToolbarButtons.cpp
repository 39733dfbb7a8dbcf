/*
 * Builds the button lists of the toolbars as plain values: command id, label and the two optional
 * flags, with id 0 as a separator. Most lists are fixed; the body list is put together from the
 * chart kind and the ring asked for. The aspect and body lists pass through WithSwitches last,
 * which sets their check flags from the command ids. CommandsOf then reduces a finished list to
 * its ids.
 */
#include "ToolbarButtons.h"

#include <utility>

#include "ChartVisibilityCommands.h"
#include "KzCommandIds.h"

std::vector<ToolbarButton> MainChartButtons()
{
    return {{ID_FILE_NEW_CHART, "Neu"},     {ID_OPEN_CHART, "Öffnen"},
            {ID_EXPORT, "Export"},          {ID_TEXT_SAVE, "Speichern"},
            {0, ""},
            {ID_TEXT_MANAGER, "TextManager"}, {ID_TUTORAMA, "Tutorama"},
            // The three bars' buttons show whether their bar is shown.
            {ID_CHART_DESIGNER, "ChartDesigner", false, true}, {ID_TIMER_BAR, "Timer", false, true},
            {ID_STATISTIK, "Statistiker", false, true},  {ID_EDIT_PERSON, "Person bearbeiten", true},
            {0, ""},                        {ID_PRINT_PREVIEW, "Seitenansicht"},
            {ID_PRINT, "Drucken"},          {ID_INFO, "Info"},
            {ID_CONTEXT_HELP, "Hilfe"}};
}

std::vector<ToolbarButton> MainTextButtons()
{
    return {{32842, "Öffnen"},      {3066, "Export"},     {0, ""},
            {wxID_CUT, "Ausschneiden"}, {wxID_COPY, "Kopieren"}, {wxID_PASTE, "Einfügen"},
            {wxID_UNDO, "Rückgängig"},  {wxID_CLEAR, "Löschen"},   {0, ""},
            {ID_INFO, "Info"},      {ID_CONTEXT_HELP, "Hilfe"}};
}

std::vector<ToolbarButton> MainShortButtons()
{
    return {{0, ""}, {779, "Zurück"}, {32897, "Tutorama"}, {778, "Vor"}, {0, ""}};
}

std::vector<ToolbarButton> CalendarStepButtons()
{
    return {{32831, "Stop"}, {3972, "Zurück"}, {3969, "Pause"}, {3973, "Vor"}};
}

namespace {

// The aspect and body switches show whether their aspect or body is shown.
std::vector<ToolbarButton> WithSwitches(std::vector<ToolbarButton> buttons)
{
    // The flag is overwritten for each button, so a check value given in a list that passes
    // through here does not survive. A negative index means that the command belongs to no aspect
    // or body.
    for (ToolbarButton& b : buttons)
        b.check = AspectOfCommand(b.id) >= 0 || BodyOfCommand(b.id) >= 0 || b.id == kAllBodiesCommand;
    return buttons;
}

}  // namespace

std::vector<ToolbarButton> PlanetAspectButtons()
{
    // The set button names the set shown; its click turns to the bodies, its arrow offers
    // the three sets.
    return WithSwitches({{6448, "Ansicht Aspekte", true}, {3798, "Konjunktion"}, {3799, "Opposition"},
            {3780, "Quadrat"},    {3881, "Trigon"},      {3894, "Sextil"},
            {3882, "Halbsextil"}, {3883, "Quincunx"},    {3884, "Halbquadrat"},
            {3885, "Anderthalbquadrat"}, {3886, "Quintil"}, {3787, "Biquintil"}});
}

std::vector<ToolbarButton> PlanetHouseButtons()
{
    // The first button has the same command, 6447, as the first one of the body set, so that id
    // alone does not tell the two sets apart. These buttons skip WithSwitches and keep check at
    // false.
    return {{6447, "Ansicht Häuser", true}, {600, "Placidus"}, {601, "Koch"},
            {602, "Regiomontanus"}, {603, "Campanus"}, {604, "Vehlow"}, {605, "Equal"}};
}

std::vector<ToolbarButton> PlanetBodyButtons(bool outer, unsigned chartKind)
{
    // The order is tied to the command ids: entry i gets 3902 + i, so Sonne is 3902 and
    // Glückspunkt 3915, just before Aszendent at 3916. Inserting or moving a name would shift the
    // commands.
    static const char* const kBodies[] = {"Sonne",   "Mond",    "Merkur",     "Venus",
                                          "Mars",    "Jupiter", "Saturn",     "Uranus",
                                          "Neptun",  "Pluto",   "Chiron",     "Lilith",
                                          "Mondknoten", "Glückspunkt"};
    // Group 0 has no ring button. Groups 1 and 2 have one, and only group 1 shortens the list for
    // the outer ring.
    int group = 0;
    if (chartKind == 32705)
        group = 2;
    else if (chartKind == 32706 || chartKind == 32708)
        group = 1;
    else if (chartKind == 32707) {
        group = 1;
        // This kind gets the inner button and the full list whichever ring the caller asks for.
        outer = false;
    }
    std::vector<ToolbarButton> buttons{{6447, "Ansicht Planeten", true}};
    if (group != 0)
        buttons.push_back(outer ? ToolbarButton{6625, "Planeten außen", true}
                                : ToolbarButton{6626, "Planeten innen", true});
    buttons.push_back({3901, "Alle Planeten anzeigen"});
    // The outer ring of a transit shows Sonne to Mondknoten only.
    const int last = group == 1 && outer ? 12 : 13;
    for (int i = 0; i <= last; ++i)
        buttons.push_back({3902 + i, kBodies[i]});
    // The outer ring in group 1 ends at Mondknoten and leaves out both angles: 3 leading buttons
    // and 13 bodies make 16, against 3 + 14 + 2 = 19 for the inner ring.
    if (!(group == 1 && outer)) {
        buttons.push_back({3916, "Aszendent"});
        buttons.push_back({3917, "Medium Coeli"});
    }
    return WithSwitches(std::move(buttons));
}

std::vector<int> CommandsOf(const std::vector<ToolbarButton>& buttons)
{
    std::vector<int> commands;
    // Separators stay in as 0, so position i here is still button i of the set.
    for (const ToolbarButton& b : buttons)
        commands.push_back(b.id);
    return commands;
}
