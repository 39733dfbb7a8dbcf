#pragma once
// The group list of the new/edit chart dialog: every group of the persons table (as many
// as there are), "Root" first when there is one. Choosing an entry puts its name into the
// owner's group edit.
#include <string>
#include <vector>

#include <wx/listbox.h>

class CDaoDatabase;
class wxTextCtrl;

class CListFolder : public wxListBox {
public:
    enum { IDC = 1017 };
    CListFolder(wxWindow* parent, wxWindowID id = IDC);

    // Lists the groups and selects the group of that number (position 0 when it has no
    // row); the group edit takes its name.
    void Fill(CDaoDatabase& persons, long group, wxTextCtrl* groupEdit);
    const std::vector<std::string>& Names() const { return m_names; }

private:
    void TakeSelection();

    std::vector<std::string> m_names;
    wxTextCtrl* m_pGroupEdit = nullptr;
};
