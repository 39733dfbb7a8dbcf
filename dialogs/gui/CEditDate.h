#pragma once
// The date edit: ten characters in the locale's order ("31.05.1998"), typed in overwrite
// mode by the date keystroke rules, which keep the digits as typed. Enter on a date that
// exists sends EVT_KZ_DATE_ENTERED to the owner (a command event that travels up to the
// dialog or toolbar); Enter on a date that does not exist says so in a message that names
// the field, keeps the text for the user to mend and sends nothing. Leaving the field
// completes a partly typed date from today's date (day-first locales only).
#include <string>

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
    // The name the user knows the field by, for the messages ("Datum" unless set).
    void SetFieldName(const std::string& name) { m_strField = name; }
    // Empty when the text is a date that exists, else the German message.
    std::string Check() const;

protected:
    bool Accepts(wchar_t ch) const override { return m_keys.Accepts(ch); }
    void Apply(MaskedText& edit, wchar_t ch) const override { m_keys.Type(edit, ch); }
    bool OnEnter() override;

private:
    void OnKillFocus(wxFocusEvent& event);
    std::wstring Text() const { return GetValue().ToStdWstring(); }

    CEditDateKeys m_keys;
    std::string m_strField = "Datum";
};
