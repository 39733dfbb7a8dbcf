#pragma once
// A click of the mouse on a control of a print dialog, as the user makes it: on a box, on
// its check mark. A click that ends the dialog is left to the dialog's own loop.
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
    wxUIActionSimulator sim;
    const bool box = dynamic_cast<wxCheckBox*>(control) != nullptr;
    sim.MouseMove(box ? wxPoint(rect.x + 10, rect.y + rect.height / 2) : rect.GetPosition() + rect.GetSize() / 2);
    Pump(60);
    sim.MouseClick();
    if (!closing)
        Pump(150);
    return true;
}

}  // namespace kztest
