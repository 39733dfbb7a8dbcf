#pragma once
// A drop-down list that may hold thousands of entries (every person of the database).
// The toolkit's own drop-down builds a menu item per entry and measures them all again
// after each one added, which takes minutes for a list of thousands; this one shows its
// entries in a list that draws only the rows in view. It reports a choice as the toolkit's
// drop-down does (a choice event with the entry's index), so its handlers stay the same.
#include <wx/odcombo.h>

class CLongChoice : public wxOwnerDrawnComboBox {
public:
    CLongChoice(wxWindow* parent, wxWindowID id);
    // The chosen entry's text, as of a drop-down list (not the selected part of a text).
    using wxItemContainerImmutable::GetStringSelection;

private:
    void OnComboBox(wxCommandEvent& event);
};
