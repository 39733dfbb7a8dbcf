#pragma once
// The keystroke rules of the time edit: "hh:mm" on a 24-hour clock, "hh:mm AM" on a
// twelve-hour clock, typed in overwrite mode. Leading zeros and the separator are filled
// in; an hour or minute that does not exist stays as typed (CDateTimeCheck refuses it).
#include <string>

#include "MaskedText.h"

class CEditTimeKeys {
public:
    CEditTimeKeys(bool twelveHour, wchar_t separator);
    static CEditTimeKeys ForLocale();

    bool Accepts(wchar_t ch) const;
    void Type(MaskedText& edit, wchar_t ch) const;

    // Hours 0..23: on a twelve-hour clock 12 AM is midnight and 12 PM noon, the way the
    // locale layer writes them.
    int GetHour(const std::wstring& text) const;
    int GetMinute(const std::wstring& text) const;

    bool IsTwelveHour() const { return m_twelveHour; }
    wchar_t Separator() const { return m_separator; }

private:
    void Apply(MaskedText& edit, int position, wchar_t ch) const;

    bool m_twelveHour;
    wchar_t m_separator;
};
