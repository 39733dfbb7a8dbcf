/*
 * Turns single keystrokes into a date of ten characters: two-digit fields at 0 and 3, separators
 * at 2 and 5, the year from 6 to 9. Type filters the key and hands it to Apply, which picks the
 * rule for the caret position. A rule that fills in a character itself calls Apply again with the
 * same key one place further on. Day first with a point, the keys 5, 3, 8, 5 give 05.03.1985. The
 * getters read the same fixed positions back.
 */
#include "CEditDateKeys.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "CDateTime.h"

namespace {
int Number(const std::wstring& text, size_t from, size_t count)
{
    // substr throws when it starts past the end, so the length is tested first; a field not typed
    // yet reads as 0.
    return from < text.size() ? static_cast<int>(MaskedText::LeadingNumber(text.substr(from, count)))
                              : 0;
}
}  // namespace

CEditDateKeys::CEditDateKeys(bool monthFirst, wchar_t separator)
    : m_monthFirst(monthFirst), m_separator(separator)
{
}

CEditDateKeys CEditDateKeys::ForLocale()
{
    return CEditDateKeys(CDateTime::IsMonthFirst() != FALSE,
                         static_cast<wchar_t>(CDateTime::GetDateSeparator()));
}

bool CEditDateKeys::Accepts(wchar_t ch) const { return IsDigitChar(ch) || ch == m_separator; }

void CEditDateKeys::Type(MaskedText& edit, wchar_t ch) const
{
    if (Accepts(ch))
        Apply(edit, edit.caret, ch);
}

void CEditDateKeys::Apply(MaskedText& edit, int position, wchar_t ch) const
{
    edit.caret = position;
    if (position >= 10)
        return;
    // A separator typed right after one was filled in is dropped here: 0, 5 already gives "05.",
    // and the point that follows changes nothing.
    if (ch == m_separator && position != 2 && position != 5)
        return;
    if (position == 2 || position == 5) {
        // A digit typed at a separator's place first gets the separator, then goes on as the first
        // digit of the next field.
        edit.Write(m_separator);
        if (ch != m_separator)
            Apply(edit, position + 1, ch);
        return;
    }
    if (position >= 6)
        Year(edit, position, ch);
    else if (m_monthFirst)
        MonthFirst(edit, position, ch);
    else
        DayFirst(edit, position, ch);
}

// The rules fill in what a digit leaves out (the leading zero of a day or month that
// cannot have a second digit, the separators, the century) but never change a digit that
// was typed: a day the month does not have stays as typed, and OK says what is wrong.
void CEditDateKeys::DayFirst(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        // No day begins with 4 to 9, so such a digit is the units: 5 becomes 05 and the caret
        // stands at the separator.
        if (ch > L'3')
            edit.Write(L'0');
        edit.Write(ch);
        break;
    case 1:
    case 4:
        edit.Write(ch);
        edit.Write(m_separator);
        break;
    case 3:
        // A month's tens can only be 0 or 1, so 3 becomes 03; Apply at 4 then also writes the
        // separator.
        if (ch > L'1') {
            edit.Write(L'0');
            Apply(edit, 4, ch);
            return;
        }
        edit.Write(ch);
        break;
    }
}

void CEditDateKeys::MonthFirst(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        // With the month first the limits change places: tens above 1 are filled up here, tens
        // above 3 in the day at position 3.
        if (ch > L'1')
            edit.Write(L'0');
        edit.Write(ch);
        break;
    case 1:
    case 4:
        edit.Write(ch);
        edit.Write(m_separator);
        break;
    case 3:
        if (ch > L'3') {
            edit.Write(L'0');
            Apply(edit, 4, ch);
            return;
        }
        edit.Write(ch);
        break;
    }
}

void CEditDateKeys::Year(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 6:
        // A digit that cannot begin a year from 1600 to 2109 is taken as the decade of the 1900s:
        // 8 gives 198.
        if (ch == L'0' || ch > L'2') {
            edit.Write(L'1');
            edit.Write(L'9');
            Apply(edit, 8, ch);
            return;
        }
        if (edit.At(7) != 0)
            edit.Set(7, edit.At(7) == L'0' || edit.At(7) == L'1' ? L'9' : L'1');
        edit.Write(ch);
        break;
    case 7:
        // The second digit is forced into the range: 1 then 4 gives 16, 2 then 5 gives 21.
        if (edit.At(6) == L'1' && ch <= L'5')
            edit.Write(L'6');
        else if (edit.At(6) == L'2' && ch > L'1')
            edit.Write(L'1');
        else
            edit.Write(ch);
        break;
    case 8:
        // After 21 the decade can only be 0, which ends the range at 2109.
        edit.Write(edit.At(6) == L'2' && edit.At(7) >= L'1' ? L'0' : ch);
        break;
    case 9:
        edit.Write(ch);
        break;
    }
}

int CEditDateKeys::GetYear(const std::wstring& text) const { return Number(text, 6, 4); }
int CEditDateKeys::GetMonth(const std::wstring& text) const
{
    return m_monthFirst ? Number(text, 0, 2) : Number(text, 3, 2);
}
int CEditDateKeys::GetDay(const std::wstring& text) const
{
    return m_monthFirst ? Number(text, 3, 2) : Number(text, 0, 2);
}

std::wstring CEditDateKeys::CompleteOnLeave(const std::wstring& text, const COleDateTime& today) const
{
    if (m_monthFirst)
        return text;
    // Starts from today and replaces the parts that the text is long enough to hold. With today
    // 14.07.2024, "5" gives 05.07.2024, "05.3" gives 05.03.2024, and an empty text gives today in
    // full.
    int day = today.GetDay(), month = today.GetMonth(), year = today.GetYear();
    const size_t n = text.size();
    if (n == 1)
        day = Number(text, 0, 1);
    if (n >= 2)
        day = Number(text, 0, 2);
    if (n >= 5)
        month = Number(text, 3, 2);
    else if (n > 3)
        month = Number(text, 3, std::wstring::npos);
    if (n >= 7)
        year = Number(text, 6, std::wstring::npos);
    // Keeps the year within what COleDateTime can hold, and so at no more than four digits.
    year = std::clamp(year, 100, 9999);
    // Only what was left out is filled in; a day or month that does not exist stays as
    // typed for OK to refuse.
    wchar_t buffer[16];
    // The conversion %lc takes a wint_t, hence the casts.
    std::swprintf(buffer, 16, L"%02d%lc%02d%lc%04d", day, static_cast<wint_t>(m_separator), month,
                  static_cast<wint_t>(m_separator), year);
    return buffer;
}
