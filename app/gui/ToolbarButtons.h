#pragma once
// The buttons of the main, planet and calendar toolbars: command id, label and tooltip, and the
// sets each bar shows.
#include <vector>

struct ToolbarButton {
    int id;  // 0: a separator
    const char* label;
    bool dropDown = false;
    bool check = false;  // shows its command's check mark as pressed
};

std::vector<ToolbarButton> MainChartButtons();
std::vector<ToolbarButton> MainTextButtons();
std::vector<ToolbarButton> MainShortButtons();
// The calendar toolbar: back to the chart's moment and the three stepping buttons.
std::vector<ToolbarButton> CalendarStepButtons();
std::vector<ToolbarButton> PlanetAspectButtons();
std::vector<ToolbarButton> PlanetHouseButtons();
// The bodies of a chart kind: the outer ring of a two-chart kind or the inner one.
std::vector<ToolbarButton> PlanetBodyButtons(bool outer, unsigned chartKind);

// The commands of a button set in order, 0 for a separator, as the menu images take them.
std::vector<int> CommandsOf(const std::vector<ToolbarButton>& buttons);

class wxAuiToolBar;
// Replaces the bar's buttons by these; each shows its label and its command's image.
void FillToolbar(wxAuiToolBar& bar, const std::vector<ToolbarButton>& buttons);
