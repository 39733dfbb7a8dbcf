/*
 * Wraps the dialogs in functions that copy the answer out before the dialog object is destroyed.
 * RunNew serves both a new person (ID -1) and the editing of an existing one; RunOpen serves
 * opening and partner choice, told apart by its flag.
 */
#include "ChartDialogs.h"

#include "CDialogAddNewPlace.h"
#include "CDialogNew.h"
#include "COpenDialog.h"
#include "MessageBox.h"

namespace {
std::optional<ChosenPerson> RunNew(wxWindow* parent, long personID)
{
    CDialogNew dialog(parent);
    dialog.SetPersonID(personID);
    if (dialog.ShowModal() != IDOK)
        return std::nullopt;
    return ChosenPerson{dialog.GetPersonID(), dialog.GetDisplayName()};
}

std::optional<ChosenPerson> RunOpen(wxWindow* parent, bool partner)
{
    COpenDialog dialog(parent);
    dialog.SetPartnerMode(partner);
    // OK alone is not enough: an ID of -1 means that nobody was chosen, and callers get nothing
    // then.
    if (dialog.ShowModal() != IDOK || dialog.GetSelectedID() == -1)
        return std::nullopt;
    return ChosenPerson{dialog.GetSelectedID(), dialog.GetDisplayName()};
}
}  // namespace

std::optional<ChosenPerson> RunNewChartDialog(wxWindow* parent) { return RunNew(parent, -1); }
std::optional<ChosenPerson> RunEditChartDialog(wxWindow* parent, long personID)
{
    return RunNew(parent, personID);
}
std::optional<ChosenPerson> RunOpenChartDialog(wxWindow* parent) { return RunOpen(parent, false); }
std::optional<ChosenPerson> ChoosePartner(wxWindow* parent) { return RunOpen(parent, true); }
void RunPlacesEditor(wxWindow* parent) { CDialogAddNewPlace::RunPlacesEditor(true, parent); }
