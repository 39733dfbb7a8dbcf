/*
 * Offers RTF and plain text as two radio buttons. The constructor takes the first setting from
 * SaveFormatChoice, and OnRadio hands a click straight back to it, so the chosen format lives
 * there and the dialog keeps no copy to pass on when it closes.
 */
#include "CWarningSaveMdb.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "SaveFormatChoice.h"

CWarningSaveMdb::CWarningSaveMdb(wxWindow* parent) : wxDialog(parent, kDialogId, "Speichern")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* note = new wxStaticText(this, wxID_ANY,
                                  wxString::FromUTF8("Bitte wählen Sie, ob Sie die Interpretation im Text - oder im "
                                                     "RTF Format in der Datenbank abspeichern wollen."));
    note->Wrap(FromDIP(320));
    top->Add(note, 0, wxALL, 10);
    // wxRB_GROUP opens a new group and the next button joins it, so that choosing one clears the
    // other.
    m_pRtf = new wxRadioButton(this, kRadioRtf, "RTF", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pText = new wxRadioButton(this, kRadioText, "Text");
    top->Add(m_pRtf, 0, wxLEFT | wxRIGHT, 16);
    top->Add(m_pText, 0, wxLEFT | wxRIGHT | wxTOP, 16);
    const bool plain = SaveFormatChoice::IsPlainText();
    m_pRtf->SetValue(!plain);
    m_pText->SetValue(plain);
    // Bound on the dialog itself: command events travel up from the buttons, so one handler serves
    // both.
    Bind(wxEVT_RADIOBUTTON, &CWarningSaveMdb::OnRadio, this);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Abbrechen"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

void CWarningSaveMdb::OnRadio(wxCommandEvent& event)
{
    if (event.GetId() == kRadioText)
        SaveFormatChoice::ChoosePlainText();
    else
        SaveFormatChoice::ChooseRtf();
}
