#pragma once
// The dialog "Neue Gruppe": adds a group at the top level of the persons table and, when
// asked, an empty text database for the group's texts. A name that another group has
// already (case does not count), or a text database that cannot be made, is refused with a
// message: the dialog writes nothing and stays open.
//
//     CGenMDB dialog(parent);
//     if (dialog.ShowModal() == IDOK) groupEdit->SetValue(g_strNewGroupName);
#include <string>

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

// The name of the group the dialog answered OK with.
extern std::string g_strNewGroupName;

class CGenMDB : public wxDialog {
public:
    enum { IDC_NAME = 1012, IDC_TEXTDB = 1127 };

    explicit CGenMDB(wxWindow* parent);

    static std::string MakeMdbName(const std::string& base) { return base + ".mdb"; }

    wxTextCtrl* NameEdit() const { return m_edtName; }
    wxCheckBox* TextDbCheck() const { return m_chkTextDb; }
    void OnOK();

private:
    void OnChangeName();

    wxTextCtrl* m_edtName = nullptr;
    wxCheckBox* m_chkTextDb = nullptr;
};
