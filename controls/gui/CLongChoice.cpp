#include "CLongChoice.h"

CLongChoice::CLongChoice(wxWindow* parent, wxWindowID id)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxCB_READONLY)
{
    Bind(wxEVT_COMBOBOX, &CLongChoice::OnComboBox, this);
}

void CLongChoice::OnComboBox(wxCommandEvent& event)
{
    wxCommandEvent choice(wxEVT_CHOICE, GetId());
    choice.SetEventObject(this);
    choice.SetInt(event.GetInt());
    choice.SetString(event.GetString());
    ProcessWindowEvent(choice);
}
