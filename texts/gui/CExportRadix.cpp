/*
 * The dialog shows the state of m_model and keeps none of its own. A click goes through OnBox into
 * the model, and ShowModel then writes the model's answer back to the boxes and to OK, so one
 * click can change several boxes.
 */
#include "CExportRadix.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

CExportRadix::CExportRadix(wxWindow* parent, unsigned chartKind, const std::string& chartKindName)
    : wxDialog(parent, kDialogId, ""), m_model(chartKind, chartKindName)
{
    SetTitle(wxString::FromUTF8(m_model.Caption()));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Abschnitte");
    m_pAll = new wxCheckBox(frame->GetStaticBox(), kAllBox, "Alles");
    frame->Add(m_pAll, 0, wxALL, 4);
    for (int i = 0; i < CExportRadixModel::kSectionCount; ++i) {
        // The id carries the section: box 2 gets 2902 + 2 = 2904, and OnBox subtracts 2902 to get
        // section 2 back.
        m_boxes[i] = new wxCheckBox(frame->GetStaticBox(), kFirstSectionBox + i,
                                    wxString::FromUTF8(m_model.SectionCaption(i)));
        frame->Add(m_boxes[i], 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    }
    top->Add(frame, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxStdDialogButtonSizer;
    m_pOk = new wxButton(this, wxID_OK, "OK");
    m_pOk->SetDefault();
    buttons->AddButton(m_pOk);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Abbrechen"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
    Bind(wxEVT_CHECKBOX, &CExportRadix::OnBox, this);
    m_pOk->Bind(wxEVT_BUTTON, &CExportRadix::OnOk, this);
    ShowModel();
}

// SetValue sends no checkbox event, so calling this from OnBox does not loop.
void CExportRadix::ShowModel()
{
    m_pAll->SetValue(m_model.IsAllChecked());
    for (int i = 0; i < CExportRadixModel::kSectionCount; ++i)
        m_boxes[i]->SetValue(m_model.IsChecked(i));
    m_pOk->Enable(m_model.CanConfirm());
}

void CExportRadix::OnBox(wxCommandEvent& event)
{
    if (event.GetId() == kAllBox)
        m_model.SetAll(event.IsChecked());
    else
        m_model.SetSection(event.GetId() - kFirstSectionBox, event.IsChecked());
    ShowModel();
}

void CExportRadix::OnOk(wxCommandEvent& event)
{
    // Without Skip the click ends here and the dialog stays open, so a refused Confirm closes
    // nothing.
    if (m_model.Confirm())
        event.Skip();  // the dialog ends with OK
}
