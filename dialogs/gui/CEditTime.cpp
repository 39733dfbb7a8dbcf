#include "CEditTime.h"

#include "CDateTime.h"

wxDEFINE_EVENT(EVT_KZ_TIME_ENTERED, wxCommandEvent);

CEditTime::CEditTime(wxWindow* parent, wxWindowID id, long style)
    : CMaskedEdit(parent, id, style), m_keys(CEditTimeKeys::ForLocale())
{
}

void CEditTime::SetTime(const COleDateTime& value)
{
    ChangeValue(wxString::FromUTF8(CDateTime::TimeString(value)));
}

bool CEditTime::OnEnter()
{
    wxCommandEvent entered(EVT_KZ_TIME_ENTERED, GetId());
    entered.SetEventObject(this);
    ProcessWindowEvent(entered);
    return true;
}
