#pragma once
// The time edit: "hh:mm" on a 24-hour clock, "hh:mm AM" on a twelve-hour one, typed in
// overwrite mode by the time keystroke rules, which keep the digits as typed. Enter on a
// time that exists sends EVT_KZ_TIME_ENTERED to the owner; on a time that does not exist
// it says so in a message that names the field and sends nothing.
#include <string>

#include "CEditTimeKeys.h"
#include "CMaskedEdit.h"
#include "COleDateTime.h"

wxDECLARE_EVENT(EVT_KZ_TIME_ENTERED, wxCommandEvent);

class CEditTime : public CMaskedEdit {
public:
    CEditTime(wxWindow* parent, wxWindowID id, long style = 0);

    void SetTime(const COleDateTime& value);
    // Hours 0..23 (12:30 PM is 12, 12:30 AM is 0, as the locale layer writes them).
    int GetHour() const { return m_keys.GetHour(GetValue().ToStdWstring()); }
    int GetMinute() const { return m_keys.GetMinute(GetValue().ToStdWstring()); }
    // The name the user knows the field by, for the messages ("Zeit" unless set).
    void SetFieldName(const std::string& name) { m_strField = name; }
    // Empty when the text is a time that exists, else the German message.
    std::string Check() const;

protected:
    bool Accepts(wchar_t ch) const override { return m_keys.Accepts(ch); }
    void Apply(MaskedText& edit, wchar_t ch) const override { m_keys.Type(edit, ch); }
    bool OnEnter() override;

private:
    CEditTimeKeys m_keys;
    std::string m_strField = "Zeit";
};
