#pragma once
// When the chart window's own commands are offered and checked: editing the person, the
// places editor, the data pane's "Chart Daten" and "Alles anzeigen", full screen, the GIF
// export, printing, the forecast settings and the two transit search modes. The update
// handlers only read the answer; what a command changes happens in the command.
#include "DataPageIds.h"
#include "KzTypes.h"

// What the rules look at, read from the chart document, its view and the main frame.
struct DocCommandState {
    BOOL textMode = FALSE;        // the chart document's text mode (or full screen)
    int dataPageId = 32862;       // the data pane's active page
    bool designerShown = false;   // the chart designer bar is visible
    bool viewShowsText = false;   // the chart view shows its text window
    BOOL aspectSearch = FALSE;    // the transit search looks for an aspect
    BOOL houseSearch = FALSE;     // ... or for a house ingress
};

struct DocCommandUpdate {
    bool enable = true;
    bool checkable = false;  // the command carries a check mark
    bool check = false;
};

class DocumentCommandRules {
public:
    // The chart designer's page of the data pane: its chart is the designer's, not one
    // to edit, export or show full screen.
    static constexpr int kDesignerPage = kDataPageIdDesigner;

    // Answers for the commands of KzCommandIds.h it knows; any other is enabled.
    static DocCommandUpdate UpdateOf(int command, const DocCommandState& state);
};
