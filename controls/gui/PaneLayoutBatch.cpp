#include "PaneLayoutBatch.h"

#include <wx/window.h>
#include <wx/wupdlock.h>

namespace {
// Batches run on the toolkit's thread only, one inside another at most for a moment.
PaneLayoutBatch* g_open = nullptr;
}  // namespace

PaneLayoutBatch::PaneLayoutBatch(wxAuiManager& manager) : m_manager(manager), m_outer(g_open) { g_open = this; }

PaneLayoutBatch::~PaneLayoutBatch()
{
    g_open = m_outer;
    wxWindow* window = m_manager.GetManagedWindow();
    if (!m_bWanted || !window)
        return;
    // Frozen, every pane the layout moves is painted once, with the rest of the window.
    wxWindowUpdateLocker paintedOnce(window);
    m_manager.Update();
}

void PaneLayoutBatch::Request(wxAuiManager& manager)
{
    for (PaneLayoutBatch* batch = g_open; batch; batch = batch->m_outer)
        if (&batch->m_manager == &manager) {
            batch->m_bWanted = true;
            return;
        }
    manager.Update();
}
