#pragma once
// The birth-date edit: ten characters in the locale's order ("31.05.1998"), typed in
// overwrite mode by the date keystroke rules. Enter on a valid date sends
// EVT_KZ_DATE_ENTERED to the owner (a command event that travels up to the dialog or
// toolbar); Enter on a date that does not exist puts back the text the edit had before its
// first keystroke and sends nothing. Leaving the field completes a partly typed date from
// today's date (day-first locales only).
#include "CEditDateKeys.h"
#include "CMaskedEdit.h"
#include "COleDateTime.h"

wxDECLARE_EVENT(EVT_KZ_DATE_ENTERED, wxCommandEvent);

class CEditDate : public CMaskedEdit {
public:
    CEditDate(wxWindow* parent, wxWindowID id, long style = 0);

    void SetDate(const COleDateTime& value);
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;

protected:
    bool Accepts(wchar_t ch) const override { return m_keys.Accepts(ch); }
    void Apply(MaskedText& edit, wchar_t ch) const override { m_keys.Type(edit, ch); }
    bool OnEnter() override;
    void BeforeFirstChange() override { m_strSaved = GetValue(); }

private:
    void OnKillFocus(wxFocusEvent& event);
    std::wstring Text() const { return GetValue().ToStdWstring(); }

    CEditDateKeys m_keys;
    wxString m_strSaved;
};
