/*
 * Builds a time from single keystrokes and reads hour and minute back. Type filters the key and
 * Apply writes it by position: hour at 0 and 1, separator at 2, minutes at 3 and 4, then on a
 * twelve-hour clock a space and AM or PM. A filled-in character passes the same key on to the next
 * position, so 7, 4, 5 gives 07:45.
 */
#include "CEditTimeKeys.h"

#include <cwctype>

#include "CDateTime.h"

CEditTimeKeys::CEditTimeKeys(bool twelveHour, wchar_t separator)
    : m_twelveHour(twelveHour), m_separator(separator)
{
}

CEditTimeKeys CEditTimeKeys::ForLocale()
{
    return CEditTimeKeys(CDateTime::IsTwelveHour() != FALSE,
                         static_cast<wchar_t>(CDateTime::GetTimeSeparator()));
}

bool CEditTimeKeys::Accepts(wchar_t ch) const
{
    const wchar_t up = static_cast<wchar_t>(std::towupper(ch));
    return IsDigitChar(ch) || ch == m_separator || up == L'A' || up == L'M' || up == L'P';
}

void CEditTimeKeys::Type(MaskedText& edit, wchar_t ch) const
{
    if (Accepts(ch))
        Apply(edit, edit.caret, ch);
}

void CEditTimeKeys::Apply(MaskedText& edit, int position, wchar_t ch) const
{
    edit.caret = position;
    // The text is complete here, and further keys are swallowed.
    if (position >= (m_twelveHour ? 8 : 5))
        return;
    // After two hour digits the separator is already there, so one typed at position 3 is dropped.
    if (ch == m_separator && position != 2)
        return;
    const wchar_t top = m_twelveHour ? L'1' : L'2';         // highest tens of the hour
    const wchar_t up = static_cast<wchar_t>(std::towupper(ch));
    switch (position) {
    case 0:
        // A digit that cannot begin an hour is its units: the leading zero is filled in.
        if (ch > top)
            edit.Write(L'0');
        edit.Write(ch);
        break;
    case 1:
        // An hour the clock does not have stays as typed; OK refuses it.
        edit.Write(ch);
        edit.Write(m_separator);
        break;
    case 2:
        edit.Write(m_separator);
        // A digit typed here becomes the first minute digit; a typed separator has done its work.
        if (ch != m_separator)
            Apply(edit, 3, ch);
        break;
    case 3:
        // No minute begins with 6 to 9, so 7 becomes 07.
        if (ch > L'5') {
            edit.Write(L'0');
            Apply(edit, 4, ch);
            return;
        }
        edit.Write(ch);
        break;
    case 4:
        edit.Write(ch);
        if (m_twelveHour)
            edit.Write(L' ');
        break;
    case 5:
        edit.Write(L' ');
        // The key typed at the space goes on to the AM/PM place, so P is not lost.
        Apply(edit, 6, ch);
        break;
    case 6:
        // Stored in upper case, because GetHour looks for "PM" exactly.
        if (up == L'A' || up == L'P')
            edit.Write(up);
        break;
    case 7:
        if (up == L'M')
            edit.Write(L'M');
        break;
    }
}

int CEditTimeKeys::GetHour(const std::wstring& text) const
{
    const size_t sep = text.find(m_separator);
    int hour = static_cast<int>(MaskedText::LeadingNumber(text.substr(0, sep)));
    if (m_twelveHour) {
        const bool pm = text.find(L"PM") != std::wstring::npos;
        // 12 is the exception to adding 12: 12 AM gives 0 and 12 PM stays 12, while 07 PM gives
        // 19.
        if (hour == 12)
            hour = pm ? 12 : 0;
        else if (pm)
            hour += 12;
    }
    return hour;
}

int CEditTimeKeys::GetMinute(const std::wstring& text) const
{
    // Reading starts after the separator and takes the leading number, so "07:45 PM" gives 45;
    // without a separator the minute is 0.
    const size_t sep = text.find(m_separator);
    return sep == std::wstring::npos ? 0
                                     : static_cast<int>(MaskedText::LeadingNumber(text.substr(sep + 1)));
}
