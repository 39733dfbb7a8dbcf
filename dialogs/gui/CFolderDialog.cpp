/*
 * Asks for a group name and has it stored. SetMode loads the present name when a group ID was set,
 * then runs the dialog; OnOK hands the name to GroupNameRequest and closes only if that was done.
 * The result reaches the caller through g_strGroupName, which LoadName also fills, so it counts as
 * the new name only after IDOK.
 */
#include "CFolderDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CGroupRows.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "DialogButtons.h"
#include "GroupNameRequest.h"
#include "MessageBox.h"
#include "WxText.h"

std::string g_strGroupName;

namespace {
constexpr unsigned IDS_NEW_GROUP = 7093, IDS_RENAME_GROUP = 7094;
}

void UnderscoreBlanksIn(wxTextCtrl* edit)
{
    const wxString text = edit->GetValue();
    const std::string joined = CGroupRows::UnderscoreBlanks(Utf8(text));
    if (joined != Utf8(text)) {
        // ChangeValue sends no wxEVT_TEXT, so the text handlers that call this aren't entered
        // again.
        edit->ChangeValue(Kz(joined));
        edit->SetInsertionPointEnd();
    }
}

CFolderDialog::CFolderDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Kz("Create/Rename"))
{
    m_edtName = new wxTextCtrl(this, IDC_NAME, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, Kz("Gruppen Name")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(m_edtName, 1);
    const auto [ok, cancel] = LayOutWithButtons(this, row, wxID_OK, wxID_CANCEL, Kz("OK"), Kz("Abbrechen"));

    m_edtName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnNameChanged(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDCANCEL); });
}

int CFolderDialog::SetMode(int mode)
{
    m_nMode = mode;
    // Must come before LoadName: filling in the name fires OnNameChanged, which turns OK on again
    // for a rename.
    FindWindow(wxID_OK)->Enable(false);
    if (mode == 1 || mode == 2)
        SetTitle(KzText(mode == 1 ? IDS_NEW_GROUP : IDS_RENAME_GROUP));
    if (!LoadName())
        return IDCANCEL;
    m_edtName->SetFocus();
    return ShowModal();
}

void CFolderDialog::OnNameChanged()
{
    UnderscoreBlanksIn(m_edtName);
    FindWindow(wxID_OK)->Enable(!m_edtName->IsEmpty());
}

bool CFolderDialog::LoadName()
{
    // -1 stands for a group yet to be created, so there is no name to load.
    if (m_nGroupID == -1)
        return true;
    try {
        CDaoDatabase persons;
        persons.Open(g_strPersonsDb, FALSE, FALSE, CRegistryDB::GetConnectString());
        for (const GroupRow& g : CGroupRows::Read(persons))
            if (g.id == m_nGroupID) {
                g_strGroupName = g.name;
                m_edtName->SetValue(Kz(g.name));
            }
    } catch (const CDaoException& e) {
        KzMessageBox(DatabaseFailureText(IDS_PERSONS_NOT_READABLE, g_strPersonsDb, e), "Kairoscope",
                     MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void CFolderDialog::OnOK()
{
    const std::string name = Utf8(m_edtName->GetValue());
    // OnOK is public and can be called while the button is disabled, so the empty name is caught
    // here too.
    if (name.empty())
        return;
    // The group ID alone picks the action: -1 creates, 12 renames group 12. The mode only sets the
    // title.
    const GroupNameRequest::Outcome out = m_nGroupID == -1
                                              ? GroupNameRequest::Create(g_strPersonsDb, name, m_nParent)
                                              : GroupNameRequest::Rename(g_strPersonsDb, m_nGroupID, name);
    if (!out.done) {
        KzMessageBox(out.message, "Kairoscope", MB_OK | MB_ICONERROR);
        return;
    }
    g_strGroupName = name;
    EndModal(IDOK);
}
