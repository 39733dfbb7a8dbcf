#pragma once
// "Speichern": before a text goes into the text database the user says whether as RTF or
// as plain text. The choice is kept at once, also when the dialog is then cancelled.
#include <wx/dialog.h>

class wxRadioButton;

class CWarningSaveMdb : public wxDialog {
public:
    static constexpr int kDialogId = 210;
    static constexpr int kRadioRtf = 1117;
    static constexpr int kRadioText = 1118;

    explicit CWarningSaveMdb(wxWindow* parent);

    wxRadioButton* RtfButton() const { return m_pRtf; }
    wxRadioButton* TextButton() const { return m_pText; }

private:
    void OnRadio(wxCommandEvent& event);

    wxRadioButton* m_pRtf;
    wxRadioButton* m_pText;
};
