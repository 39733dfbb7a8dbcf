#include "CEditPlace.h"

CEditPlace::CEditPlace(wxWindow* parent, wxWindowID id, long style)
    : CMaskedEdit(parent, id, style)
{
}

void CEditPlace::SetValue(long arcSeconds)
{
    ChangeValue(m_keys.SetValue(arcSeconds));
}

bool CEditPlace::IsComplete() const
{
    return static_cast<int>(GetValue().length()) == m_keys.CompleteLength();
}

std::string CEditPlace::Check() const
{
    return CCoordinateCheck::Check(m_keys, GetValue().ToStdWstring());
}
