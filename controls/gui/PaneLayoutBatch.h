#pragma once
// The docking manager repaints its whole window at every layout (the toolkit cannot draw
// on a window outside its paint), so the bars of a chart kind changed one after another
// would paint the main window once per bar. Within a batch their layouts are asked for
// and run once, at its end, with the window painted once afterwards.
#include <wx/aui/framemanager.h>

class PaneLayoutBatch {
public:
    explicit PaneLayoutBatch(wxAuiManager& manager);
    ~PaneLayoutBatch();
    PaneLayoutBatch(const PaneLayoutBatch&) = delete;
    PaneLayoutBatch& operator=(const PaneLayoutBatch&) = delete;

    // Lays the manager's panes out now, or at the end of the batch open on it.
    static void Request(wxAuiManager& manager);

private:
    wxAuiManager& m_manager;
    PaneLayoutBatch* m_outer;
    bool m_bWanted = false;
};
