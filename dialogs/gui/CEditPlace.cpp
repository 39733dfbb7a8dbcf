/*
 * Passes a coordinate's text between the control and m_keys, which sets its layout and length, and
 * puts a refusal of typed seconds before the normal key handling.
 */
#include "CEditPlace.h"

#include "MessageBox.h"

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

void CEditPlace::Apply(MaskedText& edit, wchar_t ch) const
{
    // Dropped without a word, 7°35'40" would be stored as 7°35'.
    if (!m_strField.empty()) {
        if (const std::string refused = m_keys.RefusedSeconds(edit, ch, m_strField); !refused.empty()) {
            KzMessageBox(refused, "Kairoscope", MB_OK | MB_ICONWARNING);
            // edit is still untouched here, so TypeChar writes back the same text and caret.
            return;
        }
    }
    m_keys.Type(edit, ch);
}
