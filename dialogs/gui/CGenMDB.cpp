/*
 * Collects a group name and the wish for a text database, then lets NewGroupRequest do the work.
 * Each edit of the name updates both the OK button and the check box, so the two follow the
 * current text; on success the group's name is left in g_strNewGroupName before the dialog ends
 * with IDOK.
 */
#include "CGenMDB.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CFolderDialog.h"
#include "CRegistryDB.h"
#include "DialogButtons.h"
#include "MessageBox.h"
#include "NewGroupRequest.h"
#include "WxText.h"

std::string g_strNewGroupName;

CGenMDB::CGenMDB(wxWindow* parent) : wxDialog(parent, wxID_ANY, Kz("Neue Gruppe"))
{
    m_edtName = new wxTextCtrl(this, IDC_NAME, wxEmptyString, wxDefaultPosition, wxSize(260, -1));
    m_chkTextDb = new wxCheckBox(this, IDC_TEXTDB, Kz("Neue, leere Text-Datenbank anlegen"));
    auto* grid = new wxFlexGridSizer(2, 8, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, Kz("Gruppenname:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_edtName, 1, wxEXPAND);
    // Fills the label column so that the check box lands under the edit.
    grid->AddSpacer(0);
    grid->Add(m_chkTextDb);
    grid->AddGrowableCol(1);
    const auto [ok, cancel] = LayOutWithButtons(this, grid, wxID_OK, wxID_CANCEL, Kz("OK"), Kz("Abbrechen"));
    ok->Enable(false);
    m_edtName->SetFocus();

    m_edtName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeName(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDCANCEL); });
}

void CGenMDB::OnChangeName()
{
    // Goes first so that the tests below see the final name: "Anna Maria" is judged as
    // "Anna_Maria".
    UnderscoreBlanksIn(m_edtName);
    FindWindow(wxID_OK)->Enable(!m_edtName->IsEmpty());
    // A box that isn't allowed is also unticked, because OnOK reads its value even while it is
    // disabled.
    const bool allowed = NewGroupRequest::AllowsTextDatabase(Utf8(m_edtName->GetValue()));
    if (!allowed)
        m_chkTextDb->SetValue(false);
    m_chkTextDb->Enable(allowed);
}

void CGenMDB::OnOK()
{
    const std::string name = Utf8(m_edtName->GetValue());
    if (name.empty())
        return;
    // The new text database belongs to the new group alone: an open chart keeps the texts
    // of its person's group, and what is saved there stays in that group's file.
    const NewGroupRequest::Outcome out =
        NewGroupRequest::Run(CRegistryDB::FindDatabase('p'), name, m_chkTextDb->GetValue());
    // An empty message means success.
    if (!out.message.empty()) {
        KzMessageBox(out.message, "Kairoscope", MB_OK | MB_ICONERROR);
        return;
    }
    g_strNewGroupName = out.groupName;
    EndModal(IDOK);
}
