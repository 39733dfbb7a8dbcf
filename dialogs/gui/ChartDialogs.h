#pragma once
// Entry points of the person and place dialogs for the main frame's commands. Each runs
// its dialog modally over the persons and places databases the start-up found
// (g_strPersonsDb, g_strPlacesDb) and answers what the user chose, or nothing on Cancel.
#include <optional>
#include <string>

class wxWindow;

struct ChosenPerson {
    long id = -1;
    std::string displayName;  // "Vorname Name"
};

// "Horoskop > Neu": the new person, once written.
std::optional<ChosenPerson> RunNewChartDialog(wxWindow* parent);
// The chart's edit command: the changed person (same ID) when OK was pressed.
std::optional<ChosenPerson> RunEditChartDialog(wxWindow* parent, long personID);
// "Horoskop > Öffnen": the person to open; its residence zone of today is written first.
std::optional<ChosenPerson> RunOpenChartDialog(wxWindow* parent);
// The partner chooser: the chosen person, or nothing when the user cancels.
std::optional<ChosenPerson> ChoosePartner(wxWindow* parent);
// "Bearbeiten > Orte eingeben/bearbeiten...".
void RunPlacesEditor(wxWindow* parent);
