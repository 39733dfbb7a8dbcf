#pragma once
// The group name dialog: renames a group of the persons table (mode 2, the open-chart
// dialog's "Ändern" on a group), taking its own text database along, or adds a group at
// the top level (mode 1). Blanks typed in the name become "_"; OK stays disabled while the
// name is empty; a name another group has already is refused and the dialog stays open.
//
//     CFolderDialog dialog(parent);
//     dialog.SetGroupID(rowID);
//     if (dialog.SetMode(2) == IDOK) newName = g_strGroupName;
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// The name last typed into the dialog (or loaded from the group row).
extern std::string g_strGroupName;

class CFolderDialog : public wxDialog {
public:
    enum { IDC_NAME = 1012 };

    explicit CFolderDialog(wxWindow* parent);
    void SetGroupID(long id) { m_nGroupID = id; }
    // Runs the dialog modally in that mode; IDOK or IDCANCEL.
    int SetMode(int mode);

    wxTextCtrl* NameEdit() const { return m_edtName; }
    void OnOK();

private:
    void OnNameChanged();
    // False, after saying why, when the persons database cannot be read.
    bool LoadName();

    wxTextCtrl* m_edtName = nullptr;
    int m_nMode = 0;
    long m_nGroupID = -1;
    long m_nParent = -1;
};

// Every blank of the edit's text becomes "_", the caret at the end.
void UnderscoreBlanksIn(wxTextCtrl* edit);
