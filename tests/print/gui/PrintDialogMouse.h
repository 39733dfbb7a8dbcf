#pragma once
// A click of the mouse on a control of a print dialog, as the user makes it: on a box, on
// its check mark. A click that ends the dialog is left to the dialog's own loop.
#include <string>

#include <wx/checkbox.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "WxTestLoop.h"

namespace kztest {

inline bool MouseClickIn(wxWindow* dialog, int id, bool closing = false)
{
    wxWindow* control = dialog->FindWindow(id);
    if (!control)
        return false;
    const wxRect rect = control->GetScreenRect();
    const bool box = dynamic_cast<wxCheckBox*>(control) != nullptr;
    PointerTo(box ? wxPoint(rect.x + 10, rect.y + rect.height / 2) : rect.GetPosition() + rect.GetSize() / 2);
    // The control has taken the click once its button came up on it; what the click
    // changes in the dialog follows in the same round of events. A disabled control takes
    // no click: the events the click made are run, and nothing may come of them.
    EventSeen released([control](wxEvent& e) {
        return e.GetEventType() == wxEVT_LEFT_UP && e.GetEventObject() == control;
    });
    const bool enabled = control->IsEnabled();
    wxUIActionSimulator().MouseClick();
    if (closing)
        return true;
    if (enabled)
        WaitUntil([&] { return released.Seen(); }, "the click on control " + std::to_string(id) + " taken");
    Settle();
    return true;
}

}  // namespace kztest
