/*
 * Ties the masked edit to the date key rules: typing goes through m_keys, and the year, month, day
 * and check are worked out from the control's current text on each call, so no separate date can
 * fall out of step with it.
 */
#include "CEditDate.h"

#include "CDateTime.h"
#include "CDateTimeCheck.h"
#include "MessageBox.h"

wxDEFINE_EVENT(EVT_KZ_DATE_ENTERED, wxCommandEvent);

CEditDate::CEditDate(wxWindow* parent, wxWindowID id, long style)
    : CMaskedEdit(parent, id, style), m_keys(CEditDateKeys::ForLocale())
{
    Bind(wxEVT_KILL_FOCUS, &CEditDate::OnKillFocus, this);
}

void CEditDate::SetDate(const COleDateTime& value)
{
    ChangeValue(wxString::FromUTF8(CDateTime::DateString(value)));
}

int CEditDate::GetYear() const { return m_keys.GetYear(Text()); }
int CEditDate::GetMonth() const { return m_keys.GetMonth(Text()); }
int CEditDate::GetDay() const { return m_keys.GetDay(Text()); }

std::string CEditDate::Check() const
{
    return CDateTimeCheck::CheckDate(m_keys, Text(), m_strField);
}

bool CEditDate::OnEnter()
{
    if (const std::string problem = Check(); !problem.empty()) {
        KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
        // False makes the key handler drop Enter, so the key doesn't go on to its default
        // handling.
        return false;
    }
    wxCommandEvent entered(EVT_KZ_DATE_ENTERED, GetId());
    entered.SetEventObject(this);
    ProcessWindowEvent(entered);
    return true;
}

void CEditDate::OnKillFocus(wxFocusEvent& event)
{
    if (!GetValue().empty() && IsEditable()) {
        const std::wstring completed = m_keys.CompleteOnLeave(Text(), COleDateTime::GetCurrentTime());
        // SetValue sends wxEVT_TEXT, so it runs only when completion altered the text.
        if (completed != Text())
            SetValue(completed);
    }
    event.Skip();
}
