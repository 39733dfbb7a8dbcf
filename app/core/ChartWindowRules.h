#pragma once
// The chart window's small decisions, kept apart from its windows: which kind the
// chart-kind toggle shows, which lunar return is the last before now, how the window is
// split between the chart and the data pane, and the house systems of its menu.
#include "KzCommandIds.h"
#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"

// The kind the chart-kind toggle runs from the current kind: a Radix chart goes to the
// standard kind (a Radix standard or one that is no kind: Transit), every other kind back
// to Radix.
UINT ToggleTargetKind(UINT currentKind, int standardKind);

// The last row of the lunar-return table that lies before now, searched from row start.
// The search stays within the table's rows and its filled part: past the last return it
// answers the last one, and before the first the first one. -1 when the table is empty.
int FindLunarIndex(const MomentRecord* rows, int rowCount, int start, const COleDateTime& now);

// The chart window's split: five eighths of the width for the chart, the rest for the
// data pane, which keeps at least kMinDataPaneWidth pixels (more when its tabs need it).
constexpr int kMinDataPaneWidth = 100;
int InitialChartPaneWidth(int width);
// The divider position that keeps the data pane at its minimum in a window that wide.
int ClampChartPaneWidth(int chartWidth, int width, int sashWidth, int minPane = kMinDataPaneWidth);
// Where a divider the user drags stops: the chart keeps at least kMinChartPaneWidth and
// the data pane its minimum, so that neither pane can be dragged away. In a window too
// narrow for both the data pane keeps its minimum, as it does when the window shrinks.
constexpr int kMinChartPaneWidth = 100;
int DraggedChartPaneWidth(int position, int width, int sashWidth, int minPane = kMinDataPaneWidth);

// The house-system commands 600..605 and their letters P, K, R, C, V, E.
constexpr int kFirstHouseSystemCommand = ID_HOUSE_PLACIDUS;
constexpr int kHouseSystemCommandCount = 6;
char HouseSystemLetterOfCommand(int command);

// "Text/Graphikmodus": enabled unless the data pane shows the weightings (they have no
// text to switch to) or the chart designer, or the designer bar or the tutorial is open.
bool TextGraphicModeEnabled(int dataPageId, bool designerShown, bool tutorialOpen);
