/*
 * Checks and announces a typed time: on Enter the text is tested against the rules in m_keys, and
 * only a time without a problem goes out as EVT_KZ_TIME_ENTERED, with this control as its event
 * object.
 */
#include "CEditTime.h"

#include "CDateTime.h"
#include "CDateTimeCheck.h"
#include "MessageBox.h"

wxDEFINE_EVENT(EVT_KZ_TIME_ENTERED, wxCommandEvent);

CEditTime::CEditTime(wxWindow* parent, wxWindowID id, long style)
    : CMaskedEdit(parent, id, style), m_keys(CEditTimeKeys::ForLocale())
{
}

void CEditTime::SetTime(const COleDateTime& value)
{
    // ChangeValue sends no wxEVT_TEXT, so setting the time isn't taken for typing.
    ChangeValue(wxString::FromUTF8(CDateTime::TimeString(value)));
}

std::string CEditTime::Check() const
{
    return CDateTimeCheck::CheckTime(m_keys, GetValue().ToStdWstring(), m_strField);
}

bool CEditTime::OnEnter()
{
    if (const std::string problem = Check(); !problem.empty()) {
        KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    wxCommandEvent entered(EVT_KZ_TIME_ENTERED, GetId());
    entered.SetEventObject(this);
    ProcessWindowEvent(entered);
    return true;
}
